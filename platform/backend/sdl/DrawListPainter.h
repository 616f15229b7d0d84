#pragma once
#include "platform/backend/sdl/TextCache.h"
#include "platform/backend/sdl/TextureCache.h"
#include "platform/render/DrawList.h"

#include <SDL.h>

#include <vector>

namespace eng {

class Engine;

// A texture of a draw list's size holding the picture of the list's first `items` items.
struct PaintBase {
    SDL_Texture* texture = nullptr;
    std::size_t items = 0;
};

// Draws a frame's draw list on one SDL renderer, back to front, keeping the renderer's textures.
class DrawListPainter {
  public:
    // Pictures come from `disk` when it holds them (see TextureCache).
    DrawListPainter(SDL_Renderer* renderer, Engine& engine, const RasterCache* disk = nullptr);
    // Clears the target and draws the list, scaled to the target when their sizes differ.
    void paint(const DrawList& list);
    using Base = PaintBase;
    // Paints the list again only inside the areas, on a target of the list's own size, over what it
    // holds (the list painted earlier, differing from this one only there); under the base's items
    // it copies the base.
    void paintAreas(const DrawList& list, const std::vector<SDL_Rect>& areas, const Base& base = {});
    // The box an item paints within, in the list's pixels.
    SDL_FRect bounds(const DrawItem& item);

    // Frees the pictures and labels the last list painted did not show.
    void forgetUnshown() {
        textures_.forgetUnused();
        texts_.forgetUnused();
    }

    const TextureCache& textures() const { return textures_; }
    const TextCache& texts() const { return texts_; }

  private:
    std::vector<SDL_FRect> boxesOf(const DrawList& list);
    // The list's items that show in the area, from the last one that covers it.
    void paintArea(const DrawList& list, const SDL_FRect& area, const std::vector<SDL_FRect>& boxes,
                   const Base& base = {});
    // Whether the item paints every pixel of the area opaque.
    bool covers(const DrawItem& item, const SDL_FRect& area);
    void endFrame(const DrawList& list);
    void item(const DrawItem& item);
    static Quad textQuad(const DrawText& t, const TextRun& run);
    void fill(const DrawFill& f);
    void image(const DrawImage& d);
    void text(const DrawText& t);
    void line(const DrawLine& l);
    // A texture on a quad (corners bottom left, bottom right, top right, top left of the picture).
    void quad(SDL_Texture* texture, const Quad& q, SDL_Color color);

    SDL_Renderer* renderer_;
    TextureCache textures_;
    TextCache texts_;
    bool solid_ = false; // the item now drawn paints only opaque pixels where it is drawn
};

} // namespace eng
