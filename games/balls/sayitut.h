#pragma once
#include "platform/core/Component.h"
#include "platform/core/Registry.h"

namespace fn {

// One numbered ball: a tap in its turn celebrates it, speaks its number and moves the count on; a
// tap out of turn shakes it. The ball with 12 brings the end panel three seconds later.
class sayitut : public eng::Component {
  public:
    int sayi = 0; // the ball's number, given by the manager at first frame

    static void describe(eng::TypeBuilder<sayitut>& t) {
        t.field("sayi", &sayitut::sayi).op("panelgoster", &sayitut::panelgoster);
    }
    void start() override;
    void onPointerDown(const eng::PointerEvent&) override;

    // Starts the end panel's three-second wait on this ball.
    void panelgoster();
    bool tamam() const { return tamam_; }

  private:
    void panelgostergec();

    eng::ObjectRef yonet_; // the manager's object, "parcalar"
    bool tamam_ = false;   // tapped in its turn
};

} // namespace fn
