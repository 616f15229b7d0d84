#pragma once
#include <cstdint>

namespace eng {

// The game's one seedable generator. Its own arithmetic (not <random>'s distributions) so a seed
// gives the same draws with every standard library.
class Random {
  public:
    explicit Random(std::uint64_t seed = 1) { reseed(seed); }
    void reseed(std::uint64_t seed);
    std::uint64_t next();
    // Both bounds included; lo > hi swaps them.
    int range(int lo, int hi);
    float range(float lo, float hi);

  private:
    std::uint64_t s_[4]{};
};

} // namespace eng
