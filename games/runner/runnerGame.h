#pragma once
#include "shell/GameEntry.h"

namespace fn {

extern const GameEntry runnerGame;

} // namespace fn
