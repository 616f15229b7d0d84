/*
 * Finds the panel by name afresh on each call and caches nothing, so a scene change leaves no
 * stale pointer; when the lookup fails, showing or hiding simply does nothing further.
 */
#include "shell/canvasPanel.h"

#include "platform/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"

namespace fn {

eng::SceneObject* canvasPanel(eng::Component& caller) {
    eng::SceneObject* canvas = caller.object().scene()->find("Canvas");
    eng::SceneObject* panel = canvas ? canvas->child("Panel") : nullptr;
    if (!panel) caller.engine().fault(caller.object().path() + ": no \"Panel\" under a shown \"Canvas\"");
    return panel;
}

void showCanvasPanel(eng::Component& caller, bool shown) {
    if (eng::SceneObject* panel = canvasPanel(caller)) panel->setShown(shown);
}

} // namespace fn
