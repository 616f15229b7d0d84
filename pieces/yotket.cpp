/*
 * Schedules the object's removal once, when its first frame starts it.
 */
#include "pieces/yotket.h"

#include "platform/core/Scene.h"

namespace fn {

void yotket::start() { object().scene()->destroy(&object(), kSeconds); }

} // namespace fn
