/*
 * Turns the current scene into a flat DrawList in window pixels, refilled on each build(). Items
 * are painted in list order, so the order of the calls in build() is the layering: camera
 * background, world, black bars, canvases, then the overlay. FrameBuilder walks the object tree
 * once for the world and again for the canvases, and a Projection lets the same sprite, label,
 * line and particle code serve both spaces. Labels get their font and colours from styleOf(),
 * which lays a font material over the label's own values.
 */
#include "platform/render/Renderer.h"

#include "platform/Engine.h"
#include "platform/core/AssetStore.h"
#include "platform/core/EngineComponents.h"
#include "platform/core/Fields.h"
#include "platform/core/Overlay.h"
#include "platform/render/Camera.h"
#include "platform/render/Canvas.h"
#include "platform/render/Image.h"
#include "platform/render/Label.h"
#include "platform/render/Layout.h"
#include "platform/render/Line.h"
#include "platform/render/Particles.h"
#include "platform/render/Sprite.h"

#include <algorithm>

namespace eng {

namespace {

// Where an object's own coordinates land in the window: world units through the main camera, or,
// for objects inside a UI tree, canvas reference pixels.
struct Projection {
    const WorldView* view = nullptr; // null: the canvas of `place`
    UiPlacement place;
    Vec2 toScreen(Vec2 p) const { return view ? view->worldToScreen(p) : canvasToScreen(place, p); }
    float pixelsPerUnit() const { return view ? view->pixelsPerUnit() : place.scale; }
};

float distance(Vec2 a, Vec2 b) { return (b - a).length(); }

DrawImage picture(const std::string& texture, const Quad& q, Color tint, bool pixelSnap = false) {
    // The height is the length of the left edge, so a rotated picture is rasterised at its own
    // height and not at that of its bounding box.
    return DrawImage{texture, q, tint, distance(q.p[0], q.p[3]), pixelSnap};
}

// Text set on `anchor`: the label's `align` counts y upwards, the draw list's downwards.
DrawText text(const Label& label, const Renderer::TextStyle& style, Vec2 anchor, float pixelSize,
              float rotation) {
    DrawText t;
    t.text = label.text;
    t.font = style.font;
    t.pixelSize = pixelSize;
    t.face = style.face;
    t.outline = style.outline;
    // The label gives its outline as a fraction of the font size: 0.08 at 50 pixels makes an
    // outline 4 pixels wide.
    t.outlineWidth = style.outlineWidth * pixelSize;
    t.anchor = anchor;
    t.align = {label.align.x, 1 - label.align.y};
    t.rotation = rotation;
    return t;
}

// Appends draw items to the list it is given and never reorders them, so whatever is called later
// paints on top. It keeps only references and is meant to live for one build().
class FrameBuilder {
  public:
    FrameBuilder(Engine& engine, Renderer& renderer, DrawList& list)
        : engine_(engine), renderer_(renderer), list_(list) {}

    void sprite(const Sprite& s, const Projection& to) {
        if (s.sprite.empty()) return;
        Vec2 c[4];
        s.corners(c);
        Quad q;
        for (int i = 0; i < 4; ++i)
            q.p[i] = to.toScreen(c[i]);
        list_.items.push_back(picture(s.sprite.path, q, s.tint, s.pixelSnap));
    }

    void worldLabel(const Label& l, const Projection& to) {
        if (l.text.empty()) return;
        const Affine2 m = l.object().worldMatrix();
        // The absolute value keeps the text size positive on an object with a negative y scale.
        const float px = l.fontSize * std::fabs(m.scale().y) * to.pixelsPerUnit();
        list_.items.push_back(text(l, renderer_.styleOf(l), to.toScreen(m.apply({0, 0})), px, m.angle()));
    }

    void line(const Line& l, const Projection& to) {
        if (l.points.size() < 2) return;
        const Affine2 m = l.object().worldMatrix();
        DrawLine d;
        for (const Vec3& p : l.points)
            d.points.push_back(to.toScreen(l.useWorldSpace ? p.xy() : m.apply(p.xy())));
        d.startWidth = l.startWidth * to.pixelsPerUnit();
        d.endWidth = l.endWidth * to.pixelsPerUnit();
        d.color = l.color;
        list_.items.push_back(std::move(d));
    }

    void particles(const Particles& e, const Projection& to) {
        for (const auto& p : e.particles()) {
            // A particle with no lifetime counts as finished, which avoids a division by zero and
            // gives it the end size and colour. At age 0.25 of life 1, sizes 0.4 to 0.1 give
            // 0.325, so half is 0.1625.
            const float t = p.life > 0 ? std::clamp(p.age / p.life, 0.0f, 1.0f) : 1;
            const float half = lerp(e.startSize, e.endSize, t) / 2;
            // Positions are already in the projection's space, so the emitter's own matrix is not
            // applied here; doing so would move live particles along with the object.
            const Vec2 c = p.position;
            const Quad q{{to.toScreen({c.x - half, c.y - half}), to.toScreen({c.x + half, c.y - half}),
                          to.toScreen({c.x + half, c.y + half}), to.toScreen({c.x - half, c.y + half})}};
            list_.items.push_back(picture(e.texture.path, q, lerp(e.startColor, e.endColor, t)));
        }
    }

