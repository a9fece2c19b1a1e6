#pragma once

#include <QImage>
#include <QString>
#include <functional>
#include <memory>

class QQuickWindow;
class QSGTexture;

// Decoration textures shared by every box of a window: one texture per key while any node holds
// it, made from an image on first use.
namespace ui {

// The texture of `window` for `key`, made from `make()` when no node holds one; null when the
// image is empty. Safe to call from any window's render thread.
std::shared_ptr<QSGTexture> cachedTexture(QQuickWindow* window, const QString& key,
                                          const std::function<QImage()>& make);

}  // namespace ui
