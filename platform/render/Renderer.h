#pragma once
#include "platform/render/DrawList.h"

#include <set>
#include <string>

namespace eng {

class Engine;
class Label;

// Step 8: collects the draw list of the frame from the scene's visible components (world through
// the main camera, then each canvas), then the ad service's banner and overlay.
class Renderer {
  public:
    explicit Renderer(Engine& engine) : engine_(engine) {}
    void build();
    const DrawList& list() const { return list_; }

    // A label's font and colours after its font material.
    struct TextStyle {
        std::string font;
        Color face, outline;
        float outlineWidth = 0; // fraction of the font size
    };
    TextStyle styleOf(const Label& label);

  private:
    Engine& engine_;
    DrawList list_;
    std::set<std::string> reportedMaterials_; // a broken material is logged once
};

} // namespace eng
