#pragma once
#include "platform/backend/sdl/FrameCache.h"
#include "platform/render/DrawList.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <set>
#include <string>
#include <tuple>

namespace eng {

class Engine;

struct TextRun {
    SDL_Texture* texture = nullptr; // null: nothing to draw
    int w = 0, h = 0;               // pixels
};

// Rendered labels as textures of one renderer, so that a label that does not change costs one
// look-up per frame. The face is rendered opaque: its alpha is applied when drawing, so a fading
// label does not render again every frame.
class TextCache {
  public:
    TextCache(SDL_Renderer* renderer, Engine& engine);
    ~TextCache();
    const TextRun& get(const DrawText& text);
    void endFrame() { runs_.endFrame(); }
    std::size_t size() const { return runs_.size(); }

  private:
    // text, font, size, outline width, wrap width, face colour, outline colour, alignment
    using Key = std::tuple<std::string, std::string, int, int, int, Uint32, Uint32, int>;
    TextRun render(const Key& key);
    TTF_Font* font(const std::string& path, int size, int outline);

    SDL_Renderer* renderer_;
    Engine& engine_;
    std::map<std::tuple<std::string, int, int>, TTF_Font*> fonts_;
    std::set<std::string> failed_;
    FrameCache<Key, TextRun> runs_;
};

} // namespace eng
