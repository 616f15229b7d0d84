/*
 * Finds the camera the world is seen through and works out the viewport and the conversions
 * between window pixels and world units. A view is a snapshot: it has to be made again after the
 * window or the camera changes.
 */
#include "platform/render/Camera.h"

#include "platform/Engine.h"

namespace eng {

Camera* mainCamera(Engine& engine) {
    Scene* scene = engine.scene();
    if (!scene) return nullptr;
    Camera* found = nullptr;
    scene->root().visit([&](SceneObject& o) {
        // A return leaves only this lambda and not the visit, so later objects are skipped through
        // found and the first match wins.
        if (found || !o.shownInScene()) return;
        for (const auto& c : o.components())
            if (auto* cam = dynamic_cast<Camera*>(c.get()); cam && cam->enabled && cam->main) {
                found = cam;
                return;
            }
    });
    return found;
}

WorldView WorldView::of(Engine& engine) {
    WorldView v;
    const float W = float(engine.screen.width), H = float(engine.screen.height);
    float aspect = 16.0f / 9.0f;
    Camera* cam = mainCamera(engine);
    if (cam) {
        aspect = cam->aspect > 0 ? cam->aspect : aspect;
        v.center = cam->object().worldPosition().xy();
        v.halfHeight = cam->halfHeight > 0 ? cam->halfHeight : 5;
        v.background = cam->background;
    }
    if (cam && cam->fill && W > 0 && H > 0) {
        // The whole window, the camera's box inside it, the extra world on the anchor's far side.
        v.w = W;
        v.h = H;
        const float box = v.halfHeight;
        // A window narrower than the box needs more height to keep the box's width: half-height 5,
        // aspect 2 and a square window give 10, so the width seen stays 20.
        if (W / H < aspect) v.halfHeight = box * aspect * H / W;
        const float extraX = 2 * v.halfHeight * W / H - 2 * box * aspect, extraY = 2 * (v.halfHeight - box);
        v.center.x += (0.5f - cam->fillAnchor.x) * extraX;
        v.center.y += (0.5f - cam->fillAnchor.y) * extraY;
        return v;
    }
    // The largest box of the camera's aspect that fits, centred: bars fill the rest.
    if (W / H > aspect) {
        v.h = H;
        v.w = H * aspect;
    } else {
        v.w = W;
        v.h = W / aspect;
    }
    v.x = (W - v.w) / 2;
    v.y = (H - v.h) / 2;
    return v;
}

Vec2 WorldView::screenToWorld(Vec2 px) const {
    const float k = pixelsPerUnit();
    // Window y grows downward and world y upward, hence the minus.
    return {center.x + (px.x - (x + w / 2)) / k, center.y - (px.y - (y + h / 2)) / k};
}

Vec2 WorldView::worldToScreen(Vec2 world) const {
    const float k = pixelsPerUnit();
    return {x + w / 2 + (world.x - center.x) * k, y + h / 2 - (world.y - center.y) * k};
}

} // namespace eng
