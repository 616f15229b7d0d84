// BOOTSTRAP: replaced by the physics module.
#include "Physics.h"
#include "Colliders.h"
#include "core/EngineComponents.h"
namespace eng {
struct Physics::Impl {};
Physics::Physics(Engine& engine) : engine_(engine) {}
Physics::~Physics() = default;
void Physics::step(float) {}
void Physics::reset() {}
Collider2D::~Collider2D() = default;
Body::~Body() = default;
void registerPhysicsComponents(Registry& r) {
    r.add<BoxCollider>("BoxCollider");
    r.add<CircleCollider>("CircleCollider");
    r.add<Body>("Body");
}
} // namespace eng
