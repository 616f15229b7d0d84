/*
 * Works out where UI objects land in the window, which drawing component goes over which, which
 * colour a track drives and which objects take pointer hits. uiPlacement climbs to the root of a
 * UI tree and takes the scale from its Canvas, uiQuad uses that to turn a rectangle into window
 * corners, and quadContains can test a pixel against such corners. Nothing is kept between calls,
 * so a placement holds only for the window size it was made with.
 */
#include "platform/render/Layout.h"

#include "platform/Engine.h"
#include "platform/render/Canvas.h"
#include "platform/render/Image.h"
#include "platform/render/Label.h"
#include "platform/render/Line.h"
#include "platform/render/Particles.h"
#include "platform/render/Sprite.h"

namespace eng {

bool uiPlacement(Engine& engine, const SceneObject& obj, UiPlacement& out) {
    if (!obj.isUi()) return false;
    const SceneObject* root = &obj;
    // Goes up to the topmost UI object, so a Canvas on an object further down the tree is passed
    // over and the root's scale applies to the whole tree.
    while (root->parent() && root->parent()->isUi())
        root = root->parent();
    Canvas* canvas = root->get<Canvas>();
    // A UI tree whose root has no Canvas counts as unplaced, and `out` is left as it was.
    if (!canvas) return false;
    out.canvas = canvas;
    out.scale = canvas->scaleFor(float(engine.screen.width), float(engine.screen.height));
    out.canvasHeight = float(engine.screen.height);
    return true;
}

// The y axis turns over here: with scale 2 in a window 1440 pixels tall, (100, 50) becomes (200,
// 1440 - 100) = (200, 1340).
Vec2 canvasToScreen(const UiPlacement& p, Vec2 c) { return {c.x * p.scale, p.canvasHeight - c.y * p.scale}; }

// Undoes canvasToScreen, so (200, 1340) gives (100, 50) again; the scale must not be zero.
Vec2 screenToCanvas(const UiPlacement& p, Vec2 px) {
    return {px.x / p.scale, (p.canvasHeight - px.y) / p.scale};
}

bool uiQuad(Engine& engine, const SceneObject& obj, Quad& out) {
    UiPlacement place;
    if (!uiPlacement(engine, obj, place)) return false;
    const Affine2 m = obj.worldMatrix();
    const Vec2 size = obj.uiSize();
    // The object's origin is its pivot, so the corners are offsets from it: a 200 x 100 rectangle
    // with pivot (0.5, 0) runs from (-100, 0) to (100, 100).
    const Vec2 lo{-obj.rect->pivot.x * size.x, -obj.rect->pivot.y * size.y};
    const Vec2 hi{lo.x + size.x, lo.y + size.y};
    // This order is the one Quad promises; a picture would be mirrored or twisted if it changed.
    const Vec2 corners[4] = {{lo.x, lo.y}, {hi.x, lo.y}, {hi.x, hi.y}, {lo.x, hi.y}};
    for (int i = 0; i < 4; ++i)
        out.p[i] = canvasToScreen(place, m.apply(corners[i]));
    return true;
}

DrawOrder drawOrderOf(const Component& c) {
    // Components of other types keep sorting order 0 and are placed by z alone.
    DrawOrder order{0, c.object().worldPosition().z};
    if (const auto* s = dynamic_cast<const Sprite*>(&c))
        order.sortingOrder = s->sortingOrder;
    else if (const auto* l = dynamic_cast<const Label*>(&c))
        order.sortingOrder = l->sortingOrder;
    else if (const auto* line = dynamic_cast<const Line*>(&c))
        order.sortingOrder = line->sortingOrder;
    else if (const auto* p = dynamic_cast<const Particles*>(&c))
        order.sortingOrder = p->sortingOrder;
    return order;
}

DrawOrder drawOrderOf(const SceneObject& obj) {
    // The first kind found speaks for the whole object, so a label beside a sprite has no say
    // here, while Renderer orders each component by itself.
    const Component* c = obj.get<Sprite>();
    if (!c) c = obj.get<Label>();
    if (!c) c = obj.get<Line>();
    if (!c) c = obj.get<Particles>();
    return c ? drawOrderOf(*c) : DrawOrder{0, obj.worldPosition().z};
}

bool isUiHitTarget(const SceneObject& obj) {
    if (!obj.isUi() || !obj.shownInScene()) return false;
    // An image that takes no hits does not settle the matter, as a label on the same object still
    // may.
    if (const auto* image = obj.get<Image>(); image && image->enabled && image->raycastTarget) return true;
    const auto* label = obj.get<Label>();
    return label && label->enabled && label->raycastTarget;
}

bool colorOf(const SceneObject& obj, Color& out) {
    // Has to try the kinds in the same order as setColorOf, or a colour read from one component
    // would be written to another.
    if (const auto* s = obj.get<Sprite>())
        out = s->tint;
    else if (const auto* i = obj.get<Image>())
        out = i->color;
    else if (const auto* l = obj.get<Label>())
        out = l->color;
    else
        return false;
    return true;
}

void setColorOf(SceneObject& obj, Color c) {
    if (auto* s = obj.get<Sprite>())
        s->tint = c;
    else if (auto* i = obj.get<Image>())
        i->color = c;
    else if (auto* l = obj.get<Label>())
        l->color = c;
}

bool quadContains(const Quad& q, Vec2 px) {
    // Inside when the point is on the same side of all four edges.
    int pos = 0, neg = 0;
    for (int i = 0; i < 4; ++i) {
        const Vec2 a = q.p[i], b = q.p[(i + 1) % 4];
        // The sign tells the side of the edge: for a = (0, 0), b = (10, 0) and px = (5, 3) it is
        // 10 * 3 - 0 * 5 = 30. Zero means on the edge's line and counts for neither side, so
        // border points are inside.
        const float cross = (b.x - a.x) * (px.y - a.y) - (b.y - a.y) * (px.x - a.x);
        if (cross > 0) ++pos;
        if (cross < 0) ++neg;
    }
    if (pos == 0 && neg == 0) return false; // a quad seen edge-on covers nothing
    return pos == 0 || neg == 0;
}

} // namespace eng
