#include "pieces/registerPieces.h"

#include "pieces/dragAndDrop.h"
#include "pieces/tasima.h"
#include "pieces/yertut.h"

namespace fn {

void registerPieces(eng::Registry& r) {
    r.add<dragAndDrop>("dragAndDrop");
    r.add<tasima>("tasima");
    r.add<yertut>("yertut");
}

} // namespace fn
