#pragma once
#include "platform/core/LoadContext.h"

#include <algorithm>
#include <initializer_list>
#include <string>

#include <nlohmann/json.hpp>

namespace eng {

// Refuses any key of the object `j` but "comment" and those in `allowed`, at that key's path.
inline void refuseUnknownKeys(const nlohmann::json& j, LoadContext& ctx,
                              std::initializer_list<const char*> allowed) {
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        if (key == "comment") continue;
        PathStep at(ctx, key);
        if (std::none_of(allowed.begin(), allowed.end(), [&](const char* a) { return key == a; }))
            ctx.fail("unknown key \"" + key + "\"");
    }
}

} // namespace eng
