/*
 * Answers a press that reaches the world while the cup still hangs: inside the picture's widened
 * bounds it drops the cup through dokunbirak, elsewhere it starts a wobble and a sound. The wobble
 * is a countdown in kalan_, which update() advances before it looks at the pointer, so it runs to
 * its end even if the cup is dropped meanwhile.
 */
#include "games/cups/kupIska.h"

#include "games/cups/dokunbirak.h"

#include "platform/Engine.h"
#include "platform/anim/Animation.h"
#include "platform/input/Input.h"
#include "platform/input/PointerHits.h"
#include "platform/physics/Colliders.h"
#include "platform/render/Sprite.h"
#include "shell/LevelKit.h"

#include <cmath>
#include <numbers>

namespace fn {

namespace {

bool within(const eng::Bounds& b, eng::Vec2 p, float margin) {
    return p.x >= b.min.x - margin && p.x <= b.max.x + margin && p.y >= b.min.y - margin &&
           p.y <= b.max.y + margin;
}

} // namespace

// Swaying on its body, not yet dropped, not failed.
bool kupIska::hanging() const {
    const auto* drop = object().get<dokunbirak>();
    const auto* body = object().get<eng::Body>();
    const auto* sway = object().get<eng::Animation>();
    return drop && body && sway && body->isKinematic() && sway->enabled && !drop->atRest() && !drop->failed();
}

void kupIska::update() {
    if (kalan_ > 0) swing();
    const eng::PointerState& pointer = engine().input().pointer();
    // A press on the collider has dropped the cup by now; one on a button is the button's.
    if (!pointer.pressed || !hanging() || eng::hitUi(engine(), pointer.screen).target) return;
    eng::SceneObject* picture = object().child("resim");
    const auto* sprite = picture ? picture->get<eng::Sprite>() : nullptr;
    if (!sprite) {
        faultOnce("no picture \"resim\" with a sprite on the cup");
        return;
    }
    if (within(sprite->bounds(), engine().input().pointerWorld(), pay)) {
        object().get<dokunbirak>()->birak();
        return;
    }
    // A press during a wobble refills the countdown, so the swing starts over.
    kalan_ = sallanma;
    if (sescal* board = soundBoard(*this, require("Canvas"))) board->playSlide();
}

// A sine that fades linearly: with the default 12 degrees, halfway through done is 0.5, the sine
// of 2.5 pi is 1 and the tilt is 6. At kalan_ 0 the fade factor is 0, which leaves the picture
// upright.
void kupIska::swing() {
    kalan_ = std::max(0.0f, kalan_ - dt());
    const float done = sallanma > 0 ? 1 - kalan_ / sallanma : 1;
    if (eng::SceneObject* picture = object().child("resim"))
        picture->transform.rotation.z =
            aci * (1 - done) * std::sin(2 * std::numbers::pi_v<float> * kSwings * done);
}

} // namespace fn
