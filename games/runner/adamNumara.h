#pragma once
#include "platform/core/Component.h"
#include "platform/core/Registry.h"

namespace eng {
class Particles;
}

namespace fn {

class playerHedef;

// One numbered target of the runner: a tap on it sends the player there (or makes the player faint
// when it is not the next number); the player's touch collects it into the row under the camera.
class adamNumara : public eng::Component {
  public:
    int num = 0;           // the number it carries, dealt by the player
    int ind = 0;           // its place in the row of targets, 1 to 30
    eng::ObjectRef hiza;   // the goal marker takes this object's height
    float disablemesh = 0; // seconds left before its number stops being drawn, counting while above 0

    static void describe(eng::TypeBuilder<adamNumara>& t) {
        t.field("num", &adamNumara::num)
            .field("ind", &adamNumara::ind)
            .field("hiza", &adamNumara::hiza)
            .field("disablemesh", &adamNumara::disablemesh)
            .op("setNum", &adamNumara::setNum);
    }
    void start() override;
    void lateUpdate() override;
    void onPointerDown(const eng::PointerEvent&) override;
    void onTriggerEnter(const eng::Contact& contact) override;

    // Carries `sayi` and shows it on its label.
    void setNum(int sayi);
    // The particle emitter among its children, null when there is none.
    eng::Particles* emitter() const;

    bool yurut() const { return yurut_; }
    bool triggertamam() const { return triggertamam_; }
    float fark() const { return fark_; }

  private:
    playerHedef* player() const;
    bool playerRuns() const;

    eng::ObjectRef hedef_;  // the goal marker
    eng::ObjectRef player_; // the player character
    eng::ObjectRef yer_;    // "sayiyeri" under "Main Camera": the row's anchor
    bool yurut_ = false;    // collected: gliding to its place in the row
    float fark_ = 0;        // its offset right of the anchor in the row, world units
    bool triggertamam_ = false;
};

} // namespace fn
