#include "games/coins/autoplay/CoinsPlayer.h"

#include "platform/render/Sprite.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace fn {

namespace {
constexpr int kIdleLimit = 6 * 60; // the panel or the judgement shows within a frame of the last coin
constexpr int kDragLimit = 200;    // fifty coins, twenty again after the judgement, and room to spare
constexpr int kDragMoves = 12;
constexpr int kSettle = 4; // frames to watch the coin land
} // namespace

struct CoinsPlayer::Look {
    std::array<int, kSlots> target{};
    std::array<int, kSlots> count{};
    std::array<std::optional<eng::Vec2>, kSlots> next; // where the slot's next coin goes, while shown
    std::optional<eng::Vec2> heapTop;                  // the highest coin not in a stack
};

// Reads the screen: the number under each stack, the coins standing above it, the next-coin places
// and the top coin of the heap.
bool CoinsPlayer::look(AutoplayContext& ctx, Look& out) const {
    std::array<eng::Vec2, kSlots> base;
    for (int k = 0; k < kSlots; ++k) {
        eng::SceneObject* slot = ctx.shown("kutu" + std::to_string(k + 1));
        const auto at = slot ? ctx.screenOf(*slot) : std::nullopt;
        const std::string digits = slot ? ctx.labelText(*slot) : "";
        if (!at || digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos)
            return false;
        base[k] = *at;
        out.target[k] = std::stoi(digits);
        eng::SceneObject* hint = ctx.shown("yer" + std::to_string(k + 1));
        hint = hint ? hint->child("ipucu") : nullptr;
        const auto* picture = hint ? hint->get<eng::Sprite>() : nullptr;
        if (picture && picture->enabled && hint->shownInScene()) out.next[k] = ctx.screenOf(*hint);
    }
    const float reach = (base[1].x - base[0].x) / 2; // half the gap between two stacks
    for (eng::SceneObject* coin : ctx.engine().scene()->findAllWithTag("coin")) {
        const auto at = ctx.screenOf(*coin);
        if (!at) continue;
        bool stacked = false;
        for (int k = 0; k < kSlots && !stacked; ++k)
            if (std::fabs(at->x - base[k].x) < reach && at->y < base[k].y) {
                ++out.count[k];
                stacked = true;
            }
        if (!stacked && (!out.heapTop || at->y < out.heapTop->y)) out.heapTop = at;
    }
    return true;
}

AutoplayPlayer::Status CoinsPlayer::step(AutoplayContext& ctx) {
    if (ctx.shown("Panel")) {
        if (over_ >= 0 && !correcting_) {
            return fail("the level ended before the slot with one coin too many was judged");
        }
        return Status::Done;
    }
    Look seen;
    if (!look(ctx, seen)) {
        if (++idle_ > kIdleLimit) {
            return fail("five slots with their numbers are not on the screen");
        }
        return Status::Playing;
    }
    if (over_ == -2) {
        over_ = -1;
        for (int k = 0; k < kSlots && over_ < 0; ++k)
            if (seen.target[k] < 10) over_ = k;
    }
    if (over_ >= 0) {
        if (seen.count[over_] > seen.target[over_]) overFilled_ = true;
        if (overFilled_ && seen.count[over_] <= seen.target[over_]) correcting_ = true;
    }

    // The slot with one too many first, then the others in order.
    std::vector<int> order;
    if (over_ >= 0) order.push_back(over_);
    for (int k = 0; k < kSlots; ++k)
        if (k != over_) order.push_back(k);
    for (int k : order) {
        const int want = seen.target[k] + (k == over_ && !correcting_ ? 1 : 0);
        if (seen.count[k] >= want || !seen.next[k] || !seen.heapTop) continue;
        if (++drags_ > kDragLimit) {
            return fail("the slots are still not right after " + std::to_string(kDragLimit) + " coins");
        }
        ctx.drag(*seen.heapTop, *seen.next[k], kDragMoves);
        ctx.wait(kSettle);
        idle_ = 0;
        return Status::Playing;
    }
    if (++idle_ > kIdleLimit) {
        return fail(seen.heapTop ? "a coin is left that no slot wants" : "no judgement after the last coin");
    }
    return Status::Playing;
}

} // namespace fn
