#pragma once

#include <QString>
#include <QUrl>

#include <optional>

namespace kivo {

// What image and media controls need to resolve relative sources.
struct PageArgsModel {
    std::optional<QUrl> pageUri;
    QString assetsDir;

    friend bool operator==(const PageArgsModel&, const PageArgsModel&) = default;
};

// A resolved image or media source: a local file path or a network address.
struct AssetSrc {
    QString path;
    bool isFile = false;

    friend bool operator==(const AssetSrc&, const AssetSrc&) = default;
};

}  // namespace kivo
