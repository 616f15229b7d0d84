#pragma once
#include "platform/backend/sdl/FrameCache.h"
#include "platform/render/DrawList.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>

namespace eng {

class Engine;

struct TextRun {
    SDL_Texture* texture = nullptr; // null: nothing to draw
    int w = 0, h = 0;               // pixels
};

// Rendered labels as textures of one renderer, so that a label that does not change costs one
// look-up per frame. The face is rendered opaque: its alpha is applied when drawing, so a fading
// label does not render again every frame. A label that grows or shrinks renders at every size it
// passes, so the sizes it left go first once the runs kept pass their budget; and a font file is
// opened once for faces and once for outlines, each set to the size (and outline) of the run.
class TextCache {
  public:
    static constexpr std::size_t kBudget = 1u << 20; // bytes, past which the longest unshown go sooner
    TextCache(SDL_Renderer* renderer, Engine& engine);
    ~TextCache();
    const TextRun& get(const DrawText& text);
    void endFrame() { runs_.endFrame(); }
    void forgetUnused() { runs_.forgetUnused(); } // all the last frame did not draw
    std::size_t size() const { return runs_.size(); }
    std::size_t bytes() const { return runs_.cost(); }
    std::size_t fonts() const { return fonts_.size(); }

  private:
    // text, font, size, outline width, wrap width, face colour, outline colour, alignment
    using Key = std::tuple<std::string, std::string, int, int, int, Uint32, Uint32, int>;
    TextRun render(const Key& key);
    TTF_Font* font(const std::string& path, int size, int outline);

    SDL_Renderer* renderer_;
    Engine& engine_;
    struct OpenFont {
        TTF_Font* font;
        int size, outline;
    };
    std::map<std::pair<std::string, bool>, OpenFont> fonts_; // by path and outlined
    std::set<std::string> failed_;
    FrameCache<Key, TextRun> runs_;
};

} // namespace eng
