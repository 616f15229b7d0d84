/*
 * Keeps a Box2D world in line with the scene's colliders and bodies. A step adopts objects waiting
 * to join, pushes game changes into Box2D, simulates, writes the results back, and finally reports
 * contacts. A PhysicsBody record ties an object to its b2Body and remembers the pose and velocity
 * last exchanged, which is how a change made by the game is told from one made by the simulation.
 * Components point back at their record through body_, so those pointers must be cleared whenever
 * a record goes away.
 */
#include "platform/physics/PhysicsImpl.h"

#include "platform/Engine.h"
#include "platform/physics/Colliders.h"

#include <algorithm>

namespace eng {

namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

struct Pose {
    Vec2 position;
    float angle; // degrees
};

Pose poseOf(const SceneObject& o) { return {o.worldPosition().xy(), o.worldRotation()}; }

struct Material {
    float density, friction, restitution;
};

// Out-of-range values are limited here and the component keeps what it was given: density 50000 is
// used as 10000, friction -1 as 0.
Material materialOf(const PhysicsBody& record) {
    static const Body plain; // a collider without a body takes a body's defaults
    const Body& b = record.component ? *record.component : plain;
    constexpr float kMaxDensity = 1e4f; // keeps the mass of the largest shape finite
    return {std::clamp(b.density, 0.0f, kMaxDensity), std::max(0.0f, b.friction),
            std::max(0.0f, b.bounciness)};
}

// Bit flags, so that the results of several fixtures can be combined and the body updated once.
enum Change { kNone = 0, kMass = 1, kShape = 2 };

// Brings a fixture in line with its collider and body component; says what the body must redo.
int refresh(PhysicsBody& record, PhysicsFixture& fx) {
    int change = kNone;
    b2Fixture& f = *fx.fixture;
    FixtureShape shape;
    // Compared with the shape last applied, not with that of the previous step, so slow growth
    // adds up until it passes the tolerance and is applied.
    if (FixtureShape::of(*fx.collider, *record.object, shape) && !shape.closeTo(fx.shape)) {
        shape.applyTo(*f.GetShape());
        fx.shape = shape;
        change |= kShape | kMass;
    }
    const Material m = materialOf(record);
    if (f.GetDensity() != m.density) {
        f.SetDensity(m.density);
        change |= kMass;
    }
    if (f.GetFriction() != m.friction || f.GetRestitution() != m.restitution) {
        f.SetFriction(m.friction);
        f.SetRestitution(m.restitution);
        // Box2D stores the mixed friction and restitution in a contact when it is created, so
        // existing contacts would otherwise keep the old values.
        for (b2ContactEdge* e = record.body->GetContactList(); e; e = e->next) {
            e->contact->ResetFriction();
            e->contact->ResetRestitution();
        }
    }
    if (f.IsSensor() != fx.collider->isTrigger) {
        f.SetSensor(fx.collider->isTrigger);
        f.Refilter();
    }
    // A disabled collider takes no part in contacts.
    const uint16 mask = fx.collider->enabled ? 0xFFFF : 0;
    // Box2D's default filter needs both masks to agree, so a mask of 0 on one side is enough to
    // stop a pair. SetFilterData also refilters the contacts that already exist.
    if (f.GetFilterData().maskBits != mask) {
        b2Filter filter = f.GetFilterData();
        filter.maskBits = mask;
        f.SetFilterData(filter);
    }
    return change;
}

} // namespace

// Box2D's floats lose the precision its checks need this far out; an object beyond rests until it is back.
constexpr float kReach = 1e5f;

// A NaN coordinate fails the comparison with kReach, so such an object counts as out of play.
bool inPlay(const SceneObject& o, Vec2 at) {
    return o.shownInScene() && !o.scene()->destroyQueued(o) && std::abs(at.x) <= kReach &&
           std::abs(at.y) <= kReach;
}

