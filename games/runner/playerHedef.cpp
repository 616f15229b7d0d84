/*
 * Prepares the targets and then moves the player towards the goal marker frame by frame. start
 * fills the target slots before it calls deal, because deal reaches the targets through them.
 * update settles the height before the step to the right, since run is switched on only when
 * moveVertically has found no climb or drop to make. bittizaman is the switch for the ending: once
 * it is above 0, update counts it down and calls endLevel when it runs out.
 */
#include "games/runner/playerHedef.h"

#include "games/runner/adamNumara.h"

#include "platform/Engine.h"
#include "platform/anim/StateMachine.h"
#include "platform/core/RemoveAt.h"
#include "platform/render/Particles.h"
#include "shell/LevelKit.h"

#include <string>

namespace fn {

std::pair<int, int> playerHedef::groupMates(int k) {
    switch (k % 3) {
    case 1:
        return {k + 1, k + 2};
    case 2:
        return {k - 1, k + 1};
    default:
        return {k - 2, k - 1};
    }
}

eng::SceneObject* playerHedef::target(int k) const {
    return k >= 1 && std::size_t(k) <= num_.size() ? num_[std::size_t(k - 1)].get() : nullptr;
}

sescal* playerHedef::sesler() const { return soundBoard(*this); }

void playerHedef::start() {
    anim_ = object().get<eng::StateMachine>();
    if (!anim_) fault("no StateMachine on the player");
    if (!hedef) fault("no goal marker \"hedef\"");
    if (tex.size() < kTextures)
        fault("tex holds " + std::to_string(tex.size()) + " textures, the numbers 1 to " +
              std::to_string(kTextures) + " need one each");
    for (std::size_t k = 1; k <= num_.size(); ++k)
        num_[k - 1] = require("num" + std::to_string(k));
    deal();
}

// Each group of three gets its own number on one target drawn at random and two other numbers from
// a pool without repetition; 9 is never among the wrong numbers.
void playerHedef::deal() {
    auto& rnd = engine().random;
    const int groups = int(num_.size()) / 3;
    for (int i = 0; i < groups; ++i) {
        std::vector<int> pool{1, 2, 3, 4, 5, 6, 7, 8, 10};
        const int right = rnd.range(0, 2);
        give(3 * i + right, i + 1);
        // The pool is cut by position, not by value. For i = 0 to 7 position i holds the group's
        // own number i + 1, but at i = 8 it holds 10, so group nine draws its wrong numbers from 1
        // to 8.
        eng::RemoveAt(pool, i);
        for (int j = 0; j < 3; ++j) {
            if (j == right) continue;
            const int at = rnd.range(0, int(pool.size()) - 1);
            give(3 * i + j, pool[std::size_t(at)]);
            eng::RemoveAt(pool, at);
        }
    }
    // A second pass, because the particle picture is chosen by the number each target ended up
    // with.
    for (int k = 1; k <= int(num_.size()); ++k) {
        eng::SceneObject* t = target(k);
        auto* a = t ? t->get<adamNumara>() : nullptr;
        if (!a) continue;
        a->ind = k;
        eng::Particles* p = a->emitter();
        if (!p) {
            fault("the target \"" + t->path() + "\" has no particle emitter among its children");
            continue;
        }
        if (a->num >= 1 && std::size_t(a->num) <= tex.size()) p->texture = tex[std::size_t(a->num - 1)];
    }
}

void playerHedef::give(int slot, int number) {
    eng::SceneObject* t = target(slot + 1);
    if (!t) return; // already reported missing
    if (auto* a = t->get<adamNumara>())
        a->setNum(number);
    else
        fault("the target \"" + t->path() + "\" has no adamNumara");
}

bool playerHedef::param(const char* name) const { return anim_ && anim_->getBool(name); }

void playerHedef::setParam(const char* name, bool value) {
    if (anim_) anim_->setBool(name, value);
}

void playerHedef::moveVertically(eng::Vec3& at, eng::Vec3 marker, float dt) {
    // The 0.4 margin ends a climb early: from 0.45 below, one frame of 1/60 s adds 0.1 and leaves
    // 0.35, which is close enough. A drop may end one step under the marker, and the same margin
    // keeps that from starting a new climb.
    if (marker.y > at.y + 0.4f) {
        zipla_ = true;
        at.y += speedy_ * dt;
        // The flag is asked before it is set, so with a StateMachine the sound plays in the first
        // frame of a climb and not in the later ones.
        if (!param("jumpup"))
            if (auto* s = sesler()) s->playjump();
        setParam("jumpup", true);
    } else if (at.y > marker.y) {
        zipla_ = true;
        at.y -= speedy_ * dt;
        if (!param("jumpdown"))
            if (auto* s = sesler()) s->playfall();
        setParam("jumpdown", true);
    } else {
        setParam("jumpup", false);
        setParam("jumpdown", false);
        zipla_ = false;
    }
}

void playerHedef::update() {
    const float dt = this->dt();
    if (eng::SceneObject* marker = hedef.get()) {
        eng::Vec3 at = object().worldPosition();
        const eng::Vec3 goal = marker->worldPosition();
        moveVertically(at, goal, dt);
        if (at.x < goal.x) {
            at.x += speedx_ * dt; // never leftwards
            if (!zipla_) setParam("run", true);
        } else {
            setParam("run", false);
        }
        object().setWorldPosition(at);
    }
    // Once the countdown has crossed zero this test fails, so endLevel is called once per
    // countdown.
    if (bittizaman > 0) {
        bittizaman -= dt;
        if (bittizaman <= 0) endLevel(*this, sesler(), {.outcome = LevelOutcome::Won, .stopClock = true});
    }
}

} // namespace fn
