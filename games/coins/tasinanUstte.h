#pragma once
#include "platform/core/Component.h"
#include "platform/core/Registry.h"

namespace fn {

// Draws the coins as seen from a little above: of two overlapping coins, in a stack or in the heap,
// the higher one lies in front. A held coin is drawn above every other coin, a little larger, as if
// lifted off the table; it is put back when it is let go. Taps follow the drawing, so a press on a
// stack takes the coin in front.
class tasinanUstte : public eng::Component {
  public:
    static void describe(eng::TypeBuilder<tasinanUstte>&) {}
    void start() override;
    void lateUpdate() override;

  private:
    bool lifted_ = false;
    int ownOrder_ = 0; // the sprite's sorting order as the scene set it
};

} // namespace fn
