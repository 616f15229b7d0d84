#pragma once
#include "platform/core/Component.h"
#include "platform/core/Registry.h"

namespace eng {

class Engine;

// The orthographic main camera. The world is shown at `aspect` inside the window, letter- or
// pillar-boxed, so every player sees the same part of the world. With `fill` the view fills the
// window instead: the same box of the world is always seen whole, and a window of another shape sees
// more of the world beside it or above and below it, so nothing is drawn in bars.
class Camera : public Component {
  public:
    float halfHeight = 5;        // half-height of the box always seen, world units
    float aspect = 16.0f / 9.0f; // width / height of that box
    Color background{0.55f, 0.8f, 0.95f, 1};
    bool main = true;
    float nearClip =
        0.3f; // world units in front of the camera where the view begins (depth of a screen point)
    bool fill = false;
    // Where the box sits in a filled window, 0..1 on each axis: (0.5, 0.5) centred, y 1 at the top
    // (the extra world is all below it), x 0 at the left.
    Vec2 fillAnchor{0.5f, 0.5f};

    static void describe(TypeBuilder<Camera>& t) {
        t.field("halfHeight", &Camera::halfHeight)
            .field("aspect", &Camera::aspect)
            .field("background", &Camera::background)
            .field("main", &Camera::main)
            .field("nearClip", &Camera::nearClip)
            .field("fill", &Camera::fill)
            .field("fillAnchor", &Camera::fillAnchor);
    }
};

// The world's viewport inside the window and the conversions through the main camera. With no camera
// in the scene a default one (half-height 5 at the origin) is used.
struct WorldView {
    float x = 0, y = 0, w = 1280, h = 720; // viewport, window pixels
    Vec2 center;                           // camera position, world
    float halfHeight = 5;
    Color background;

    static WorldView of(Engine& engine);
    Vec2 screenToWorld(Vec2 px) const;
    Vec2 worldToScreen(Vec2 world) const;
    float pixelsPerUnit() const { return h / (2 * halfHeight); }
    bool contains(Vec2 px) const { return px.x >= x && px.x <= x + w && px.y >= y && px.y <= y + h; }
};

Camera* mainCamera(Engine& engine);

} // namespace eng
