#pragma once

namespace eng {
class Registry;
}

namespace fn {

// The balloon level's component types and its autoplay player.
void registerBalloons(eng::Registry& r);

} // namespace fn
