#pragma once

namespace fn {

// The card level's autoplay player, for scene "3".
void registerCardsAutoplay();

} // namespace fn
