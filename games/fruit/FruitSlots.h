#pragma once
#include "platform/core/ObjectRef.h"

#include <vector>

namespace eng {
class Engine;
}

namespace fn {

// Fills `yerler` with the shown slots "yer1".."yer3". A slot not found writes "BOS cikti yer" and its
// number to the log and keeps its entry as it was.
void findSlots(eng::Engine& engine, std::vector<eng::ObjectRef>& yerler);

} // namespace fn
