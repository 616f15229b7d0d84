#pragma once
#include <memory>
#include <string>

namespace eng {

class SceneObject;

// A field's reference to a scene object: turns empty when the object is destroyed.
class ObjectRef {
  public:
    ObjectRef() = default;
    ObjectRef(const std::shared_ptr<SceneObject>& obj) : ptr_(obj) {}
    ObjectRef(SceneObject* obj);
    SceneObject* get() const { return ptr_.lock().get(); }
    explicit operator bool() const { return get() != nullptr; }
    SceneObject* operator->() const { return get(); }
    friend bool operator==(const ObjectRef& a, const ObjectRef& b) { return a.get() == b.get(); }

  private:
    std::weak_ptr<SceneObject> ptr_;
};

} // namespace eng
