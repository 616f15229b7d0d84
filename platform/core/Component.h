#pragma once
#include "platform/core/Math.h"

#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

namespace eng {

class Engine;
class SceneObject;
struct TypeInfo;

// Where the pointer is, for the tap, click and drag hooks.
struct PointerEvent {
    Vec2 screen; // window pixels, origin top left
    Vec2 world;  // through the main camera
    Vec2 canvas; // canvas reference pixels, origin bottom left
    Vec2 delta;  // screen pixels moved since the last event of this drag
};

struct Contact {
    SceneObject* other = nullptr;
    Vec2 point;  // world, first contact point (0,0 for triggers)
    Vec2 normal; // world, from this object towards the other
};

// Base of every component. The hooks are called by the frame loop in this order each frame:
// input (taps, clicks, drags), physics contacts, start (first frame), update, due timed routines,
// lateUpdate. Each hook's contract:
//  - onLoad: once, when the object is first shown in the scene (scene load, clone, or later).
//  - start: once, before the first update, in the first frame in which the component is enabled and
//    its object shown; a component created or shown during a frame starts in the next one.
//  - update / lateUpdate: every frame while enabled and shown in the scene.
//  - onPointerDown / onPointerUp: the press on the topmost collider under the pointer, and the
//    release, to the object that got the press wherever the pointer is. Reach disabled components
//    too, while the object is shown. So do the contact hooks.
//  - onUiClick and the drag hooks: only enabled components of the UI element that takes the event
//    (declared in the type's registration with `receivesUi`). A press becomes a drag only on an
//    element with an enabled component that defines a drag hook; elsewhere it stays a press and
//    clicks when it is released over the same element.
class Component {
  public:
    virtual ~Component() = default;
    bool enabled = true;

    SceneObject& object() const { return *owner_; }
    // The registered description; an unregistered component reads as a type with no name or fields.
    const TypeInfo& type() const;
    Engine& engine() const;

    virtual void onLoad() {}
    virtual void start() {}
    virtual void update() { baseSteps_ |= kBaseUpdate; }
    virtual void lateUpdate() { baseSteps_ |= kBaseLateUpdate; }
    // Whether its per-frame steps may change something in a frame with no input and no timed routine
    // due, so that the window cannot wait: by default, when the type steps at all (it has an update
    // or a lateUpdate of its own, known after its first frame; such an override does not call the
    // base's). Types that step only while something plays say when.
    virtual bool stepsBySelf() const { return baseSteps_ != (kBaseUpdate | kBaseLateUpdate); }
    virtual void onPointerDown(const PointerEvent&) {}
    virtual void onPointerUp(const PointerEvent&) {}
    virtual void onUiClick(const PointerEvent&) {}
    virtual void onDragBegin(const PointerEvent&) {}
    virtual void onDrag(const PointerEvent&) {}
    virtual void onDragEnd(const PointerEvent&) {}
    virtual void onCollisionEnter(const Contact&) {}
    virtual void onCollisionExit(const Contact&) {}
    virtual void onTriggerEnter(const Contact&) {}
    virtual void onTriggerExit(const Contact&) {}

    // Timed routine owned by this component: runs `fn` once `seconds` of game time have passed.
    // Dropped when the object is hidden or destroyed first, or is hidden when it is asked for; not
    // when the component is disabled.
    void after(float seconds, std::function<void()> fn);

    // Frame time, seconds of game time since the previous frame.
    float dt() const;

    bool started() const { return started_; }

    // A broken scene as this component meets it, logged as "scene: PATH (TYPE): what" with the
    // object's path and the registered type name. faultOnce logs a given text once per component,
    // for faults met in every frame.
    void fault(const std::string& what) const;
    void faultOnce(const std::string& what) const;

    // What the component needs of the scene. Null when it is not there, with one fault (once per
    // component) naming what is missing:
    // the shown scene object `name`;
    SceneObject* require(const std::string& name) const;
    // the component T on it (defined in SceneObject.h);
    template <class T> T* require(const std::string& name) const;
    // the child at `path` ("a" or "a/b") of `parent`, hidden or shown; a null parent (reported by
    // its own look-up) gives null and no fault.
    SceneObject* requireChild(const SceneObject* parent, const std::string& path) const;

  private:
    friend class SceneObject;
    friend class Scene;
    friend class Engine;
    friend class Registry;
    void faultMissing(const std::string& name, const std::type_info& type) const;

    SceneObject* owner_ = nullptr;
    const TypeInfo* type_ = nullptr;
    bool loaded_ = false;
    bool started_ = false;
    static constexpr unsigned char kBaseUpdate = 1, kBaseLateUpdate = 2;
    unsigned char baseSteps_ = 0;               // which of the base's empty steps ran
    mutable std::vector<std::string> reported_; // texts faultOnce has logged
};

} // namespace eng
