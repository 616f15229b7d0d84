#include "platform/physics/FixtureShape.h"

#include "platform/core/SceneObject.h"
#include "platform/physics/Colliders.h"

#include <algorithm>
#include <box2d/box2d.h>
#include <cmath>

namespace eng {

namespace {
// Box2D needs some area to give a shape mass; a collider scaled to nothing keeps this much.
constexpr float kMinExtent = 0.01f;
// Far beyond any screen, yet small enough that Box2D's mass and inertia stay finite.
constexpr float kMaxExtent = 1e4f;
// Box2D takes a shape's offset inertia away from its whole inertia in floats; farther out than this many
// sizes the difference is lost and Box2D stops the program.
constexpr float kMaxOffsetInSizes = 1e3f;
constexpr float kTolerance = 1e-4f; // world units

bool near(float a, float b) { return std::abs(a - b) <= kTolerance; }
float extent(float e) { return std::isnan(e) ? kMinExtent : std::clamp(e, kMinExtent, kMaxExtent); }
Vec2 withinReach(Vec2 centre, float size) {
    const float reach = size * kMaxOffsetInSizes;
    auto within = [reach](float d) { return std::isnan(d) ? 0.0f : std::clamp(d, -reach, reach); };
    return {within(centre.x), within(centre.y)};
}
} // namespace

bool FixtureShape::of(const Collider2D& collider, const SceneObject& object, FixtureShape& out) {
    const Affine2 m = object.worldMatrix();
    const Vec2 s = m.scale();
    // The offset is local: scaled and turned with the object, then seen from the body's angle.
    const Vec2 d = m.apply(collider.offset) - m.apply({0, 0});
    const float turn = -object.worldRotation() * kDegToRad;
    const float cs = std::cos(turn), sn = std::sin(turn);
    const Vec2 centre{d.x * cs - d.y * sn, d.x * sn + d.y * cs};
    if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
        out.circle = false;
        out.halfExtent = {extent(std::abs(box->size.x) * s.x / 2), extent(std::abs(box->size.y) * s.y / 2)};
        out.radius = 0;
        out.centre = withinReach(centre, std::max(out.halfExtent.x, out.halfExtent.y));
        return true;
    }
    if (const auto* circle = dynamic_cast<const CircleCollider*>(&collider)) {
        out.circle = true;
        out.halfExtent = {};
        out.radius = extent(std::abs(circle->radius) * std::max(s.x, s.y));
        out.centre = withinReach(centre, out.radius);
        return true;
    }
    return false;
}

bool FixtureShape::closeTo(const FixtureShape& o) const {
    return circle == o.circle && near(centre.x, o.centre.x) && near(centre.y, o.centre.y) &&
           near(halfExtent.x, o.halfExtent.x) && near(halfExtent.y, o.halfExtent.y) && near(radius, o.radius);
}

void FixtureShape::applyTo(b2Shape& shape) const {
    if (circle) {
        auto& c = static_cast<b2CircleShape&>(shape);
        c.m_p.Set(centre.x, centre.y);
        c.m_radius = radius;
    } else {
        static_cast<b2PolygonShape&>(shape).SetAsBox(halfExtent.x, halfExtent.y, {centre.x, centre.y}, 0);
    }
}

} // namespace eng
