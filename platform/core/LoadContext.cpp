#include "platform/core/LoadContext.h"

#include "platform/core/Registry.h"
#include "platform/core/SceneObject.h"

namespace eng {

std::string LoadContext::where() const {
    const auto joined = [&](std::size_t from) {
        std::string w;
        for (std::size_t i = from; i < path_.size(); ++i)
            w += (i > from ? "/" : "") + path_[i];
        return w;
    };
    const std::string pointer = "/" + joined(0);
    std::string object, component;
    std::size_t from = 0;
    // A nested object clears the component named before it. from ends at the depth of the last
    // name: for /objects/6/components/2/hedef and depth 4, rest is hedef.
    for (const Name& n : names_) {
        if (n.component)
            component = n.name;
        else
            object += (object.empty() ? "" : "/") + n.name, component.clear();
        from = n.depth;
    }
    if (object.empty()) return pointer;
    const std::string rest = joined(from);
    std::string named = object + (component.empty() ? "" : ", " + component);
    if (!rest.empty()) named += (component.empty() ? ", " : ".") + rest;
    return named + " (" + pointer + ")";
}

void LoadContext::fail(const std::string& message) const {
    throw LoadError(file + ": " + where() + ": " + message);
}

ObjectRef LoadContext::deferRef(std::string path) {
    refs_.push_back({std::make_shared<SceneObject>(), std::move(path), where()});
    return ObjectRef(refs_.back().standIn);
}

void LoadContext::resolveRefs(SceneObject& base, bool baseIsTemplateRoot) {
    RemapTable targets;
    // The paths are all looked up before a field changes, so a bad one throws with the fields
    // untouched.
    for (const auto& p : refs_) {
        SceneObject* target = nullptr;
        if (p.path == ".")
            target = baseIsTemplateRoot ? &base : nullptr;
        else
            target = base.child(p.path);
        if (!target) throw LoadError(file + ": " + p.where + ": no object at \"" + p.path + "\"");
        targets[p.standIn.get()] = target;
    }
    base.visit([&](SceneObject& o) {
        for (const auto& c : o.components())
            for (const auto& f : c->type().fields)
                f.remap(*c, targets);
    });
    refs_.clear();
}

} // namespace eng
