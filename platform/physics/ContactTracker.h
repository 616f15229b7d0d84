#pragma once
#include "platform/core/Math.h"

#include <box2d/box2d.h>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace eng {

class SceneObject;
struct PhysicsBody;
struct PhysicsFixture;

struct ContactEvent {
    enum Kind { CollisionEnter, CollisionExit, TriggerEnter, TriggerExit } kind;
    std::weak_ptr<SceneObject> a, b;
    Vec2 point;  // world
    Vec2 normal; // world, from a towards b
};

// Knows which pairs of fixtures touch and turns the changes of one step into enter and exit events.
// Solid contacts come from Box2D; trigger overlaps are tested here for every pair that has a sensor,
// whatever the bodies' types, so a trigger also sees colliders that only follow their transforms.
// Comparing states rather than forwarding Box2D's callbacks keeps a body rebuilt, retyped or
// re-enabled between steps from reporting an exit and an enter for a contact that never broke.
class ContactTracker {
  public:
    std::vector<ContactEvent> update(b2World& world, const std::vector<std::unique_ptr<PhysicsBody>>& bodies);
    void clear() { touching_.clear(); }
    // Keeps sensors out of Box2D's own contacts.
    b2ContactFilter& filter() { return filter_; }

  private:
    struct Touch {
        std::weak_ptr<SceneObject> a, b;
        bool trigger = false;
        Vec2 point, normal;
    };
    using Key = std::pair<std::uint64_t, std::uint64_t>;
    using Touches = std::map<Key, Touch>;
    struct SensorFilter : b2ContactFilter {
        bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    };
    static void addTouch(Touches& now, const PhysicsFixture& a, const PhysicsFixture& b, bool trigger,
                         Vec2 point, Vec2 normal);
    static void addSolid(Touches& now, b2World& world);
    static void addTriggers(Touches& now, b2World& world,
                            const std::vector<std::unique_ptr<PhysicsBody>>& bodies);

    Touches touching_;
    SensorFilter filter_;
};

// Calls the contact hooks of every component of both objects of each event, in order, skipping an
// object no longer in play. Stops when `sameWorld` turns false (a hook replaced the scene).
void deliverContacts(const std::vector<ContactEvent>& events, const std::function<bool()>& sameWorld);

} // namespace eng
