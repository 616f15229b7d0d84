#include "games/coins/tasinanUstte.h"

#include "pieces/dragAndDrop.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Sprite.h"

#include <algorithm>
#include <cmath>

namespace fn {

namespace {
constexpr float kRowsPerUnit = 8; // sorting orders per world unit of height: the heap's coins lie 1/7 apart
constexpr int kRest = 100;        // keeps coins down to 12 units below the origin above their own order
constexpr int kLift = 300;        // sorting orders above the coins at rest
constexpr float kGrow = 1.12f;    // size while held
} // namespace

void tasinanUstte::start() {
    if (const auto* sprite = object().get<eng::Sprite>()) ownOrder_ = sprite->sortingOrder;
}

void tasinanUstte::lateUpdate() {
    const auto* drag = object().get<dragAndDrop>();
    const bool held = drag && drag->enabled && drag->isDragging;
    if (auto* sprite = object().get<eng::Sprite>()) {
        const int height = kRest + int(std::lround(object().worldPosition().y * kRowsPerUnit));
        sprite->sortingOrder = ownOrder_ + std::max(0, height) + (held ? kLift : 0);
    }
    if (held == lifted_) return;
    lifted_ = held;
    const float k = held ? kGrow : 1 / kGrow;
    object().transform.scale = {object().transform.scale.x * k, object().transform.scale.y * k,
                                object().transform.scale.z};
}

} // namespace fn
