#pragma once

#include "kivo/models/page_args_model.h"
#include "ui/material/color_scheme.h"
#include "ui/painting/decoration_image.h"
#include "ui/painting/image_types.h"

#include <QJsonValue>
#include <QString>
#include <QUrl>

#include <optional>

namespace kivo {

class Control;

// Where an image, font or media source is loaded from:
//   1. "http://" or "https://" addresses are network addresses;
//   2. an existing file at `src` is that file;
//   3. with an assets directory, the file `src` inside it (separators normalised, one leading
//      separator of `src` removed; not checked for existence);
//   4. otherwise an address of the page's server: a `src` without an authority part is resolved
//      against `pageUri` (its scheme, host and port; its path followed by `src` without one leading
//      "/").
AssetSrc getAssetSrc(const QString& src, const std::optional<QUrl>& pageUri, const QString& assetsDir);

// Every backslash and slash of `path` replaced by the platform's path separator.
QString normalizePath(const QString& path);

// The address of an asset served by the page's server (step 4 above).
QUrl getAssetUri(const QUrl& pageUri, const QString& src);

// The SVG namespace declaration (a blank, xmlns, "=" and the quoted namespace name) whose presence
// makes bytes or a text an SVG document for the image element.
inline constexpr char svgNamespaceDeclaration[] = " xmlns=\"http://www.w3.org/2000/svg\"";

// Standard Base64 (with padding) decoded; absent on failure, with the reason in `error`.
std::optional<QByteArray> decodeBase64(const QString& text, QString* error = nullptr);

// True when `text` begins with a "data:image/<letters>;base64," prefix; otherwise true only when
// the whole text consists of Base64 letters and "=", its length is a multiple of 4 and it
// decodes as standard Base64.
bool isBase64ImageString(const QString& text);

// True when `text` begins with "http://", "https://" or "www.", or consists only of letters,
// digits, "_", "-", "/", "\\" and ".".
bool isUrlOrPath(const QString& text);

// The picture of an image element and its format:
//   1. a non-empty `srcBase64`, decoded: SVG when the bytes hold svgNamespaceDeclaration, else
//      raster; bytes that are not Base64 give absent with "Error decoding base64: " and the reason
//      in `error`;
//   2. without `src` or `srcBase64`: absent with "A valid src or src_base64 must be specified.";
//   3. a `src` holding the SVG namespace declaration is SVG markup: its UTF-8 bytes;
//   4. otherwise `src` resolved by getAssetSrc with `pageArgs`: a file or a network address, SVG
//      when its path ends with ".svg" (exact letter case), else raster.
std::optional<ui::ImageSource> imageElementSource(const std::optional<QString>& src,
                                                  const std::optional<QString>& srcBase64,
                                                  const PageArgsModel& pageArgs, QString* error);

// An image source: Base64 bytes when `srcBase64` is given (a failed decoding prints
// "Error decoding base64: " and the error, and gives absent); else `src` resolved by getAssetSrc
// when page arguments are known; else absent.
std::optional<ui::ImageSource> getImageProvider(const std::optional<QString>& src,
                                                const std::optional<QString>& srcBase64,
                                                const PageArgsModel* pageArgs);

// A decoration image: {"src", "src_base64", "color_filter", "fit", "alignment" (centre), "repeat"
// (no repeat), "match_text_direction" (false), "scale" (1), "opacity" (1), "filter_quality"
// (medium), "invert_colors" (false), "anti_alias" (false)}; absent when the source gives no image.
std::optional<ui::DecorationImage> decorationImageFromJSON(const ui::material::ColorScheme* theme,
                                                           const QJsonValue& json,
                                                           const PageArgsModel* pageArgs);
// The attribute "image".
std::optional<ui::DecorationImage> parseDecorationImage(const ui::material::ColorScheme* theme,
                                                        const Control& control,
                                                        const PageArgsModel* pageArgs);

}  // namespace kivo
