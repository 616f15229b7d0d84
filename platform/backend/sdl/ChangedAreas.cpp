#include "platform/backend/sdl/ChangedAreas.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

constexpr std::size_t kLookAhead = 8; // items of the old list looked at for a moved-on match
constexpr std::size_t kMaxAreas = 8;  // more areas than this merge into fewer, larger ones
constexpr int kMargin = 2;            // pixels: filtering and edge smoothing reach past a quad
constexpr double kWholeShare = 0.6;   // areas covering more of the window than this: all of it

long area(const SDL_Rect& r) { return long(r.w) * r.h; }

SDL_Rect unite(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect u;
    SDL_UnionRect(&a, &b, &u);
    return u;
}

// Merges overlapping areas, then the pair whose union grows least, until few are left.
void merge(std::vector<SDL_Rect>& areas) {
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < areas.size() && !merged; ++i)
            for (std::size_t j = i + 1; j < areas.size() && !merged; ++j)
                if (SDL_HasIntersection(&areas[i], &areas[j])) {
                    areas[i] = unite(areas[i], areas[j]);
                    areas.erase(areas.begin() + long(j));
                    merged = true;
                }
    }
    while (areas.size() > kMaxAreas) {
        std::size_t bi = 0, bj = 1;
        long best = -1;
        for (std::size_t i = 0; i < areas.size(); ++i)
            for (std::size_t j = i + 1; j < areas.size(); ++j) {
                const long growth = area(unite(areas[i], areas[j])) - area(areas[i]) - area(areas[j]);
                if (best < 0 || growth < best) best = growth, bi = i, bj = j;
            }
        areas[bi] = unite(areas[bi], areas[bj]);
        areas.erase(areas.begin() + long(bj));
    }
}

} // namespace

std::vector<SDL_Rect> changedAreas(const DrawList& before, const DrawList& after, const ItemBounds& bounds) {
    const SDL_Rect window{0, 0, after.width, after.height};
    if (before.width != after.width || before.height != after.height || !(before.clear == after.clear))
        return {window};
    std::vector<SDL_Rect> areas;
    bool whole = false;
    auto mark = [&](const DrawItem& item) {
        const SDL_FRect b = bounds(item);
        if (!(std::isfinite(b.x) && std::isfinite(b.y) && std::isfinite(b.w) && std::isfinite(b.h))) {
            whole = true;
            return;
        }
        auto at = [](double v, int size) { return int(std::clamp(v, 0.0, double(size))); };
        const int x0 = at(std::floor(b.x) - kMargin, window.w), y0 = at(std::floor(b.y) - kMargin, window.h);
        const int x1 = at(std::ceil(b.x + b.w) + kMargin, window.w);
        const int y1 = at(std::ceil(b.y + b.h) + kMargin, window.h);
        const SDL_Rect clipped{x0, y0, x1 - x0, y1 - y0};
        if (clipped.w > 0 && clipped.h > 0) areas.push_back(clipped);
    };
    // A common subsequence of the two lists, found greedily: an item of the new list matches the
    // next old item equal to it within a short look-ahead; the old items skipped are gone.
    std::size_t j = 0;
    for (const DrawItem& item : after.items) {
        std::size_t k = j;
        while (k < before.items.size() && k - j < kLookAhead && !(before.items[k] == item))
            ++k;
        if (k < before.items.size() && k - j < kLookAhead) {
            for (; j < k; ++j)
                mark(before.items[j]);
            ++j;
        } else {
            mark(item);
        }
    }
    for (; j < before.items.size(); ++j)
        mark(before.items[j]);
    if (whole) return {window};
    merge(areas);
    long total = 0;
    for (const SDL_Rect& r : areas)
        total += area(r);
    if (double(total) > kWholeShare * double(area(window))) return {window};
    return areas;
}

} // namespace eng
