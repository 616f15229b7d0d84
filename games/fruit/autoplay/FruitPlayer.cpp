#include "games/fruit/autoplay/FruitPlayer.h"

#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace fn {

namespace {

constexpr int kSlots = 3;
constexpr float kSamePlace = 4; // window pixels: a piece this near a slot lies in it

} // namespace

struct FruitPlayer::Board {
    std::array<eng::Vec2, kSlots> slot;  // slot centres
    std::array<int, kSlots> fruit{};     // fruit counted beside each slot
    std::array<eng::Vec2, kSlots> piece; // piece centres
    std::array<int, kSlots> number{};    // numbers on the pieces
    std::array<int, kSlots> lyingIn{};   // slot a piece lies in, -1 none
    std::array<int, kSlots> filledBy{};  // piece lying in a slot, -1 none
};

std::optional<FruitPlayer::Board> FruitPlayer::look(AutoplayContext& ctx) {
    Board b;
    for (int i = 0; i < kSlots; ++i) {
        eng::SceneObject* slot = ctx.shown("yer" + std::to_string(i + 1));
        eng::SceneObject* piece = ctx.shown("rakam" + std::to_string(i + 1));
        const auto s = slot ? ctx.screenOf(*slot) : std::nullopt;
        const auto p = piece ? ctx.screenOf(*piece) : std::nullopt;
        if (!s || !p) {
            failure = "slot or digit piece " + std::to_string(i + 1) + " is not on the screen";
            return std::nullopt;
        }
        b.slot[i] = *s;
        b.piece[i] = *p;
        b.number[i] = std::atoi(ctx.labelText(*piece).c_str());
    }
    // A fruit belongs to the row of the slot at its height, to the slot's left.
    const float rowGap = std::fabs(b.slot[1].y - b.slot[0].y);
    for (eng::SceneObject* fruit : ctx.engine().scene()->findAllWithTag("klon")) {
        if (!fruit->get<eng::Sprite>()) continue;
        const auto at = ctx.screenOf(*fruit);
        if (!at) continue;
        for (int i = 0; i < kSlots; ++i)
            if (std::fabs(at->y - b.slot[i].y) < rowGap / 2 && at->x < b.slot[i].x) ++b.fruit[i];
    }
    b.filledBy.fill(-1);
    for (int k = 0; k < kSlots; ++k) {
        b.lyingIn[k] = -1;
        for (int i = 0; i < kSlots; ++i)
            if ((b.piece[k] - b.slot[i]).length() < kSamePlace) {
                b.lyingIn[k] = i;
                b.filledBy[i] = k;
            }
    }
    return b;
}

AutoplayPlayer::Status FruitPlayer::step(AutoplayContext& ctx) {
    if (ctx.shown("Panel")) return Status::Done;
    if (eng::SceneObject* devam = ctx.shown("devam")) {
        const auto at = ctx.screenOf(*devam);
        if (!at) {
            return fail("the \"devam\" button is off the screen");
        }
        ctx.tap(*at);
        ctx.wait(10);
        return Status::Playing;
    }
    const auto board = look(ctx);
    if (!board) return Status::Failed;
    const Board& b = *board;
    for (int i = 0; i < kSlots; ++i)
        if (b.number[i] < 1 || b.fruit[i] < 1) { // the round is not laid out yet
            ctx.wait(1);
            return Status::Playing;
        }

    // The right piece for each slot, each piece used once.
    std::array<int, kSlots> right{-1, -1, -1};
    std::array<bool, kSlots> used{};
    for (int i = 0; i < kSlots; ++i)
        if (b.filledBy[i] >= 0 && b.number[b.filledBy[i]] == b.fruit[i]) {
            right[i] = b.filledBy[i];
            used[right[i]] = true;
        }
    for (int i = 0; i < kSlots; ++i)
        for (int k = 0; k < kSlots && right[i] < 0; ++k)
            if (!used[k] && b.lyingIn[k] < 0 && b.number[k] == b.fruit[i]) {
                right[i] = k;
                used[k] = true;
            }

    const bool allHome = b.filledBy == std::array<int, kSlots>{-1, -1, -1};
    if (!wrongDone_ && allHome && wrongPlan_[0] < 0) {
        // Swap the pieces of two rows with different counts; equal rows everywhere leave no wrong answer.
        for (int a = 0; a < kSlots && wrongPlan_[0] < 0; ++a)
            for (int c = a + 1; c < kSlots && wrongPlan_[0] < 0; ++c)
                if (right[a] >= 0 && right[c] >= 0 && b.fruit[a] != b.fruit[c]) {
                    wrongPlan_ = right;
                    std::swap(wrongPlan_[a], wrongPlan_[c]);
                }
    }
    const bool wrongRound = wrongPlan_[0] >= 0;
    const std::array<int, kSlots>& plan = wrongRound ? wrongPlan_ : right;
    for (int i = 0; i < kSlots; ++i) {
        if (b.filledBy[i] >= 0) continue;
        const int k = plan[i];
        if (k < 0 || b.lyingIn[k] >= 0) {
            return fail("no digit piece shows the " + std::to_string(b.fruit[i]) + " fruit of row " +
                        std::to_string(i + 1));
        }
        // Grab a little off the centre, as a finger does; the piece keeps that offset.
        const eng::Vec2 grab{9, -7};
        ctx.drag(b.piece[k] + grab, b.slot[i] + grab, 14);
        ctx.wait(8);
        const int filled =
            1 + int(std::count_if(b.filledBy.begin(), b.filledBy.end(), [](int f) { return f >= 0; }));
        if (wrongRound && filled == kSlots) {
            wrongDone_ = true;
            wrongPlan_ = {-1, -1, -1};
        }
        return Status::Playing;
    }
    ctx.wait(4); // every slot filled: the judgement is on its way
    return Status::Playing;
}

} // namespace fn
