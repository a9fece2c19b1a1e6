/*
 * Registers fonts with Qt's application font database from bytes, files or network replies, and
 * keeps a process-wide table mapping an application-chosen name to the families Qt reports for
 * that data. loadFromFile and the loadFromUrl handler both end in loadFromBytes, which alone
 * writes the table that resolveFamily reads.
 */
#include "ui/text/font_loader.h"

#include "ui/foundation/debug.h"

#include <QCoreApplication>
#include <QFile>
#include <QFontDatabase>
#include <QHash>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <iterator>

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
    // An empty family registers without an alias; loading more data under one name appends new
    // families, so one alias can cover several.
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
    // One manager, parented to the application object, is created on the first call and reused
    // afterwards.
    if (!nam) nam = new QNetworkAccessManager(QCoreApplication::instance());
    QNetworkReply* reply = nam->get(QNetworkRequest(QUrl(url)));
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, family, url, done] {
        reply->deleteLater();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        QString error;
        // A transport error, any status but 200 and unreadable data all give the same error text;
        // success gives `done` an empty string.
        if (reply->error() != QNetworkReply::NoError || status != 200)
            error = QStringLiteral("Failed to load font ") + url;
        else if (!loadFromBytes(family, reply->readAll()))
            error = QStringLiteral("Failed to load font ") + url;
        if (done) done(error);
    });
}

QStringList FontLoader::resolveFamily(const QString& family) {
    const auto it = aliases().constFind(family);
    // An existing but empty alias entry falls back to the name itself, like an unknown name.
    if (it != aliases().constEnd() && !it->isEmpty()) return *it;
    return {family};
}

QString FontLoader::defaultFamily() {
    return QStringLiteral("Roboto");
}

bool FontLoader::ensureIconFonts() {
    // -1 means not tried, 1 all registered, 0 at least one failed; later calls return the first
    // outcome without retrying.
    static int state = -1;
    if (state >= 0) return state == 1;
    static const char* const files[] = {
        "material-icons.woff",       "material-icons-outlined.woff", "material-icons-round.woff",
        "material-icons-sharp.woff", "material-icons-two-tone.woff", "cupertino-icons.ttf",
    };
    int loaded = 0;
    for (const char* f : files)
        if (QFontDatabase::addApplicationFont(QStringLiteral(":/ui/icon_fonts/") + QLatin1String(f)) >= 0)
            ++loaded;
    state = loaded == int(std::size(files)) ? 1 : 0;
    if (state == 0) debugPrint(QStringLiteral("Icon fonts could not be registered"));
    return state == 1;
}

}  // namespace ui
