#pragma once
#include "platform/core/Component.h"
#include "platform/core/Registry.h"

#include <vector>

namespace fn {

// The puzzle board: hides the pieces and the picture parts at load, then deals one numbered piece
// at a time at its child "referans". Each piece calls `olustur` when it snaps in; after the last
// one the applause plays and the end panel opens.
class puzzleStart : public eng::Component {
  public:
    std::vector<int> sayilar{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}; // numbers not yet dealt
    std::vector<eng::Vec2> yerler = std::vector<eng::Vec2>(12);      // kept for the scenes; unused
    bool sirayla = false; // deal in list order instead of at random

    static void describe(eng::TypeBuilder<puzzleStart>& t) {
        t.field("sayilar", &puzzleStart::sayilar)
            .field("yerler", &puzzleStart::yerler)
            .field("sirayla", &puzzleStart::sirayla)
            .op("olustur", &puzzleStart::olustur);
    }
    void onLoad() override;
    void start() override { olustur(); }

    // Deals the next piece, or ends the game when none is left.
    void olustur();
};

} // namespace fn
