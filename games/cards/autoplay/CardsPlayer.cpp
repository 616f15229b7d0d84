// Plays the card table as a child with a good memory: it turns cards over two at a time, remembers
// every number it has seen, takes a pair as soon as it knows both cards, and asks the owl for one
// peek at every card early on.
#include "games/cards/autoplay/CardsPlayer.h"

#include "shell/autoplay/Autoplay.h"

#include <map>
#include <optional>
#include <string>

namespace fn {

namespace {

constexpr int kCards = 24;
constexpr int kTurnFrames = 30;    // a tapped card shows its number well within this
constexpr int kSettleFrames = 100; // a pair's jump or a wrong pair's turn back is over by then
constexpr int kPeekFrames = 200;   // the peek lasts three seconds; look early, then wait it out
constexpr int kPeekOnTurn = 2;

class CardsPlayer : public AutoplayPlayer {
  public:
    Status step(AutoplayContext& ctx) override {
        canvas_ = ctx.shown("Canvas");
        if (!canvas_) return fail("no card table on the screen");
        look(ctx);
        if (allMatched()) {
            if (finished_) return Status::Done;
            finished_ = true;
            ctx.wait(kSettleFrames); // the last pair's jump and the applause
            return Status::Playing;
        }
        switch (phase_) {
        case Phase::Choose:
            return choose(ctx);
        case Phase::Peeking:
            ctx.wait(kPeekFrames);
            phase_ = Phase::Choose;
            return Status::Playing;
        case Phase::FirstOpen:
            return second(ctx);
        case Phase::SecondOpen:
            ctx.wait(kSettleFrames);
            phase_ = Phase::Choose;
            return Status::Playing;
        }
        return Status::Playing;
    }

  private:
    enum class Phase { Choose, Peeking, FirstOpen, SecondOpen };

    eng::SceneObject* card(int i) const { return canvas_->child(std::to_string(i)); }
    bool showsNumber(int i) const {
        const eng::SceneObject* c = card(i);
        const eng::SceneObject* text = c ? c->child("Text1") : nullptr;
        return text && text->shownInScene();
    }
    bool matched(int i) const {
        const eng::SceneObject* c = card(i);
        const eng::SceneObject* frame = c ? c->child("Text1/tamam") : nullptr;
        return frame && frame->shownInScene();
    }
    bool allMatched() const {
        for (int i = 1; i <= kCards; ++i)
            if (!matched(i)) return false;
        return true;
    }

    void look(AutoplayContext& ctx) {
        for (int i = 1; i <= kCards; ++i)
            if (showsNumber(i)) seen_[i] = ctx.labelText(*card(i)->child("Text1"));
    }

    // A face-down card whose number is known to be `number`, other than `except`.
    std::optional<int> knownFaceDown(const std::string& number, int except) const {
        for (const auto& [i, n] : seen_)
            if (i != except && n == number && !showsNumber(i)) return i;
        return std::nullopt;
    }
    std::optional<int> unknownFaceDown(int except) const {
        for (int i = 1; i <= kCards; ++i)
            if (i != except && !seen_.count(i) && !showsNumber(i)) return i;
        return std::nullopt;
    }

    Status tapCard(AutoplayContext& ctx, int i, Phase next) {
        const auto at = ctx.screenOf(*card(i));
        if (!at) return fail("card " + std::to_string(i) + " is off the screen");
        ctx.tap(*at);
        ctx.wait(kTurnFrames);
        phase_ = next;
        return Status::Playing;
    }

    Status choose(AutoplayContext& ctx) {
        ++turn_;
        if (turn_ == kPeekOnTurn) {
            const eng::SceneObject* owl = canvas_->child("Button");
            const auto at = owl ? ctx.screenOf(*owl) : std::nullopt;
            if (!at) return fail("no owl to ask for a peek");
            ctx.tap(*at);
            ctx.wait(kTurnFrames);
            phase_ = Phase::Peeking;
            return Status::Playing;
        }
        // A pair whose two numbers are both known first; else a card not seen yet.
        for (const auto& [i, n] : seen_)
            if (!showsNumber(i) && knownFaceDown(n, i)) {
                first_ = i;
                return tapCard(ctx, i, Phase::FirstOpen);
            }
        const auto next = unknownFaceDown(0);
        if (!next) return fail("no card left to turn over");
        first_ = *next;
        return tapCard(ctx, *next, Phase::FirstOpen);
    }

    Status second(AutoplayContext& ctx) {
        if (!showsNumber(first_)) { // the tap came too early; try again
            phase_ = Phase::Choose;
            return Status::Playing;
        }
        const std::string number = seen_[first_];
        if (const auto partner = knownFaceDown(number, first_))
            return tapCard(ctx, *partner, Phase::SecondOpen);
        const auto next = unknownFaceDown(first_);
        if (!next) return fail("card " + std::to_string(first_) + " shows " + number + " and has no partner");
        return tapCard(ctx, *next, Phase::SecondOpen);
    }

    eng::SceneObject* canvas_ = nullptr;
    std::map<int, std::string> seen_; // card -> the number it showed
    Phase phase_ = Phase::Choose;
    int first_ = 0;
    int turn_ = 0;
    bool finished_ = false;
};

} // namespace

std::unique_ptr<AutoplayPlayer> makeCardsPlayer() { return std::make_unique<CardsPlayer>(); }

} // namespace fn
