#pragma once
#include "core/Component.h"
#include "core/Registry.h"

namespace eng {

// A picture in the world, centred on its object, `size` world units large (before the object's scale).
class Sprite : public Component {
public:
    SpriteRef sprite;      // SVG (or PNG) under the asset root
    Color tint;            // multiplies the picture
    Vec2 size{1, 1};       // world units; 0 in one axis: from the picture's aspect
    int sortingOrder = 0;  // higher draws on top
    bool flipX = false;

    static void describe(TypeBuilder<Sprite>& t) {
        t.field("sprite", &Sprite::sprite)
            .field("tint", &Sprite::tint)
            .field("size", &Sprite::size)
            .field("sortingOrder", &Sprite::sortingOrder)
            .field("flipX", &Sprite::flipX);
    }
};

} // namespace eng
