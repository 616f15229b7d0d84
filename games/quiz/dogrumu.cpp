/*
 * Judges a tap on a number button by comparing its number with the one its parent panel is named
 * by. A wrong tap plays the button's clip. The first right one cheers and starts a countdown,
 * which update() runs down before it swaps the panels.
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
        fault("a number button outside a panel named by its number");
        return;
    }
    if (*number == sayi) {
        if (!basla_) cheer();
        return;
    }
    if (auto* clips = object().get<eng::Animation>())
        clips->playDefault();
    else
        fault("a number button without a clip player");
}

void dogrumu::cheer() {
    if (eng::SceneObject* canvas = require("Canvas"))
        if (auto* board = soundBoard(*this, canvas)) board->playalkis();
    if (eng::SceneObject* burst = requireChild(&object(), "Particle System")) {
        burst->setShown(true);
        playBurst(object());
    }
    // This is set even when the sound board or burst is missing, so the panel still changes.
    // Further right taps neither cheer again nor restart the timer.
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
        fault("no panel pA to hide");
    if (pB) pB->setShown(true);
}

} // namespace fn
