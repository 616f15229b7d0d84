/*
 * Each frame compares whether the coin is being dragged with what was applied last, and changes
 * sorting order and size only when the two differ.
 */
#include "games/coins/tasinanUstte.h"

#include "pieces/dragAndDrop.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Sprite.h"

namespace fn {

namespace {
constexpr int kLift = 50;      // sorting orders above the coins at rest
constexpr float kGrow = 1.12f; // size while held
} // namespace

void tasinanUstte::lateUpdate() {
    const auto* drag = object().get<dragAndDrop>();
    const bool held = drag && drag->enabled && drag->isDragging;
    if (held == lifted_) return;
    lifted_ = held;
    if (auto* sprite = object().get<eng::Sprite>()) sprite->sortingOrder += held ? kLift : -kLift;
    // Letting go divides by the same factor: scale 1 grows to 1.12 and returns to about 1.
    const float k = held ? kGrow : 1 / kGrow;
    object().transform.scale = {object().transform.scale.x * k, object().transform.scale.y * k,
                                object().transform.scale.z};
}

} // namespace fn
