#include "pieces/registerPieces.h"

#include "pieces/animScale.h"
#include "pieces/dragAndDrop.h"
#include "pieces/tasima.h"
#include "pieces/yertut.h"
#include "pieces/yotket.h"

namespace fn {

void registerPieces(eng::Registry& r) {
    r.add<animScale>("animScale");
    r.add<dragAndDrop>("dragAndDrop");
    r.add<tasima>("tasima");
    r.add<yertut>("yertut");
    r.add<yotket>("yotket");
}

} // namespace fn
