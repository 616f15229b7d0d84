#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Registry.h"

namespace fn {

class playerHedef;

// The runner's hint, on the player: at the start, and again whenever the player has stood `bekleme`
// seconds without being sent to a target, it says the number to collect next and gently pulses that
// number's own target in its group, so a child who does not know what to tap is shown.
class ipucu : public eng::Component {
  public:
    float bekleme = 4;    // seconds standing before the hint comes again, above 0
    float nabiz = 0.6f;   // seconds of one beat of the pulse; it beats twice
    float buyume = 0.25f; // how much the target grows at a beat's top, a share of its own size

    static void describe(eng::TypeBuilder<ipucu>& t) {
        t.field("bekleme", &ipucu::bekleme).field("nabiz", &ipucu::nabiz).field("buyume", &ipucu::buyume);
    }
    void start() override;
    void update() override;

  private:
    // Says the next number and starts the pulse of its target.
    void goster();
    bool playerStands() const;
    void pulse(float dt);

    playerHedef* player_ = nullptr;
    bool ilk_ = true;       // the hint of the start is still to come
    int sayi_ = 0;          // the next number when the child last moved or a number came in
    float bekledi_ = 0;     // seconds stood since then, or since the last hint
    eng::ObjectRef hedef_;  // the target pulsing, empty when none
    eng::Vec3 olcek_;       // its own scale
    float nabizZamani_ = 0; // seconds into its pulse
};

} // namespace fn
