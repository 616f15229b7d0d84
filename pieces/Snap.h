#pragma once
#include "platform/core/Math.h"

#include <functional>
#include <span>

namespace eng {
class SceneObject;
}

namespace fn {

// How near a let-go piece must lie to a place to land on it, in world units, the bound itself out:
// a straight-line distance, or a square catch zone (x and y each; depth does not count).
struct Reach {
    float units = 1;
    bool square = false;

    bool within(eng::Vec3 piece, eng::Vec3 place) const;
};

// Where a piece that is not held rests, decided in every frame it is not held: on the first of
// `places`, in their order, that lies within reach and that `takes` accepts (all do when it is
// empty); the piece is put there, at the place's depth too. Otherwise it goes back to `home`.
// Gives the place's index, or -1 when the piece went home. Each game keeps what a landing means.
int snapOrGoHome(eng::SceneObject& piece, std::span<const eng::Vec3> places, Reach reach, eng::Vec3 home,
                 const std::function<bool(int)>& takes = {});

} // namespace fn
