#pragma once

namespace eng {
class Registry;
}

namespace fn {

// The card level's components and its autoplay player.
void registerCards(eng::Registry& r);

} // namespace fn
