#pragma once
#include "core/Component.h"
#include "core/Registry.h"

namespace eng {

// A UI picture filling its object's rectangle (or centred in it at the picture's aspect).
class Image : public Component {
public:
    SpriteRef sprite;          // empty: a plain rectangle of `color`
    Color color;
    bool preserveAspect = false;
    bool raycastTarget = true; // takes pointer hits

    static void describe(TypeBuilder<Image>& t) {
        t.field("sprite", &Image::sprite)
            .field("color", &Image::color)
            .field("preserveAspect", &Image::preserveAspect)
            .field("raycastTarget", &Image::raycastTarget);
    }
};

} // namespace eng
