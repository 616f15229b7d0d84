#pragma once
#include <string>

namespace eng {

class Engine;

// What the app's loop needs of a backend: events in, a frame out.
class Backend {
  public:
    virtual ~Backend() = default;
    // Feeds this frame's window and pointer events to the engine; false when the window was closed.
    virtual bool pollEvents(Engine& engine) = 0;
    // Real seconds since the previous frame (headless: always 1/60).
    virtual float frameSeconds() = 0;
    // Draws the engine's draw list, if it differs from the picture shown, and mixes the sounds
    // started in the frame.
    virtual void present(Engine& engine) = 0;
    // Waits for the next frame: the display's pace; or, when the picture did not change in the
    // last frame and the engine is still for `stillSeconds` (see Engine::stillFor), until an event
    // comes or that time is up. Headless: no wait.
    virtual void waitForFrame(double stillSeconds) { (void)stillSeconds; }
    // Whether the backend could not go on (it said why in the log): the run has failed.
    virtual bool failed() const { return false; }
    // Writes the last presented frame as PNG; false (and a log line) when it cannot.
    virtual bool screenshot(Engine& engine, const std::string& path) = 0;
};

} // namespace eng
