#pragma once
#include <nlohmann/json.hpp>

#include <string>

namespace eng {

// Parses `text` as JSON nested at most `maxDepth` deep; deeper, or not JSON, it is discarded. Writing a
// value out again recurses as deep as it nests, so values kept to be written back are read this way.
inline nlohmann::json parseShallowJson(const std::string& text, int maxDepth) {
    bool tooDeep = false;
    auto doc = nlohmann::json::parse(
        text,
        [&](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
            if (depth > maxDepth) tooDeep = true;
            return !tooDeep;
        },
        false);
    return tooDeep ? nlohmann::json(nlohmann::json::value_t::discarded) : doc;
}

} // namespace eng
