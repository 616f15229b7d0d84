#pragma once
#include "platform/core/Component.h"
#include "platform/core/Registry.h"

namespace fn {

// How a drop slot looks: its child "bos" (where a piece goes) while the slot is empty, its child
// "dolu" (a bright frame round the piece) while a piece lies in it.
class yerGorunum : public eng::Component {
  public:
    static void describe(eng::TypeBuilder<yerGorunum>&) {}
    void start() override;
    void lateUpdate() override;

  private:
    bool warned_ = false;
};

} // namespace fn
