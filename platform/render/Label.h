#pragma once
#include "platform/core/Component.h"
#include "platform/core/Registry.h"

#include <string>

namespace eng {

// A text label. On a world object its size is in world units; on a UI object in reference pixels, and
// it is laid out in the object's rectangle. A font material, when set, gives the font and colours:
// materials.json at the asset root maps names to styles whose keys are the fields they replace,
// {"gold": {"font": "fonts/Quicksand-Bold.ttf", "color": "#ffcc00", "outlineColor": "#ffffff",
// "outlineWidth": 0.08}}; keys left out keep the label's own values.
class Label : public Component {
  public:
    std::string text;
    FontRef font{"fonts/Andika-Bold.ttf"};
    float fontSize = 1;               // text height: world units, or reference pixels on UI
    Color color{0.1f, 0.1f, 0.2f, 1}; // face
    Color outlineColor{1, 1, 1, 0};   // alpha 0: no outline
    float outlineWidth = 0;           // fraction of the font size (0.08 reads well)
    FontMaterialRef material;         // overrides font, face and outline when set
    Vec2 align{0.5f, 0.5f};           // 0 left/bottom .. 1 right/top within the rectangle
    int sortingOrder = 0;             // world labels: as a sprite's
    bool raycastTarget = false;       // UI: takes pointer hits

    static void describe(TypeBuilder<Label>& t) {
        t.field("text", &Label::text)
            .field("font", &Label::font)
            .field("fontSize", &Label::fontSize)
            .field("color", &Label::color)
            .field("outlineColor", &Label::outlineColor)
            .field("outlineWidth", &Label::outlineWidth)
            .field("material", &Label::material)
            .field("align", &Label::align)
            .field("sortingOrder", &Label::sortingOrder)
            .field("raycastTarget", &Label::raycastTarget);
    }
};

} // namespace eng
