#pragma once

namespace eng {
class Registry;
}

namespace fn {

// The shared scene pieces that several mini-games put on their objects.
void registerPieces(eng::Registry& r);

} // namespace fn
