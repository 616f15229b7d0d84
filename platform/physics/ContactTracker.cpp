/*
 * Works out which fixture pairs touch after a physics step, compares them with the pairs of the
 * step before, and hands the differences to the components of both objects. ContactTracker::update
 * gathers solid contacts and trigger overlaps into one map keyed by fixture ids, and its touching_
 * map carries the state between steps. The events hold weak pointers, so they outlive the fixtures
 * and objects they speak of. deliverContacts runs afterwards and calls game code, which may
 * destroy objects or replace the world.
 */
#include "platform/physics/ContactTracker.h"

#include "platform/core/SceneObject.h"
#include "platform/physics/PhysicsBody.h"

namespace eng {

namespace {

// Relies on addFixture having stored the PhysicsFixture's address as user data. The record is held
// by a unique_ptr, so its address stays the same while the list around it grows.
PhysicsFixture& recordOf(const b2Fixture& f) {
    return *reinterpret_cast<PhysicsFixture*>(const_cast<b2Fixture&>(f).GetUserData().pointer);
}

// A disabled collider has a mask of 0.
bool takesPart(const b2Fixture& f) { return f.GetFilterData().maskBits != 0; }

struct Candidates : b2QueryCallback {
    std::vector<b2Fixture*> found;
    bool ReportFixture(b2Fixture* f) override {
        found.push_back(f);
        return true;
    }
};

} // namespace

bool ContactTracker::SensorFilter::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    return !a->IsSensor() && !b->IsSensor() && b2ContactFilter::ShouldCollide(a, b);
}

std::vector<ContactEvent> ContactTracker::update(b2World& world,
                                                 const std::vector<std::unique_ptr<PhysicsBody>>& bodies) {
    Touches now;
    addSolid(now, world);
    addTriggers(now, world, bodies);
    std::vector<ContactEvent> events;
    // Exits come before enters. A pair that stays in touch but changes between solid and trigger
    // gets both: CollisionExit, then TriggerEnter, or the reverse. Exits carry a zero point and
    // normal.
    for (const auto& [key, t] : touching_) {
        const auto it = now.find(key);
        if (it == now.end() || it->second.trigger != t.trigger)
            events.push_back(
                {t.trigger ? ContactEvent::TriggerExit : ContactEvent::CollisionExit, t.a, t.b, {}, {}});
    }
    for (const auto& [key, t] : now) {
        const auto it = touching_.find(key);
        if (it == touching_.end() || it->second.trigger != t.trigger)
            events.push_back({t.trigger ? ContactEvent::TriggerEnter : ContactEvent::CollisionEnter, t.a, t.b,
                              t.point, t.normal});
    }
    touching_ = std::move(now);
    return events;
}

void ContactTracker::addTouch(Touches& now, const PhysicsFixture& a, const PhysicsFixture& b, bool trigger,
                              Vec2 point, Vec2 normal) {
    // The lower id goes first, so a pair has one key whichever side reports it. Fixtures 7 and 3
    // are stored as {3, 7}, and the normal is negated to keep pointing from the first to the
    // second. Two overlapping sensors find each other in turn and write the same entry.
    const bool swap = b.id < a.id;
    const PhysicsFixture& first = swap ? b : a;
    const PhysicsFixture& second = swap ? a : b;
    now[{first.id, second.id}] = {first.owner->life, second.owner->life, trigger, point,
                                  swap ? Vec2{-normal.x, -normal.y} : normal};
}

void ContactTracker::addSolid(Touches& now, b2World& world) {
    for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) {
        const b2Fixture& fa = *c->GetFixtureA();
        const b2Fixture& fb = *c->GetFixtureB();
        // A fixture turned into a sensor keeps its contact until the filter runs again.
        if (!c->IsTouching() || fa.IsSensor() || fb.IsSensor()) continue;
        b2WorldManifold m;
        c->GetWorldManifold(&m);
        const Vec2 point = c->GetManifold()->pointCount > 0 ? Vec2{m.points[0].x, m.points[0].y} : Vec2{};
        addTouch(now, recordOf(fa), recordOf(fb), false, point, {m.normal.x, m.normal.y});
    }
}

void ContactTracker::addTriggers(Touches& now, b2World& world,
                                 const std::vector<std::unique_ptr<PhysicsBody>>& bodies) {
    for (const auto& body : bodies) {
        // Box2D removes the broad-phase proxies of a disabled body, so GetAABB would have no box
        // to read.
        if (!body->body->IsEnabled()) continue;
        for (const auto& fx : body->fixtures) {
            const b2Fixture& sensor = *fx->fixture;
            if (!sensor.IsSensor() || !takesPart(sensor)) continue;
            Candidates near;
            // The query compares bounding boxes, which Box2D enlarges by a margin; the candidates
            // still need the exact shape test below.
            world.QueryAABB(&near, sensor.GetAABB(0));
            for (const b2Fixture* other : near.found) {
                // The sensor finds itself in the query as well; skipping its own body drops it
                // along with the other colliders of the same object.
                if (other->GetBody() == sensor.GetBody() || !takesPart(*other)) continue;
                if (b2TestOverlap(sensor.GetShape(), 0, other->GetShape(), 0,
                                  sensor.GetBody()->GetTransform(), other->GetBody()->GetTransform()))
                    addTouch(now, *fx, recordOf(*other), true, {}, {});
            }
        }
    }
}

namespace {

void callHook(Component& c, ContactEvent::Kind kind, const Contact& contact) {
    switch (kind) {
    case ContactEvent::CollisionEnter:
        c.onCollisionEnter(contact);
        break;
    case ContactEvent::CollisionExit:
        c.onCollisionExit(contact);
        break;
    case ContactEvent::TriggerEnter:
        c.onTriggerEnter(contact);
        break;
    case ContactEvent::TriggerExit:
        c.onTriggerExit(contact);
        break;
    }
}

// False when the world was replaced under the hooks.
bool sendTo(SceneObject& self, SceneObject& other, ContactEvent::Kind kind, Vec2 point, Vec2 normal,
            const std::function<bool()>& sameWorld) {
    std::vector<Component*> components;
    for (const auto& c : self.components())
        components.push_back(c.get());
    const Contact contact{&other, point, normal};
    for (Component* c : components) {
        // Asked again before each hook, because the one before may have hidden the object or
        // queued its destruction. True lets delivery go on with the other object and later events.
        if (!inPlay(self)) return true;
        callHook(*c, kind, contact);
        if (!sameWorld()) return false;
    }
    return true;
}

} // namespace

void deliverContacts(const std::vector<ContactEvent>& events, const std::function<bool()>& sameWorld) {
    for (const ContactEvent& e : events) {
        // An object that no longer exists has nothing to report and nothing to name.
        const auto a = e.a.lock();
        const auto b = e.b.lock();
        if (!a || !b) continue;
        if (!sendTo(*a, *b, e.kind, e.point, e.normal, sameWorld)) return;
        // Each side is given the normal pointing from itself to the other: (0, -1) for a becomes
        // (0, 1) for b.
        if (!sendTo(*b, *a, e.kind, e.point, {-e.normal.x, -e.normal.y}, sameWorld)) return;
    }
}

} // namespace eng