bool inPlay(const SceneObject& o) { return inPlay(o, o.worldPosition().xy()); }

Physics::Impl::~Impl() { unlinkAll(); }

void Physics::Impl::newWorld(Vec2 gravity) {
    // Must come before the old world is replaced: components whose body_ stayed set would call
    // forget on a record that is gone.
    unlinkAll();
    contacts_.clear();
    waiting_.clear();
    world = std::make_unique<b2World>(b2Vec2{gravity.x, gravity.y});
    world->SetContactFilter(&contacts_.filter());
    // Ids may start again from 0 because the touching pairs keyed by the old ones were cleared
    // above.
    nextFixtureId_ = 0;
    // Tells a contact delivery still under way that its world has been replaced.
    ++generation_;
}

void Physics::Impl::unlinkAll() {
    for (auto& record : bodies) {
        for (auto& fx : record->fixtures)
            fx->collider->body_ = nullptr;
        if (record->component) record->component->body_ = nullptr;
    }
    // The b2Bodies themselves are not destroyed here; they go with the b2World that owns them.
    bodies.clear();
}

void Physics::Impl::step(Vec2 gravity) {
    if (!engine.scene() || !world) return;
    world->SetGravity({gravity.x, gravity.y});
    // New objects come first, so they are pushed in and simulated in this same step.
    adoptNew();
    for (auto& record : bodies)
        pushIn(*record);
    world->Step(Physics::kStep, kVelocityIterations, kPositionIterations);
    for (auto& record : bodies)
        writeBack(*record);
    const auto events = contacts_.update(*world, bodies);
    // Hooks run after the loops over bodies because they may destroy components, and forget can
    // then erase records. If a hook brings in a new world, generation_ moves on and the remaining
    // events are dropped.
    const unsigned generation = generation_;
    deliverContacts(events, [this, generation] { return generation_ == generation; });
}

// An object with a body and two colliders is queued three times. The first adopt links everything,
// and the later ones find nothing left to do.
void Physics::Impl::track(SceneObject& object) { waiting_.push_back(object.weak_from_this()); }

void Physics::Impl::adoptNew() {
    // An object still hidden, about to go or out of reach waits for a later step.
    std::erase_if(waiting_, [this](const std::weak_ptr<SceneObject>& w) {
        // Returning true removes the entry: the object is gone or has just been adopted. False
        // keeps it for the next step.
        const auto o = w.lock();
        if (!o) return true;
        if (!inPlay(*o)) return false;
        adopt(*o);
        return true;
    });
}

void Physics::Impl::adopt(SceneObject& o) {
    Body* component = o.get<Body>();
    std::vector<Collider2D*> colliders;
    for (const auto& c : o.components())
        if (auto* collider = dynamic_cast<Collider2D*>(c.get())) colliders.push_back(collider);
    if (!component && colliders.empty()) return;
    // An object may already have a record, for example when a Body is added to one that had
    // colliders only. That record is reused, and link then turns its static body into the type
    // asked for.
    PhysicsBody* record = component ? component->body_ : nullptr;
    for (Collider2D* c : colliders)
        if (!record) record = c->body_;
    if (!record) record = &makeBody(o);
    if (record->component != component) link(*record, component);
    for (Collider2D* c : colliders)
        if (!c->body_) addFixture(*record, *c);
}

PhysicsBody& Physics::Impl::makeBody(SceneObject& o) {
    auto record = std::make_unique<PhysicsBody>();
    record->world = this;
    record->object = &o;
    record->life = o.weak_from_this();
    const Pose pose = poseOf(o);
    record->position = pose.position;
    record->angle = pose.angle;
    b2BodyDef def;
    def.type = b2_staticBody; // until a body component says otherwise
    def.position.Set(pose.position.x, pose.position.y);
    def.angle = pose.angle * kDegToRad;
    // The record lives on the heap, so this address holds when the bodies vector grows.
    def.userData.pointer = reinterpret_cast<uintptr_t>(record.get());
    record->body = world->CreateBody(&def);
    bodies.push_back(std::move(record));
    return *bodies.back();
}

