/*
 * Reads its object's name as a number once at start and passes it, less one, to the board's
 * delayed speech.
 */
#include "shell/sesstart.h"

#include "platform/Engine.h"
#include "shell/sescal.h"

#include <charconv>

namespace fn {

void sesstart::start() {
    sescal* board = require<sescal>("Canvas");
    if (!board) return;
    const std::string& name = object().name;
    int n = 0;
    const auto [end, err] = std::from_chars(name.data(), name.data() + name.size(), n);
    // The whole name must parse: "7" asks for index 6, while "7a" and "0" are faults.
    if (err != std::errc() || end != name.data() + name.size() || n < 1) {
        fault("needs an object named by a number from 1");
        return;
    }
    board->playsayilarDelay(n - 1);
}

} // namespace fn
