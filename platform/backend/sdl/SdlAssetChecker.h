#pragma once
#include "platform/core/AssetStore.h"

#include <memory>

namespace eng {

// The asset check of the real backend, run at every scene load (also headless, where SDL is built
// in): a font opened and its digits drawn, a picture rasterised, a sound decoded when the mixer is
// open.
std::unique_ptr<AssetChecker> makeSdlAssetChecker();

} // namespace eng
