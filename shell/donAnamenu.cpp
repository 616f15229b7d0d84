/*
 * Sets the clock running before asking for the menu, in case the level was paused.
 */
#include "shell/donAnamenu.h"

#include "platform/Engine.h"

namespace fn {

void donAnamenu::donMenu() {
    engine().clock.rate = 1;
    engine().loadScene("menu");
}

} // namespace fn
