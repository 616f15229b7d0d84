#pragma once
#include "platform/core/Math.h"

#include <optional>
#include <string>

namespace eng {

// The natural size of a picture file's bytes: an SVG's width and height (or its viewBox), or a
// PNG's header. Nothing when the file says neither.
std::optional<Vec2> pictureSize(const std::string& bytes);

} // namespace eng
