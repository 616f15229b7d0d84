#pragma once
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

// Labels rendered to pixels by SDL_ttf, on the thread that uses SDL_ttf. A font file is opened once
// for faces and once for outlines, each set to the size (and outline) of the run. A frame's labels
// can be rendered ahead (a window's first frame, while its renderer is being made): the next render
// of each takes what was made.
class LabelRenderer {
  public:
    // text, font, size, outline width, wrap width, face colour, outline colour, alignment
    using Key = std::tuple<std::string, std::string, int, int, int, Uint32, Uint32, int>;

    explicit LabelRenderer(Engine& engine) : engine_(engine) {}
    ~LabelRenderer();
    LabelRenderer(const LabelRenderer&) = delete;
    LabelRenderer& operator=(const LabelRenderer&) = delete;

    // The face is rendered opaque: its alpha is applied when drawing.
    static Key keyOf(const DrawText& text);
    // The run's pixels, the caller's to free; null when there is nothing to draw (said in the log).
    SDL_Surface* render(const Key& key);
    void renderAhead(const DrawList& list);
    void forgetAhead(); // what was rendered ahead and never asked for
    std::size_t ahead() const { return ahead_.size(); }
    std::size_t fonts() const { return fonts_.size(); }

  private:
    SDL_Surface* renderNow(const Key& key);
    TTF_Font* font(const std::string& path, int size, int outline);

    Engine& engine_;
    struct OpenFont {
        TTF_Font* font;
        int size, outline;
    };
    std::map<std::pair<std::string, bool>, OpenFont> fonts_; // by path and outlined
    std::set<std::string> failed_;
    std::map<Key, SDL_Surface*> ahead_; // null: nothing to draw
};

} // namespace eng
