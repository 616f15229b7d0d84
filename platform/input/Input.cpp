#include "platform/input/Input.h"

#include "platform/Engine.h"
#include "platform/core/ObjectRef.h"
#include "platform/core/Overlay.h"
#include "platform/input/PointerHits.h"
#include "platform/render/Camera.h"
#include "platform/render/Layout.h"

#include <fstream>

namespace eng {

namespace {

// Calls `hook` on the object's components while it stays shown; the list is read afresh each time
// because a hook may add components.
template <class Pick, class Hook> void eachComponent(SceneObject* obj, Pick pick, Hook hook) {
    for (std::size_t i = 0; obj && obj->shownInScene() && i < obj->components().size(); ++i) {
        Component& c = *obj->components()[i];
        if (pick(c)) hook(c);
    }
}

bool anyComponent(const Component&) { return true; }
bool enabledUiReceiver(const Component& c) { return c.enabled && c.type().receivesUi; }

bool takesDrags(const SceneObject& obj) {
    for (const auto& c : obj.components())
        if (enabledUiReceiver(*c) && c->type().receivesDrags) return true;
    return false;
}

} // namespace

struct Input::Impl {
    Impl(Engine& engine, PointerState& state) : engine(engine), state(state) {}
    Engine& engine;
    PointerState& state;

    ObjectRef worldPress; // the object whose collider took the press
    ObjectRef uiPress;    // the UI receiver that took the press
    bool dragging = false;
    bool overlayPress = false;      // the press under way is the overlay's
    std::uint64_t quietThrough = 0; // the last frame of a new scene in which a press reaches no UI; 0: none
    bool adCovered = false;         // the full-screen ad covered the game at the last event
    Vec2 pressAt, lastAt;           // window pixels: where the press began, the last drag event

    std::ofstream recording;
    std::vector<ReplayEvent> replay;
    std::size_t replayNext = 0;
    bool replaying = false;

    bool adCovers() { return engine.overlay() && engine.overlay()->coversGame(); }

    PointerEvent eventAt(Vec2 px, const SceneObject* ui, Vec2 delta) {
        PointerEvent e;
        e.screen = px;
        e.world = WorldView::of(engine).screenToWorld(px);
        UiPlacement place;
        if (ui && uiPlacement(engine, *ui, place)) e.canvas = screenToCanvas(place, px);
        e.delta = delta;
        return e;
    }

    void handle(const PointerInput& in) {
        const Vec2 px{in.x, in.y};
        switch (in.type) {
        case PointerType::Down:
            if (state.held) up(state.screen); // a lost release: end the old press where it was
            down(px);
            break;
        case PointerType::Move:
            move(px);
            break;
        case PointerType::Up:
        case PointerType::Cancel:
            if (state.held)
                up(px, in.type == PointerType::Up);
            else
                state.screen = px;
            break;
        }
    }

    void down(Vec2 px) {
        state.pressed = state.held = true;
        state.screen = pressAt = lastAt = px;
        if (const UiHit ui = hitUi(engine, px); ui.target) {
            // A UI element hides the world below it, whether or not anything takes its events.
            if (!quiet()) uiPress = ObjectRef(ui.receiver);
            return;
        }
        const WorldView view = WorldView::of(engine);
        if (!view.contains(px)) return;
        SceneObject* hit = hitWorld(engine, view.screenToWorld(px));
        if (!hit) return;
        worldPress = ObjectRef(hit);
        const PointerEvent e = eventAt(px, nullptr, {});
        eachComponent(hit, anyComponent, [&](Component& c) { c.onPointerDown(e); });
    }

    void move(Vec2 px) {
        state.screen = px;
        SceneObject* receiver = uiPress.get();
        if (!state.held || !receiver) return;
        if (!dragging) {
            // Nothing there to drag: the press stays a press however far a small finger drifts,
            // and still clicks if it lifts over the receiver.
            if (!takesDrags(*receiver)) return;
            if ((px - pressAt).length() <= Input::kDragThreshold * engine.screen.density) return;
            dragging = true;
            const PointerEvent begin = eventAt(px, receiver, px - lastAt);
            eachComponent(receiver, enabledUiReceiver, [&](Component& c) { c.onDragBegin(begin); });
        }
        const PointerEvent e = eventAt(px, receiver, px - lastAt);
        lastAt = px;
        eachComponent(receiver, enabledUiReceiver, [&](Component& c) { c.onDrag(e); });
    }

