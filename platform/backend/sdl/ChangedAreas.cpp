#include "platform/backend/sdl/ChangedAreas.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

constexpr std::size_t kLookAhead = 8; // items of the old list looked at for a moved-on match
constexpr std::size_t kMaxAreas = 16; // more areas than this merge into fewer, larger ones
constexpr int kMargin = 2;            // pixels: filtering and edge smoothing reach past a quad
constexpr double kWholeShare = 0.6;   // areas covering more of the window than this: all of it

long area(const SDL_Rect& r) { return long(r.w) * r.h; }

SDL_Rect unite(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect u;
    SDL_UnionRect(&a, &b, &u);
    return u;
}

long growth(const SDL_Rect& a, const SDL_Rect& b) { return area(unite(a, b)) - area(a) - area(b); }

// Adds an area, merged with those that one area covering both is no larger than the two apart.
void add(std::vector<SDL_Rect>& areas, SDL_Rect r) {
    for (std::size_t i = 0; i < areas.size();)
        if (growth(areas[i], r) <= 0) {
            r = unite(areas[i], r);
            areas.erase(areas.begin() + long(i));
            i = 0;
        } else {
            ++i;
        }
    areas.push_back(r);
}

// Merges the pairs whose merging adds the least, until few are left.
void fewer(std::vector<SDL_Rect>& areas) {
    while (areas.size() > kMaxAreas) {
        std::size_t bi = 0, bj = 1;
        for (std::size_t i = 0; i < areas.size(); ++i)
            for (std::size_t j = i + 1; j < areas.size(); ++j)
                if (growth(areas[i], areas[j]) < growth(areas[bi], areas[bj])) bi = i, bj = j;
        const SDL_Rect r = unite(areas[bi], areas[bj]);
        areas.erase(areas.begin() + long(bj));
        areas.erase(areas.begin() + long(bi));
        add(areas, r);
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
        if (clipped.w > 0 && clipped.h > 0) add(areas, clipped);
    };
    // A common subsequence of the two lists, found greedily: where the next items differ, an old
    // item equal to the new one a little further on means the old ones before it are gone, a new
    // item equal to the old one a little further on means the new ones before it came, and
    // otherwise the old item became the new one.
    const auto& was = before.items;
    const auto& now = after.items;
    auto find = [](const std::vector<DrawItem>& in, std::size_t from, const DrawItem& item) {
        for (std::size_t k = from; k < in.size() && k - from < kLookAhead; ++k)
            if (in[k] == item) return k;
        return in.size();
    };
    std::size_t i = 0, j = 0;
    while (i < now.size() && j < was.size()) {
        if (now[i] == was[j]) {
            ++i, ++j;
            continue;
        }
        const std::size_t gone = find(was, j + 1, now[i]), came = find(now, i + 1, was[j]);
        if (gone < was.size() && (came == now.size() || gone - j <= came - i)) {
            for (; j < gone; ++j)
                mark(was[j]);
        } else if (came < now.size()) {
            for (; i < came; ++i)
                mark(now[i]);
        } else {
            mark(was[j++]);
            mark(now[i++]);
        }
    }
    for (; i < now.size(); ++i)
        mark(now[i]);
    for (; j < was.size(); ++j)
        mark(was[j]);
    if (whole) return {window};
    fewer(areas);
    long total = 0;
    for (const SDL_Rect& r : areas)
        total += area(r);
    if (double(total) > kWholeShare * double(area(window))) return {window};
    return areas;
}

} // namespace eng
