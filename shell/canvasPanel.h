#pragma once
// The scene's "Panel" under its shown "Canvas": the language panel of the menu, the end panel of a level.
#include "platform/core/Component.h"

namespace eng {
class SceneObject;
}

namespace fn {

// The panel, shown or hidden; null, with a fault of `caller` naming what is missing.
eng::SceneObject* canvasPanel(eng::Component& caller);

// Shows or hides the panel, when the scene has one.
void showCanvasPanel(eng::Component& caller, bool shown = true);

} // namespace fn
