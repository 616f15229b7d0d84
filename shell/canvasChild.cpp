/*
 * Looks objects up afresh on every call, the canvas first and then its child, and keeps no pointer
 * between calls.
 */
#include "shell/canvasChild.h"

#include "platform/core/SceneObject.h"

namespace fn {

eng::SceneObject* canvasChild(const eng::Component& caller, const std::string& name) {
    return caller.requireChild(caller.require("Canvas"), name);
}

void showCanvasPanel(const eng::Component& caller, bool shown) {
    if (eng::SceneObject* panel = canvasChild(caller, "Panel")) panel->setShown(shown);
}

} // namespace fn
