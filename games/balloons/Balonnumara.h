#pragma once
#include "platform/core/Component.h"
#include "platform/core/Registry.h"

namespace fn {

// Holds one number for the scene's own use; the game logic does not read it.
class Balonnumara : public eng::Component {
  public:
    int numara = 0;
    static void describe(eng::TypeBuilder<Balonnumara>& t) { t.field("numara", &Balonnumara::numara); }
};

} // namespace fn
