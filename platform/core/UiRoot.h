#pragma once
#include "platform/core/Component.h"

namespace eng {

// What makes its object the root of a UI tree: the root spans the window, measured in reference
// pixels of its own. The layout of rect objects reads it here; drawing's Canvas is the one kind.
class UiRoot : public Component {
  public:
    // Window pixels per reference pixel for a window of w x h pixels.
    virtual float scaleFor(float w, float h) const = 0;
};

} // namespace eng
