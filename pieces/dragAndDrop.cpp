#include "pieces/dragAndDrop.h"

#include "platform/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"

#include <cmath>

namespace fn {

void dragAndDrop::onPointerDown(const eng::PointerEvent& e) {
    isDragging = true;
    const eng::Vec3 p = object().worldPosition();
    difference_ = {e.world.x - p.x, e.world.y - p.y};
}

void dragAndDrop::update() {
    if (!isDragging) return;
    const eng::Vec2 w = engine().input().pointerWorld();
    const eng::Vec3 p = object().worldPosition();
    const eng::Vec2 d{w.x - p.x - difference_.x, w.y - p.y - difference_.y};
    // The move goes along the piece's own axes, which are the world's for an upright piece.
    const float a = object().worldRotation() * float(M_PI) / 180;
    const float c = std::cos(a), s = std::sin(a);
    object().translate({d.x * c - d.y * s, d.x * s + d.y * c, 0});
}

} // namespace fn
