#pragma once
#include "DrawList.h"

namespace eng {

class Engine;

// Step 8: collects the draw list of the frame from the scene's visible components (world through
// the main camera, then each canvas), then the ad service's banner and overlay.
class Renderer {
public:
    explicit Renderer(Engine& engine) : engine_(engine) {}
    void build();
    const DrawList& list() const { return list_; }

private:
    Engine& engine_;
    DrawList list_;
};

} // namespace eng
