#pragma once
// The real backend: a window drawn with SDL2, text with SDL2_ttf, pictures with SDL2_image and sound
// with SDL2_mixer.
#include "platform/backend/Backend.h"

#include <functional>
#include <memory>
#include <string>

namespace eng {

class Engine;

struct WindowOptions {
    int width = 1280, height = 720; // window points
    bool fullscreen = false;
    // Work for another thread while the window and its renderer are made (the longest wait of a
    // start), done when the window is open; the scene's asset check is set by then.
    std::function<void()> whileOpening;
};

// Opens the window and sets engine.screen; its renderer is made at the first frame, and the mixer
// after it. Null, after one log line that suggests --headless, when there is no display (a renderer
// that cannot be made is told the same way, and the run fails).
std::unique_ptr<Backend> openWindow(Engine& engine, const WindowOptions& options);

// Draws the engine's current draw list with SDL's software renderer into a PNG file; needs no window
// and no display. False, with a log line, when it cannot.
bool writeScreenshot(Engine& engine, const std::string& path);

} // namespace eng
