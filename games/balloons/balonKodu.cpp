/*
 * Moves one balloon up with a slight drift, destroys it above height 7, and pops it on a tap or
 * when its timer runs out. The number and label colour are drawn in start(), and the manager is
 * looked up by object name at each use. Both kinds of pop share burst(), but only a tap scores
 * through the manager.
 */
#include "games/balloons/balonKodu.h"

#include "games/balloons/balonYonetici.h"

#include "platform/Engine.h"
#include "platform/anim/StateMachine.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"
#include "shell/LevelKit.h"

#include <string>

namespace fn {

eng::Label* balonKodu::numberLabel() const {
    for (const auto& child : object().children())
        if (auto* l = child->getInChildren<eng::Label>()) return l;
    return nullptr;
}

balonYonetici* balonKodu::manager() const {
    eng::SceneObject* y = engine().scene()->find("yonetici");
    return y ? y->get<balonYonetici>() : nullptr;
}

void balonKodu::start() {
    auto& rnd = engine().random;
    speed_ = rnd.range(1.9f, 2.05f);
    speedx_ = rnd.range(-0.1f, 0.1f);
    eng::Label* label = numberLabel();
    if (label) {
        label->outlineColor = {1, 1, 1, 0};
        const float r = rnd.range(0.0f, 1.0f);
        const float g = rnd.range(0.0f, 1.0f);
        const float b = rnd.range(0.0f, 1.0f);
        label->color = {r, g, b, 1};
    } else {
        fault("balloon without a number label");
    }
    sayi = rnd.range(1, 10);
    // An integer range includes both ends, so about one balloon in three takes the current target.
    // The rest keep their draw from 1 to 10, which may still match it by chance.
    if (rnd.range(0, 2) == 1) {
        // During the winning wait the target is 11, which the level never teaches.
        if (balonYonetici* m = manager(); m && m->num <= 10) sayi = m->num;
    }
    if (label) label->text = std::to_string(sayi);
}

void balonKodu::update() {
    const float dt = this->dt();
    object().translate({0, speed_ * dt, 0});
    object().translate({speedx_ * dt, 0, 0});
    if (object().worldPosition().y > 7) engine().scene()->destroy(&object());
    // Counts only while above 0, so one delay pops once: 0.01 s with a 1/60 s step falls to about
    // -0.007 and pops in that same frame.
    if (patlatzamani_ > 0) {
        patlatzamani_ -= dt;
        if (patlatzamani_ <= 0) patlat();
    }
}

void balonKodu::onPointerDown(const eng::PointerEvent&) {
    eng::Label* label = numberLabel();
    balonYonetici* m = manager();
    if (!label || !label->enabled || !label->object().shownInScene()) return;
    // A balloon already waiting for its automatic pop ignores taps, and so does every balloon once
    // num reaches 11.
    if (patlatzamani_ > 0 || !m || m->num > 10) return;
    burst();
    if (auto* s = m->sesler()) s->playBalon();
    if (sayi == m->num)
        m->yesilArttir();
    else
        m->kirmiziArttir();
}

void balonKodu::patlat() {
    burst();
    if (balonYonetici* m = manager())
        if (auto* s = m->sesler()) s->playBalon2();
}

// The pop itself: the number goes, the burst plays, the pop animation starts.
void balonKodu::burst() {
    // The disabled label also marks the balloon as popped: onPointerDown() returns on it, so a
    // second tap cannot score again.
    if (eng::Label* label = numberLabel()) label->enabled = false;
    playBurst(object());
    if (auto* sm = object().get<eng::StateMachine>()) sm->setTrigger("basla");
}

void balonKodu::patlatzamaniBelirle() { patlatzamani_ = engine().random.range(0.01f, 1.4f); }

void balonKodu::yoket() {
    if (auto* s = object().get<eng::Sprite>()) s->enabled = false;
}

} // namespace fn
