#pragma once
#include "core/Math.h"

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class Engine;
class SceneObject;

enum class PointerType { Down, Move, Up };

// A raw pointer event from the backend: the first touch or the left mouse button, window pixels with
// the origin top left.
struct PointerInput {
    PointerType type = PointerType::Down;
    float x = 0, y = 0;
};

// The primary pointer in this frame.
struct PointerState {
    bool pressed = false;  // went down this frame
    bool held = false;     // is down
    bool released = false; // went up this frame
    Vec2 screen;           // last known position, window pixels
};

// Step 1 of the frame: this frame's pointer events become the pointer state, taps on colliders and UI
// clicks and drags. Events can be recorded to and replayed from a JSON Lines file.
class Input {
public:
    explicit Input(Engine& engine);
    ~Input();

    void queue(PointerInput e) { queued_.push_back(e); }
    void process();
    const PointerState& pointer() const { return state_; }
    // A new scene forgets presses and drags into the old one.
    void resetForScene();

    // The header line records the window size, scene and seed.
    bool startRecording(const std::string& path, const std::string& scene, std::uint64_t seed);
    // Returns false (and logs) if the file is missing or bad. Header values are given back.
    bool startReplay(const std::string& path);
    struct ReplayHeader {
        int width = 1280, height = 720;
        std::string scene;
        std::uint64_t seed = 1;
        bool hasSeed = false;
    };
    const ReplayHeader& replayHeader() const { return header_; }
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
