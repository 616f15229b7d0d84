#pragma once
// Autoplay: a level played as a child would, through real pointer input at window pixels, by a
// player that reads only what is on the screen (shown objects, label texts).
#include "platform/Engine.h"
#include "platform/input/Input.h"

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace fn {

class AutoplayContext {
  public:
    explicit AutoplayContext(eng::Engine& engine) : engine_(engine) {}
    eng::Engine& engine() { return engine_; }

    // Actions, played over the following frames. A tap presses in one frame and releases in the
    // next; a drag presses, moves in `frames` steps and releases.
    void tap(eng::Vec2 screen);
    void drag(eng::Vec2 from, eng::Vec2 to, int frames = 12);
    void wait(int frames);
    // An action is still being played; the player is not asked to step meanwhile.
    bool busy() const { return !pending_.empty(); }

    // What the screen shows.
    eng::SceneObject* shown(const std::string& name) const; // by name, among shown objects
    // Centre of a world or UI object in window pixels; empty when it is off the screen.
    std::optional<eng::Vec2> screenOf(const eng::SceneObject& obj) const;
    std::optional<eng::Vec2> screenOfWorld(eng::Vec2 world) const;
    // The text of the label on the object or below it, "" if none.
    std::string labelText(const eng::SceneObject& obj) const;

    // The app calls this once per frame before the frame runs: feeds this frame's pointer events.
    void feed();

  private:
    eng::Engine& engine_;
    struct Step {
        std::optional<eng::PointerInput> event;
    };
    std::deque<Step> pending_;
};

class AutoplayPlayer {
  public:
    virtual ~AutoplayPlayer() = default;
    enum class Status { Playing, Done, Failed };
    // Asked once per frame while no action is being played; queues actions on the context.
    virtual Status step(AutoplayContext& ctx) = 0;
    std::string failure; // why, when the player reports Failed

  protected:
    Status fail(std::string why) {
        failure = std::move(why);
        return Status::Failed;
    }
};

// Drives a player: before each frame it lets the player look and act (when no action is being
// played) and feeds the pointer events of the frame.
class AutoplayDriver {
  public:
    AutoplayDriver(eng::Engine& engine, std::unique_ptr<AutoplayPlayer> player)
        : ctx_(engine), player_(std::move(player)) {}
    AutoplayPlayer::Status beforeFrame();
    const std::string& failure() const { return player_->failure; }

  private:
    AutoplayContext ctx_;
    std::unique_ptr<AutoplayPlayer> player_;
};

// Runs a loaded level headless with a player until it is done or fails, or `maxFrames` pass.
// `frames` tells how many frames ran.
struct AutoplayResult {
    AutoplayPlayer::Status status = AutoplayPlayer::Status::Failed;
    long frames = 0;
    std::string reason;
};
AutoplayResult playHeadless(eng::Engine& engine, std::unique_ptr<AutoplayPlayer> player,
                            long maxFrames = 60 * 60 * 10);

} // namespace fn
