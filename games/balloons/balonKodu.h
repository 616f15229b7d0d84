#pragma once
#include "platform/core/Component.h"
#include "platform/core/Registry.h"

namespace eng {
class Label;
}

namespace fn {

class balonYonetici;

// One balloon: rises with a little drift, carries a number, pops on a tap and reports right or
// wrong to the manager; pops by itself (without scoring) once its pop delay runs out.
class balonKodu : public eng::Component {
  public:
    int sayi = 0; // the number the balloon carries, drawn at first frame

    static void describe(eng::TypeBuilder<balonKodu>& t) {
        t.field("sayi", &balonKodu::sayi)
            .op("patlatzamaniBelirle", &balonKodu::patlatzamaniBelirle)
            .op("yoket", &balonKodu::yoket);
    }
    void start() override;
    void update() override;
    void onPointerDown(const eng::PointerEvent&) override;

    // Starts the automatic pop, a random 0.01 to 1.4 seconds from now.
    void patlatzamaniBelirle();
    // Stops drawing the balloon (end of the pop animation); the object stays.
    void yoket();

    float speed() const { return speed_; }
    float speedx() const { return speedx_; }
    float patlatzamani() const { return patlatzamani_; }

  private:
    void patlat();
    void burst();
    eng::Label* numberLabel() const;
    balonYonetici* manager() const;

    float speed_ = 2;        // rising speed, world units per second
    float speedx_ = 0.1f;    // sideways drift, world units per second (negative: leftwards)
    float patlatzamani_ = 0; // seconds until the automatic pop; inactive while not above 0
};

} // namespace fn
