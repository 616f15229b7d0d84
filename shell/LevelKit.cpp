/*
 * Gives levels a common ending and feedback on top of the sound board and the canvas. A level
 * finds its board once and passes it on; the ending and the delayed speech both accept a null
 * board and stay silent. The ending runs as clock, sound, panel, so a missing panel costs neither
 * the stop nor the sound. Nothing is kept between calls.
 */
#include "shell/LevelKit.h"

#include "platform/Engine.h"
#include "platform/core/ObjectRef.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Particles.h"
#include "shell/canvasChild.h"

namespace fn {

sescal* soundBoard(const eng::Component& caller, const eng::SceneObject* carrier) {
    const eng::SceneObject& on = carrier ? *carrier : caller.object();
    if (auto* board = on.getInParents<sescal>()) return board;
    caller.fault("no sound board on \"" + on.path() + "\"");
    return nullptr;
}

namespace {

// The end panel's two looks: the medal ("Tebrik") on a win, the friendly try-again face
// ("TekrarDene") on a loss. A panel without them is shown as it is.
void chooseLook(eng::SceneObject& panel, LevelOutcome outcome) {
    if (eng::SceneObject* praise = panel.child("Tebrik")) praise->setShown(outcome == LevelOutcome::Won);
    if (eng::SceneObject* again = panel.child("TekrarDene")) again->setShown(outcome == LevelOutcome::Lost);
}

} // namespace

void endLevel(eng::Component& caller, sescal* board, const LevelEnd& end) {
    // The rate stays 0 until something sets it again, as bolumSec does before it loads a scene.
    if (end.stopClock) caller.engine().clock.rate = 0;
    if (board) {
        if (end.outcome == LevelOutcome::Won)
            board->playalkis();
        else
            board->playFail();
    }
    if (!end.showPanel) return;
    // canvasChild has already recorded the fault when it returns null.
    eng::SceneObject* panel = end.panel ? end.panel : canvasChild(caller, "Panel");
    if (!panel) return;
    // The look is chosen first, so the panel comes up with the right face.
    chooseLook(*panel, end.outcome);
    panel->setShown(true);
}

bool playBurst(const eng::SceneObject& obj) {
    // The search starts at the children, so an emitter on `obj` itself is not considered.
    for (const auto& child : obj.children())
        if (auto* p = child->getInChildren<eng::Particles>()) {
            p->play();
            return true;
        }
    return false;
}

void speakNumberAfter(eng::Component& caller, sescal* board, int number, float seconds) {
    if (!board) return;
    // The raw board pointer is used only while the reference to its object still holds. Number 3
    // becomes index 2.
    caller.after(seconds, [carrier = eng::ObjectRef(&board->object()), board, number] {
        if (carrier) board->playsayilar(number - 1);
    });
}

} // namespace fn
