#pragma once
#include "platform/core/Component.h"
#include "platform/core/Registry.h"

#include <vector>

namespace fn {

class sescal;

// The coin level's manager: deals a target of 1 to 10 to each of the five slots, lays out a heap of
// as many coins as the targets add up to (columns of ten), and judges the slots once every coin lies
// in one: a wrong slot sends its coins home, five right slots end the level. The heap settles every
// frame: the coins lying in it take the lowest places of their column, so none floats over a gap.
class paraYonetici : public eng::Component {
  public:
    std::vector<int> num = std::vector<int>(5, 0); // target count of each slot, dealt at first frame
    std::vector<eng::ObjectRef> text;              // label objects: entry i shows the target of slot i
    bool bitti = false;                            // every coin lies in a slot and every count is right
    eng::ObjectRef refe;                           // origin of the heap
    eng::ObjectRef coin;                           // the coin copied to fill the heap (one of the coins)
    std::vector<eng::ObjectRef> yer;               // slot markers in slot order; each has a yertut

    static constexpr float kStep = 1.146f; // world units between two coins of a stack

    static void describe(eng::TypeBuilder<paraYonetici>& t) {
        t.field("num", &paraYonetici::num)
            .field("text", &paraYonetici::text)
            .field("bitti", &paraYonetici::bitti)
            .field("refe", &paraYonetici::refe)
            .field("coin", &paraYonetici::coin)
            .field("yer", &paraYonetici::yer)
            .op("yernumArt", &paraYonetici::yernumArt);
    }
    void start() override;
    void lateUpdate() override;

    // Shown coins counted in slot `no`.
    int parasayisi(int no) const;
    // Counts the coins in the slots and, once none is left in the heap, judges every slot.
    void yernumArt(int no);

  private:
    bool checkScene();
    bool checkCoin(const eng::SceneObject& c);
    void dealHeap();
    void settleHeap();
    void reportCoinsWithoutPara();
};

} // namespace fn
