/*
 * Writes a pointer recording as lines of JSON and reads one back. The two writers each return a
 * single line of text with its keys in a fixed order. The reader takes the first line that is not
 * blank as the header and the later ones as events, checking values before it converts them. A
 * failed check throws a LineError, which readReplayFile catches to add the path and line number.
 * The caller's header and events change only once the whole file has passed.
 */
#include "platform/input/ReplayFile.h"
#include "platform/core/Math.h"
#include "platform/core/Prefs.h"
#include "platform/core/ShallowJson.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

namespace eng {

using json = nlohmann::json;
using ordered = nlohmann::ordered_json; // keeps keys in the documented order

namespace {

const char* typeName(PointerType t) {
    switch (t) {
    case PointerType::Down:
        return "down";
    case PointerType::Move:
        return "move";
    case PointerType::Up:
        return "up";
    case PointerType::Cancel:
        return "cancel";
    }
    return "move";
}

// Whole pixels stay integers; anything else keeps every bit, so a replay lands on the same point.
ordered coordinate(float v) {
    // The bound keeps the cast to long long in range: 640.0f becomes 640, while 640.5f goes on as
    // a double, which holds a float exactly.
    if (std::isfinite(v) && v == std::round(v) && std::fabs(v) < 1e9f) return static_cast<long long>(v);
    return static_cast<double>(v);
}

struct LineError {
    std::string message;
};

// Each key is optional, and an absent one leaves the default in h. Types are tested before get,
// because a get of the wrong type throws the library's own exception, which the reader does not
// catch.
void readHeader(const json& j, ReplayHeader& h) {
    if (!j.is_object())
        throw LineError{"the first line is the header {\"window\": [w, h], \"scene\", \"seed\"}"};
    for (const auto& [key, value] : j.items()) {
        if (key == "window") {
            // An unsigned value too big for long long wraps negative and fails the test above 0;
            // the upper limit makes the narrowing to int exact.
            const bool ok = value.is_array() && value.size() == 2 && value[0].is_number_integer() &&
                            value[1].is_number_integer() && value[0].get<long long>() > 0 &&
                            value[1].get<long long>() > 0 && value[0].get<long long>() <= 16384 &&
                            value[1].get<long long>() <= 16384;
            if (!ok) throw LineError{"\"window\" is [width, height] in pixels"};
            h.width = value[0].get<int>();
            h.height = value[1].get<int>();
        } else if (key == "scene") {
            if (!value.is_string()) throw LineError{"\"scene\" is a scene name"};
            h.scene = value.get<std::string>();
        } else if (key == "seed") {
            if (!value.is_number_unsigned()) throw LineError{"\"seed\" is a whole number, 0 or more"};
            h.seed = value.get<std::uint64_t>();
            h.hasSeed = true;
        } else if (key == "prefs") {
            if (!value.is_object()) throw LineError{"\"prefs\" is an object of stored values"};
            // An empty object becomes the text {}, so it stays distinct from the empty string that
            // means not recorded.
            h.prefs = value.dump();
        } else {
            throw LineError{"unknown header key \"" + key + "\""};
        }
    }
}

ReplayEvent readEvent(const json& j) {
    if (!j.is_object()) throw LineError{"an event is {\"frame\", \"type\", \"x\", \"y\"}"};
    for (const auto& [key, value] : j.items())
        if (key != "frame" && key != "type" && key != "x" && key != "y")
            throw LineError{"unknown event key \"" + key + "\""};
    ReplayEvent e;
    if (!j.contains("frame") || !j["frame"].is_number_unsigned())
        throw LineError{"\"frame\" is a frame number, 0 or more"};
    e.frame = j["frame"].get<std::uint64_t>();
    if (e.frame > kMaxReplayFrame)
        throw LineError{"frame " + std::to_string(e.frame) + " is past the longest run a replay plays (" +
                        std::to_string(kMaxReplayFrame) + " frames, a day)"};
    // A missing type gives null, which equals none of the names and so ends in the same error as a
    // wrong one.
    const json type = j.value("type", json());
    if (type == "down")
        e.input.type = PointerType::Down;
    else if (type == "move")
        e.input.type = PointerType::Move;
    else if (type == "up")
        e.input.type = PointerType::Up;
    else if (type == "cancel")
        e.input.type = PointerType::Cancel;
    else
        throw LineError{"\"type\" is one of down, move, up, cancel"};
    for (const char* axis : {"x", "y"}) {
        // The contains test comes first, since operator[] on a const value must not be given a
        // missing key.
        if (!j.contains(axis) || !j[axis].is_number() || !fitsFloat(j[axis].get<double>()))
            throw LineError{std::string("\"") + axis + "\" is a number of pixels"};
    }
    e.input.x = j["x"].get<float>();
    e.input.y = j["y"].get<float>();
    return e;
}

// The file is opened in binary, so a CR LF line end leaves its CR in the line.
bool blank(const std::string& line) { return line.find_first_not_of(" \t\r") == std::string::npos; }

} // namespace

std::string replayHeaderLine(const ReplayHeader& h) {
    ordered j;
    j["window"] = ordered::array({h.width, h.height});
    j["scene"] = h.scene;
    j["seed"] = h.seed;
    // Parsed first so the stored values nest as an object and not as a quoted string; text that is
    // not JSON makes parse throw.
    if (!h.prefs.empty()) j["prefs"] = ordered::parse(h.prefs);
    return j.dump();
}

std::string replayEventLine(const ReplayEvent& e) {
    ordered j;
    j["frame"] = e.frame;
    j["type"] = typeName(e.input.type);
    j["x"] = coordinate(e.input.x);
    j["y"] = coordinate(e.input.y);
    return j.dump();
}

bool readReplayFile(const std::string& path, ReplayHeader& header, std::vector<ReplayEvent>& events,
                    std::string& error) {
    std::error_code ec;
    const auto kind = std::filesystem::status(path, ec).type();
    if (kind == std::filesystem::file_type::directory) {
        error = path + ": a folder, not a recording";
        return false;
    }
    // Checked before the open, since opening a pipe can block until something writes to it. A
    // missing path goes on to the open, which reports it.
    if (kind != std::filesystem::file_type::regular && kind != std::filesystem::file_type::not_found) {
        error = path + ": not a plain file (a pipe, socket or device), not a recording";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot read the file";
        return false;
    }
    ReplayHeader h;
    std::vector<ReplayEvent> read;
    bool haveHeader = false;
    std::string line;
    int number = 0;
    try {
        while (std::getline(in, line)) {
            ++number;
            if (blank(line)) continue;
            // The header holds the stored values one level deeper than their own file does.
            const json j = parseShallowJson(line, Prefs::kMaxDepth + 1);
            if (j.is_discarded()) throw LineError{"not a JSON value"};
            if (!haveHeader) {
                readHeader(j, h);
                haveHeader = true;
                continue;
            }
            ReplayEvent e = readEvent(j);
            // Equal frames pass, as several events can share one: 5, 5, 7 is accepted, while 5, 7,
            // 6 stops at the third event.
            if (!read.empty() && e.frame < read.back().frame)
                throw LineError{"frame " + std::to_string(e.frame) + " comes after frame " +
                                std::to_string(read.back().frame)};
            read.push_back(e);
        }
        if (!haveHeader) {
            number = std::max(number, 1);
            throw LineError{"no header line"};
        }
    } catch (const LineError& e) {
        error = path + ":" + std::to_string(number) + ": " + e.message;
        return false;
    }
    header = h;
    events = std::move(read);
    return true;
}

} // namespace eng
