#include "platform/core/Component.h"

#include "platform/Engine.h"
#include "platform/core/Registry.h"
#include "platform/core/SceneObject.h"

namespace eng {

const TypeInfo& Component::type() const {
    static const TypeInfo unregistered;
    return type_ ? *type_ : unregistered;
}

Engine& Component::engine() const { return owner_->scene()->engine(); }

float Component::dt() const { return engine().clock.dt; }

void Component::after(float seconds, std::function<void()> fn) {
    // A hidden object runs no routines: one started while hidden is dropped at once, as hiding would.
    if (!owner_->shownInScene()) return;
    Engine& e = engine();
    e.routines.start(*this, e.clock.time + seconds, std::move(fn));
}

} // namespace eng
