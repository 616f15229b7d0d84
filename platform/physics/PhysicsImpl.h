#pragma once
#include "platform/physics/ContactTracker.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsBody.h"

#include <box2d/box2d.h>
#include <memory>
#include <vector>

namespace eng {

class Body;
class Collider2D;
class Engine;

// The bridge between the scene and one b2World: it makes bodies for new colliders, pushes game-side
// changes in before a step, writes poses and velocities back after it and reports the contacts.
struct Physics::Impl {
    explicit Impl(Engine& engine) : engine(engine) {}
    ~Impl();
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    void newWorld(Vec2 gravity); // drops every body of the old one
    void step(Vec2 gravity);
    // A collider or body component is on an object shown in the scene now: the object's body is
    // made (or completed) at the start of the next step that finds it in play.
    void track(SceneObject& object);
    // A collider or body component going away: its fixture or body leaves the world at once.
    void forget(Collider2D& collider);
    void forget(Body& component);

    Engine& engine;
    std::unique_ptr<b2World> world;
    std::vector<std::unique_ptr<PhysicsBody>> bodies; // creation order, so runs repeat exactly

  private:
    void adoptNew();
    void adopt(SceneObject& object);
    PhysicsBody& makeBody(SceneObject& object);
    void link(PhysicsBody& record, Body* component);
    void addFixture(PhysicsBody& record, Collider2D& collider);
    void pushIn(PhysicsBody& record);
    void writeBack(PhysicsBody& record);
    b2BodyType typeFor(PhysicsBody& record);
    void destroy(PhysicsBody& record);
    void unlinkAll();

    ContactTracker contacts_;
    std::vector<std::weak_ptr<SceneObject>> waiting_; // tracked objects whose body is not made yet
    std::uint64_t nextFixtureId_ = 0;
    unsigned generation_ = 0; // counts worlds, so a delivery can tell a hook replaced the scene
};

} // namespace eng
