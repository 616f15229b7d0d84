#pragma once
#include "platform/core/Math.h"

#include <memory>
#include <string>
#include <vector>

namespace eng {

class Component;
class Scene;

// UI layout of an object under a canvas, in reference pixels (y up), as offsets in the parent's
// rectangle: the anchor box is the part of the parent between anchorMin and anchorMax (0..1); the
// object's size is the anchor box's size plus `size`; its pivot sits at the anchor box's pivot point
// plus the object's position.
struct RectLayout {
    Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 size{100, 100};
};

struct Transform {
    Vec3 position;       // local, world units (UI: reference pixels)
    Vec3 rotation;       // local Euler angles, degrees; z turns in the plane, x and y tilt (flip)
    Vec3 scale{1, 1, 1}; // local
};

class SceneObject : public std::enable_shared_from_this<SceneObject> {
  public:
    explicit SceneObject(std::string name = {}) : name(std::move(name)) {}
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    std::string name;
    std::string tag;
    Transform transform;
    std::unique_ptr<RectLayout> rect; // set for UI objects

    // Own flag; hiding drops the pending timed routines of every component below.
    bool shownSelf() const { return shown_; }
    void setShown(bool shown);
    // It and all its ancestors are shown, and it belongs to a live scene tree.
    bool shownInScene() const;
    bool destroyPending() const { return destroyPending_; }

    // Null for a top-level object (the scene root is nobody's parent as far as the game sees).
    SceneObject* parent() const;
    Scene* scene() const { return scene_; }
    const std::vector<std::shared_ptr<SceneObject>>& children() const { return children_; }
    // "a" or a path "a/b/c"; sees hidden children too.
    SceneObject* child(const std::string& nameOrPath) const;
    // Names joined by "/" from the scene root.
    std::string path() const;

    // World transform (position x, y and z, rotation about z, scale and tilt).
    Affine2 worldMatrix() const;
    Vec3 worldPosition() const;
    void setWorldPosition(Vec3 p);
    float worldRotation() const; // degrees about z
    // UI objects: the rectangle's size in reference pixels, after anchoring in the parent. A UI
    // root (a rect object whose parent has none) is as large as its canvas.
    Vec2 uiSize() const;
    // Where a UI object's position counts from in `parent`'s frame: its anchor box's pivot point
    // (zero for anything that is not a UI object under a UI parent).
    Vec2 anchorOffsetIn(const SceneObject& parent) const;
    bool isUi() const { return rect != nullptr; }
    void translate(Vec3 worldDelta) { setWorldPosition(worldPosition() + worldDelta); }

    // Components.
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    Component& addComponent(std::unique_ptr<Component> c);
    template <class T> T* get() const;
    template <class T> T* getInChildren() const; // self first, then depth first, hidden included
    template <class T> T* getInParents() const;  // self first
    template <class T> std::vector<T*> getAllInChildren() const;
    Component* getByTypeName(const std::string& type) const;

    // Tree edits. addChild takes ownership; detach moves it to the scene root at once. A move into or
    // out of a hidden branch counts as hiding or showing the object.
    SceneObject& addChild(std::shared_ptr<SceneObject> child, bool keepWorld = false);
    void detach();

    // Walks this object and everything below it, parents before children.
    template <class F> void visit(F&& f);

    // Takes a child out of the tree (null if it is not a child); the loaders use it.
    std::shared_ptr<SceneObject> removeChild(SceneObject* child);

  private:
    friend class Scene;
    void attachTo(Scene* scene);
    // Drops the routines below an object no longer shown in the scene, or loads one newly shown.
    void settleShown(bool wasShown);

    bool shown_ = true;
    bool destroyPending_ = false;
    SceneObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::shared_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

} // namespace eng

#include "platform/core/Component.h"

namespace eng {

template <class T> T* SceneObject::get() const {
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T> T* SceneObject::getInChildren() const {
    if (auto* t = get<T>()) return t;
    for (const auto& ch : children_)
        if (auto* t = ch->getInChildren<T>()) return t;
    return nullptr;
}

template <class T> T* SceneObject::getInParents() const {
    for (const SceneObject* o = this; o; o = o->parent_)
        if (auto* t = o->get<T>()) return t;
    return nullptr;
}

template <class T> std::vector<T*> SceneObject::getAllInChildren() const {
    std::vector<T*> out;
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (const auto& ch : children_) {
        auto sub = ch->getAllInChildren<T>();
        out.insert(out.end(), sub.begin(), sub.end());
    }
    return out;
}

template <class T> T* Component::require(const std::string& name) const {
    SceneObject* o = require(name);
    T* found = o ? o->get<T>() : nullptr;
    if (o && !found) faultMissing(name, typeid(T));
    return found;
}

template <class F> void SceneObject::visit(F&& f) {
    f(*this);
    for (std::size_t i = 0; i < children_.size(); ++i)
        children_[i]->visit(f);
}

} // namespace eng
