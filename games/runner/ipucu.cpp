/*
 * Gives the child a spoken and a visible hint for the number to collect next. goster says the
 * number and picks its target in the current group, and pulse swells that target over the
 * following frames. update runs pulse first, so a beat already begun goes on even while the child
 * moves, then counts standing time, which starts again on a move, a new number or a hint.
 */
#include "games/runner/ipucu.h"

#include "games/runner/adamNumara.h"
#include "games/runner/playerHedef.h"

#include "platform/Engine.h"
#include "platform/anim/StateMachine.h"
#include "shell/LevelKit.h"

#include <cmath>
#include <numbers>

namespace fn {

namespace {
constexpr int kLast = playerHedef::kTargets / 3; // one number to collect per group of three
} // namespace

void ipucu::start() {
    player_ = object().get<playerHedef>();
    if (!player_) fault("needs playerHedef on its object");
    if (!(bekleme > 0) || !(nabiz > 0)) {
        fault("needs bekleme and nabiz above 0");
        enabled = false;
    }
}

bool ipucu::playerStands() const {
    const auto* anim = object().get<eng::StateMachine>();
    return !player_->zipla() && !(anim && anim->getBool("run"));
}

void ipucu::update() {
    const float dt = this->dt();
    pulse(dt);
    if (!player_ || player_->sayi > kLast) return;
    // In the first step, not at the first frame: the player deals the numbers at its own first frame.
    if (ilk_) {
        ilk_ = false;
        goster();
        return;
    }
    if (player_->sayi != sayi_ || !playerStands()) {
        sayi_ = player_->sayi;
        bekledi_ = 0;
        return;
    }
    bekledi_ += dt;
    if (bekledi_ >= bekleme) goster();
}

void ipucu::goster() {
    sayi_ = player_->sayi;
    bekledi_ = 0;
    if (sescal* board = soundBoard(*this)) board->playsayilarDelay(sayi_ - 1);
    if (eng::SceneObject* before = hedef_.get()) before->transform.scale = olcek_;
    hedef_ = {};
    // Group n holds the targets 3n - 2 to 3n, so for the number 4 the search covers 10, 11 and 12.
    // If none of them fits, the number is still said and nothing pulses.
    for (int k = 3 * sayi_ - 2; k <= 3 * sayi_; ++k) {
        eng::SceneObject* t = player_->target(k);
        const auto* a = t ? t->get<adamNumara>() : nullptr;
        if (!a || a->num != sayi_ || a->yurut()) continue;
        hedef_ = t;
        olcek_ = t->transform.scale;
        nabizZamani_ = 0;
        return;
    }
}

void ipucu::pulse(float dt) {
    eng::SceneObject* t = hedef_.get();
    if (!t) return;
    // A collected number has its own size in the row.
    if (const auto* a = t->get<adamNumara>(); a && a->yurut()) {
        hedef_ = {};
        return;
    }
    nabizZamani_ += dt;
    if (nabizZamani_ >= 2 * nabiz) {
        t->transform.scale = olcek_;
        hedef_ = {};
        return;
    }
    // The squared sine rises from 0 to 1 and back within nabiz seconds. With nabiz 0.6 and buyume
    // 0.25 the target is 1.25 times its size at 0.3 s and its own size again at 0.6 s.
    const float beat = std::sin(std::numbers::pi_v<float> * nabizZamani_ / nabiz);
    t->transform.scale = olcek_ * (1 + buyume * beat * beat);
}

} // namespace fn
