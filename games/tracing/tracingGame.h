/*
 * Declares the tracing game's entry; `extern` gives the const object external linkage.
 */
#pragma once
#include "shell/GameEntry.h"

namespace fn {

extern const GameEntry tracingGame;

} // namespace fn
