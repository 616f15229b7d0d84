/*
 * Turns uneven frame times into fixed steps of the Box2D world that Impl holds, and ties collider
 * and body components to it: loading hands their object to track(), and destruction takes them out
 * through forget().
 */
#include "platform/physics/Physics.h"

#include "platform/Engine.h"
#include "platform/core/EngineComponents.h"
#include "platform/physics/Colliders.h"
#include "platform/physics/PhysicsImpl.h"

#include <box2d/box2d.h>

#include <cmath>

namespace eng {

Physics::Physics(Engine& engine) : impl_(std::make_unique<Impl>(engine)) { impl_->newWorld(gravity); }

Physics::~Physics() = default;

void Physics::step(float gameDt) {
    // Written as a negation so that a NaN is turned away too.
    if (!(gameDt > 0)) return; // the clock stands still
    accumulator_ += gameDt;
    for (int steps = 0; accumulator_ >= kStep; ++steps) {
        if (steps == kMaxStepsPerFrame) {
            // Drops the whole steps but keeps the part step: from an empty accumulator, a 0.25 s
            // frame runs five steps and the 0.15 s left shrinks to about 0.01 s.
            accumulator_ = std::fmod(accumulator_, kStep);
            break;
        }
        impl_->step(gravity);
        accumulator_ -= kStep;
    }
}

void Physics::reset() {
    accumulator_ = 0;
    impl_->newWorld(gravity);
}

std::size_t Physics::bodyCount() const { return impl_->bodies.size(); }

std::size_t Physics::awakeCount() const {
    std::size_t n = 0;
    for (const auto& record : impl_->bodies)
        if (record->body->IsEnabled() && record->body->GetType() != b2_staticBody && record->body->IsAwake())
            ++n;
    return n;
}

void Collider2D::onLoad() { engine().physics().impl().track(object()); }

void Body::onLoad() { engine().physics().impl().track(object()); }

Collider2D::~Collider2D() {
    if (body_) body_->world->forget(*this);
}

Body::~Body() {
    if (body_) body_->world->forget(*this);
}

void registerPhysicsComponents(Registry& r) {
    FN_COMPONENT(r, BoxCollider);
    FN_COMPONENT(r, CircleCollider);
    FN_COMPONENT(r, Body);
}

} // namespace eng