    // `clicks`: a release that may click; a cancelled press ends its drag and press without one.
    void up(Vec2 px, bool clicks = true) {
        state.held = false;
        state.released = true;
        state.screen = px;
        if (SceneObject* receiver = uiPress.get()) {
            const PointerEvent e = eventAt(px, receiver, px - lastAt);
            if (dragging)
                eachComponent(receiver, enabledUiReceiver, [&](Component& c) { c.onDragEnd(e); });
            else if (clicks && hitUi(engine, px).receiver == receiver)
                eachComponent(receiver, enabledUiReceiver, [&](Component& c) { c.onUiClick(e); });
        }
        if (SceneObject* pressed = worldPress.get()) {
            const PointerEvent e = eventAt(px, nullptr, {});
            eachComponent(pressed, anyComponent, [&](Component& c) { c.onPointerUp(e); });
        }
        forget();
    }

    bool quiet() const { return quietThrough > 0 && engine.clock.frame <= quietThrough; }

    void forget() {
        worldPress = ObjectRef();
        uiPress = ObjectRef();
        dragging = false;
    }

    void record(const PointerInput& in) {
        if (!recording.is_open()) return;
        recording << replayEventLine({engine.clock.frame, in}) << '\n';
        recording.flush();
    }
};

Input::Input(Engine& engine) : engine_(engine), impl_(std::make_unique<Impl>(engine, state_)) {}

Vec2 Input::pointerWorld() const { return WorldView::of(engine_).screenToWorld(state_.screen); }
Input::~Input() = default;

void Input::process() {
    state_.pressed = state_.released = false;
    std::vector<PointerInput> events;
    events.swap(queued_);
    if (impl_->replaying) {
        events.clear(); // a replay is the only source of input
        auto& r = impl_->replay;
        for (; impl_->replayNext < r.size() && r[impl_->replayNext].frame <= engine_.clock.frame;
             ++impl_->replayNext)
            events.push_back(r[impl_->replayNext].input);
    }
    Overlay* over = engine_.overlay();
    for (const PointerInput& e : events) {
        impl_->record(e);
        const bool covers = impl_->adCovers();
        // The game under a closed ad is as new to the child as a new scene: the second tap of a
        // double tap on the close button presses nothing under it.
        if (impl_->adCovered && !covers) impl_->quietThrough = engine_.clock.frame + kNewSceneFrames;
        impl_->adCovered = covers;
        if (covers) {
            if (state_.held) impl_->up(state_.screen, false);
            impl_->overlayPress = false;
            over->pointer(e);
        } else if (impl_->overlayPress || (over && e.type == PointerType::Down && over->claims(e))) {
            // A press the overlay claimed (on a banner) is its own, from down to up.
            if (e.type == PointerType::Down && state_.held) impl_->up(state_.screen, false);
            impl_->overlayPress = e.type == PointerType::Down || e.type == PointerType::Move;
            over->pointer(e);
        } else {
            impl_->handle(e);
        }
    }
    if (state_.held && impl_->adCovers()) impl_->up(state_.screen, false);
}

void Input::resetForScene() {
    // A press held across the change keeps no receiver, so its release clicks nothing here.
    impl_->forget();
    // Before the first frame no press has been seen: the run's first scene takes presses at once.
    if (engine_.clock.frame > 0) impl_->quietThrough = engine_.clock.frame + kNewSceneFrames;
}

bool Input::newSceneQuiet() const { return impl_->quiet(); }

bool Input::startRecording(const std::string& path, const std::string& scene, std::uint64_t seed) {
    impl_->recording.close();
    impl_->recording.clear();
    impl_->recording.open(path, std::ios::binary | std::ios::trunc);
    ReplayHeader h;
    h.width = engine_.screen.width;
    h.height = engine_.screen.height;
    h.scene = scene;
    h.seed = seed;
    h.prefs = engine_.prefs.toJson().dump();
    impl_->recording << replayHeaderLine(h) << '\n';
    impl_->recording.flush();
    if (!impl_->recording) {
        engine_.log.line("input: " + path + ": cannot write the recording");
        impl_->recording.close();
        return false;
    }
    return true;
}

bool Input::startReplay(const std::string& path) {
    ReplayHeader h;
    std::vector<ReplayEvent> events;
    std::string error;
    if (!readReplayFile(path, h, events, error)) {
        engine_.log.line("input: " + error);
        return false;
    }
    header_ = h;
    impl_->replay = std::move(events);
    impl_->replayNext = 0;
    impl_->replaying = true;
    return true;
}

bool Input::replayFinished() const { return !impl_->replaying || impl_->replayNext >= impl_->replay.size(); }

} // namespace eng
