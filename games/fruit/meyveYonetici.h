#pragma once
#include "platform/core/Component.h"
#include "platform/core/Registry.h"

#include <vector>

namespace fn {

class rakamYer;
class sescal;
class yertut;

// The fruit level's manager, on "parcalar" with the sound board. Each round it shows three rows of
// one fruit kind (1..10 fruits a row, drawn from a pool holding 1..10 three times), deals the three
// counts to the digit pieces in a random order, and judges the answer once all three slots are
// filled. Ten rounds empty the pool; the tenth right answer ends the level.
class meyveYonetici : public eng::Component {
  public:
    static constexpr int kRows = 3;
    static constexpr float kFruitStep = 1.6f; // world units between the fruits of a row

    std::vector<eng::ObjectRef> meyve;                                       // the row holders, one per row
    std::vector<eng::ObjectRef> rak = std::vector<eng::ObjectRef>(kRows);    // "rakam1".."rakam3"
    std::vector<eng::ObjectRef> yerler = std::vector<eng::ObjectRef>(kRows); // "yer1".."yer3"
    std::vector<eng::TemplateRef> meyveSpr = std::vector<eng::TemplateRef>(10); // fruit kinds left

    static void describe(eng::TypeBuilder<meyveYonetici>& t) {
        t.field("meyve", &meyveYonetici::meyve)
            .field("rak", &meyveYonetici::rak)
            .field("yerler", &meyveYonetici::yerler)
            .field("meyveSpr", &meyveYonetici::meyveSpr)
            .op("basla", &meyveYonetici::basla)
            .op("meyvehesapla", &meyveYonetici::meyvehesapla);
    }
    void start() override;

    // Lays out a new round: the "devam" button hidden, last round's fruit gone, pieces home.
    void basla();
    // Judges the three slots once all are filled: wrong pieces go home with the fail sound; a right
    // answer freezes the pieces and offers the next round, or ends the level after the tenth.
    void meyvehesapla();

    // Row counts still to be dealt.
    const std::vector<int>& sayilar() const { return sayilar_; }

  private:
    eng::SceneObject* row(int i) const;
    rakamYer* piece(int i) const;
    yertut* slot(int i) const;
    sescal* sesler() const;
    void showDevam(bool shown);
    void clearFruit();
    void layRow(int i, int count, const eng::TemplateRef& kind);
    void dealDigits(std::vector<int> counts);

    std::vector<int> sayilar_{1, 2, 3, 4, 5,  6, 7, 8, 9, 10, 1, 2, 3, 4, 5,
                              6, 7, 8, 9, 10, 1, 2, 3, 4, 5,  6, 7, 8, 9, 10};
    bool basladi_ = false; // a round has been laid out before
};

} // namespace fn
