/*
 * Runs the balloon level: seven independent timers spawn balloons, and popped balloons report back
 * through yesilArttir() and kirmiziArttir(). Ten correct pops move the target on, and passing
 * target 10 starts a short wait that ends in a win. Filling the red markers ends the level at once
 * as a loss.
 */
#include "games/balloons/balonYonetici.h"

#include "games/balloons/balonKodu.h"

#include "platform/Engine.h"
#include "platform/anim/StateMachine.h"
#include "platform/render/Label.h"
#include "shell/LevelKit.h"
#include "shell/sescal.h"

#include <string>

namespace fn {

void balonYonetici::start() {
    for (auto& z : zaman_)
        z = engine().random.range(0.0f, 2.0f);
    if (balon.size() < kPoints || yer.size() < kPoints) fault("needs 7 balloon templates and 7 spawn points");
    numara_ = require("numara");
    num = 1;
    announce();
}

// Speaks the target, shows it and plays the target label's attention animation.
void balonYonetici::announce() {
    eng::SceneObject* target = numara_.get();
    if (auto* label = target ? target->getInChildren<eng::Label>() : nullptr)
        label->text = std::to_string(num);
    else if (target)
        fault("no text label for the target \"" + target->path() + "\"");
    // The sound index counts from zero: target 1 passes 0 and target 10 passes 9.
    if (auto* s = sesler()) s->playsayilar(num - 1);
    if (auto* sm = target ? target->get<eng::StateMachine>() : nullptr) sm->setTrigger("basla");
}

void balonYonetici::update() {
    const float dt = this->dt();
    if (bittizaman_ > 0) {
        bittizaman_ -= dt;
        if (bittizaman_ <= 0) {
            endLevel(*this, sesler(), {.outcome = LevelOutcome::Won, .stopClock = true});
        }
    }
    for (int i = 0; i < kPoints; ++i) {
        zaman_[i] -= dt;
        if (zaman_[i] >= 0) continue;
        const int b = engine().random.range(0, kPoints - 1);
        // start() only reports lists that are too short, so both indices are checked again here. A
        // missing entry skips this spawn, and the timer is still drawn anew.
        eng::SceneObject* templ = std::size_t(b) < balon.size() ? balon[b].get() : nullptr;
        eng::SceneObject* point = std::size_t(i) < yer.size() ? yer[i].get() : nullptr;
        if (templ && point) engine().scene()->clone(*templ, point)->setShown(true);
        zaman_[i] = engine().random.range(0.7f, 4.0f);
    }
}

void balonYonetici::yesilArttir() {
    if (std::size_t(yesilNo_) < yesil.size() && yesil[yesilNo_]) yesil[yesilNo_]->setShown(true);
    ++yesilNo_;
    // The count decides, not the length of yesil: with fewer than ten markers the extra pops light
    // nothing but still count. The tenth moves the target on and clears the row.
    if (yesilNo_ == 10) {
        numaraArttir();
        yesilNo_ = 0;
        for (auto& g : yesil)
            if (g) g->setShown(false);
    }
}

void balonYonetici::kirmiziArttir() {
    if (std::size_t(kirmiziNo_) < kirmizi.size() && kirmizi[kirmiziNo_]) kirmizi[kirmiziNo_]->setShown(true);
    ++kirmiziNo_;
    if (auto* s = sesler()) s->playWarning();
    // Tested after the increment: with five markers the fifth wrong pop makes the count 5 and
    // loses. An empty list would lose on the first.
    if (std::size_t(kirmiziNo_) >= kirmizi.size()) {
        endLevel(*this, sesler(), {.outcome = LevelOutcome::Lost, .stopClock = true});
    }
}

void balonYonetici::numaraArttir() {
    ++num;
    // The two-second wait outlasts the longest automatic pop delay, 1.4 s, so balloons in flight
    // can pop before the win stops the clock.
    if (num >= 11)
        bittizaman_ = 2;
    else
        announce();
    // Balloons in flight carry numbers drawn under the old target. Each gets its own random delay,
    // so they pop one after another and ignore taps meanwhile.
    for (auto* b : engine().scene()->findAllWithTag("balon"))
        if (auto* kod = b->get<balonKodu>()) kod->patlatzamaniBelirle();
}

sescal* balonYonetici::sesler() const { return soundBoard(*this); }

} // namespace fn
