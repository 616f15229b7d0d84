#pragma once
// The scene's "Panel" under its shown "Canvas": the language panel of the menu, the end panel of a level.
#include "platform/core/Component.h"

namespace eng {
class SceneObject;
}

namespace fn {

// The panel, shown or hidden; null, with a fault naming `caller`, when the scene has none.
eng::SceneObject* canvasPanel(eng::Component& caller);

// Shows or hides the panel; logs a fault naming `caller` when the scene has none.
void showCanvasPanel(eng::Component& caller, bool shown = true);

} // namespace fn
