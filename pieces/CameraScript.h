#pragma once
#include "platform/core/Component.h"
#include "platform/core/Registry.h"

namespace fn {

// Fits the main camera, once, to a sprite: on a screen relatively wider than the sprite the view
// shows the sprite's whole height, on a relatively taller or equal one its whole width.
class CameraScript : public eng::Component {
  public:
    eng::ObjectRef rink; // the object whose sprite the view must fit

    static void describe(eng::TypeBuilder<CameraScript>& t) { t.field("rink", &CameraScript::rink); }
    void start() override;

    // The view half-height that fits a sprite of `spriteSize` world units on a screen of
    // `screenRatio` (width / height).
    static float fittedHalfHeight(eng::Vec2 spriteSize, float screenRatio);
};

} // namespace fn
