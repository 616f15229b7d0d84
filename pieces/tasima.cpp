#include "pieces/tasima.h"

#include "platform/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/render/Layout.h"

namespace fn {

void tasima::onDrag(const eng::PointerEvent&) {
    // The pointer itself, not the event: the origin jumps to it, with no grab offset. A UI object's
    // place counts in its canvas's reference pixels, so the pointer is read in those there.
    eng::Vec2 at = engine().input().pointerWorld();
    if (eng::UiPlacement place; eng::uiPlacement(engine(), object(), place))
        at = eng::screenToCanvas(place, engine().input().pointer().screen);
    object().setWorldPosition({at.x, at.y, 0});
}

} // namespace fn
