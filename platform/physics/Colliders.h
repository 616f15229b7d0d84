#pragma once
#include "platform/core/Component.h"
#include "platform/core/Registry.h"
#include "platform/physics/Physics.h"

#include <string>

namespace eng {

struct PhysicsBody; // the world's record of an object's body (PhysicsImpl.h)

// A 2D collider: taps reach the object through it, and the physics world collides with it. With no
// Body on the object it is static and follows the object's transform.
class Collider2D : public Component {
  public:
    Vec2 offset;            // local units, from the object's origin
    bool isTrigger = false; // reports overlaps without pushing
    // Is the world point inside the collider as placed now (object's world matrix)?
    virtual bool containsWorld(Vec2 world) const = 0;
    void onLoad() override; // the world takes it at its next step
    ~Collider2D() override; // takes its fixture out of the world at once

  protected:
    template <class T> static void describeCommon(TypeBuilder<T>& t) {
        t.field("offset", &T::offset).field("isTrigger", &T::isTrigger);
    }

  private:
    friend struct Physics::Impl;
    PhysicsBody* body_ = nullptr; // set while the collider has a fixture
};

class BoxCollider : public Collider2D {
  public:
    Vec2 size{1, 1}; // local units
    static void describe(TypeBuilder<BoxCollider>& t) {
        describeCommon(t);
        t.field("size", &BoxCollider::size);
    }
    bool containsWorld(Vec2 world) const override;
};

class CircleCollider : public Collider2D {
  public:
    float radius = 0.5f; // local units (scaled by the larger of the object's x and y scale)
    static void describe(TypeBuilder<CircleCollider>& t) {
        describeCommon(t);
        t.field("radius", &CircleCollider::radius);
    }
    bool containsWorld(Vec2 world) const override;
};

// A rigid body: "dynamic" moves under gravity and contacts, "kinematic" moves by its velocity only,
// "static" stays. Body and transform are kept in step every physics step: the world writes the
// position, rotation and velocity back after each step, and a transform or velocity that game code
// changed is taken over before the next. Solid contacts need a dynamic body on one side.
class Body : public Component {
  public:
    std::string bodyType = "dynamic";
    Vec2 velocity;              // world units per second
    float angularVelocity = 0;  // degrees per second
    float gravityScale = 1;     // times the world's gravity
    bool fixedRotation = false; // never turns
    float density = 1;          // kg per square world unit
    float friction = 0.4f;      // 0..1
    float bounciness = 0;       // 0..1

    static void describe(TypeBuilder<Body>& t) {
        t.field("bodyType", &Body::bodyType)
            .field("velocity", &Body::velocity)
            .field("angularVelocity", &Body::angularVelocity)
            .field("gravityScale", &Body::gravityScale)
            .field("fixedRotation", &Body::fixedRotation)
            .field("density", &Body::density)
            .field("friction", &Body::friction)
            .field("bounciness", &Body::bounciness);
    }
    bool isKinematic() const { return bodyType == "kinematic"; }
    void setKinematic(bool k) { bodyType = k ? "kinematic" : "dynamic"; }
    void onLoad() override; // the world takes it at its next step
    ~Body() override;       // its object's colliders stay, as static ones

  private:
    friend struct Physics::Impl;
    PhysicsBody* body_ = nullptr; // set while the world simulates it
};

} // namespace eng
