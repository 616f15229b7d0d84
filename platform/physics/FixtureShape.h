#pragma once
#include "platform/core/Math.h"

class b2Shape;

namespace eng {

class Collider2D;
class SceneObject;

// A collider's shape in its body's frame, scaled by the object's world scale. Kept beside each
// fixture so a change of size, scale or offset is seen and applied in place.
struct FixtureShape {
    bool circle = false;
    Vec2 centre;      // body frame, world units
    Vec2 halfExtent;  // box
    float radius = 0; // circle

    // Equal up to the rounding that turning the object brings into the world matrix, so a body
    // that rotates is not reshaped (and woken) every step.
    bool closeTo(const FixtureShape& other) const;

    // False for a collider kind the world does not know.
    static bool of(const Collider2D& collider, const SceneObject& object, FixtureShape& out);
    // Writes the shape into a Box2D shape of the same kind.
    void applyTo(b2Shape& shape) const;
};

} // namespace eng
