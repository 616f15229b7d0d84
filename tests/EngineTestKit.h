#pragma once
// Shared fixtures of the engine tests: an engine with in-memory preferences, a scene built in code,
// a probe component that writes down every hook it gets, and a scratch asset folder.
#include "platform/Engine.h"
#include "platform/audio/Audio.h"
#include "platform/core/AssetStore.h"
#include "platform/input/Input.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace testkit {

// Every hook call as "object:hook", in order.
inline std::vector<std::string>& events() {
    static std::vector<std::string> all;
    return all;
}

class Probe : public eng::Component {
  public:
    eng::ObjectRef target;
    int value = 0;
    std::string note;

    static void describe(eng::TypeBuilder<Probe>& t) {
        t.field("target", &Probe::target)
            .field("value", &Probe::value)
            .field("note", &Probe::note)
            .op("ping", &Probe::ping)
            .op("setValue", &Probe::setValue);
    }
    void ping() { log("ping"); }
    void setValue(int v) { value = v; }
    void onLoad() override { log("load"); }
    void start() override { log("start"); }
    void update() override { log("update"); }
    void lateUpdate() override { log("late"); }
    void onPointerDown(const eng::PointerEvent&) override { log("down"); }
    void onPointerUp(const eng::PointerEvent&) override { log("up"); }
    void onCollisionEnter(const eng::Contact&) override { log("hit"); }
    void onTriggerEnter(const eng::Contact&) override { log("trigger"); }
    void log(const std::string& what) { events().push_back(object().name + ":" + what); }
};

// A scratch folder under the system's temporary folder, removed at the end.
class TempDir {
  public:
    TempDir() {
        path_ = std::filesystem::temp_directory_path() /
                ("fn-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter()++));
        std::filesystem::create_directories(path_);
    }
    ~TempDir() { std::filesystem::remove_all(path_); }
    const std::filesystem::path& path() const { return path_; }
    std::string file(const std::string& rel) const { return (path_ / rel).string(); }
    void write(const std::string& rel, const std::string& text) const {
        std::filesystem::create_directories((path_ / rel).parent_path());
        std::ofstream(path_ / rel, std::ios::binary) << text;
    }

  private:
    static int& counter() {
        static int n = 0;
        return n;
    }
    std::filesystem::path path_;
};

// One line of the sound log.
struct SoundPlayed {
    long frame = 0;
    std::string object, clip, volume;
};

// The sound log's lines from the `from`th on, read back into their columns.
inline std::vector<SoundPlayed> soundsPlayed(const eng::Audio& audio, std::size_t from = 0) {
    std::vector<SoundPlayed> out;
    const auto& log = audio.soundLog();
    for (std::size_t i = from; i < log.size(); ++i) {
        std::istringstream in(log[i]);
        SoundPlayed p;
        std::string frame;
        std::getline(in, frame, '\t');
        std::getline(in, p.object, '\t');
        std::getline(in, p.clip, '\t');
        std::getline(in, p.volume, '\t');
        p.frame = std::stol(frame);
        out.push_back(p);
    }
    return out;
}

// Only the clips of those lines, in order.
inline std::vector<std::string> clipsPlayed(const eng::Audio& audio, std::size_t from = 0) {
    std::vector<std::string> out;
    for (const auto& p : soundsPlayed(audio, from))
        out.push_back(p.clip);
    return out;
}

// A finger down at a window point in one frame and up in the next.
inline void tapAt(eng::Engine& engine, eng::Vec2 px) {
    engine.input().queue({eng::PointerType::Down, px.x, px.y});
    engine.runFrame(1.0f / 60);
    engine.input().queue({eng::PointerType::Up, px.x, px.y});
    engine.runFrame(1.0f / 60);
}

class EngineTest : public ::testing::Test {
  protected:
    EngineTest() {
        engine.log.setEcho(false);
        engine.keepRecentLines();
        FN_COMPONENT(engine.registry, Probe);
        events().clear();
        auto s = std::make_unique<eng::Scene>(engine, "test");
        scene = s.get();
        engine.setScene(std::move(s));
    }
    // A new object with a probe, under `parent` or at the top.
    eng::SceneObject& add(const std::string& name, eng::SceneObject* parent = nullptr,
                          bool withProbe = true) {
        auto obj = std::make_shared<eng::SceneObject>(name);
        if (withProbe) obj->addComponent(std::make_unique<Probe>());
        return (parent ? *parent : scene->root()).addChild(std::move(obj));
    }
    void frames(int n = 1) {
        for (int i = 0; i < n; ++i)
            engine.runFrame(1.0f / 60);
    }
    std::vector<std::string> eventsOf(const std::string& name) const {
        std::vector<std::string> out;
        for (const auto& e : events())
            if (e.rfind(name + ":", 0) == 0) out.push_back(e.substr(name.size() + 1));
        return out;
    }
    eng::Engine engine;
    eng::Scene* scene = nullptr;
};

} // namespace testkit
