#pragma once
#include "platform/backend/sdl/Alongside.h"

#include <atomic>
#include <vector>

namespace eng {

// The GL driver's libraries, loaded on a thread of their own while SDL's video starts. On Mesa's
// software rasteriser loading them (LLVM among them) is half of making the renderer, and none of it
// needs the window. Only where the window will surely load them: an X11 display, Mesa's GLX and no
// GPU device, so that the driver is Mesa's software one. The dynamic loader is held while they load:
// a thread started, or a library opened, elsewhere meanwhile waits for it.
class DriverPreload {
  public:
    DriverPreload();
    ~DriverPreload() { release(); }
    DriverPreload(const DriverPreload&) = delete;
    DriverPreload& operator=(const DriverPreload&) = delete;

    // Waits for the loading and lets go of this hold on the libraries (the renderer holds its own).
    void release();
    // Whether the loading is over (or there was none): a renderer made now waits for nothing.
    bool loaded() const { return loaded_; }

  private:
    std::atomic<bool> loaded_ = true;
    Alongside loading_;
    std::vector<void*> handles_;
};

} // namespace eng
