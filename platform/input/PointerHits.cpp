/*
 * Finds what lies under a point, for the UI in window pixels and for colliders in world
 * coordinates. The UI search goes from the front canvas back and stops at the first hit; the world
 * search visits the whole scene and keeps the object with the highest draw order.
 */
#include "platform/input/PointerHits.h"

#include "platform/Engine.h"
#include "platform/physics/Colliders.h"
#include "platform/render/Canvas.h"
#include "platform/render/Layout.h"

#include <algorithm>
#include <vector>

namespace eng {

namespace {

bool receivesUiNow(const SceneObject& obj) {
    for (const auto& c : obj.components())
        if (c->enabled && c->type().receivesUi) return true;
    return false;
}

bool colliderContains(const SceneObject& obj, Vec2 world) {
    for (const auto& c : obj.components())
        if (const auto* col = dynamic_cast<const Collider2D*>(c.get());
            col && col->enabled && col->containsWorld(world))
            return true;
    return false;
}

} // namespace

// The object itself comes first, so a click on a button's label reaches the button above it.
SceneObject* uiReceiverFrom(SceneObject& obj) {
    for (SceneObject* o = &obj; o; o = o->parent())
        if (receivesUiNow(*o)) return o;
    return nullptr;
}

UiHit hitUi(Engine& engine, Vec2 px) {
    Scene* scene = engine.scene();
    if (!scene) return {};
    std::vector<SceneObject*> canvases;
    scene->root().visit([&](SceneObject& o) {
        // A disabled canvas is not drawn, so it takes no hits either.
        if (const Canvas* c = o.get<Canvas>(); c && c->enabled && o.shownInScene()) canvases.push_back(&o);
    });
    // Reversed first, so that the stable sort keeps later canvases ahead among equal sorting orders.
    std::reverse(canvases.begin(), canvases.end());
    // Canvases A, B, C with orders 1, 0, 1 are reversed to C, B, A and sorted to C, A, B.
    std::stable_sort(canvases.begin(), canvases.end(), [](SceneObject* a, SceneObject* b) {
        return a->get<Canvas>()->sortingOrder > b->get<Canvas>()->sortingOrder;
    });
    for (SceneObject* canvas : canvases) {
        std::vector<SceneObject*> drawn;
        canvas->visit([&](SceneObject& o) { drawn.push_back(&o); });
        // Walks backwards because visit lists parents first: children and later siblings are tried
        // before what they cover.
        for (auto it = drawn.rbegin(); it != drawn.rend(); ++it) {
            Quad quad;
            if (isUiHitTarget(**it) && uiQuad(engine, **it, quad) && quadContains(quad, px))
                return {*it, uiReceiverFrom(**it)};
        }
    }
    return {};
}

SceneObject* hitWorld(Engine& engine, Vec2 world) {
    Scene* scene = engine.scene();
    if (!scene) return nullptr;
    SceneObject* best = nullptr;
    DrawOrder bestOrder;
    scene->root().visit([&](SceneObject& o) {
        if (!o.shownInScene() || !colliderContains(o, world)) return;
        const DrawOrder order = drawOrderOf(o);
        // On equal order the object visited later wins.
        if (!best || !(order < bestOrder)) {
            best = &o;
            bestOrder = order;
        }
    });
    return best;
}

} // namespace eng
