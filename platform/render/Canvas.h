#pragma once
#include "platform/core/Registry.h"
#include "platform/core/UiRoot.h"

namespace eng {

// The root of a screen-space UI tree. Its children are laid out in reference pixels, scaled to the
// window: the scale blends the width and height ratios by `match` (0 width, 1 height), so buttons
// anchored at corners stay at their corners on any window shape. With `fitReference` the scale is
// the smaller ratio instead, so the whole reference area is always on the screen (for layouts that
// fill it, like a table of cards). Its object is the root of the UI tree and spans the window (it
// gets a rectangle on load if the scene gave it none).
class Canvas : public UiRoot {
  public:
    Vec2 referenceResolution{1280, 720}; // reference pixels
    float match = 0.5f;                  // 0..1
    bool fitReference = false;           // scale by the smaller ratio; `match` is not used
    int sortingOrder = 0;                // canvases draw after the world, lowest first

    static void describe(TypeBuilder<Canvas>& t) {
        t.field("referenceResolution", &Canvas::referenceResolution)
            .field("match", &Canvas::match)
            .field("fitReference", &Canvas::fitReference)
            .field("sortingOrder", &Canvas::sortingOrder);
    }
    float scaleFor(float w, float h) const override;
    void onLoad() override;
};

} // namespace eng
