#include "ui/text/font_loader.h"

#include "ui/foundation/debug.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHash>
#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace ui {

namespace {

QHash<QString, QStringList>& aliases() {
    static QHash<QString, QStringList> map;
    return map;
}

}  // namespace

bool FontLoader::loadFromBytes(const QString& family, const QByteArray& bytes) {
    const int id = QFontDatabase::addApplicationFontFromData(bytes);
    if (id < 0) {
        debugPrint(QStringLiteral("Font could not be read: ") + family);
        return false;
    }
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (!family.isEmpty()) {
        QStringList& list = aliases()[family];
        for (const QString& f : families)
            if (!list.contains(f)) list.append(f);
    }
    return true;
}

bool FontLoader::loadFromFile(const QString& family, const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        debugPrint(QStringLiteral("Font file could not be opened: ") + path);
        return false;
    }
    return loadFromBytes(family, f.readAll());
}

void FontLoader::loadFromUrl(const QString& family, const QString& url, std::function<void(QString)> done) {
    static QNetworkAccessManager* nam = nullptr;
    if (!nam) nam = new QNetworkAccessManager(QCoreApplication::instance());
    QNetworkReply* reply = nam->get(QNetworkRequest(QUrl(url)));
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, family, url, done] {
        reply->deleteLater();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        QString error;
        if (reply->error() != QNetworkReply::NoError || status != 200)
            error = QStringLiteral("Failed to load font ") + url;
        else if (!loadFromBytes(family, reply->readAll()))
            error = QStringLiteral("Failed to load font ") + url;
        if (done) done(error);
    });
}

QStringList FontLoader::resolveFamily(const QString& family) {
    const auto it = aliases().constFind(family);
    if (it != aliases().constEnd() && !it->isEmpty()) return *it;
    return {family};
}

QString FontLoader::defaultFamily() {
    return QStringLiteral("Roboto");
}

bool FontLoader::ensureIconFonts() {
    static int state = -1;
    if (state >= 0) return state == 1;
    QStringList roots;
    const QString env = qEnvironmentVariable("KIVO_ICON_FONTS_DIR");
    if (!env.isEmpty()) roots << env;
    // Next to the program or in a parent folder of it (the source tree's node_modules for
    // builds inside the tree), then the same from the working directory.
    QStringList starts;
    if (QCoreApplication::instance()) starts << QCoreApplication::applicationDirPath();
    starts << QDir::currentPath();
    for (const QString& start : starts) {
        QDir dir(start);
        for (int up = 0; up < 6; ++up) {
            roots << dir.absoluteFilePath(QStringLiteral("node_modules"));
            if (!dir.cdUp()) break;
        }
    }
    const QStringList files = {
        QStringLiteral("material-icons/iconfont/material-icons.woff"),
        QStringLiteral("material-icons/iconfont/material-icons-outlined.woff"),
        QStringLiteral("material-icons/iconfont/material-icons-round.woff"),
        QStringLiteral("material-icons/iconfont/material-icons-sharp.woff"),
        QStringLiteral("material-icons/iconfont/material-icons-two-tone.woff"),
        QStringLiteral("framework7-icons/fonts/Framework7Icons-Regular.ttf"),
    };
    int loaded = 0;
    for (const QString& root : roots) {
        if (!QFileInfo::exists(root + QLatin1Char('/') + files.first())) continue;
        for (const QString& f : files)
            if (QFontDatabase::addApplicationFont(root + QLatin1Char('/') + f) >= 0) ++loaded;
        break;
    }
    state = loaded == files.size() ? 1 : 0;
    if (state == 0) debugPrint(QStringLiteral("Icon fonts not found (set KIVO_ICON_FONTS_DIR)"));
    return state == 1;
}

}  // namespace ui
