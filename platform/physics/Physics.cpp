// BOOTSTRAP: replaced by the physics module.
#include "Physics.h"
#include "core/EngineComponents.h"
namespace eng {
struct Physics::Impl {};
Physics::Physics(Engine& engine) : engine_(engine) {}
Physics::~Physics() = default;
void Physics::step(float) {}
void Physics::reset() {}
void registerPhysicsComponents(Registry&) {}
} // namespace eng
