#include "donAnamenu.h"

#include "core/Engine.h"

namespace fn {

void donAnamenu::donMenu() {
    engine().clock.rate = 1;
    engine().loadScene("menu");
}

} // namespace fn
