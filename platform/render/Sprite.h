#pragma once
#include "platform/core/Component.h"
#include "platform/core/Registry.h"

namespace eng {

// An axis-aligned box, world units.
struct Bounds {
    Vec2 min, max;
    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) * 0.5f; }
};

// A picture in the world, centred on its object, `size` world units large (before the object's scale).
class Sprite : public Component {
  public:
    SpriteRef sprite;     // SVG (or PNG) under the asset root; empty: nothing drawn
    Color tint;           // multiplies the picture
    Vec2 size{1, 1};      // world units; 0 in one axis: from the picture's aspect
    int sortingOrder = 0; // higher draws on top
    bool flipX = false;
    // Drawn at whole pixels from a picture made at the size it is drawn: sharp, and the cheapest to
    // paint, for a picture that keeps its size on the screen (a background, the ground). One that
    // grows and shrinks would be made again at every size.
    bool pixelSnap = false;

    static void describe(TypeBuilder<Sprite>& t) {
        t.field("sprite", &Sprite::sprite)
            .field("tint", &Sprite::tint)
            .field("size", &Sprite::size)
            .field("sortingOrder", &Sprite::sortingOrder)
            .field("flipX", &Sprite::flipX)
            .field("pixelSnap", &Sprite::pixelSnap);
    }
    // `size` with a 0 axis filled in from the picture's aspect.
    Vec2 drawSize() const;
    // The picture's corners through the object's transform: bottom left, bottom right, top right,
    // top left of the picture as drawn (mirrored when flipX).
    void corners(Vec2 out[4]) const;
    // The box around the drawn picture, world units.
    Bounds bounds() const;
};

} // namespace eng
