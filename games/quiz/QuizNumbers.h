#pragma once
// Numbers as the quiz levels read them off names and labels: plain decimal digits.
#include <optional>
#include <string>

namespace fn {

// "7" is 7; "", "x", "-1", "7 " and numbers beyond int are nothing.
std::optional<int> readNumber(const std::string& text);

} // namespace fn
