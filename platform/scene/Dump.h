#pragma once
#include <string>

#include <nlohmann/json.hpp>

namespace eng {

class Engine;

// The state of the running game: scene, frame, time, clock rate, stored preferences, what the ad
// service was asked, and every object in tree order with its components' registered fields.
nlohmann::json dumpState(Engine& engine);
bool writeDump(Engine& engine, const std::string& path);

} // namespace eng
