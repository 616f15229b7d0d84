#include "pieces/tasima.h"

#include "platform/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"

namespace fn {

void tasima::onDrag(const eng::PointerEvent&) {
    // The pointer itself, not the event: the origin jumps to it, with no grab offset.
    const eng::Vec2 w = engine().input().pointerWorld();
    object().setWorldPosition({w.x, w.y, 0});
}

} // namespace fn
