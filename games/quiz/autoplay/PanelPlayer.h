#pragma once
#include "shell/autoplay/Autoplay.h"

#include <memory>

namespace fn {

// The pick-the-number level's autoplay player.
std::unique_ptr<AutoplayPlayer> makePanelPlayer();

} // namespace fn
