#pragma once
#include "platform/core/Math.h"
#include "platform/core/PointerInput.h"
#include "platform/input/ReplayFile.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class Engine;

// The primary pointer in this frame.
struct PointerState {
    bool pressed = false;  // went down this frame
    bool held = false;     // is down
    bool released = false; // went up this frame
    Vec2 screen;           // last known position, window pixels
};

// Step 1 of the frame: this frame's pointer events become the pointer state, taps on colliders and UI
// clicks and drags. Events can be recorded to and replayed from a JSON Lines file. While a
// full-screen ad covers the game, every event goes to the ad service and the game sees none.
class Input {
  public:
    // Window points a press on a UI receiver with drag hooks must travel before it becomes a drag
    // (times density). A press on any other receiver never becomes one.
    static constexpr float kDragThreshold = 8;
    // After a scene change (not the first scene of the run), a press that lands in the new scene's
    // first frames (0.5 s at 60 a second), or one that began in the scene before, reaches no UI
    // element of it: a double tap never acts twice across a scene change. So does a press in the
    // first frames after a full-screen ad stops covering the game. Counted in frames, so a replay
    // repeats it.
    static constexpr std::uint64_t kNewSceneFrames = 30;

    explicit Input(Engine& engine);
    ~Input();

    void queue(PointerInput e) { queued_.push_back(e); }
    void process();
    const PointerState& pointer() const { return state_; }
    // The pointer's last known position through the main camera, at depth 0 (x and y only).
    Vec2 pointerWorld() const;
    // A new scene forgets presses and drags into the old one, and starts its quiet frames.
    void resetForScene();
    // The new scene's quiet frames are still running: a press now would reach no UI element.
    bool newSceneQuiet() const;

    // The header line records the window size, scene and seed; then every processed event with its
    // frame number, flushed as it goes. False (and a log line) if the file cannot be written.
    bool startRecording(const std::string& path, const std::string& scene, std::uint64_t seed);
    // Reads the whole file; from then on process() takes the events of each frame from it and live
    // events are ignored. Returns false (and logs) if the file is missing or bad. Header values are
    // given back.
    bool startReplay(const std::string& path);
    using ReplayHeader = eng::ReplayHeader;
    const ReplayHeader& replayHeader() const { return header_; }
    // Every recorded event has been processed (or no replay is running).
    bool replayFinished() const;

  private:
    struct Impl;
    Engine& engine_;
    std::vector<PointerInput> queued_;
    PointerState state_;
    ReplayHeader header_;
    std::unique_ptr<Impl> impl_;
};

} // namespace eng
