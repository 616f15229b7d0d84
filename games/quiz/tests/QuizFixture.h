#pragma once
// A scene built from JSON objects on the shipped assets (templates, clips, materials), for the quiz
// rules; taps through real pointer input at the centre of UI objects.
#include "shell/autoplay/Autoplay.h"
#include "tests/GameTestKit.h"

#include "platform/audio/Audio.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneLoader.h"

#include <algorithm>
#include <string>
#include <vector>

namespace quiztest {

using nlohmann::json;

class QuizFixture : public testkit::GameEngine {
  public:
    QuizFixture() { engine.audio().openSoundLog(home.file("sounds.log")); }
    void build(const json& objects) {
        scene = &testkit::installScene(engine, objects);
        frames(1);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.runFrame(1.0f / 60);
    }
    eng::SceneObject& at(const std::string& path) const {
        eng::SceneObject* o = scene->byPath(path);
        if (!o) throw std::runtime_error("no object " + path);
        return *o;
    }
    void tap(const std::string& path) {
        const auto px = fn::AutoplayContext(engine).screenOf(at(path));
        if (!px) throw std::runtime_error(path + " is off the screen");
        testkit::tapAt(engine, *px);
    }
    std::vector<std::string> sounds() { return testkit::clipsPlayed(engine.audio()); }
    long count(const std::string& clip) {
        const auto all = sounds();
        return std::count(all.begin(), all.end(), clip);
    }

    eng::Scene* scene = nullptr;
};

} // namespace quiztest
