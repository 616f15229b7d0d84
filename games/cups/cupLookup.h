#pragma once
// What the cup level's components look up by name: the markers, "Canvas" and its cup count. A piece
// the scene lacks is logged once per component, naming the component and what is missing.
#include "platform/core/Component.h"

#include <set>
#include <string>

namespace eng {
class SceneObject;
}

namespace fn {

class kupsifirla;

class CupLookup {
  public:
    explicit CupLookup(eng::Component& owner) : owner_(owner) {}
    // The shown scene object of that name; null (and one log line) when there is none.
    eng::SceneObject* shown(const std::string& name);
    // The cup count on the shown "Canvas"; null (and one log line) when there is none.
    kupsifirla* counter();
    // Logs `what` once for this component.
    void reportOnce(const std::string& what);

  private:
    eng::Component& owner_;
    std::set<std::string> reported_;
};

} // namespace fn
