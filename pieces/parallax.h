#pragma once
#include "platform/core/Component.h"
#include "platform/core/Registry.h"

namespace fn {

// A background layer that follows a share of the camera's horizontal movement. Its anchor moves by
// one layer width whenever the camera is more than one width past it, so copies of the layer placed
// one width apart on both sides keep the background whole however far the camera goes.
class parallax : public eng::Component {
  public:
    eng::ObjectRef cam;       // the camera whose x drives the layer
    float parallaxEffect = 0; // 0 stays fixed in the world, 1 moves with the camera

    static void describe(eng::TypeBuilder<parallax>& t) {
        t.field("cam", &parallax::cam).field("parallaxEffect", &parallax::parallaxEffect);
    }
    void start() override;
    void lateUpdate() override;

    float length() const { return length_; }
    float startpos() const { return startpos_; }

  private:
    float length_ = 0;   // width of the layer's own sprite, world units
    float startpos_ = 0; // the layer's anchor x, world units
    bool ready_ = false; // the layer has a sprite and a camera
};

} // namespace fn
