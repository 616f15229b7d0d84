#pragma once
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/core/Refs.h"
#include "platform/core/Registry.h"

#include <vector>

namespace eng {
class Animation;
}

namespace fn {

// One number card: opens on a tap, and its clips' events show, speak, hide and compare numbers.
class tiklaDondur : public eng::Component {
  public:
    bool oldu = false;        // belongs to a found pair
    eng::FontMaterialRef mat; // style for the numbers of a found pair
    int sayi = 0;             // its number, 1..12, from the deal
    bool anibasladi = false;  // opened by a tap, waiting for the pair check

    static void describe(eng::TypeBuilder<tiklaDondur>& t) {
        t.field("oldu", &tiklaDondur::oldu)
            .field("mat", &tiklaDondur::mat)
            .field("sayi", &tiklaDondur::sayi)
            .field("anibasladi", &tiklaDondur::anibasladi)
            .op("textEnable", &tiklaDondur::textEnable)
            .op("textDisable", &tiklaDondur::textDisable)
            .op("rotatesifir", &tiklaDondur::rotatesifir)
            .op("esitmi", &tiklaDondur::esitmi)
            .receivesUi();
    }
    void start() override;
    void update() override;
    void onUiClick(const eng::PointerEvent&) override;

    void textEnable();
    void textDisable();
    void rotatesifir();
    void esitmi();

  private:
    bool mayOpen() const;
    void match(tiklaDondur& a, tiklaDondur& b);

    eng::Animation* anim = nullptr; // its own clip player
    std::vector<eng::ObjectRef> no; // all 24 cards, index 0 is card "1"
    eng::Vec3 rot;                  // its rotation at first frame
};

} // namespace fn