    // Sprites, world labels, lines and particles, in either space.
    void drawable(const Component& c, const Projection& to) {
        if (const auto* s = dynamic_cast<const Sprite*>(&c))
            sprite(*s, to);
        else if (const auto* l = dynamic_cast<const Label*>(&c))
            worldLabel(*l, to);
        else if (const auto* line_ = dynamic_cast<const Line*>(&c))
            line(*line_, to);
        else if (const auto* p = dynamic_cast<const Particles*>(&c))
            particles(*p, to);
    }

    void image(const Image& img) {
        Quad q;
        if (!uiQuad(engine_, img.object(), q)) return;
        // Without a sprite there is no picture to take an aspect from, so a plain colour fills the
        // whole rectangle even when an aspect mode is set.
        if ((img.cover || img.preserveAspect) && !img.sprite.empty())
            q = fitted(q, engine_.assets().pictureAspect(img.sprite.path), img.cover);
        list_.items.push_back(picture(img.sprite.path, q, img.color));
    }

    void uiLabel(const Label& l, const UiPlacement& place) {
        if (l.text.empty()) return;
        const SceneObject& o = l.object();
        const Affine2 m = o.worldMatrix();
        const Vec2 size = o.uiSize();
        // The object's local origin is its pivot, so the alignment point is measured from there.
        // With align.x 0.5, pivot.x 0 and a width of 200, the text is anchored at x 100; with
        // pivot.x 0.5 it is anchored at 0.
        const Vec2 at{(l.align.x - o.rect->pivot.x) * size.x, (l.align.y - o.rect->pivot.y) * size.y};
        DrawText t = text(l, renderer_.styleOf(l), canvasToScreen(place, m.apply(at)),
                          l.fontSize * std::fabs(m.scale().y) * place.scale, m.angle());
        t.maxWidth = size.x * m.scale().x * place.scale;
        list_.items.push_back(std::move(t));
    }

    // The world: every drawing component outside UI trees, back to front.
    void world(const WorldView& view) {
        struct Entry {
            DrawOrder order;
            const Component* c;
        };
        std::vector<Entry> entries;
        walk(engine_.scene()->root(), [&](const SceneObject& o, bool inUi) {
            if (inUi) return;
            for (const auto& c : o.components())
                if (c->enabled && isDrawable(*c)) entries.push_back({drawOrderOf(*c), c.get()});
        });
        // The sort must be stable: entries of equal order stay in tree order, the tie break that
        // DrawOrder leaves to its callers.
        std::stable_sort(entries.begin(), entries.end(),
                         [](const Entry& a, const Entry& b) { return a.order < b.order; });
        const Projection to{&view, {}};
        for (const Entry& e : entries)
            drawable(*e.c, to);
    }

    // Every canvas root in sorting order, each drawing its UI tree in tree order.
    void canvases() {
        std::vector<SceneObject*> roots;
        walk(engine_.scene()->root(), [&](SceneObject& o, bool) {
            const Canvas* c = o.get<Canvas>();
            // Takes only the top of each UI tree. A canvas whose parent is already UI is drawn by
            // the walk from above, and listing it here as well would paint it twice.
            if (c && c->enabled && o.isUi() && !(o.parent() && o.parent()->isUi())) roots.push_back(&o);
        });
        std::stable_sort(roots.begin(), roots.end(), [](SceneObject* a, SceneObject* b) {
            return a->get<Canvas>()->sortingOrder < b->get<Canvas>()->sortingOrder;
        });
        for (SceneObject* root : roots) {
            Projection to;
            uiPlacement(engine_, *root, to.place);
            walk(*root, [&](const SceneObject& o, bool) {
                for (const auto& c : o.components()) {
                    if (!c->enabled) continue;
                    const auto* l = dynamic_cast<const Label*>(c.get());
                    // Labels on UI objects must be caught before isDrawable(), which accepts
                    // labels too and would draw them at the object's origin without wrapping. A
                    // label on a plain object inside the tree does take that path, through the
                    // canvas projection, while an Image on such an object is not drawn.
                    if (o.isUi() && l)
                        uiLabel(*l, to.place);
                    else if (const auto* img = dynamic_cast<const Image*>(c.get()); img && o.isUi())
                        image(*img);
                    else if (isDrawable(*c))
                        drawable(*c, to);
                }
            });
        }
    }

  private:
    static bool isDrawable(const Component& c) {
        return dynamic_cast<const Sprite*>(&c) || dynamic_cast<const Label*>(&c) ||
               dynamic_cast<const Line*>(&c) || dynamic_cast<const Particles*>(&c);
    }

