#include "LoadContext.h"

#include "SceneObject.h"

namespace eng {

std::string LoadContext::where() const {
    std::string w;
    for (const auto& p : path_) w += "/" + p;
    return w.empty() ? "/" : w;
}

void LoadContext::fail(const std::string& message) const { throw LoadError(file + ": " + where() + ": " + message); }

void LoadContext::resolveRefs(SceneObject& base, bool baseIsTemplateRoot) {
    for (const auto& p : refs_) {
        SceneObject* target = nullptr;
        if (p.path == ".") target = baseIsTemplateRoot ? &base : nullptr;
        else target = base.child(p.path);
        if (!target) throw LoadError(file + ": " + p.where + ": no object at \"" + p.path + "\"");
        *p.ref = ObjectRef(target);
    }
    refs_.clear();
}

} // namespace eng
