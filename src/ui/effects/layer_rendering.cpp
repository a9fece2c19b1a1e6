/*
 * Keeps a per-thread stack of the layers now rendering, so a layer asked to render again from
 * inside its own render is skipped and reports false instead of recursing.
 */
#include "ui/effects/layer_rendering.h"

#include "ui/qt_private/qt_private.h"

#include <algorithm>
#include <vector>

namespace ui {

namespace {

thread_local std::vector<QSGDynamicTexture*> rendering;

}  // namespace

bool renderLayer(QSGDynamicTexture* layer) {
    if (std::find(rendering.begin(), rendering.end(), layer) != rendering.end()) return false;
    rendering.push_back(layer);
    const bool rendered = qt_private::updateLayer(layer);
    rendering.pop_back();
    return rendered;
}

bool insideLayerRender() {
    return !rendering.empty();
}

}  // namespace ui
