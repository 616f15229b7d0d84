#include "pieces/animScale.h"

#include "platform/Engine.h"
#include "platform/core/SceneObject.h"

#include <algorithm>

namespace fn {

void animScale::start() {
    defscale_ = object().transform.scale.xy();
    if (!(sonzaman > 0) || !(sonzaman2 > 0)) {
        // A phase of no length has no pulse to show: the object keeps its own size.
        fault("needs sonzaman and sonzaman2 above 0");
        enabled = false;
        return;
    }
    zaman_ = sonzaman;
    zaman2_ = sonzaman2;
    setFactor(0);
}

void animScale::setFactor(float f) { object().transform.scale = {f * defscale_.x, f * defscale_.y, 0}; }

void animScale::update() {
    zaman_ -= dt();
    if (zaman_ >= 0) {
        sc1_ = (1 - zaman_ / sonzaman) * (artibuyukluk_ + 1);
        setFactor(sc1_);
        return;
    }
    // Each phase ends at its own end value: the frame that runs past the end of a phase would
    // otherwise leave the object up to a quarter smaller than its own size.
    sc1_ = 1 + artibuyukluk_;
    zaman2_ -= dt();
    setFactor(sc1_ - artibuyukluk_ * (1 - std::max(zaman2_, 0.0f) / sonzaman2));
    if (zaman2_ <= 0) enabled = false;
}

} // namespace fn
