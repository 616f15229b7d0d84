#include "canvasPanel.h"

#include "core/Engine.h"
#include "core/Scene.h"
#include "core/SceneObject.h"

namespace fn {

void showCanvasPanel(eng::Component& caller, bool shown) {
    eng::SceneObject* canvas = caller.object().scene()->find("Canvas");
    eng::SceneObject* panel = canvas ? canvas->child("Panel") : nullptr;
    if (!panel) {
        caller.engine().fault(caller.object().path() + ": no \"Panel\" under a shown \"Canvas\"");
        return;
    }
    panel->setShown(shown);
}

} // namespace fn
