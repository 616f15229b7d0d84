/*
 * Turns float colour channels into bytes, clamped and rounded: 0.5 becomes 128 and 1.5 becomes
 * 255.
 */
#pragma once
#include "platform/core/Math.h"

#include <SDL.h>

#include <algorithm>

namespace eng {

inline Uint8 toByte(float channel) { return Uint8(std::clamp(channel, 0.0f, 1.0f) * 255 + 0.5f); }
inline SDL_Color toSdlColor(Color c) { return {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)}; }

} // namespace eng
