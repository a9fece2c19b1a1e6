/*
 * Keeps one ImageEntry per source key, shared through shared_ptr, and loads it from bytes, a file
 * or the network. ImageCache::obtain returns an existing entry, or creates one and starts loading
 * it. Byte and file sources finish within that call; network entries finish later, when the
 * reply's finished signal fires. An entry decodes to an SVG renderer or a premultiplied raster
 * image and emits changed on success or error. Once more than maxUnused entries are held only by
 * the cache, the oldest of them are evicted.
 */
#include "ui/painting/image_cache.h"

#include "ui/foundation/debug.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPainter>
#include <QSvgRenderer>
#include <QUrl>
#include <list>

namespace ui {

ImageEntry::ImageEntry(ImageSource source) : source_(std::move(source)) {}
ImageEntry::~ImageEntry() = default;

QSize ImageEntry::intrinsicSize() const {
    if (svg_) return svg_->defaultSize();
    return raster_.size();
}

// A raster entry returns its image at any requested size. An SVG entry renders at px, or at its
// default size when px is empty, and keeps the last rendering so repeated calls at that size do
// not re-render. An empty default size yields a null image.
QImage ImageEntry::imageForSize(QSize px) {
    if (!svg_) return raster_;
    if (px.isEmpty()) px = svg_->defaultSize();
    if (px.isEmpty()) return {};
    if (svgRendered_.size() != px) {
        QImage img(px, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        svg_->render(&p, QRectF(QPointF(0, 0), QSizeF(px)));
        svgRendered_ = img;
    }
    return svgRendered_;
}

// SVG is tried when the format says so, or when detecting and either the first 4096 bytes contain
// "<svg" or the source looks like SVG. A detected SVG that fails to parse falls back to raster
// decoding; a declared SVG fails outright.
void ImageEntry::setBytes(const QByteArray& bytes) {
    using Format = ImageSource::Format;
    const Format format = source_.format;
    if (format == Format::svg ||
        (format == Format::detect && (bytes.left(4096).contains("<svg") || source_.looksLikeSvg()))) {
        auto svg = std::make_unique<QSvgRenderer>(bytes);
        if (svg->isValid()) {
            svg_ = std::move(svg);
            status_ = Status::ready;
            error_.clear();
            Q_EMIT changed();
            return;
        }
        if (format == Format::svg) {
            setError(QStringLiteral("Could not read the SVG document"));
            return;
        }
    }
    QImage img = QImage::fromData(bytes);
    if (img.isNull()) {
        setError(QStringLiteral("Could not decode the image"));
        return;
    }
    // Stored as premultiplied ARGB32, whatever format the data decoded to.
    raster_ = img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    status_ = Status::ready;
    error_.clear();
    Q_EMIT changed();
}

// Errors emit changed too, so watchers see the status switch to error.
void ImageEntry::setError(const QString& error) {
    status_ = Status::error;
    error_ = error;
    debugPrint(QStringLiteral("Image error: ") + error);
    Q_EMIT changed();
}

namespace {

struct Cache {
    QHash<QString, std::shared_ptr<ImageEntry>> entries;
    // Holds the hash's keys in use order; obtain moves each hit to the back.
    std::list<QString> order;  // most recently used last
    QNetworkAccessManager* network = nullptr;
};

Cache& cache() {
    static Cache c;
    return c;
}

// A use_count of 1 means only the cache holds the entry. The loop counts those, then walks from
// the oldest key, erasing them until no more than maxUnused remain. Entries still in use elsewhere
// are skipped and keep their place.
void trim(Cache& c) {
    int unused = 0;
    for (const auto& e : c.entries)
        if (e.use_count() == 1) ++unused;
    for (auto it = c.order.begin(); unused > ImageCache::maxUnused && it != c.order.end();) {
        auto e = c.entries.find(*it);
        if (e != c.entries.end() && e->use_count() == 1) {
            c.entries.erase(e);
            it = c.order.erase(it);
            --unused;
        } else {
            ++it;
        }
    }
}

void load(const std::shared_ptr<ImageEntry>& entry) {
    const ImageSource& s = entry->source();
    switch (s.kind) {
        case ImageSource::Kind::none:
            entry->setError(QStringLiteral("No image source"));
            return;
        case ImageSource::Kind::bytes:
            entry->setBytes(s.bytes);
            return;
        case ImageSource::Kind::file: {
            QFile f(s.location);
            if (!f.open(QIODevice::ReadOnly)) {
                entry->setError(QStringLiteral("Could not open ") + s.location);
                return;
            }
            entry->setBytes(f.readAll());
            return;
        }
        case ImageSource::Kind::network: {
            Cache& c = cache();
            // The network manager is made on first use and parented to the application object.
            if (!c.network) c.network = new QNetworkAccessManager(QCoreApplication::instance());
            QNetworkRequest request{QUrl(s.location)};
            request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                                 QNetworkRequest::NoLessSafeRedirectPolicy);
            QNetworkReply* reply = c.network->get(request);
            // The callback holds the entry weakly, so a pending reply does not keep a dropped
            // entry alive; if the entry is gone, the result is discarded.
            std::weak_ptr<ImageEntry> weak = entry;
            QObject::connect(reply, &QNetworkReply::finished, reply, [reply, weak] {
                reply->deleteLater();
                auto e = weak.lock();
                if (!e) return;
                // A network error with no HTTP status reports Qt's error string. Any other status
                // than 200 is an error even without a network error, and only 200 hands the bytes
                // to the entry.
                const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
                if (reply->error() != QNetworkReply::NoError && status == 0) {
                    e->setError(reply->errorString());
                } else if (status != 200) {
                    e->setError(
                        QStringLiteral("HTTP status %1 for %2").arg(status).arg(e->source().location));
                } else {
                    e->setBytes(reply->readAll());
                }
            });
            return;
        }
    }
}

}  // namespace

// A hit moves its key to the most recent end; std::list::remove scans the whole list to do it. A
// miss inserts, loads and then trims. The local `entry` keeps the new entry's use count above 1,
// so trim cannot evict it.
std::shared_ptr<ImageEntry> ImageCache::obtain(const ImageSource& source) {
    Cache& c = cache();
    const QString key = source.cacheKey();
    if (auto it = c.entries.find(key); it != c.entries.end()) {
        c.order.remove(key);
        c.order.push_back(key);
        return *it;
    }
    auto entry = std::make_shared<ImageEntry>(source);
    c.entries.insert(key, entry);
    c.order.push_back(key);
    load(entry);
    trim(c);
    return entry;
}

// Drops only the cache's references; entries still held elsewhere stay alive for their holders.
void ImageCache::clear() {
    cache().entries.clear();
    cache().order.clear();
}

int ImageCache::size() {
    return int(cache().entries.size());
}

}  // namespace ui
