#pragma once
#include "platform/backend/sdl/TextCache.h"
#include "platform/backend/sdl/TextureCache.h"
#include "platform/render/DrawList.h"

#include <SDL.h>

#include <memory>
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
    // Pictures come from `disk` when it holds them, made by `pictures` when given (see TextureCache);
    // labels rendered by `labels` when given (see TextCache).
    DrawListPainter(SDL_Renderer* renderer, Engine& engine, const RasterCache* disk = nullptr,
                    PictureMaker* pictures = nullptr, LabelRenderer* labels = nullptr);
    // Clears the target and draws the list, scaled to the target when their sizes differ.
    void paint(const DrawList& list);
    using Base = PaintBase;
    // Paints the list again only inside the areas, on a target of the list's own size, over what it
    // holds (the list painted earlier, differing from this one only there); under the base's items
    // it copies the base.
    void paintAreas(const DrawList& list, const std::vector<SDL_Rect>& areas, const Base& base = {});
    // Has the list's pictures made before it is painted: those that show in it at once, several at a
    // time, the others meanwhile; all but those of its first `under` items, which a base holds.
    void prepare(const DrawList& list, std::size_t under = 0) { textures_.prepare(list, under); }
    // The others as they are made, best after a frame is shown.
    void uploadMade() { textures_.uploadMade(); }
    // The box an item paints within, in the list's pixels: for an upright picture already made, the
    // box of its pixels that are not wholly see-through. A picture wholly outside a `width` x
    // `height` window is not looked at (0: no window).
    SDL_FRect bounds(const DrawItem& item, int width = 0, int height = 0);

    // Frees the pictures and labels the last list painted did not show.
    void forgetUnshown() {
        textures_.forgetUnused();
        texts_.forgetUnused();
    }

    const TextureCache& textures() const { return textures_; }
    const TextCache& texts() const { return texts_; }

  private:
    // Where each item of a list paints, and the pixels it surely paints opaque.
    struct Geometry {
        std::vector<SDL_FRect> boxes;
        std::vector<std::vector<SDL_Rect>> opaque;
        // Whether item i hides all of `r`.
        bool hides(std::size_t i, const SDL_Rect& r) const;
    };
    // The pictures of the first `under` items, which the base shows, are neither made nor kept.
    Geometry geometryOf(const DrawList& list, std::size_t under = 0);
    // The list's items that show in the area, from the last one that hides it all. Where an item
    // above that one hides much of the area, the part it hides is painted apart from the rest, at
    // most `splits` times.
    void paintArea(const DrawList& list, const SDL_Rect& area, const Geometry& g, const Base& base,
                   int& splits);
    // Rectangles of the pixels the item surely paints with opaque pixels, the largest first; none
    // for none.
    std::vector<SDL_Rect> opaquePixels(const DrawItem& item);
    void clipTo(const SDL_Rect& clip);
    void endFrame(const DrawList& list, std::size_t under = 0);
    void item(const DrawItem& item);
    static Quad textQuad(const DrawText& t, const TextRun& run);
    void fill(const DrawFill& f);
    // A rectangle of one colour. On a GL renderer, drawn as a copy of one white texel: the driver
    // then builds one program for a frame's fills and pictures, not two, and a first frame waits for
    // each it builds.
    void solidRect(const SDL_FRect& r, SDL_Color c, bool blended);
    void image(const DrawImage& d);
    void text(const DrawText& t);
    void line(const DrawLine& l);
    // A texture on a quad (corners bottom left, bottom right, top right, top left of the picture).
    void quad(SDL_Texture* texture, const Quad& q, SDL_Color color);

    SDL_Renderer* renderer_;
    TextureCache textures_;
    TextCache texts_;
    bool solid_ = false;  // the item now drawn paints only opaque pixels where it is drawn
    bool scaled_ = false; // the list is stretched to the target: nothing hides or is drawn solid
    SDL_Rect clip_{};     // the renderer's clip rectangle now
    PaintBase base_;      // the base the last frames were painted over
    std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> white_; // see solidRect()
    int baseFrames_ = 0;                                         // how many of them in a row
};

} // namespace eng
