#include "shell/LevelKit.h"

#include "platform/Engine.h"
#include "platform/core/ObjectRef.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Particles.h"
#include "shell/canvasPanel.h"

namespace fn {

sescal* soundBoard(const eng::Component& caller, const eng::SceneObject* carrier) {
    const eng::SceneObject& on = carrier ? *carrier : caller.object();
    if (auto* board = on.getInParents<sescal>()) return board;
    caller.engine().fault(caller.object().path() + ": no sound board on \"" + on.path() + "\"");
    return nullptr;
}

void endLevel(eng::Component& caller, sescal* board, const LevelEnd& end) {
    if (end.stopClock) caller.engine().clock.rate = 0;
    if (board) {
        if (end.outcome == LevelOutcome::Won)
            board->playalkis();
        else
            board->playFail();
    }
    if (!end.showPanel) return;
    if (end.panel)
        end.panel->setShown(true);
    else
        showCanvasPanel(caller);
}

bool playBurst(const eng::SceneObject& obj) {
    for (const auto& child : obj.children())
        if (auto* p = child->getInChildren<eng::Particles>()) {
            p->play();
            return true;
        }
    return false;
}

void speakNumberAfter(eng::Component& caller, sescal* board, int number, float seconds) {
    if (!board) return;
    caller.after(seconds, [carrier = eng::ObjectRef(&board->object()), board, number] {
        if (carrier) board->playsayilar(number - 1);
    });
}

} // namespace fn
