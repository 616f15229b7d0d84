#pragma once
#include "shell/autoplay/Autoplay.h"

#include <memory>

namespace fn {

// The card level's autoplay player.
std::unique_ptr<AutoplayPlayer> makeCardsPlayer();

} // namespace fn
