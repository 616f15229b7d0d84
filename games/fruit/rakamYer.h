#pragma once
#include "platform/core/Component.h"
#include "platform/core/Registry.h"

#include <vector>

namespace fn {

class dragAndDrop;

// A digit piece of the fruit level, beside its drag component. It speaks its number at each pick-up,
// frees the slot it leaves, and whenever it is not held decides where it rests: home when it is low,
// in a free slot it lies near (asking the manager to judge, then the lock sound), or back where it
// last rested.
class rakamYer : public eng::Component {
  public:
    static constexpr double kHomeRise = 0.9;  // world units above its start below which a piece goes home
    static constexpr float kSlotReach = 1.0f; // world units from a slot within which a piece settles in it

    std::vector<eng::ObjectRef> yerler = std::vector<eng::ObjectRef>(3); // "yer1".."yer3"
    eng::Vec3 ilkyer;                                                    // start place
    eng::Vec3 refyer; // where it last rested: its start place or a slot
    int sirano = -1;  // slot it occupies or last left while held, 0..2; -1 at home
    int rakam = 0;    // the number it carries, 1..10
    bool tut = false; // its number has been spoken for this hold

    static void describe(eng::TypeBuilder<rakamYer>& t) {
        t.field("yerler", &rakamYer::yerler)
            .field("ilkyer", &rakamYer::ilkyer)
            .field("refyer", &rakamYer::refyer)
            .field("sirano", &rakamYer::sirano)
            .field("rakam", &rakamYer::rakam)
            .field("tut", &rakamYer::tut);
    }
    void start() override;
    void update() override;

    // Fills `yerler` with the shown slots "yer1".."yer3" of the scene of `from`. A slot not found
    // writes "BOS cikti yer" and its number to the log (the game's own line, not a scene fault)
    // and keeps its entry as it was.
    static void findSlots(const eng::Component& from, std::vector<eng::ObjectRef>& yerler);

  private:
    void held();
    void settle();

    dragAndDrop* drag_ = nullptr;
    eng::ObjectRef yonet_; // "parcalar": the manager and the sound board
};

} // namespace fn
