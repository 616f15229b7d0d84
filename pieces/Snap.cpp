#include "pieces/Snap.h"

#include "platform/core/SceneObject.h"

#include <cmath>

namespace fn {

bool Reach::within(eng::Vec3 piece, eng::Vec3 place) const {
    // With units 1, a piece 0.9 off on both axes is inside the square but about 1.27 away in a
    // straight line, so outside the other reach.
    if (square) return std::fabs(piece.x - place.x) < units && std::fabs(piece.y - place.y) < units;
    return piece.distance(place) < units;
}

int snapOrGoHome(eng::SceneObject& piece, std::span<const eng::Vec3> places, Reach reach, eng::Vec3 home,
                 const std::function<bool(int)>& takes) {
    const eng::Vec3 at = piece.worldPosition();
    // `takes` is asked only about places within reach, and the first accepted one wins even if a
    // later place is nearer.
    for (std::size_t i = 0; i < places.size(); ++i)
        if (reach.within(at, places[i]) && (!takes || takes(int(i)))) {
            piece.setWorldPosition(places[i]);
            return int(i);
        }
    piece.setWorldPosition(home);
    return -1;
}

} // namespace fn
