#pragma once
#include "platform/core/Component.h"
#include "platform/core/Registry.h"

namespace eng {

// A UI picture filling its object's rectangle, or at the picture's aspect: centred inside it, or
// covering it and spilling over its edges (for backgrounds that fill the window on any shape).
class Image : public Component {
  public:
    SpriteRef sprite; // empty: a plain rectangle of `color`
    Color color;
    bool preserveAspect = false;
    bool cover = false;        // at the picture's aspect, covering the rectangle; before preserveAspect
    bool raycastTarget = true; // takes pointer hits

    static void describe(TypeBuilder<Image>& t) {
        t.field("sprite", &Image::sprite)
            .field("color", &Image::color)
            .field("preserveAspect", &Image::preserveAspect)
            .field("cover", &Image::cover)
            .field("raycastTarget", &Image::raycastTarget);
    }
};

} // namespace eng
