/*
 * Turns text runs into surfaces, with the outline, if there is one, under the face. keyOf()
 * reduces a DrawText to the values its pixels depend on, and render() hands over the surface
 * renderAhead() made for that key or has renderNow() make one. renderNow() takes its fonts from
 * font(), which keeps them open and changes their size or outline in place, so a font it returned
 * is good for a run only until the next call for the same path and kind. Surfaces in ahead_ belong
 * to this class until render() gives them away.
 */
#include "platform/backend/sdl/LabelRenderer.h"

#include "platform/Engine.h"
#include "platform/backend/sdl/AssetFile.h"
#include "platform/backend/sdl/SdlColor.h"
#include "platform/backend/sdl/SurfaceLimits.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

// Red goes in the top byte: {255, 128, 0, 255} becomes 0xFF8000FF.
Uint32 pack(SDL_Color c) { return Uint32(c.r) << 24 | Uint32(c.g) << 16 | Uint32(c.b) << 8 | c.a; }
SDL_Color unpack(Uint32 v) { return {Uint8(v >> 24), Uint8(v >> 16), Uint8(v >> 8), Uint8(v)}; }

SDL_Surface* renderLines(TTF_Font* font, const std::string& text, SDL_Color color, int wrap) {
    return wrap > 0 ? TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), color, Uint32(wrap))
                    : TTF_RenderUTF8_Blended(font, text.c_str(), color);
}

// An estimate from the run's one-line width, enough to refuse a run far beyond any screen.
bool fits(TTF_Font* font, const std::string& text, int wrap, int outline) {
    int w = 0, h = 0;
    // A text that cannot be measured is refused like one too large.
    if (TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return false;
    // Only wrapped runs break at a newline; a one-line run draws it as a glyph.
    const long lines = wrap > 0 ? 1 + long(std::count(text.begin(), text.end(), '\n')) + w / wrap : 1;
    // With w 1000, wrap 300, one newline and an outline of 2, this is 304 wide and 1 + 1 + 3 = 5
    // lines high.
    const long width = (wrap > 0 ? std::min(w, wrap) : w) + 2L * outline;
    return width <= kMaxSurfaceSide && lines * TTF_FontLineSkip(font) + 2L * outline <= kMaxSurfaceSide;
}

} // namespace

// Closing fonts needs SDL_ttf still running, so this object has to go before TTF_Quit.
LabelRenderer::~LabelRenderer() {
    forgetAhead();
    for (auto& [key, f] : fonts_)
        TTF_CloseFont(f.font);
}

LabelRenderer::Key LabelRenderer::keyOf(const DrawText& t) {
    SDL_Color face = toSdlColor(t.face);
    // A label that fades keeps the same key this way.
    face.a = 255;
    const SDL_Color outline = toSdlColor(t.outline);
    const int size = std::clamp(int(std::lround(t.pixelSize)), 1, 1000);
    // An outline beyond half the letters' size hides them and costs a surface of its own size.
    const int outlineWidth = outline.a && t.outlineWidth > 0
                                 ? std::clamp(int(std::lround(t.outlineWidth)), 1, std::max(1, size / 2))
                                 : 0;
    // 0 stands for no wrapping, so a width of 0.5 becomes 1 instead.
    const int wrap = t.maxWidth > 0 ? std::max(1, int(t.maxWidth)) : 0;
    const int align = t.align.x < 0.25f   ? TTF_WRAPPED_ALIGN_LEFT
                      : t.align.x > 0.75f ? TTF_WRAPPED_ALIGN_RIGHT
                                          : TTF_WRAPPED_ALIGN_CENTER;
    // Values that do not affect the pixels are zeroed, so that runs differing only in them share a
    // key.
    return {t.text,          t.font, size, outlineWidth, wrap, pack(face), outlineWidth ? pack(outline) : 0,
            wrap ? align : 0};
}

