#pragma once
#include "platform/core/Component.h"
#include "platform/core/Registry.h"

#include <vector>

namespace fn {

class paraYonetici;

// One coin of the coin level. Lifted off the top of a stack it leaves that slot; lifted from under
// another coin it locks in place until its slot is judged wrong. Let go near a slot marker it stacks
// there (unless the slot holds ten) and the slot's new count is spoken, otherwise it goes back to
// where it last rested. In the heap the manager settles it, so it never floats over an empty place.
class para : public eng::Component {
  public:
    std::vector<eng::ObjectRef> yer; // the slot markers, in the manager's order
    eng::ObjectRef refe;             // kept for the coin's scene contract; not read here
    eng::ObjectRef coin;             // kept for the coin's scene contract; not read here
    eng::ObjectRef yonet;            // the manager's object (paraYonetici and the sound board)
    int no = -1;                     // slot the coin is counted in, 0..4; -1: none
    eng::Vec3 ilkpos;                // its heap place: taken at first frame, lowered as the heap settles
    eng::Vec3 refpos;                // where it last rested (heap place or slot)

    static void describe(eng::TypeBuilder<para>& t) {
        t.field("yer", &para::yer)
            .field("refe", &para::refe)
            .field("coin", &para::coin)
            .field("yonet", &para::yonet)
            .field("no", &para::no)
            .field("ilkpos", &para::ilkpos)
            .field("refpos", &para::refpos);
    }
    void start() override;
    void update() override;

    // Sent home by the manager: back at its heap place, draggable, in no slot.
    void sendHome();
    // Lying in the heap, not held: the manager may settle it.
    bool restsInHeap() const;
    // Settled by the manager into the heap place `at`.
    void settleTo(eng::Vec3 at);
    // Where the heap was first laid out with this coin in it; orders the heap as it settles.
    eng::Vec3 firstHeapPlace() const { return firstHeapPlace_; }

  private:
    paraYonetici* manager() const;
    bool coinAbove() const;
    void moveMarker(int slot, float dy) const;

    bool dragtamam = false; // the pick-up of the current hold has been handled
    eng::Vec3 firstHeapPlace_;
};

} // namespace fn
