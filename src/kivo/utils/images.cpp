/*
 * Turns image attributes into image sources. A Base64 text, inline SVG markup, a path or an
 * address is decoded or resolved into bytes, a file or a network source, and a decoration image is
 * built from a JSON object around such a source. getAssetSrc is the shared resolver.
 * imageElementSource and getImageProvider call it only after the Base64 case has been ruled out,
 * and imageElementSource also rules out inline markup first, so those texts are never taken for
 * paths. Both decode with decodeBase64, but the element returns the failure reason through its out
 * parameter while the provider prints it and returns absent.
 */
#include "kivo/utils/images.h"

#include "kivo/utils/alignment.h"
#include "kivo/utils/attr_json.h"
#include "kivo/utils/filters.h"
#include "kivo/utils/named_values.h"
#include "kivo/utils/numbers.h"
#include "ui/foundation/debug.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace kivo {

// Both kinds of slash are replaced, so a mixed text such as "img\\icons/a.png" becomes
// "img/icons/a.png" where the separator is "/" and "img\\icons\\a.png" where it is "\\".
QString normalizePath(const QString& path) {
    QString out = path;
    const QChar sep = QDir::separator();
    out.replace(u'\\', sep);
    out.replace(u'/', sep);
    return out;
}

QUrl getAssetUri(const QUrl& pageUri, const QString& src) {
    QUrl uri;
    uri.setScheme(pageUri.scheme());
    uri.setHost(pageUri.host());
    uri.setPort(pageUri.port());
    QString path = pageUri.path() + (src.startsWith(u'/') ? src.mid(1) : src);
    // An address with a host has an absolute path.
    if (!uri.host().isEmpty() && !path.startsWith(u'/')) path.prepend(u'/');
    uri.setPath(path);
    return uri;
}

// The checks run in order and the first match wins, so an existing local file beats the assets
// directory, and the assets directory beats the page address; the flag tells the caller whether to
// load from disk or from the network.
AssetSrc getAssetSrc(const QString& src, const std::optional<QUrl>& pageUri, const QString& assetsDir) {
    if (src.startsWith(u"http://") || src.startsWith(u"https://")) return {src, false};
    // The empty test keeps an empty src from being looked up as a file.
    if (!src.isEmpty() && QFileInfo::exists(src)) return {src, true};
    if (!assetsDir.isEmpty()) {
        QString relative = normalizePath(src);
        // Only one leading separator is removed, so assetsDir "assets" and src "/img/a.png" give
        // "assets/img/a.png" where the separator is "/".
        if (relative.startsWith(QDir::separator())) relative.remove(0, 1);
        QString dir = normalizePath(assetsDir);
        if (!dir.endsWith(QDir::separator())) dir += QDir::separator();
        return {dir + relative, true};
    }
    // A src with an authority part, such as "//host/x.png", is returned as it is, as is any src
    // when no page address is known.
    const QUrl srcUrl(src);
    if (pageUri && srcUrl.authority().isEmpty()) return {getAssetUri(*pageUri, src).toString(), false};
    return {src, false};
}

// The text goes through Latin-1 first; abort mode makes decoding stop at the first error instead
// of skipping bad characters, and the resulting status selects the reason text.
std::optional<QByteArray> decodeBase64(const QString& text, QString* error) {
    const auto decoded =
        QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (decoded) return *decoded;
    if (error) {
        switch (decoded.decodingStatus) {
            case QByteArray::Base64DecodingStatus::IllegalInputLength:
                *error = QStringLiteral("Invalid length, must be a multiple of four");
                break;
            case QByteArray::Base64DecodingStatus::IllegalPadding:
                *error = QStringLiteral("Invalid padding");
                break;
            // Every failing status other than the two above is reported with this reason.
            default:
                *error = QStringLiteral("Invalid character");
                break;
        }
    }
    return std::nullopt;
}

bool isBase64ImageString(const QString& text) {
    static const QRegularExpression dataPrefix(QStringLiteral("^data:image/[a-zA-Z]+;base64,"));
    static const QRegularExpression base64Letters(QStringLiteral("^[A-Za-z0-9+/=]+$"));
    // With the prefix the rest of the text is not examined, so "data:image/png;base64," alone
    // counts.
    if (dataPrefix.match(text).hasMatch()) return true;
    // The pattern and length tests reject cheaply before decoding: "abc" fails on length, "ab c"
    // on the space, and an empty text fails the pattern, which needs at least one character; texts
    // passing both are settled by the decoding itself.
    if (!base64Letters.match(text).hasMatch() || text.size() % 4 != 0) return false;
    return decodeBase64(text).has_value();
}

bool isUrlOrPath(const QString& text) {
    // A space or colon makes the text fail the pattern: "my image.png" and "C:\\img.png" both give
    // false unless they start with one of the three prefixes.
    static const QRegularExpression path(QStringLiteral("^[a-zA-Z0-9_\\-/\\\\\\.]+$"));
    return text.startsWith(u"http://") || text.startsWith(u"https://") || text.startsWith(u"www.") ||
           path.match(text).hasMatch();
}

