/*
 * Hands the registry the shell's component types in one call; a component added to the shell needs
 * both its header above and a line of its own in the list below.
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
    FN_COMPONENT(r, sescal);
    FN_COMPONENT(r, sesstart);
    FN_COMPONENT(r, startDil);
    FN_COMPONENT(r, dilPaneli);
    FN_COMPONENT(r, bolumSec);
    FN_COMPONENT(r, donAnamenu);
    FN_COMPONENT(r, exitCode);
    FN_COMPONENT(r, tekrarOyna);
    FN_COMPONENT(r, VelmoScript);
}

} // namespace fn
