#pragma once
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/Random.h"
#include "platform/core/Registry.h"
#include "platform/core/Routines.h"
#include "platform/core/Scene.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace eng {

class AssetStore;
class Input;
class Physics;
class Audio;
class Renderer;
class AdService;
class Overlay;
struct DrawList;

struct ScreenInfo {
    int width = 1280, height = 720; // window pixels
    float density = 1;              // pixels per window point (high-density screens: 2)
};

// Owns the systems and the current scene, and runs one frame per call.
class Engine {
  public:
    Engine();
    ~Engine();

    Log log;
    Random random;
    Prefs prefs{log};
    Registry& registry = Registry::global();
    Clock clock;
    Routines routines;
    ScreenInfo screen;

    AssetStore& assets() { return *assets_; }
    Input& input() { return *input_; }
    Physics& physics() { return *physics_; }
    Audio& audio() { return *audio_; }
    Renderer& renderer() { return *renderer_; }
    // The ad service in use; the built-in house-ad service unless another was set.
    AdService* ads() { return ads_.get(); }
    // What lies over the game (the ad service), as the frame loop, drawing and input see it.
    Overlay* overlay();
    void setAds(std::unique_ptr<AdService> ads);

    Scene* scene() { return scene_.get(); }
    // How many scenes have been put in place so far: a backend tells a new scene by it.
    std::uint64_t scenesPlaced() const { return scenesPlaced_; }
    const std::string& activeSceneName() const;

    // Loads at once (start-up, tests). Only plain scene names: a name with a path in it, or a bad or
    // missing file, is refused with a log line, and the current scene keeps running. Called during a
    // frame it waits for the frame's end, as loadScene does, since the frame is still walking the
    // old scene.
    bool loadSceneNow(const std::string& name);
    // Installs a scene built in code (tests, tools), as a load would (at the frame's end if called
    // during a frame).
    void setScene(std::unique_ptr<Scene> scene);
    // Loads at the end of this frame (what components call). `onLoaded` runs once the new scene is in
    // place, never when the load is refused; it outlives the scene that asked, so it must not point
    // into it.
    void loadScene(const std::string& name, std::function<void()> onLoaded = {});
    static bool isPlainSceneName(const std::string& name);
    // The asset path of a scene's file.
    static std::string sceneFile(const std::string& name) { return "scenes/" + name + ".json"; }

    void quit() { quit_ = true; }
    bool quitRequested() const { return quit_; }
    // False where the host ends the run, not the game (a web page): nothing should offer to quit.
    bool hostCanQuit = true;

    // One frame: input, physics, first-frame steps, per-frame steps, timed routines, late steps,
    // destroys and a requested load, then the draw list and the sounds of the frame.
    void runFrame(float realSeconds);
    const DrawList& drawList() const;
    // Real seconds for which the frames to come change nothing unless input comes: 0 while anything
    // goes on by itself (a component to start or stepping by itself, an awake body, a held pointer,
    // a new scene's quiet frames, a full-screen ad, a scene to load); otherwise until the next timed routine
    // falls due, or infinity. A window may wait that long for input instead of stepping.
    double stillFor();

    // Keeps the latest lines of the log and the sound log in memory for a test or tool to read
    // (log.lines(), audio().soundLog()).
    void keepRecentLines();

    // Scene faults (a missing object, an empty reference) are logged, never thrown.
    void fault(const std::string& message) { log.line("scene: " + message); }

  private:
    void replaceScene(std::unique_ptr<Scene> next);

    std::unique_ptr<AssetStore> assets_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<Physics> physics_;
    std::unique_ptr<Audio> audio_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<AdService> ads_;
    std::unique_ptr<Scene> scene_;
    std::uint64_t scenesPlaced_ = 0;
    std::string pendingLoad_;
    std::function<void()> pendingLoaded_;
    std::unique_ptr<Scene> pendingScene_;
    bool inFrame_ = false;
    bool quit_ = false;
};

// Registers the engine's own component types (sprites, labels, colliders, clips, ...).
void registerEngineComponents(Registry& registry);

} // namespace eng
