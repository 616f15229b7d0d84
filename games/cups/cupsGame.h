#pragma once
#include "shell/GameEntry.h"

namespace fn {

extern const GameEntry cupsGame;

} // namespace fn