void LabelRenderer::renderAhead(const DrawList& list) {
    for (const DrawItem& item : list.items)
        if (const auto* t = std::get_if<DrawText>(&item)) {
            const Key key = keyOf(*t);
            // A null result is stored too, so a run that cannot be drawn is tried and logged once
            // here.
            if (!ahead_.count(key)) ahead_[key] = renderNow(key);
        }
}

void LabelRenderer::forgetAhead() {
    for (auto& [key, surface] : ahead_)
        SDL_FreeSurface(surface);
    ahead_.clear();
}

SDL_Surface* LabelRenderer::render(const Key& key) {
    const auto it = ahead_.find(key);
    if (it == ahead_.end()) return renderNow(key);
    SDL_Surface* surface = it->second;
    // The surface is now the caller's, and forgetAhead() must not free it. Asking for the key
    // again renders it anew.
    ahead_.erase(it);
    return surface;
}

TTF_Font* LabelRenderer::font(const std::string& path, int size, int outline) {
    // Faces and outlines have a font each; sharing one would empty its glyphs twice for every
    // outlined label.
    const std::pair<std::string, bool> key{path, outline > 0};
    auto it = fonts_.find(key);
    if (it == fonts_.end()) {
        TTF_Font* f = nullptr;
        // The 1 makes SDL_ttf close the file, even when opening the font fails.
        if (SDL_RWops* file = openAsset(engine_.assets(), path)) f = TTF_OpenFontRW(file, 1, size);
        if (!f) {
            // Opening is tried again on each call, but logged once per path.
            if (failed_.insert(path).second)
                engine_.log.line("render: cannot read the font " + path + " (" + TTF_GetError() + ")");
            return nullptr;
        }
        it = fonts_.emplace(key, OpenFont{f, size, 0}).first;
    }
    // Either change empties the font's glyphs, so a run at the size it has keeps them.
    OpenFont& f = it->second;
    if (f.size != size) {
        // On failure f.size keeps the old value, so the next call tries again.
        if (TTF_SetFontSize(f.font, size) != 0) return nullptr;
        f.size = size;
    }
    if (f.outline != outline) {
        TTF_SetFontOutline(f.font, outline);
        f.outline = outline;
    }
    return f.font;
}

SDL_Surface* LabelRenderer::renderNow(const Key& key) {
    const auto& [text, path, size, outline, wrap, face, outlineColor, align] = key;
    TTF_Font* faceFont = text.empty() ? nullptr : font(path, size, 0);
    if (!faceFont) return nullptr;
    if (!fits(faceFont, text, wrap, outline)) {
        std::string start = text.substr(0, 40);
        std::replace(start.begin(), start.end(), '\n', ' ');
        engine_.log.line("render: the label \"" + start + "\" is too large to draw");
        return nullptr;
    }
    // Set for each run, since runs of other alignments share the font.
    TTF_SetFontWrappedAlign(faceFont, align);
    SDL_Surface* surface = renderLines(faceFont, text, unpack(face), wrap);
    // The outline is the same text in a thicker font, drawn under the face.
    if (surface && outline) {
        // If the outline's font or surface fails, the face is returned alone.
        if (TTF_Font* outlineFont = font(path, size, outline)) {
            TTF_SetFontWrappedAlign(outlineFont, align);
            // The wrap width grows by the outline on both sides, 200 with an outline of 2 becoming
            // 204, to leave the letters the room they had in the face.
            if (SDL_Surface* under =
                    renderLines(outlineFont, text, unpack(outlineColor), wrap ? wrap + 2 * outline : 0)) {
                SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_BLEND);
                // The outlined surface reaches further by the outline's width on each side, so the
                // face moves in by as much.
                SDL_Rect at{outline, outline, surface->w, surface->h};
                SDL_BlitSurface(surface, nullptr, under, &at);
                SDL_FreeSurface(surface);
                surface = under;
            }
        }
    }
    return surface;
}

} // namespace eng
