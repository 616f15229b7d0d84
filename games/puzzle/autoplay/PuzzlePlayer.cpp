/*
 * Plays through a cycle of states, one state per `step` call. Look finds the dealt piece and its
 * outline, Lay drags it, and a check state confirms where it ended before play goes on. `seen_`
 * carries the positions and number from Look to the later states, and the first drag takes a
 * detour through CheckBack. Pieces and places are matched by the text they show, and any result
 * that differs from the expected one ends the run with a reason.
 */
#include "games/puzzle/autoplay/PuzzlePlayer.h"

#include <cmath>

namespace fn {

namespace {
constexpr int kPieces = 12;
constexpr int kListen = 36;     // a child hears the number (spoken half a second after the deal)
constexpr int kDragFrames = 16; // moves of one drag
constexpr int kSettle = 6;      // frames to watch where a released piece ends up
constexpr int kLookWait = 120;  // frames a new piece may take to appear
constexpr float kShort = 0.25f; // how far along the way the first piece is let go
constexpr float kSamePlace = 6; // window pixels

bool near(eng::Vec2 a, eng::Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y) < kSamePlace; }
} // namespace

// Finds the dealt piece by position: the first shown piece within 6 pixels of the start point. On
// failure `why` holds the reason, which the caller may report or drop while it retries.
std::optional<PuzzlePlayer::Seen> PuzzlePlayer::look(AutoplayContext& ctx, std::string& why) const {
    const eng::SceneObject* pad = ctx.shown("referans");
    const auto padAt = pad ? ctx.screenOf(*pad) : std::nullopt;
    if (!padAt) {
        why = "the start point is not on the screen";
        return std::nullopt;
    }
    for (int i = 1; i <= kPieces; ++i) {
        const eng::SceneObject* piece = ctx.shown(std::to_string(i));
        const auto at = piece ? ctx.screenOf(*piece) : std::nullopt;
        if (!at || !near(*at, *padAt)) continue;
        Seen s{ctx.labelText(*piece), *at, {}};
        for (int k = 1; k <= kPieces; ++k) {
            const eng::SceneObject* place = ctx.shown("y" + std::to_string(k));
            if (!place || ctx.labelText(*place) != s.number) continue;
            const auto placeAt = ctx.screenOf(*place);
            if (!placeAt) {
                why = "the outline of " + s.number + " is off the screen";
                return std::nullopt;
            }
            s.place = *placeAt;
            return s;
        }
        why = "no outline on the board shows " + s.number;
        return std::nullopt;
    }
    why = "no piece on the start point";
    return std::nullopt;
}

AutoplayPlayer::Status PuzzlePlayer::step(AutoplayContext& ctx) {
    std::string why;
    switch (next_) {
    case Next::Look: {
        // Checked before searching for a piece, because after the last one the start point stays
        // empty.
        if (ctx.shown("Panel")) {
            if (laid_ < kPieces) return fail("the end panel came after " + std::to_string(laid_) + " pieces");
            return Status::Done;
        }
        if (laid_ == kPieces) {
            if (++waited_ > kLookWait) return fail("no end panel after the last piece");
            return Status::Playing;
        }
        const auto s = look(ctx, why);
        // Not a failure yet: a new piece may need some frames to appear, and `waited_` starts
        // again from zero once one is found.
        if (!s) {
            if (++waited_ > kLookWait) return fail(why);
            return Status::Playing;
        }
        seen_ = *s;
        waited_ = 0;
        ctx.wait(kListen);
        next_ = Next::Lay;
        return Status::Playing;
    }
    case Next::Lay:
        if (!droppedShort_) {
            // With 0.25, a way from x 100 to 500 is let go at x 200.
            const eng::Vec2 halfway{seen_.piece.x + (seen_.place.x - seen_.piece.x) * kShort,
                                    seen_.piece.y + (seen_.place.y - seen_.piece.y) * kShort};
            ctx.drag(seen_.piece, halfway, kDragFrames);
            ctx.wait(kSettle);
            droppedShort_ = true;
            next_ = Next::CheckBack;
        } else {
            ctx.drag(seen_.piece, seen_.place, kDragFrames);
            ctx.wait(kSettle);
            next_ = Next::CheckLaid;
        }
        return Status::Playing;
    case Next::CheckBack: {
        const auto s = look(ctx, why);
        // The number is compared too, so a different piece on the start point does not count as
        // this one returning.
        if (!s || s->number != seen_.number)
            return fail("the piece " + seen_.number + " let go short did not come back");
        next_ = Next::Lay;
        return Status::Playing;
    }
    case Next::CheckLaid: {
        const eng::SceneObject* piece = nullptr;
        // Searched by number across the shown pieces, since a laid piece is no longer at the start
        // point.
        for (int i = 1; i <= kPieces && !piece; ++i)
            if (auto* p = ctx.shown(std::to_string(i)); p && ctx.labelText(*p) == seen_.number) piece = p;
        const auto at = piece ? ctx.screenOf(*piece) : std::nullopt;
        if (!at || !near(*at, seen_.place))
            return fail("the piece " + seen_.number + " did not stay in its place");
        ++laid_;
        next_ = Next::Look;
        return Status::Playing;
    }
    }
    return Status::Playing;
}

} // namespace fn
