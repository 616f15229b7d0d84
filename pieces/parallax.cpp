/*
 * Places the layer at its anchor plus a share of the camera's x, after start has measured the
 * sprite's width; without sprite or camera the layer stays put.
 */
#include "pieces/parallax.h"

#include "platform/Engine.h"
#include "platform/render/Sprite.h"

namespace fn {

void parallax::start() {
    startpos_ = object().worldPosition().x;
    const auto* sprite = object().get<eng::Sprite>();
    if (!sprite) fault("a layer without a Sprite on its own object");
    if (!cam) fault("no \"cam\"");
    if (!sprite || !cam) return;
    length_ = sprite->bounds().size().x;
    ready_ = true;
}

void parallax::lateUpdate() {
    if (!ready_ || !cam) return;
    const float cx = cam->worldPosition().x;
    const eng::Vec3 own = object().worldPosition();
    object().setWorldPosition({startpos_ + cx * parallaxEffect, own.y, own.z});
    // With width 10, effect 0.5 and anchor 0, camera x 21 gives 10.5, past 10, so the anchor
    // becomes 10. The layer itself jumps in the next lateUpdate.
    const float t = cx * (1 - parallaxEffect);
    if (t > startpos_ + length_)
        startpos_ += length_;
    else if (t < startpos_ - length_)
        startpos_ -= length_;
}

} // namespace fn
