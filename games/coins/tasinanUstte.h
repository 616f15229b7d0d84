#pragma once
#include "platform/core/Component.h"
#include "platform/core/Registry.h"

namespace fn {

// Draws a held coin above every other coin, a little larger, as if lifted off the table; puts it back
// when it is let go.
class tasinanUstte : public eng::Component {
  public:
    static void describe(eng::TypeBuilder<tasinanUstte>&) {}
    void lateUpdate() override;

  private:
    bool lifted_ = false;
};

} // namespace fn
