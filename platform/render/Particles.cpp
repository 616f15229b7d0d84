/*
 * Spawns, moves and retires particles on the game clock. play fires the burst and opens the rate,
 * update moves the living, drops the expired and then asks emit for what the rate owes, so new
 * particles first move a frame later.
 */
#include "platform/render/Particles.h"

#include "platform/Engine.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace eng {

void Particles::play() {
    // Must come before emit, which draws the directions from this generator.
    random_.reseed(engine().random.next());
    emit(burst);
    emitting_ = rate > 0;
    emitTime_ = 0;
    emitted_ = 0;
}

void Particles::stop() { emitting_ = false; }

bool Particles::isPlaying() const { return emitting_ || !live_.empty(); }

void Particles::onLoad() {
    if (playOnLoad) play();
}

void Particles::emit(int count) {
    const Affine2 m = object().worldMatrix();
    const Vec2 at = m.apply({0, 0});
    const float turn = m.angle();
    // At the cap this is zero, and the loop adds nothing.
    count = std::min(count, kMaxAlive - int(live_.size()));
    for (int i = 0; i < count; ++i) {
        const float deg = direction + turn + random_.range(-spread / 2, spread / 2);
        const float rad = deg * kDegToRad;
        live_.push_back({at, Vec2{std::cos(rad), std::sin(rad)} * speed, 0, lifetime > 0 ? lifetime : 0});
    }
}

void Particles::update() {
    const float step = dt();
    for (Particle& p : live_) {
        p.age += step;
        p.velocity.y -= gravity * step;
        p.position = p.position + p.velocity * step;
    }
    std::erase_if(live_, [](const Particle& p) { return p.age >= p.life; });
    if (!emitting_) return;
    emitTime_ += step;
    if (duration > 0 && emitTime_ >= duration - 1e-6) {
        emitTime_ = duration;
        emitting_ = false;
    }
    // Counted from play, so frame lengths never add up to one particle more or less.
    const int total = int(std::min(double(rate) * emitTime_ + 1e-6, double(std::numeric_limits<int>::max())));
    emit(total - emitted_);
    // Particles refused by the cap count as made, so they are not caught up later.
    emitted_ = total;
}

} // namespace eng
