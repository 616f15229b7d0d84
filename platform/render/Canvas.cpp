#include "platform/render/Canvas.h"

#include "platform/core/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace eng {

float Canvas::scaleFor(float w, float h) const {
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || w <= 0 || h <= 0) return 1;
    if (fitReference) return std::min(w / referenceResolution.x, h / referenceResolution.y);
    // Blend in log space, so a window twice as wide and half as tall keeps the scale 1.
    const float lw = std::log2(w / referenceResolution.x), lh = std::log2(h / referenceResolution.y);
    return std::exp2(lerp(lw, lh, match));
}

void Canvas::onLoad() {
    if (!object().rect) object().rect = std::make_unique<RectLayout>();
}

} // namespace eng
