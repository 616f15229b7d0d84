/*
 * Turns a sprite's size and transform into world geometry. Each step feeds the next: the filled-in
 * size gives the corners, and the corners give the box, so flips, turns and scale reach the bounds
 * too.
 */
#include "platform/render/Sprite.h"

#include "platform/Engine.h"
#include "platform/core/AssetStore.h"

#include <algorithm>

namespace eng {

Vec2 Sprite::drawSize() const {
    // Two zeros or two nonzero values leave nothing to fill in; {2, 0} with a 2:1 picture goes on
    // to become {2, 1}.
    if ((size.x == 0) == (size.y == 0) || sprite.empty()) return size;
    const float aspect = engine().assets().pictureAspect(sprite.path);
    return size.x == 0 ? Vec2{size.y * aspect, size.y} : Vec2{size.x, size.x / aspect};
}

void Sprite::corners(Vec2 out[4]) const {
    const Vec2 half = drawSize() * 0.5f;
    const float left = flipX ? half.x : -half.x;
    const Affine2 m = object().worldMatrix();
    out[0] = m.apply({left, -half.y});
    out[1] = m.apply({-left, -half.y});
    out[2] = m.apply({-left, half.y});
    out[3] = m.apply({left, half.y});
}

Bounds Sprite::bounds() const {
    Vec2 c[4];
    corners(c);
    Bounds b{c[0], c[0]};
    for (const Vec2& p : c) {
        b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
        b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
    }
    return b;
}

} // namespace eng