void Physics::Impl::link(PhysicsBody& record, Body* component) {
    if (record.component) record.component->body_ = nullptr;
    record.component = component;
    if (!component) return;
    component->body_ = &record;
    b2Body& b = *record.body;
    // The type is set before the velocities because Box2D ignores a velocity given to a static
    // body.
    b.SetType(typeFor(record));
    b.SetGravityScale(component->gravityScale);
    b.SetFixedRotation(component->fixedRotation);
    b.SetLinearVelocity({component->velocity.x, component->velocity.y});
    b.SetAngularVelocity(component->angularVelocity * kDegToRad);
    // Noted as already exchanged, so pushIn does not take the starting velocity for a game write.
    record.velocity = component->velocity;
    record.angularVelocity = component->angularVelocity;
}

void Physics::Impl::addFixture(PhysicsBody& record, Collider2D& collider) {
    auto fx = std::make_unique<PhysicsFixture>();
    // A collider kind without a known shape gets no fixture, and its body_ stays null.
    if (!FixtureShape::of(collider, *record.object, fx->shape)) return;
    b2CircleShape circle;
    b2PolygonShape box;
    b2Shape& shape = fx->shape.circle ? static_cast<b2Shape&>(circle) : static_cast<b2Shape&>(box);
    fx->shape.applyTo(shape);
    const Material m = materialOf(record);
    b2FixtureDef def;
    def.shape = &shape;
    def.density = m.density;
    def.friction = m.friction;
    def.restitution = m.restitution;
    def.isSensor = collider.isTrigger;
    if (!collider.enabled) def.filter.maskBits = 0;
    def.userData.pointer = reinterpret_cast<uintptr_t>(fx.get());
    fx->collider = &collider;
    fx->owner = &record;
    fx->id = nextFixtureId_++;
    // CreateFixture copies the shape, so the local circle or box may go out of scope.
    fx->fixture = record.body->CreateFixture(&def);
    if (record.body->GetType() != b2_staticBody)
        record.body->SetAwake(true); // a resting body takes its new shape
    collider.body_ = &record;
    record.fixtures.push_back(std::move(fx));
}

b2BodyType Physics::Impl::typeFor(PhysicsBody& record) {
    if (!record.component) return b2_staticBody;
    const std::string& type = record.component->bodyType;
    if (type == "dynamic") return b2_dynamicBody;
    if (type == "kinematic") return b2_kinematicBody;
    if (type == "static") return b2_staticBody;
    // pushIn asks for the type at each step, so the refused name is remembered to log it once. A
    // different unknown name is logged again.
    if (record.refusedType != type) {
        record.refusedType = type;
        engine.log.line("physics: unknown bodyType \"" + type + "\" on " + record.object->path() +
                        ", moved as dynamic");
    }
    return b2_dynamicBody;
}

