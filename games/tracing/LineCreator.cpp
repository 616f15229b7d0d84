/*
 * Records the world position of each press, then clones the template there; an empty template
 * raises a fault at every press instead.
 */
#include "games/tracing/LineCreator.h"

#include "platform/Engine.h"
#include "platform/input/Input.h"

namespace fn {

void LineCreator::update() {
    if (!engine().input().pointer().pressed) return;
    mousePosition_ = engine().input().pointerWorld();
    if (line.empty()) {
        fault("no line template");
        return;
    }
    engine().scene()->cloneAt(line, {mousePosition_.x, mousePosition_.y, 0}, 0);
}

} // namespace fn