std::optional<ui::ImageSource> imageElementSource(const std::optional<QString>& src,
                                                  const std::optional<QString>& srcBase64,
                                                  const PageArgsModel& pageArgs, QString* error) {
    using Format = ui::ImageSource::Format;
    // srcBase64 takes precedence over src; an empty one counts as missing and src is used.
    if (srcBase64 && !srcBase64->isEmpty()) {
        QString reason;
        const std::optional<QByteArray> bytes = decodeBase64(*srcBase64, &reason);
        if (!bytes) {
            if (error) *error = QStringLiteral("Error decoding base64: ") + reason;
            return std::nullopt;
        }
        // The raw bytes are searched for the exact declaration with its leading blank, so markup
        // using single quotes, or with no blank before xmlns, is treated as raster.
        const bool svg = bytes->contains(svgNamespaceDeclaration);
        return ui::ImageSource::fromBytes(*bytes, svg ? Format::svg : Format::raster);
    }
    if (!src || src->isEmpty()) {
        if (error) *error = QStringLiteral("A valid src or src_base64 must be specified.");
        return std::nullopt;
    }
    // Tested before resolving, so markup text is never turned into a path or address.
    if (src->contains(QLatin1String(svgNamespaceDeclaration)))
        return ui::ImageSource::fromBytes(src->toUtf8(), Format::svg);
    const AssetSrc asset = getAssetSrc(*src, pageArgs.pageUri, pageArgs.assetsDir);
    // Only the exact tail counts: "logo.SVG" or an address like "a.svg?v=1" is loaded as raster.
    const Format format = asset.path.endsWith(QLatin1String(".svg")) ? Format::svg : Format::raster;
    return asset.isFile ? ui::ImageSource::fromFile(asset.path, format)
                        : ui::ImageSource::fromNetwork(asset.path, format);
}

// Unlike imageElementSource, no format is passed to the sources and no inline SVG markup is
// recognised.
std::optional<ui::ImageSource> getImageProvider(const std::optional<QString>& src,
                                                const std::optional<QString>& srcBase64,
                                                const PageArgsModel* pageArgs) {
    if (srcBase64 && !srcBase64->isEmpty()) {
        QString error;
        const std::optional<QByteArray> decoded = decodeBase64(*srcBase64, &error);
        if (!decoded) {
            ui::debugPrint(QStringLiteral("Error decoding base64: ") + error);
            return std::nullopt;
        }
        return ui::ImageSource::fromBytes(*decoded);
    }
    // Without page arguments a src cannot be resolved, so it gives absent.
    if (src && !src->isEmpty() && pageArgs) {
        const AssetSrc asset = getAssetSrc(*src, pageArgs->pageUri, pageArgs->assetsDir);
        return asset.isFile ? ui::ImageSource::fromFile(asset.path)
                            : ui::ImageSource::fromNetwork(asset.path);
    }
    return std::nullopt;
}

std::optional<ui::DecorationImage> decorationImageFromJSON(const ui::material::ColorScheme* theme,
                                                           const QJsonValue& json,
                                                           const PageArgsModel* pageArgs) {
    // An absent value gives no image without error; anything else goes to requireJsonObject.
    if (isAbsent(json)) return std::nullopt;
    const QJsonObject o = requireJsonObject(json, u"An image");
    const std::optional<ui::ImageSource> source = getImageProvider(
        jsonText(o.value(u"src"), u"src"), jsonText(o.value(u"src_base64"), u"src_base64"), pageArgs);
    // A missing or undecodable source ends here, so none of the other keys is read.
    if (!source) return std::nullopt;
    ui::DecorationImage image;
    image.image = *source;
    image.colorFilter = colorFilterFromJSON(o.value(u"color_filter"), theme);
    image.fit = parseBoxFit(jsonText(o.value(u"fit"), u"fit"));
    image.alignment = *alignmentFromJson(o.value(u"alignment"), ui::Alignment::center);
    image.repeat = parseImageRepeat(jsonText(o.value(u"repeat"), u"repeat"));
    image.matchTextDirection = parseBool(o.value(u"match_text_direction"), false);
    image.scale = parseDouble(o.value(u"scale"), 1.0);
    image.opacity = parseDouble(o.value(u"opacity"), 1.0);
    image.filterQuality = parseFilterQuality(jsonText(o.value(u"filter_quality"), u"filter_quality"));
    image.invertColors = parseBool(o.value(u"invert_colors"), false);
    image.isAntiAlias = parseBool(o.value(u"anti_alias"), false);
    return image;
}

std::optional<ui::DecorationImage> parseDecorationImage(const ui::material::ColorScheme* theme,
                                                        const Control& control,
                                                        const PageArgsModel* pageArgs) {
    // The theme and page arguments are captured by reference and passed on to
    // decorationImageFromJSON.
    return readJsonAttr(control, u"image",
                        [&](const QJsonValue& j) { return decorationImageFromJSON(theme, j, pageArgs); });
}

}  // namespace kivo
