#pragma once
#include "platform/physics/FixtureShape.h"
#include "platform/physics/Physics.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class b2Body;
class b2Fixture;

namespace eng {

class Body;
class Collider2D;
class SceneObject;
struct PhysicsBody;

struct PhysicsFixture {
    Collider2D* collider = nullptr;
    PhysicsBody* owner = nullptr;
    b2Fixture* fixture = nullptr;
    std::uint64_t id = 0; // creation order in this world: contacts are keyed and ordered by it
    FixtureShape shape;   // as last applied
};

// An object's Box2D body: driven by its Body component, or, with none, a static body that follows
// the object's transform.
struct PhysicsBody {
    Physics::Impl* world = nullptr;
    SceneObject* object = nullptr;
    std::weak_ptr<SceneObject> life;
    b2Body* body = nullptr;
    Body* component = nullptr;
    std::vector<std::unique_ptr<PhysicsFixture>> fixtures;
    // The world pose as last pushed in or written back (degrees); a difference is a game move.
    Vec2 position;
    float angle = 0;
    // The velocity as last written into the component; a difference is a game write.
    Vec2 velocity;
    float angularVelocity = 0; // degrees per second
    std::string refusedType;   // a bodyType already reported as unknown
};

// Shown in the scene, not about to be destroyed and within the world's reach: such an object collides
// and gets contacts.
bool inPlay(const SceneObject& object);
bool inPlay(const SceneObject& object, Vec2 worldAt); // with its world position already known

} // namespace eng
