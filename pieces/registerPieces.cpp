/*
 * Adds the eight shared piece components to the registry it is given; another piece needs its
 * header included here and its own line in the function.
 */
#include "pieces/registerPieces.h"

#include "pieces/CameraScript.h"
#include "pieces/animScale.h"
#include "pieces/dragAndDrop.h"
#include "pieces/followCAmera.h"
#include "pieces/parallax.h"
#include "pieces/tasima.h"
#include "pieces/yertut.h"
#include "pieces/yotket.h"

namespace fn {

void registerPieces(eng::Registry& r) {
    FN_COMPONENT(r, CameraScript);
    FN_COMPONENT(r, animScale);
    FN_COMPONENT(r, dragAndDrop);
    FN_COMPONENT(r, followCAmera);
    FN_COMPONENT(r, parallax);
    FN_COMPONENT(r, tasima);
    FN_COMPONENT(r, yertut);
    FN_COMPONENT(r, yotket);
}

} // namespace fn
