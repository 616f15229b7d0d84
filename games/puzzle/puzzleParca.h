#pragma once
#include "platform/core/Component.h"
#include "platform/core/Registry.h"

#include <optional>
#include <string>

namespace fn {

// One numbered puzzle piece, a child of the board. It speaks its number half a second after it is
// dealt; released within the catch zone of its place "y" + its name it snaps in there (at depth 10,
// never to move again), uncovers "t" + its name and has the board deal the next piece; released
// anywhere else it goes back to the start point.
class puzzleParca : public eng::Component {
  public:
    eng::Vec2 referans; // the board's start point, x and y
    eng::Vec2 yeri;     // the piece's place, x and y
    int sayac = 0;      // kept for the piece's scene contract; not read here

    static constexpr float catchZone = 2.1f; // half the side of the square around the place, world units
    static constexpr float snappedDepth = 10;
    static constexpr float speakDelay = 0.5f; // seconds of game time after the piece is dealt

    static void describe(eng::TypeBuilder<puzzleParca>& t) {
        t.field("referans", &puzzleParca::referans)
            .field("yeri", &puzzleParca::yeri)
            .field("sayac", &puzzleParca::sayac);
    }
    void onLoad() override;
    void start() override;
    void update() override;

    // The number a piece's object name gives ("7"), if the whole name is a decimal number from 1.
    static std::optional<int> numberOf(const std::string& name);

  private:
    void snapIn();
};

} // namespace fn
