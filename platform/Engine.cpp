/*
 * Runs the game frame by frame and swaps scenes between frames. While a frame runs, scene changes
 * are only noted, because the frame holds plain pointers to the scene's components; they are
 * carried out once its steps are over. Each frame moves the clock, handles input, steps physics
 * and components, then builds the draw list. When an overlay covers the game, the scene's steps
 * are skipped but input, pending loads and drawing go on.
 */
#include "platform/Engine.h"

#include "platform/ads/HouseAdService.h"
#include "platform/audio/Audio.h"
#include "platform/core/AssetStore.h"
#include "platform/core/Overlay.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsImpl.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneLoader.h"

#include <limits>

namespace eng {

Engine::Engine()
    : assets_(std::make_unique<AssetStore>(*this)), input_(std::make_unique<Input>(*this)),
      physics_(std::make_unique<Physics>(*this)), audio_(std::make_unique<Audio>(*this)),
      renderer_(std::make_unique<Renderer>(*this)), ads_(std::make_unique<HouseAdService>(*this)) {
    registerEngineComponents(registry);
}

Engine::~Engine() {
    // Components reach the systems as they go, so the scene goes first.
    scene_.reset();
}

void Engine::keepRecentLines() {
    log.keepLines();
    audio_->keepSoundLog();
}

void Engine::setAds(std::unique_ptr<AdService> ads) { ads_ = std::move(ads); }

Overlay* Engine::overlay() { return ads_.get(); }

const std::string& Engine::activeSceneName() const {
    // The result is a reference, so the empty name needs storage that outlives the call.
    static const std::string none;
    return scene_ ? scene_->name() : none;
}

// The name becomes part of a file path, so only letters, digits, "_", "-" and "." pass, up to 64
// characters. "level-1.b" is plain; "a/b" and "a..b" are not.
bool Engine::isPlainSceneName(const std::string& name) {
    if (name.empty() || name.size() > 64 || name == "." || name == "..") return false;
    for (char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                        c == '_' || c == '-' || c == '.';
        if (!ok) return false;
    }
    return name.find("..") == std::string::npos;
}

bool Engine::loadSceneNow(const std::string& name) {
    if (!isPlainSceneName(name)) {
        log.line("scene: refused to load \"" + name + "\": not a plain scene name");
        return false;
    }
    // True here means only that the load was queued. A bad file is found at the frame's end, and
    // only the log tells of it.
    if (inFrame_) {
        loadScene(name);
        return true;
    }
    std::unique_ptr<Scene> next;
    try {
        // The new scene is read completely before the old one is touched, so a failed load leaves
        // the game as it was.
        next = readSceneFile(*this, name);
    } catch (const LoadError& e) {
        log.line(std::string("scene: ") + e.what());
        return false;
    }
    replaceScene(std::move(next));
    return true;
}

void Engine::setScene(std::unique_ptr<Scene> scene) {
    if (inFrame_)
        pendingScene_ = std::move(scene);
    else
        replaceScene(std::move(scene));
}

// Needs a scene, as next is used without a null check. The old scene is destroyed while the
// systems still hold its state, because components reach them as they go; only then are sound,
// physics and input reset for the new one.
void Engine::replaceScene(std::unique_ptr<Scene> next) {
    routines.clear();
    scene_.reset();
    audio_->stopAll();
    physics_->reset();
    input_->resetForScene();
    scene_ = std::move(next);
    ++scenesPlaced_;
    scene_->loadShown();
}

void Engine::loadScene(const std::string& name, std::function<void()> onLoaded) {
    // There is one slot, so a later request in the same frame replaces both the name and the
    // callback of an earlier one.
    pendingLoad_ = name;
    pendingLoaded_ = std::move(onLoaded);
}

namespace {
bool runnable(const Component* c) { return c->enabled && c->object().shownInScene(); }
} // namespace

void Engine::runFrame(float realSeconds) {
    Overlay* over = overlay();
    if (over) over->update(realSeconds);
    const bool paused = over && over->coversGame();
    clock.advance(realSeconds, paused);
    inFrame_ = true;
    // Taken before the frame's first step: what taps or contacts of this frame create or show
    // starts in the next one, and so is not in this frame's per-frame steps either.
    std::vector<Component*> all;
    if (scene_ && !paused) all = scene_->componentsInOrder();
    std::vector<Component*> due;
    for (Component* c : all)
        if (!c->started_ && runnable(c)) due.push_back(c);
    // Components may be hidden or disabled from here on, so each later step asks runnable again.
    // The pointers stay valid because destroys wait for flushDestroys.
    input_->process(); // step 1 (under a full-screen ad, the ad takes the pointer)
    if (scene_ && !paused) {
        physics_->step(clock.dt); // 2
        for (Component* c : due)  // 3
            if (!c->started_ && runnable(c)) {
                c->started_ = true;
                c->start();
            }
        for (Component* c : all) // 4
            if (c->started_ && runnable(c)) c->update();
        routines.runDue(clock.time); // 5
        for (Component* c : all)     // 6
            if (c->started_ && runnable(c)) c->lateUpdate();
        scene_->flushDestroys(); // 7
    }
    // Must be cleared before the pending load, or loadSceneNow would queue the scene again instead
    // of loading it.
    inFrame_ = false;
    if (pendingScene_) replaceScene(std::move(pendingScene_));
    if (!pendingLoad_.empty()) {
        // Both slots are emptied before the load, so a loadScene call made by the callback is kept
        // for the next frame.
        const std::string name = std::move(pendingLoad_);
        const auto loaded = std::move(pendingLoaded_);
        pendingLoad_.clear();
        pendingLoaded_ = nullptr;
        if (loadSceneNow(name) && loaded) loaded();
    }
    renderer_->build(); // 8; the backend draws the list and mixes audio().takeStarts()
}

const DrawList& Engine::drawList() const { return renderer_->list(); }

double Engine::stillFor() {
    constexpr double never = std::numeric_limits<double>::infinity();
    if (!scene_) return never;
    if (pendingScene_ || !pendingLoad_.empty() || input_->pointer().held || input_->newSceneQuiet() ||
        (ads_ && ads_->coversGame()))
        return 0;
    for (const Component* c : scene_->componentsInOrder())
        if (runnable(c) && (!c->started_ || c->stepsBySelf())) return 0;
    if (const b2World* world = physics_->impl().world.get())
        for (const b2Body* b = world->GetBodyList(); b; b = b->GetNext())
            if (b->IsAwake()) return 0;
    if (!(clock.rate > 0)) return never; // routines wait on a clock that stands still
    // Turns game time into real time: a routine due in 3 game seconds at rate 2 leaves 1.5 real
    // seconds. One already overdue gives 0.
    return std::max(0.0, (routines.nextDue() - clock.time) / clock.rate);
}

} // namespace eng
