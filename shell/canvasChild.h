#pragma once
// What the shell and the levels reach under the scene's shown "Canvas": its "Panel" (the language
// panel of the menu, the end panel of a level) and a level's continue button "devam".
#include "platform/core/Component.h"

#include <string>

namespace eng {
class SceneObject;
}

namespace fn {

// The child `name` of "Canvas", shown or hidden; null, with a fault of `caller` naming what is missing.
eng::SceneObject* canvasChild(const eng::Component& caller, const std::string& name);

// Shows or hides the "Panel", when the scene has one.
void showCanvasPanel(const eng::Component& caller, bool shown = true);

} // namespace fn
