#pragma once
#include "platform/backend/sdl/FrameCache.h"
#include "platform/backend/sdl/LabelRenderer.h"
#include "platform/render/DrawList.h"

#include <SDL.h>

#include <memory>

namespace eng {

class Engine;

struct TextRun {
    SDL_Texture* texture = nullptr; // null: nothing to draw
    int w = 0, h = 0;               // pixels
};

// Rendered labels as textures of one renderer, so that a label that does not change costs one
// look-up per frame. The face is rendered opaque: its alpha is applied when drawing, so a fading
// label does not render again every frame. A label that grows or shrinks renders at every size it
// passes, so the sizes it left go first once the runs kept pass their budget.
class TextCache {
  public:
    static constexpr std::size_t kBudget = 1u << 20; // bytes, past which the longest unshown go sooner
    // Labels are rendered by `labels` when given (with what it rendered ahead), else by its own.
    TextCache(SDL_Renderer* renderer, Engine& engine, LabelRenderer* labels = nullptr);
    ~TextCache();
    const TextRun& get(const DrawText& text);
    void endFrame() { runs_.endFrame(); }
    void forgetUnused() { runs_.forgetUnused(); } // all the last frame did not draw
    std::size_t size() const { return runs_.size(); }
    std::size_t bytes() const { return runs_.cost(); }
    std::size_t fonts() const { return labels_.fonts(); }

  private:
    using Key = LabelRenderer::Key;
    TextRun render(const Key& key);

    SDL_Renderer* renderer_;
    std::unique_ptr<LabelRenderer> ownLabels_;
    LabelRenderer& labels_;
    FrameCache<Key, TextRun> runs_;
};

} // namespace eng
