#include "registerGame.h"

namespace fn {

void registerGame(eng::Registry&) {}

} // namespace fn
