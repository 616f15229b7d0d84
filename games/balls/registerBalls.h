#pragma once

namespace eng {
class Registry;
}

namespace fn {

// The numbered balls level's component types and its autoplay player.
void registerBalls(eng::Registry& r);

} // namespace fn
