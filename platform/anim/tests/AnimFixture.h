#pragma once
// A small engine with a scene built in code and its own asset folder, for the clip tests.
#include "platform/Engine.h"
#include "platform/anim/Animation.h"
#include "platform/core/AssetStore.h"
#include "tests/EngineTestKit.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace eng::animtest {

// Logs "ev LABEL ARG @FRAME" for each event it hears; on the first it also does its `action`
// ("destroy", "hide", "stop", "playOther", "replaceScene").
struct AnimTestProbe : Component {
    std::string label;
    std::string action;
    static void describe(TypeBuilder<AnimTestProbe>& t) {
        t.field("label", &AnimTestProbe::label)
            .field("action", &AnimTestProbe::action)
            .op("mark", &AnimTestProbe::mark);
    }
    void mark(int arg) {
        Engine& e = engine();
        e.log.line("ev " + label + " " + std::to_string(arg) + " @" + std::to_string(e.clock.frame));
        const std::string todo = std::move(action);
        action.clear(); // before acting: "replaceScene" frees this component
        if (todo == "destroy")
            e.scene()->destroy(&object());
        else if (todo == "hide")
            object().setShown(false);
        else if (todo == "stop")
            object().get<Animation>()->stop();
        else if (todo == "playOther")
            object().get<Animation>()->play("other");
        else if (todo == "replaceScene")
            e.setScene(std::make_unique<Scene>(e, "next"));
    }
};

// Another component type with the same operation name.
struct AnimTestEcho : Component {
    static void describe(TypeBuilder<AnimTestEcho>& t) { t.op("mark", &AnimTestEcho::mark); }
    void mark(int arg) { engine().log.line("ev echo " + std::to_string(arg)); }
};

class AnimTest : public ::testing::Test {
  protected:
    static constexpr float frameTime = 1.0f / 16; // exact in binary, so key times land on frames

    AnimTest() {
        engine.log.setEcho(false);
        engine.keepRecentLines();
        engine.assets().setRoot(dir_.path().string());
        FN_COMPONENT(engine.registry, AnimTestProbe);
        FN_COMPONENT(engine.registry, AnimTestEcho);
        engine.setScene(std::make_unique<Scene>(engine, "test"));
    }

    void write(const std::string& rel, const std::string& text) { dir_.write(rel, text); }
    ClipRef clip(const std::string& name) {
        LoadContext ctx(engine, "test");
        return ClipRef{name, engine.assets().clip(name, ctx)};
    }
    SceneObject& object(const std::string& name, SceneObject* parent = nullptr) {
        SceneObject& under = parent ? *parent : engine.scene()->root();
        return under.addChild(std::make_shared<SceneObject>(name));
    }
    template <class T> T& add(SceneObject& o) {
        return static_cast<T&>(o.addComponent(std::make_unique<T>()));
    }
    AnimTestProbe& probe(SceneObject& o, const std::string& label, const std::string& action = "") {
        auto& p = add<AnimTestProbe>(o);
        p.label = label;
        p.action = action;
        return p;
    }
    // An Animation holding the named clips (loaded from the asset folder).
    Animation& animation(SceneObject& o, const std::vector<std::string>& clips, bool automatic = true) {
        auto& a = add<Animation>(o);
        for (const auto& c : clips)
            a.clips.push_back(clip(c));
        a.playAutomatically = automatic;
        return a;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.runFrame(frameTime);
    }
    std::vector<std::string> events() const {
        std::vector<std::string> out;
        for (const auto& l : engine.log.lines())
            if (l.rfind("ev ", 0) == 0) out.push_back(l);
        return out;
    }
    int linesWith(const std::string& part) const {
        int n = 0;
        for (const auto& l : engine.log.lines())
            n += l.find(part) != std::string::npos;
        return n;
    }

    Engine engine;

  private:
    testkit::TempDir dir_; // the asset folder
};

} // namespace eng::animtest
