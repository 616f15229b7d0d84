/*
 * Binds type names to component classes. Scene files and by-name creation use these exact strings,
 * so changing one breaks whatever still spells the old name, and a type left out cannot be created
 * by name.
 */
#include "shell/registerShell.h"

#include "shell/VelmoScript.h"
#include "shell/bolumSec.h"
#include "shell/dilPaneli.h"
#include "shell/donAnamenu.h"
#include "shell/exitCode.h"
#include "shell/sescal.h"
#include "shell/sesstart.h"
#include "shell/startDil.h"
#include "shell/tekrarOyna.h"

namespace fn {

void registerShell(eng::Registry& r) {
    r.add<sescal>("sescal");
    r.add<sesstart>("sesstart");
    r.add<startDil>("startDil");
    r.add<dilPaneli>("dilPaneli");
    r.add<bolumSec>("bolumSec");
    r.add<donAnamenu>("donAnamenu");
    r.add<exitCode>("exitCode");
    r.add<tekrarOyna>("tekrarOyna");
    r.add<VelmoScript>("VelmoScript");
}

} // namespace fn
