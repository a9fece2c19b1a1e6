#pragma once

#include "ui/painting/image_types.h"

#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>
#include <memory>

class QSvgRenderer;

namespace ui {

// One decoded image shared by every widget that shows the same source. Bytes and files decode
// at once; network addresses load asynchronously and announce the result with changed().
class ImageEntry : public QObject {
    Q_OBJECT
  public:
    enum class Status { loading, ready, error };

    explicit ImageEntry(ImageSource source);
    ~ImageEntry() override;

    const ImageSource& source() const { return source_; }
    Status status() const { return status_; }
    bool isReady() const { return status_ == Status::ready; }
    const QString& error() const { return error_; }
    bool isSvg() const { return svg_ != nullptr; }
    // The image's own size in pixels (an SVG's default size).
    QSize intrinsicSize() const;
    // The pixels to draw at `pixelSize` (rasters are returned as they are; SVGs are rendered at
    // that size and the last rendering is kept).
    QImage imageForSize(QSize pixelSize);

    // Decodes `bytes` (raster or SVG) into this entry; used by the loaders and tests.
    void setBytes(const QByteArray& bytes);
    void setError(const QString& error);

  Q_SIGNALS:
    void changed();

  private:
    ImageSource source_;
    Status status_ = Status::loading;
    QString error_;
    QImage raster_;
    std::unique_ptr<QSvgRenderer> svg_;
    QImage svgRendered_;
};

// The per-process image cache: one entry per source while anyone holds it, and the most
// recently used ones kept for reuse.
class ImageCache {
  public:
    // The entry for `source` (created and loading when new).
    static std::shared_ptr<ImageEntry> obtain(const ImageSource& source);
    // Drops every cached entry (entries in use stay alive with their holders).
    static void clear();
    // How many entries the cache holds.
    static int size();
    // The most entries kept when nobody uses them.
    static constexpr int maxUnused = 100;
};

}  // namespace ui
