// Rendering of the effects' layers on the render thread, guarded against re-entry: a layer whose
// subtree holds an effect node may be asked to render while it is rendering.
#pragma once

class QSGDynamicTexture;

namespace ui {

// Renders `layer` now if it is out of date (see qt_private::updateLayer); skips a layer that is
// already rendering further up the stack. Returns whether it rendered.
bool renderLayer(QSGDynamicTexture* layer);

// Whether a layer of the effects is rendering on this thread (the caller is being drawn into it).
bool insideLayerRender();

}  // namespace ui
