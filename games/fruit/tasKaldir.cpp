/*
 * Enlarges a piece while it is dragged and restores its size afterwards.
 */
#include "games/fruit/tasKaldir.h"

#include "pieces/dragAndDrop.h"
#include "platform/Engine.h"
#include "platform/core/SceneObject.h"

namespace fn {

void tasKaldir::start() {
    drag_ = object().get<dragAndDrop>();
    if (!drag_) fault("needs a dragAndDrop on its piece");
    own_ = object().transform.scale;
}

void tasKaldir::lateUpdate() {
    const bool held = drag_ && drag_->isDragging && drag_->enabled;
    // Computed from the stored scale each frame, so growth does not build up: 2 becomes 2.3 at
    // 1.15, however long the hold.
    object().transform.scale = held ? eng::Vec3{own_.x * buyukluk, own_.y * buyukluk, own_.z} : own_;
}

} // namespace fn