void Physics::Impl::pushIn(PhysicsBody& record) {
    b2Body& b = *record.body;
    const Pose pose = poseOf(*record.object);
    const bool play = inPlay(*record.object, pose.position);
    if (b.IsEnabled() != play) b.SetEnabled(play);
    // An object out of play keeps its disabled body, and changes made meanwhile are picked up when
    // it returns.
    if (!play) return;
    const b2BodyType type = typeFor(record);
    if (b.GetType() != type) b.SetType(type);
    if (const Body* c = record.component) {
        // After a write-back of (0, -2), a component still holding (0, -2) leaves Box2D alone,
        // while (0, 5) is seen as a game write and passed on.
        if (c->velocity != record.velocity) {
            b.SetLinearVelocity({c->velocity.x, c->velocity.y});
            record.velocity = c->velocity;
        }
        if (c->angularVelocity != record.angularVelocity) {
            b.SetAngularVelocity(c->angularVelocity * kDegToRad);
            record.angularVelocity = c->angularVelocity;
        }
        if (b.GetGravityScale() != c->gravityScale) {
            b.SetGravityScale(c->gravityScale);
            // Changing the gravity scale does not wake a body, so a sleeping one would go on
            // hanging where it is.
            b.SetAwake(true);
        }
        if (b.IsFixedRotation() != c->fixedRotation) b.SetFixedRotation(c->fixedRotation);
    }
    int change = kNone;
    for (auto& fx : record.fixtures)
        change |= refresh(record, *fx);
    // SetDensity and the in-place shape edits leave the body's mass as it was until this call.
    if (change & kMass) b.ResetMassData();
    // An exact comparison works because writeBack stores the pose as read back from the object,
    // not as Box2D gave it.
    if (pose.position != record.position || pose.angle != record.angle || (change & kShape)) {
        // Also refits the broad-phase boxes of a reshaped fixture.
        b.SetTransform({pose.position.x, pose.position.y}, pose.angle * kDegToRad);
        if (type != b2_staticBody) b.SetAwake(true);
        record.position = pose.position;
        record.angle = pose.angle;
    }
}

void Physics::Impl::writeBack(PhysicsBody& record) {
    const b2Body& b = *record.body;
    if (!b.IsEnabled() || b.GetType() == b2_staticBody) return;
    SceneObject& o = *record.object;
    const b2Vec2 p = b.GetPosition();
    const float degrees = b.GetAngle() / kDegToRad;
    if (const SceneObject* parent = o.parent()) {
        // Physics is two-dimensional, so the object keeps its own z.
        o.setWorldPosition({p.x, p.y, o.worldPosition().z});
        // The local angle is what remains after the parent's: a body at 90 degrees under a parent
        // at 30 gets 60.
        o.transform.rotation.z = degrees - parent->worldRotation();
    } else {
        o.transform.position.x = p.x;
        o.transform.position.y = p.y;
        o.transform.rotation.z = degrees;
    }
    // Read again because going through the parent's transform may round the numbers; storing
    // Box2D's own values could make the next pushIn see a move nobody made.
    const Pose pose = poseOf(o);
    record.position = pose.position;
    record.angle = pose.angle;
    if (Body* c = record.component) {
        const b2Vec2 v = b.GetLinearVelocity();
        c->velocity = {v.x, v.y};
        c->angularVelocity = b.GetAngularVelocity() / kDegToRad;
        record.velocity = c->velocity;
        record.angularVelocity = c->angularVelocity;
    }
}

// Needs body_ to be set, which the destructor checks. Contacts of the lost fixture are not
// reported here: the next update misses the pair and issues its exit.
void Physics::Impl::forget(Collider2D& collider) {
    PhysicsBody& record = *collider.body_;
    collider.body_ = nullptr;
    auto& list = record.fixtures;
    const auto it =
        std::find_if(list.begin(), list.end(), [&](auto& fx) { return fx->collider == &collider; });
    if (it != list.end()) {
        record.body->DestroyFixture((*it)->fixture);
        list.erase(it);
    }
    // A record stays while it has a fixture or a Body component. destroy frees it, so record must
    // not be used after this.
    if (list.empty() && !record.component) destroy(record);
}

void Physics::Impl::forget(Body& component) {
    PhysicsBody& record = *component.body_;
    component.body_ = nullptr;
    record.component = nullptr; // its colliders turn static at the next step
    if (record.fixtures.empty()) destroy(record);
}

void Physics::Impl::destroy(PhysicsBody& record) {
    for (auto& fx : record.fixtures)
        fx->collider->body_ = nullptr;
    if (record.component) record.component->body_ = nullptr;
    // The b2Body goes first, since erasing the record frees the memory that holds its pointer.
    world->DestroyBody(record.body);
    std::erase_if(bodies, [&](auto& r) { return r.get() == &record; });
}

} // namespace eng
