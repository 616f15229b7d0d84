#pragma once
#include "platform/core/Refs.h"
#include "platform/core/SceneObject.h"

#include <memory>
#include <string>
#include <vector>

namespace eng {

class Engine;

// A deep copy of an object, its children and components (registered fields copied, references
// inside the copy remapped to the copy), not yet part of any scene.
std::shared_ptr<SceneObject> copyHierarchy(Engine& engine, const SceneObject& source);

// The object tree of the current scene. Top-level objects are children of an unnamed root that is
// never part of a path.
class Scene {
  public:
    Scene(Engine& engine, std::string name);
    ~Scene();

    const std::string& name() const { return name_; }
    Engine& engine() const { return engine_; }
    SceneObject& root() { return *root_; }
    const SceneObject& root() const { return *root_; }

    // Only objects shown in the scene are found by name or tag; the first in tree order wins.
    SceneObject* find(const std::string& name) const;
    SceneObject* findWithTag(const std::string& tag) const;
    std::vector<SceneObject*> findAllWithTag(const std::string& tag) const;
    // "Canvas/Panel" from the root; sees hidden objects.
    SceneObject* byPath(const std::string& path) const;

    // Cloning (see Clone.cpp): of a template or of any object, with its children and components.
    // The clone is shown in the scene at once, so its components get onLoad at once and start in the
    // next frame's first-frame step.
    SceneObject* clone(const SceneObject& source, SceneObject* parent = nullptr); // keeps local offsets
    SceneObject* cloneAt(const SceneObject& source, Vec3 worldPosition, float rotationZ,
                         SceneObject* parent = nullptr);
    SceneObject* clone(const TemplateRef& t, SceneObject* parent = nullptr);
    SceneObject* cloneAt(const TemplateRef& t, Vec3 worldPosition, float rotationZ,
                         SceneObject* parent = nullptr);

    // Takes effect at the end of the frame, or `delay` seconds of game time later.
    void destroy(SceneObject* obj, float delay = 0);
    // End of frame: due delayed destroys, then every destroy of this frame.
    void flushDestroys();
    // Destroyed without delay in this frame, itself or an ancestor: gone at the end of the frame.
    bool destroyQueued(const SceneObject& obj) const;

    // Every component of objects in tree order (hidden ones included), for the frame loop.
    std::vector<Component*> componentsInOrder() const;

    // Scene load: calls onLoad on everything shown, in tree order; from then on objects that become
    // shown in the scene get theirs at once.
    void loadShown();
    bool loaded() const { return loaded_; }
    void loadShownBelow(SceneObject& obj);

  private:
    friend class SceneObject;
    void markDestroyed(SceneObject& obj);

    Engine& engine_;
    std::string name_;
    std::shared_ptr<SceneObject> root_;
    bool loaded_ = false;
    std::vector<std::weak_ptr<SceneObject>> destroyNow_;
    struct Delayed {
        std::weak_ptr<SceneObject> obj;
        double due;
    };
    std::vector<Delayed> destroyLater_;
};

} // namespace eng
