#pragma once
#include "platform/core/AssetStore.h"

#include <SDL.h>

#include <string>

namespace eng {

// Opens an asset for SDL's readers; null for a path that leaves the asset root or a missing file.
inline SDL_RWops* openAsset(const AssetStore& assets, const std::string& rel) {
    if (!AssetStore::isSafeRelative(rel)) return nullptr;
    return SDL_RWFromFile(assets.fullPath(rel).c_str(), "rb");
}

} // namespace eng
