/*
 * Finds the panel in two steps and stops at a missing canvas, since the child lookup needs a
 * reference to it.
 */
#include "shell/canvasPanel.h"

#include "platform/core/SceneObject.h"

namespace fn {

eng::SceneObject* canvasPanel(eng::Component& caller) {
    eng::SceneObject* canvas = caller.require("Canvas");
    return canvas ? caller.requireChild(*canvas, "Panel") : nullptr;
}

void showCanvasPanel(eng::Component& caller, bool shown) {
    if (eng::SceneObject* panel = canvasPanel(caller)) panel->setShown(shown);
}

} // namespace fn
