#pragma once
#include "games/cards/CardTable.h"
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/core/Registry.h"

#include <vector>

namespace fn {

// The card board on "Canvas": deals the twelve pairs, runs the owl's hints and the show-all peek.
class NumaraBulma : public eng::Component {
  public:
    bool izinyok = false; // show-all is running: cards refuse taps

    static void describe(eng::TypeBuilder<NumaraBulma>& t) {
        t.field("izinyok", &NumaraBulma::izinyok)
            .op("sayiAta", &NumaraBulma::sayiAta)
            .op("hepsiniGoster", &NumaraBulma::hepsiniGoster)
            .op("hepsiniGizle", &NumaraBulma::hepsiniGizle);
    }
    void start() override;
    void update() override;

    void sayiAta();
    void hepsiniGoster();
    void hepsiniGizle();

    static constexpr float kShowAllSeconds = 3;
    static constexpr float kFirstHintSeconds = 10;

  private:
    eng::Animation* owl() const; // the clip player of "Button"

    std::vector<int> sayilar{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};          // numbers still to deal
    std::vector<eng::ObjectRef> no = std::vector<eng::ObjectRef>(kCardCount); // cards still to get one
    float gosterzaman = 0;                                                    // seconds of show-all left
    bool goster = false;                                                      // show-all timer running
    float zaman = kFirstHintSeconds;                                          // seconds until the next hint
};

} // namespace fn
