/*
 * Keeps one font loader per family and source for the whole process and drives each one from
 * loading to loaded or failed. loadFontFromFile and loadFontFromUrl first look the pair up in the
 * static registry. Only a newly created loader starts work, either reading the file on the global
 * thread pool or fetching through ui::FontLoader. The outcome arrives through finishWithBytes,
 * succeed or fail, each of which sets the status and emits finished(). Later calls with the same
 * pair return the existing loader whatever its status, so a failed load is not retried.
 */
#include "kivo/utils/fonts.h"

#include "kivo/utils/attr_json.h"
#include "ui/foundation/debug.h"
#include "ui/text/font_loader.h"

#include <QFile>
#include <QHash>
#include <QJsonObject>
#include <QThreadPool>

#include <memory>

namespace kivo {

std::optional<QMap<QString, QString>> fontsFromJson(const QJsonValue& json) {
    if (isAbsent(json)) return std::nullopt;
    const QJsonObject o = requireJsonObject(json, u"Fonts");
    QMap<QString, QString> fonts;
    // Each key is a family name, and entries whose value gives no text are skipped.
    for (auto it = o.begin(); it != o.end(); ++it) {
        if (const std::optional<QString> source = jsonText(it.value(), it.key()))
            fonts.insert(it.key(), *source);
    }
    return fonts;
}

void UserFontLoader::finishWithBytes(const QByteArray& bytes) {
    // Registration happens here, on the loader's thread. Bytes the font loader rejects fail the
    // load, with the source named in the error.
    if (!ui::FontLoader::loadFromBytes(family_, bytes)) {
        fail(QStringLiteral("Failed to load font ") + source_);
        return;
    }
    succeed();
}

void UserFontLoader::succeed() {
    status_ = Status::loaded;
    Q_EMIT finished();
}

void UserFontLoader::fail(const QString& error) {
    status_ = Status::failed;
    error_ = error;
    ui::debugPrint(error);
    // finished() is emitted only after status and error are set, so handlers can read both.
    Q_EMIT finished();
}

namespace {

using Key = std::pair<QString, QString>;

QHash<Key, std::shared_ptr<UserFontLoader>>& registry() {
    // The shared pointers keep every loader alive until the process ends, because entries are
    // never removed.
    static QHash<Key, std::shared_ptr<UserFontLoader>> loaders;
    return loaders;
}

// The loader for the key, and whether it was created now.
std::pair<UserFontLoader*, bool> enter(const QString& family, const QString& source) {
    auto& loaders = registry();
    const Key key{family, source};
    if (const auto it = loaders.constFind(key); it != loaders.constEnd()) return {it->get(), false};
    auto loader = std::make_shared<UserFontLoader>(family, source);
    loaders.insert(key, loader);
    return {loader.get(), true};
}

}  // namespace

UserFontLoader* UserFonts::loadFontFromFile(const QString& family, const QString& path) {
    ui::debugPrint(QStringLiteral("Load font from file: ") + path);
    const auto [loader, created] = enter(family, path);
    if (!created) return loader;
    // Loaders live as long as the process, so the reader may keep a plain pointer.
    QThreadPool::globalInstance()->start([loader = loader, path] {
        QFile file(path);
        const bool opened = file.open(QIODevice::ReadOnly);
        const QByteArray bytes = opened ? file.readAll() : QByteArray();
        // Back on the loader's (the GUI) thread, where fonts are registered.
        QMetaObject::invokeMethod(
            loader,
            [loader, opened, bytes] {
                if (opened)
                    loader->finishWithBytes(bytes);
                else
                    loader->fail(QStringLiteral("Failed to load font ") + loader->source());
            },
            Qt::QueuedConnection);
    });
    return loader;
}

UserFontLoader* UserFonts::loadFontFromUrl(const QString& family, const QString& url) {
    ui::debugPrint(QStringLiteral("Load font from URL: ") + url);
    const auto [loader, created] = enter(family, url);
    if (!created) return loader;
    // An empty error text from the font loader means the load succeeded.
    ui::FontLoader::loadFromUrl(family, url, [loader = loader](const QString& error) {
        if (error.isEmpty())
            loader->succeed();
        else
            loader->fail(error);
    });
    return loader;
}

UserFontLoader* UserFonts::find(const QString& family, const QString& source) {
    const auto it = registry().constFind(Key{family, source});
    // This only looks up; unlike the load functions, it never creates a loader.
    return it == registry().constEnd() ? nullptr : it->get();
}

int UserFonts::count() {
    return int(registry().size());
}

}  // namespace kivo
