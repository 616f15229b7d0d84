#pragma once
#include <SDL.h>

#include <cstddef>

namespace eng {

// About what a texture of w x h pixels holds in memory: four bytes a pixel, and what the GL driver
// keeps of each texture besides (Mesa's llvmpipe, measured: some 48 kB, however small the picture).
inline std::size_t textureBytes(int w, int h) {
    constexpr std::size_t kPerTexture = 48 * 1024;
    return kPerTexture + std::size_t(w > 0 ? w : 0) * std::size_t(h > 0 ? h : 0) * 4;
}

// The same of a texture made; none for none.
inline std::size_t textureBytesOf(SDL_Texture* texture) {
    int w = 0, h = 0;
    if (!texture || SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) != 0) return 0;
    return textureBytes(w, h);
}

} // namespace eng
