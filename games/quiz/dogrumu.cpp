/*
 * Judges a tap by comparing the button's number with the name of its parent panel. A right tap
 * goes through cheer(), which sets basla_ and so lets update() count zaman_ down. When that falls
 * below zero, gecti_ closes the countdown and the panels change.
 */
#include "games/quiz/dogrumu.h"

#include "games/quiz/QuizNumbers.h"
#include "platform/Engine.h"
#include "platform/anim/Animation.h"
#include "shell/LevelKit.h"

namespace fn {

void dogrumu::onUiClick(const eng::PointerEvent&) {
    const eng::SceneObject* panel = object().parent();
    const auto number = panel ? readNumber(panel->name) : std::nullopt;
    if (!number) {
        engine().fault(object().path() + ": a number button outside a panel named by its number");
        return;
    }
    if (*number == sayi) {
        // Further taps on the right number neither cheer again nor restart the countdown.
        if (!basla_) cheer();
        return;
    }
    if (auto* clips = object().get<eng::Animation>())
        clips->playDefault();
    else
        engine().fault(object().path() + ": a number button without a clip player");
}

void dogrumu::cheer() {
    eng::SceneObject* canvas = engine().scene()->find("Canvas");
    if (!canvas)
        engine().fault(object().path() + ": no shown \"Canvas\" with the sound board");
    else if (auto* board = soundBoard(*this, canvas))
        board->playalkis();
    if (eng::SceneObject* burst = object().child("Particle System")) {
        burst->setShown(true);
        playBurst(object());
    } else {
        engine().fault(object().path() + ": no child \"Particle System\"");
    }
    // Set even when the canvas or the burst is missing, so a fault in the scene does not keep the
    // next panel from coming.
    basla_ = true;
}

void dogrumu::update() {
    if (!basla_ || gecti_) return;
    zaman_ -= dt();
    if (zaman_ >= 0) return;
    // Once only: a pA that is not this button's panel would keep the button running.
    gecti_ = true;
    if (pA)
        pA->setShown(false);
    else
        engine().fault(object().path() + ": dogrumu has no panel pA to hide");
    if (pB) pB->setShown(true);
}

} // namespace fn
