/*
 * Seeds a four-word generator and reduces its raw draws to bounded numbers. Both range functions
 * draw from the same state, so the order of calls decides each result; the float version takes one
 * draw, the integer version sometimes more.
 */
#include "platform/core/Random.h"

#include <utility>

namespace eng {

namespace {
std::uint64_t splitmix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
} // namespace

void Random::reseed(std::uint64_t seed) {
    // Each call also advances `seed`, so the four words come from different inputs. The mixing is
    // one-to-one, so at most one word can be zero; an all-zero state would yield zeros forever.
    for (auto& s : s_)
        s = splitmix(seed);
}

std::uint64_t Random::next() { // xoshiro256**
    const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    return result;
}

int Random::range(int lo, int hi) {
    if (lo > hi) std::swap(lo, hi);
    // Widened to 64 bits first: the full int range gives a span of 2^32, which an int cannot hold.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo) + 1;
    // For 1 to 6 the span is 6 and UINT64_MAX % 6 is 3, so the top four raw values are redrawn.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span; // rejection keeps draws uniform
    std::uint64_t x;
    do
        x = next();
    while (x >= limit);
    return static_cast<int>(lo + static_cast<std::int64_t>(x % span));
}

float Random::range(float lo, float hi) {
    if (lo > hi) std::swap(lo, hi);
    constexpr std::uint64_t steps = 1ull << 24; // 0..steps inclusive, so both ends can come out
    const double u = static_cast<double>(next() % (steps + 1)) / static_cast<double>(steps);
    return static_cast<float>(lo + (static_cast<double>(hi) - lo) * u);
}

} // namespace eng
