#include "shell/canvasChild.h"

#include "platform/core/SceneObject.h"

namespace fn {

eng::SceneObject* canvasChild(const eng::Component& caller, const std::string& name) {
    eng::SceneObject* canvas = caller.require("Canvas");
    return canvas ? caller.requireChild(*canvas, name) : nullptr;
}

void showCanvasPanel(const eng::Component& caller, bool shown) {
    if (eng::SceneObject* panel = canvasChild(caller, "Panel")) panel->setShown(shown);
}

} // namespace fn
