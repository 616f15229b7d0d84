/*
 * Turns a string into an int when the whole of it is digits.
 */
#include "games/quiz/QuizNumbers.h"

#include <charconv>

namespace fn {

std::optional<int> readNumber(const std::string& text) {
    int n = 0;
    const char* end = text.data() + text.size();
    // from_chars would accept a leading minus, so the first character is checked beforehand.
    if (text.empty() || text[0] < '0' || text[0] > '9') return std::nullopt;
    const auto [at, err] = std::from_chars(text.data(), end, n);
    if (err != std::errc() || at != end) return std::nullopt;
    return n;
}

} // namespace fn