    // Visits the shown objects below `o` (itself included) in tree order, saying whether each one
    // lies in a UI tree.
    template <class F> static void walk(SceneObject& o, F&& f, bool inUi = false) {
        // A hidden object ends the walk here, so its whole subtree is left out however its
        // children are set.
        if (!o.shownSelf()) return;
        // Once set, the flag passes down to all descendants. A plain sprite below a UI object
        // therefore counts as UI: world() skips it and canvases() draws it.
        inUi = inUi || o.isUi();
        f(o, inUi);
        for (std::size_t i = 0; i < o.children().size(); ++i)
            walk(*o.children()[i], f, inUi);
    }

    // The quad of the picture's aspect centred on `q`: the largest inside it, or the smallest that
    // covers it.
    static Quad fitted(const Quad& q, float aspect, bool cover) {
        const Vec2 o = (q.p[0] + q.p[2]) * 0.5f;
        // Half-edge vectors rather than a width and a height, so scaling them keeps the quad's
        // rotation and mirroring.
        const Vec2 ax = (q.p[1] - q.p[0]) * 0.5f, ay = (q.p[3] - q.p[0]) * 0.5f;
        const float w = ax.length(), h = ay.length();
        // A collapsed quad or an unusable aspect leaves the quad as it was and keeps zero out of
        // the divisions below.
        if (w <= 0 || h <= 0 || aspect <= 0) return q;
        // True when the height is kept and the width changes; `cover` swaps the choice. For a 200
        // by 100 quad and aspect 1, w / h is 2: fitting inside keeps the height and halves the
        // width to 100 by 100, while covering keeps the width and doubles the height to 200 by
        // 200.
        const bool matchHeight = (w / h > aspect) != cover;
        const float kx = matchHeight ? aspect * h / w : 1, ky = matchHeight ? 1 : w / (aspect * h);
        const Vec2 x = ax * kx, y = ay * ky;
        return Quad{{o - x - y, o + x - y, o + x + y, o - x + y}};
    }

    Engine& engine_;
    Renderer& renderer_;
    DrawList& list_;
};

} // namespace

Renderer::TextStyle Renderer::styleOf(const Label& label) {
    TextStyle style{label.font.path, label.color, label.outlineColor, label.outlineWidth};
    if (label.material.empty()) return style;
    std::string error;
    const FontMaterial* m = engine_.assets().fontMaterial(label.material.name, error);
    if (!m) {
        // insert() reports whether the name is new, so a missing material is logged once and not
        // on every frame. The label is still drawn, in its own style.
        if (reportedMaterials_.insert(label.material.name).second) engine_.log.line("render: " + error);
        return style;
    }
    if (m->font) style.font = *m->font;
    if (m->face) style.face = *m->face;
    if (m->outline) style.outline = *m->outline;
    if (m->outlineWidth) style.outlineWidth = *m->outlineWidth;
    return style;
}

void Renderer::build() {
    list_.width = engine_.screen.width;
    list_.height = engine_.screen.height;
    list_.clear = {0, 0, 0, 1};
    // The same list is reused from frame to frame, so the last frame's items must go before new
    // ones are added.
    list_.clearItems();
    if (engine_.scene()) {
        const WorldView view = WorldView::of(engine_);
        list_.items.push_back(DrawFill{view.x, view.y, view.w, view.h, view.background});
        FrameBuilder frame(engine_, *this, list_);
        frame.world(view);
        // Bars over whatever of the world reaches past the camera's view.
        const float W = float(list_.width), H = float(list_.height);
        const Color bar{0, 0, 0, 1};
        // Bars come in pairs. In a window 1280 wide with the view at x 160 and 960 wide, the right
        // bar starts at 1120 and is 160 wide. They are added after the world to hide its
        // overspill, and before the canvases so that UI can still draw over them.
        if (view.x > 0) {
            list_.items.push_back(DrawFill{0, 0, view.x, H, bar});
            list_.items.push_back(DrawFill{view.x + view.w, 0, W - view.x - view.w, H, bar});
        }
        if (view.y > 0) {
            list_.items.push_back(DrawFill{0, 0, W, view.y, bar});
            list_.items.push_back(DrawFill{0, view.y + view.h, W, H - view.y - view.h, bar});
        }
        frame.canvases();
    }
    // Outside the scene check, so an overlay is drawn even when no scene is loaded.
    if (Overlay* over = engine_.overlay()) over->draw(list_);
}

void registerRenderComponents(Registry& r) {
    FN_COMPONENT(r, Camera);
    FN_COMPONENT(r, Canvas);
    FN_COMPONENT(r, Sprite);
    FN_COMPONENT(r, Label);
    FN_COMPONENT(r, Image);
    FN_COMPONENT(r, Line);
    FN_COMPONENT(r, Particles);
}

} // namespace eng
