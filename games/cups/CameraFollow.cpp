#include "games/cups/CameraFollow.h"

#include "games/cups/kupsifirla.h"

#include "platform/Engine.h"
#include "platform/render/Camera.h"
#include "shell/LevelKit.h"

#include <algorithm>

namespace fn {

namespace {

float lerp01(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

} // namespace

void CameraFollow::start() { y = object().worldPosition().y; }

void CameraFollow::update() {
    kupsifirla* count = require<kupsifirla>("Canvas");
    if (!count) return;
    const eng::Vec3 at = object().worldPosition();
    if (count->kupsayisi < kupsifirla::kWinningCount) {
        object().setWorldPosition({at.x, lerp01(at.y, y, kFollow), kDepth});
        return;
    }
    object().setWorldPosition({at.x, lerp01(at.y, kOverviewHeight, kOverviewFactor), kDepth});
    auto* camera = object().get<eng::Camera>();
    if (!camera) {
        faultOnce("sits on no camera");
        return;
    }
    camera->halfHeight = lerp01(camera->halfHeight, kOverviewHalf, kOverviewFactor);
    if (camera->halfHeight < kPanelHalf) return;
    eng::SceneObject* canvas = require("Canvas");
    eng::SceneObject* panel = requireChild(canvas, "Panel");
    if (!panel) return;
    // The applause and the praise look once, as the panel opens.
    if (!panel->shownSelf())
        endLevel(*this, soundBoard(*this, canvas), {.outcome = LevelOutcome::Won, .panel = panel});
}

} // namespace fn
