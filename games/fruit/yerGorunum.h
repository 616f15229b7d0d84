#pragma once
#include "platform/core/Component.h"
#include "platform/core/Registry.h"

namespace fn {

// How a drop slot looks: its child "bos" (where a piece goes) while the slot is empty, "dolu" (a
// plain frame round the piece) while a piece lies in it, and "dogru" (the green frame with a star)
// once the manager has judged that piece right. A wrong piece thus never looks right.
class yerGorunum : public eng::Component {
  public:
    bool dogru = false; // the piece lying in the slot was judged right; cleared when the slot empties

    static void describe(eng::TypeBuilder<yerGorunum>& t) { t.field("dogru", &yerGorunum::dogru); }
    void start() override;
    void lateUpdate() override;
};

} // namespace fn
