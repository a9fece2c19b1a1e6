/*
 * Keeps one process-wide map from a window-qualified key to a weak pointer, so a texture lives
 * only while some caller holds its shared pointer. A lookup that finds a live texture returns it;
 * otherwise the image is made and uploaded outside the lock, and the result is then stored.
 */
#include "ui/painting/texture_cache.h"

#include <QHash>
#include <QMutex>
#include <QQuickWindow>
#include <QSGTexture>

namespace ui {

namespace {

struct TextureCache {
    QMutex mutex;
    QHash<QString, std::weak_ptr<QSGTexture>> map;
};

TextureCache& textureCache() {
    static TextureCache cache;
    return cache;
}

}  // namespace

std::shared_ptr<QSGTexture> cachedTexture(QQuickWindow* window, const QString& key,
                                          const std::function<QImage()>& make) {
    TextureCache& c = textureCache();
    // The window's address in hex prefixes the key, so the same key in two windows names two
    // textures.
    const QString fullKey = QString::number(quintptr(window), 16) + QLatin1Char('/') + key;
    {
        QMutexLocker lock(&c.mutex);
        if (auto t = c.map.value(fullKey).lock()) return t;
    }
    // This runs without the lock, so two threads that miss at once can each build a texture, and
    // the later insert replaces the earlier entry.
    const QImage image = make();
    if (image.isNull()) return {};
    std::shared_ptr<QSGTexture> tex(
        window->createTextureFromImage(image, QQuickWindow::TextureHasAlphaChannel));
    QMutexLocker lock(&c.mutex);
    // Expired entries are pruned only after the map passes 512 entries, so dead weak pointers pile
    // up until then.
    if (c.map.size() > 512) {
        for (auto it = c.map.begin(); it != c.map.end();)
            it = it->expired() ? c.map.erase(it) : std::next(it);
    }
    c.map.insert(fullKey, tex);
    return tex;
}

}  // namespace ui
