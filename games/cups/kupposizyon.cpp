/*
 * Starts the sway at a random phase and, while tamamDur is false, moves "Sphere" onto "zeminYer".
 */
#include "games/cups/kupposizyon.h"

#include "platform/Engine.h"
#include "platform/anim/Animation.h"

namespace fn {

void kupposizyon::start() {
    if (auto* clip = object().get<eng::Animation>()) {
        clip->setTime("kupSagSol", engine().random.range(0.0f, kMaxPhase));
        clip->play("kupSagSol");
    } else {
        faultOnce("no clip player for the sway \"kupSagSol\"");
    }
    sphere_ = require("Sphere");
    // The flag is set only after the move, so a later cup tries again if a marker was missing.
    if (tamamDur || !sphere_) return;
    if (eng::SceneObject* floor = require("zeminYer")) {
        sphere_->setWorldPosition(floor->worldPosition());
        tamamDur = true;
    }
}

} // namespace fn
