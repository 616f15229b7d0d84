#pragma once
#include "shell/GameEntry.h"

namespace fn {

extern const GameEntry coinsGame;

} // namespace fn
