/*
 * Adds the shared pieces to a registry, each under its class name as a string, by which scene data
 * can ask for it as a component.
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
    r.add<CameraScript>("CameraScript");
    r.add<animScale>("animScale");
    r.add<dragAndDrop>("dragAndDrop");
    r.add<followCAmera>("followCAmera");
    r.add<parallax>("parallax");
    r.add<tasima>("tasima");
    r.add<yertut>("yertut");
    r.add<yotket>("yotket");
}

} // namespace fn
