#pragma once
// Small scenes built in code for the input tests: world boxes with colliders, canvases with UI
// panels, and probe components that write down every pointer hook they hear.
#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "platform/physics/Colliders.h"
#include "platform/render/Canvas.h"
#include "platform/render/Image.h"
#include "platform/render/Sprite.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace eng::testing {

using Heard = std::vector<std::string>;

// Writes down every hook it hears as "hook object".
class Probe : public Component {
  public:
    Heard* heard = nullptr;
    PointerEvent last;

  protected:
    void note(const char* what, const PointerEvent& e) {
        last = e;
        if (heard) heard->push_back(std::string(what) + " " + object().name);
    }
};

// Hears taps on colliders; takes no UI events.
class TapProbe : public Probe {
  public:
    static void describe(TypeBuilder<TapProbe>&) {}
    void onPointerDown(const PointerEvent& e) override { note("down", e); }
    void onPointerUp(const PointerEvent& e) override { note("up", e); }
};

// Takes UI clicks and has no drag hooks, like a button.
class ClickProbe : public Probe {
  public:
    static void describe(TypeBuilder<ClickProbe>& t) { t.receivesUi(); }
    void onUiClick(const PointerEvent& e) override { note("click", e); }
};

// Takes UI clicks and drags.
class UiProbe : public Probe {
  public:
    static void describe(TypeBuilder<UiProbe>& t) { t.receivesUi(); }
    void onUiClick(const PointerEvent& e) override { note("click", e); }
    void onDragBegin(const PointerEvent& e) override { note("begin", e); }
    void onDrag(const PointerEvent& e) override { note("drag", e); }
    void onDragEnd(const PointerEvent& e) override { note("end", e); }
};

// 1280 x 720 window, default camera: 72 pixels per world unit, world (0, 0) at pixel (640, 360).
// Canvases at scale 1: a UI object's position is its centre's offset from the window centre, y up.
class InputRig {
  public:
    Engine engine;
    Heard heard;

    InputRig() {
        engine.log.setEcho(false);
        engine.keepRecentLines();
        FN_COMPONENT(engine.registry, TapProbe);
        FN_COMPONENT(engine.registry, ClickProbe);
        FN_COMPONENT(engine.registry, UiProbe);
        engine.setScene(std::make_unique<Scene>(engine, "input"));
    }

    Scene& scene() { return *engine.scene(); }

    SceneObject& object(const std::string& name, SceneObject* parent = nullptr) {
        return (parent ? *parent : scene().root()).addChild(std::make_shared<SceneObject>(name));
    }

    template <class T> T& add(SceneObject& obj) {
        auto& c = static_cast<T&>(obj.addComponent(std::make_unique<T>()));
        if constexpr (requires(T & t) { t.heard; }) c.heard = &heard;
        return c;
    }

    // A world box of `size` units centred at `at`, drawn at `sortingOrder`, with a tap probe.
    SceneObject& box(const std::string& name, Vec2 at, Vec2 size = {1, 1}, int sortingOrder = 0) {
        SceneObject& o = object(name);
        o.transform.position = {at.x, at.y, 0};
        add<BoxCollider>(o).size = size;
        add<Sprite>(o).sortingOrder = sortingOrder;
        add<TapProbe>(o);
        return o;
    }

    SceneObject& canvas(const std::string& name, int sortingOrder = 0) {
        SceneObject& o = object(name);
        o.rect = std::make_unique<RectLayout>();
        add<Canvas>(o).sortingOrder = sortingOrder;
        return o;
    }

    // A UI image of `size` reference pixels centred `offset` from its parent's centre (y up).
    SceneObject& panel(SceneObject& parent, const std::string& name, Vec2 offset, Vec2 size) {
        SceneObject& o = object(name, &parent);
        o.rect = std::make_unique<RectLayout>();
        o.rect->size = size;
        o.transform.position = {offset.x, offset.y, 0};
        add<Image>(o);
        return o;
    }

    void frame(std::initializer_list<PointerInput> events = {}) {
        for (const auto& e : events)
            engine.input().queue(e);
        engine.runFrame(1.0f / 60);
    }
    static PointerInput down(float x, float y) { return {PointerType::Down, x, y}; }
    static PointerInput move(float x, float y) { return {PointerType::Move, x, y}; }
    static PointerInput up(float x, float y) { return {PointerType::Up, x, y}; }
    static PointerInput cancel(float x, float y) { return {PointerType::Cancel, x, y}; }
    // A press and its release at one pixel, in two frames.
    void tap(float x, float y) {
        frame({down(x, y)});
        frame({up(x, y)});
    }
};

class InputScene : public ::testing::Test, public InputRig {};

} // namespace eng::testing
