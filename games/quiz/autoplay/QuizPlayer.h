#pragma once
#include "shell/autoplay/Autoplay.h"

#include <memory>

namespace fn {

// The find-the-number level's autoplay player.
std::unique_ptr<AutoplayPlayer> makeQuizPlayer();

} // namespace fn
