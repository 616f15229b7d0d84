#pragma once
#include <cstddef>
#include <vector>

namespace eng {

// Removes the element at `index`, keeping the order of the others. An index at or past the last
// place moves nothing and drops the last element; an empty list stays empty.
template <class T> void RemoveAt(std::vector<T>& list, std::ptrdiff_t index) {
    if (list.empty()) return;
    const auto last = static_cast<std::ptrdiff_t>(list.size()) - 1;
    for (std::ptrdiff_t i = index < 0 ? 0 : index; i < last; ++i)
        list[i] = list[i + 1];
    list.pop_back();
}

} // namespace eng
