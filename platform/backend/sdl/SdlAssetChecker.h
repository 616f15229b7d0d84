#pragma once
#include "platform/backend/sdl/RasterCache.h"
#include "platform/core/AssetStore.h"

#include <memory>

namespace eng {

// The asset check of the real backend, run at every scene load (also headless, where SDL is built
// in): a font opened and its digits drawn, a picture rasterised, a sound decoded when the mixer is
// open. Given a raster cache, an SVG picture whose raster for the check it holds is known to draw, and
// a picture rasterised for the check is kept there.
std::unique_ptr<AssetChecker> makeSdlAssetChecker(const RasterCache& drawn = RasterCache(""));

} // namespace eng
