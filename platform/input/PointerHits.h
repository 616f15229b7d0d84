#pragma once
// What lies under a window pixel: UI first (it draws above the world), then world colliders.
#include "platform/core/Math.h"

namespace eng {

class Engine;
class SceneObject;

struct UiHit {
    SceneObject* target = nullptr;   // the topmost UI hit target; it hides the world below
    SceneObject* receiver = nullptr; // nearest object from the target upwards that takes UI events
};

// Canvases from the highest sorting order down (later in tree order on top), and within a canvas
// the objects that draw last first.
UiHit hitUi(Engine& engine, Vec2 px);
// The object itself or its nearest ancestor with an enabled component that receives UI events.
SceneObject* uiReceiverFrom(SceneObject& obj);
// The shown object with an enabled collider under the world point that draws on top (ties: later
// in tree order).
SceneObject* hitWorld(Engine& engine, Vec2 world);

} // namespace eng
