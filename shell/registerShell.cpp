#include "registerShell.h"

#include "VelmoScript.h"
#include "bolumSec.h"
#include "donAnamenu.h"
#include "exitCode.h"
#include "sescal.h"
#include "sesstart.h"
#include "startDil.h"

namespace fn {

void registerShell(eng::Registry& r) {
    r.add<sescal>("sescal");
    r.add<sesstart>("sesstart");
    r.add<startDil>("startDil");
    r.add<bolumSec>("bolumSec");
    r.add<donAnamenu>("donAnamenu");
    r.add<exitCode>("exitCode");
    r.add<VelmoScript>("VelmoScript");
}

} // namespace fn
