#pragma once
#include "platform/core/ObjectRef.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

namespace eng {

class Engine;
class SceneObject;

// A refused data file: the message names the file and the JSON path of the fault.
struct LoadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// What a field parser needs while a scene, template or clip file is read.
class LoadContext {
  public:
    LoadContext(Engine& engine, std::string file) : engine(engine), file(std::move(file)) {}
    Engine& engine;
    std::string file;
    std::size_t objects = 0; // made so far by the file, template contents included

    // The value being read: by the path of its object and its component's type where it lies in
    // one, and by its JSON pointer ("player, playerHedef.hedef (/objects/6/components/2/hedef)").
    std::string where() const;
    void push(const std::string& key) { path_.push_back(key); }
    void push(std::size_t index) { path_.push_back(std::to_string(index)); }
    void pop() { path_.pop_back(); }
    // The object or component whose keys are read next (see NameStep).
    void enter(std::string name, bool component) {
        names_.push_back({path_.size(), std::move(name), component});
    }
    void leave() { names_.pop_back(); }
    [[noreturn]] void fail(const std::string& message) const;

    // Object references are paths resolved once the whole tree is built. Until then a reference
    // points at a stand-in object of this context, never into a field's storage: a later override
    // may replace the field (a list reallocates), and the references it drops are simply forgotten.
    // A path that names no object is refused even then: the file is wrong either way.
    ObjectRef deferRef(std::string path);
    // Resolves the deferred paths below `base`: for a scene, from its root ("Canvas/Panel"); for a
    // template, from the template's own root object, which is "." itself. Every field below `base`
    // that still points at a stand-in is remapped to the target, as a clone remaps its references.
    void resolveRefs(SceneObject& base, bool baseIsTemplateRoot);

  private:
    struct Pending {
        std::shared_ptr<SceneObject> standIn;
        std::string path;
        std::string where;
    };
    struct Name {
        std::size_t depth; // of the JSON pointer where it begins
        std::string name;
        bool component;
    };
    std::vector<std::string> path_;
    std::vector<Name> names_;
    std::vector<Pending> refs_;
};

// RAII step into a JSON key or index.
struct PathStep {
    template <class K> PathStep(LoadContext& ctx, K key) : ctx(ctx) { ctx.push(key); }
    ~PathStep() { ctx.pop(); }
    LoadContext& ctx;
};

// RAII: the object (by its name) or component (by its type) being read; no name, no step.
struct NameStep {
    NameStep(LoadContext& ctx, std::string name, bool component) : ctx(ctx), named(!name.empty()) {
        if (named) ctx.enter(std::move(name), component);
    }
    ~NameStep() {
        if (named) ctx.leave();
    }
    LoadContext& ctx;
    bool named;
};

using RemapTable = std::unordered_map<const SceneObject*, SceneObject*>;

} // namespace eng
