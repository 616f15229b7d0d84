/*
 * Carries one target from tap to collection, with the player's `sayi` as the number due next. A
 * right tap moves the goal marker here and fades the two group mates; a wrong one makes the player
 * faint. When the player then touches the target, it is marked as collected and `sayi` goes up, so
 * the next number becomes the right one. From then on lateUpdate() glides it to its slot beside
 * the camera's anchor.
 */
#include "games/runner/adamNumara.h"

#include "games/runner/playerHedef.h"

#include "platform/Engine.h"
#include "platform/anim/StateMachine.h"
#include "platform/audio/AudioPlayer.h"
#include "platform/render/Label.h"
#include "platform/render/Particles.h"
#include "shell/LevelKit.h"

#include <algorithm>
#include <string>

namespace fn {

void adamNumara::start() {
    hedef_ = require("hedef");
    player_ = require("player");
    yer_ = requireChild(require("Main Camera"), "sayiyeri");
}

void adamNumara::setNum(int sayi) {
    // The number is stored first, so a target without a label still plays by it.
    num = sayi;
    if (auto* label = object().get<eng::Label>())
        label->text = std::to_string(sayi);
    else
        fault("a target without its number label");
}

eng::Particles* adamNumara::emitter() const {
    for (const auto& child : object().children())
        if (auto* p = child->getInChildren<eng::Particles>()) return p;
    return nullptr;
}

playerHedef* adamNumara::player() const { return player_ ? player_->get<playerHedef>() : nullptr; }

bool adamNumara::playerRuns() const {
    const auto* anim = player_ ? player_->get<eng::StateMachine>() : nullptr;
    return anim && anim->getBool("run");
}

void adamNumara::onPointerDown(const eng::PointerEvent&) {
    playerHedef* p = player();
    // Taps count only while the player stands still, and a collected target takes none.
    if (!p || playerRuns() || yurut_) return;
    sescal* board = soundBoard(*this, player_.get());
    if (num != p->sayi) {
        // The fail sound is skipped while the player's own audio is playing; the faint follows
        // either way.
        const auto* audio = player_->get<eng::AudioPlayer>();
        if (board && !(audio && audio->isPlaying())) board->playFail();
        if (auto* anim = player_->get<eng::StateMachine>()) anim->setTrigger("faint");
        return;
    }
    if (board) board->playsihir();
    const eng::Vec3 here = object().worldPosition();
    if (!hiza) fault("no \"hiza\"; the marker takes its own height");
    if (hedef_) hedef_->setWorldPosition({here.x, hiza ? hiza->worldPosition().y : here.y, here.z});
    const auto [a, b] = playerHedef::groupMates(ind);
    for (const int k : {a, b}) {
        eng::SceneObject* mate = p->target(k);
        auto* m = mate ? mate->get<adamNumara>() : nullptr;
        // A mate collected on the way already sits in the row, where its number stays.
        if (!m || m->yurut_) continue;
        playBurst(*mate);
        // Two seconds until lateUpdate() hides the mate's number.
        m->disablemesh = 2;
    }
}

void adamNumara::onTriggerEnter(const eng::Contact& contact) {
    // Another target passing by (one gliding to the row) is not the player reaching this one.
    if (contact.other && contact.other->get<adamNumara>()) return;
    playerHedef* p = player();
    // Contact alone is not enough: running into a target with another number collects nothing, and
    // triggertamam_ keeps a second contact from raising `sayi` again.
    if (triggertamam_ || !p || num != p->sayi) return;
    if (sescal* board = soundBoard(*this, player_.get())) {
        board->playrise03();
        // The spoken numbers are indexed from 0, so number 1 asks for index 0.
        board->playsayilarDelay(num - 1);
    }
    triggertamam_ = true;
    ++p->sayi;
    yurut_ = true;
    object().transform.scale = {0.4f, 0.4f, 0.4f};
    // Slots are 1.2 units apart by number: 3 sits 3.6 right of the anchor.
    fark_ = float(num) * 1.2f;
    // A number that had faded beside a tapped one is drawn again: the row shows all it holds.
    disablemesh = 0;
    if (auto* label = object().get<eng::Label>()) label->enabled = true;
    if (p->sayi > 10) p->bittizaman = 8;
}

void adamNumara::lateUpdate() {
    const float dt = this->dt();
    if (yurut_ && yer_) {
        const eng::Vec3 at = object().worldPosition();
        const eng::Vec3 anchor = yer_->worldPosition();
        const eng::Vec3 slot{anchor.x + fark_, anchor.y, anchor.z};
        // Covers a share of the remaining way, about 1/15 at 60 frames a second. The cap at 1
        // keeps a frame longer than 0.25 seconds from overshooting the slot.
        const float k = std::min(4 * dt, 1.0f);
        object().setWorldPosition(at + (slot - at) * k);
    }
    if (disablemesh > 0) {
        disablemesh -= dt;
        if (disablemesh <= 0)
            if (auto* label = object().get<eng::Label>()) label->enabled = false;
    }
}

} // namespace fn
