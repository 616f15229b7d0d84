/*
 * Tests a world point against a collider as its object stands now, edges included: the box brings
 * the point into local space, the circle compares squared distances in world space.
 */
#include "platform/physics/Colliders.h"

#include "platform/core/SceneObject.h"

#include <algorithm>

namespace eng {

bool BoxCollider::containsWorld(Vec2 world) const {
    const Vec2 local = object().worldMatrix().inverse().apply(world);
    return std::abs(local.x - offset.x) <= size.x / 2 && std::abs(local.y - offset.y) <= size.y / 2;
}

bool CircleCollider::containsWorld(Vec2 world) const {
    const Affine2 m = object().worldMatrix();
    const Vec2 centre = m.apply(offset);
    const Vec2 s = m.scale();
    // Radius 0.5 at scale (2, 3) gives 1.5.
    const float r = radius * std::max(s.x, s.y);
    const Vec2 d = world - centre;
    return d.x * d.x + d.y * d.y <= r * r;
}

} // namespace eng
