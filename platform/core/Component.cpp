/*
 * Links a component to the engine, timed routines and other objects. The engine is reached through
 * owner_ and its scene, so both must be set before time, routines or fault reports are used.
 * Failed look-ups return null and report through faultOnce.
 */
#include "platform/core/Component.h"

#include "platform/Engine.h"
#include "platform/core/Registry.h"
#include "platform/core/SceneObject.h"

#include <algorithm>

namespace eng {

const TypeInfo& Component::type() const {
    // Static, so the returned reference outlives the call.
    static const TypeInfo unregistered;
    return type_ ? *type_ : unregistered;
}

Engine& Component::engine() const { return owner_->scene()->engine(); }

float Component::dt() const { return engine().clock.dt; }

void Component::after(float seconds, std::function<void()> fn) {
    // A hidden object runs no routines: one started while hidden is dropped at once, as hiding would.
    if (!owner_->shownInScene()) return;
    Engine& e = engine();
    // The due moment is absolute game time: 2.5 seconds asked for at 10 falls due at 12.5, and
    // waits while the game clock stands still.
    e.routines.start(*this, e.clock.time + seconds, std::move(fn));
}

void Component::fault(const std::string& what) const {
    const std::string& name = type().name;
    engine().fault(owner_->path() + (name.empty() ? "" : " (" + name + ")") + ": " + what);
}

// Texts are compared whole, so one holding a changing number would be logged, and stored, each
// time it changes.
void Component::faultOnce(const std::string& what) const {
    if (std::find(reported_.begin(), reported_.end(), what) != reported_.end()) return;
    reported_.push_back(what);
    fault(what);
}

SceneObject* Component::require(const std::string& name) const {
    SceneObject* found = owner_->scene() ? owner_->scene()->find(name) : nullptr;
    if (!found) faultOnce("no shown object \"" + name + "\"");
    return found;
}

SceneObject* Component::requireChild(const SceneObject* parent, const std::string& path) const {
    if (!parent) return nullptr;
    SceneObject* found = parent->child(path);
    if (!found) faultOnce("no \"" + path + "\" under \"" + parent->path() + "\"");
    return found;
}

void Component::faultMissing(const std::string& name, const std::type_info& type) const {
    faultOnce("\"" + name + "\" carries no " + Registry::nameOf(type));
}

} // namespace eng
