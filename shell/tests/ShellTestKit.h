#pragma once
// Fixtures of the shell tests: an engine with the game's components and the shipped assets, scenes
// built in code, and a house ad service with a known load time.
#include "platform/ads/HouseAdService.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioPlayer.h"
#include "platform/render/Image.h"
#include "shell/registerShell.h"
#include "shell/sescal.h"
#include "shell/storedChoices.h"
#include "tests/GameTestKit.h"

#include <filesystem>
#include <string>
#include <vector>

namespace shelltest {

class ShellTest : public ::testing::Test {
  protected:
    ShellTest() {
        engine.log.setEcho(false);
        engine.keepRecentLines();
        fn::registerShell(engine.registry);
        fn::declareStoredChoices(engine.prefs);
        engine.assets().setRoot(testkit::shippedAssets());
        auto service = std::make_unique<eng::HouseAdService>(engine, eng::HouseAdService::Settings{0.5f});
        ads = service.get();
        engine.setAds(std::move(service));
        newScene("test");
    }

    // Replaces the scene with an empty one built in code.
    eng::Scene& newScene(const std::string& name) {
        auto s = std::make_unique<eng::Scene>(engine, name);
        scene = s.get();
        engine.setScene(std::move(s));
        return *scene;
    }
    eng::SceneObject& add(const std::string& name, eng::SceneObject* parent = nullptr) {
        return (parent ? *parent : scene->root()).addChild(std::make_shared<eng::SceneObject>(name));
    }
    template <class T> T& attach(eng::SceneObject& obj) {
        return static_cast<T&>(obj.addComponent(engine.registry.create(typeName<T>())));
    }
    // The registered name of a shell or engine type, for `attach`.
    template <class T> static std::string typeName();

    // The sound board of the shipped template, placed as `name` at the top of the scene.
    fn::sescal& board(const std::string& name = "Canvas");

    void frames(int n = 1) {
        for (int i = 0; i < n; ++i)
            engine.runFrame(1.0f / 60);
    }
    // Sound log lines as {frame, object, clip, volume}.
    using Played = testkit::SoundPlayed;
    std::vector<Played> played() { return testkit::soundsPlayed(engine.audio()); }
    std::vector<std::string> asked() const { return ads->record()["asked"].get<std::vector<std::string>>(); }
    int askedCount(const std::string& part) const {
        int n = 0;
        for (const auto& a : asked())
            n += a.find(part) != std::string::npos;
        return n;
    }
    // A press and release on the full-screen ad, straight to the service.
    void tapAt(const eng::Quad& q) {
        const eng::Vec2 c = (q.p[0] + q.p[2]) * 0.5f;
        ads->pointer({eng::PointerType::Down, c.x, c.y});
        ads->pointer({eng::PointerType::Up, c.x, c.y});
        frames(1);
    }
    bool logged(const std::string& part) const { return engine.log.contains(part); }

    eng::Engine engine;
    eng::Scene* scene = nullptr;
    eng::HouseAdService* ads = nullptr;
};

} // namespace shelltest
