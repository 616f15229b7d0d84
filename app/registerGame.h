#pragma once

namespace eng {
class Registry;
}

namespace fn {

// Registers every game component type: the shell, the shared pieces and each mini-game.
void registerGame(eng::Registry& r);

} // namespace fn
