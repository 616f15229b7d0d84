/*
 * Tests asset bytes by really decoding them with SDL's libraries: fault picks a check by kind, and
 * the answer is an empty string when nothing is wrong or a phrase that says what is. Each check
 * reads straight from the caller's bytes and releases whatever it decoded before it returns. A
 * check whose library is not ready passes the asset: fonts without SDL_ttf, sounds without an open
 * mixer.
 */
#include "platform/backend/sdl/SdlAssetChecker.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

namespace eng {

namespace {

std::string fontFault(const std::string& bytes) {
    // Opening reads only the tables; drawing the digits reaches their outlines.
    TTF_Font* font = TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1, 32);
    if (!font) return std::string("not a font SDL_ttf can open (") + TTF_GetError() + ")";
    SDL_Surface* drawn = TTF_RenderUTF8_Blended(font, "0123456789", SDL_Color{0, 0, 0, 255});
    std::string fault;
    if (!drawn || drawn->w <= 0 || drawn->h <= 0)
        fault = std::string("its digits cannot be drawn (") + TTF_GetError() + ")";
    SDL_FreeSurface(drawn);
    TTF_CloseFont(font);
    return fault;
}

// An SVG is rasterised small: drawing every shape is the check, not the size. No picture is shown at
// this height (see TextureCache::rasterHeight), so its kept rasters are the check's alone.
constexpr int kCheckHeight = 64;

std::string pictureFault(const std::string& bytes, const RasterCache& drawn) {
    SDL_RWops* data = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    // The same stream is tested for SVG and then loaded, so the loaders are told not to close it
    // (0) and it is closed once on either path.
    const bool svg = IMG_isSVG(data);
    // Only an SVG that was drawn is kept, so a hit means these bytes draw, and the surface is
    // freed unused.
    if (auto kept = svg ? drawn.find(bytes, kCheckHeight) : std::nullopt) {
        SDL_FreeSurface(kept->surface);
        SDL_RWclose(data);
        return "";
    }
    SDL_Surface* s = svg ? IMG_LoadSizedSVG_RW(data, 0, kCheckHeight) : IMG_Load_RW(data, 0);
    SDL_RWclose(data);
    std::string fault;
    if (!s || s->w <= 0 || s->h <= 0)
        fault = std::string("it cannot be drawn (") + IMG_GetError() + ")";
    else if (svg)
        drawn.keep(bytes, kCheckHeight, s, {});
    SDL_FreeSurface(s);
    return fault;
}

std::string soundFault(const std::string& bytes) {
    int rate = 0, channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&rate, &format, &channels)) return ""; // no mixer open: nothing decodes it
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1);
    if (!chunk) return std::string("it cannot be decoded (") + Mix_GetError() + ")";
    Mix_FreeChunk(chunk);
    return "";
}

class SdlAssetChecker : public AssetChecker {
  public:
    explicit SdlAssetChecker(const RasterCache& drawn) : ttf_(TTF_Init() == 0), drawn_(drawn) {}
    ~SdlAssetChecker() override {
        if (ttf_) TTF_Quit();
    }
    std::string fault(AssetKind kind, const std::string&, const std::string& bytes) override {
        // The stream constructors take the size as an int, which a larger count would overflow.
        if (bytes.size() > std::size_t(SDL_MAX_SINT32)) return "too large";
        switch (kind) {
        case AssetKind::Font:
            return ttf_ ? fontFault(bytes) : "";
        case AssetKind::Picture:
            return pictureFault(bytes, drawn_);
        case AssetKind::Sound:
            return soundFault(bytes);
        default:
            return "";
        }
    }

  private:
    bool ttf_;
    // A copy, because the factory's default argument is a temporary that is gone after the call.
    RasterCache drawn_;
};

} // namespace

std::unique_ptr<AssetChecker> makeSdlAssetChecker(const RasterCache& drawn) {
    return std::make_unique<SdlAssetChecker>(drawn);
}

} // namespace eng
