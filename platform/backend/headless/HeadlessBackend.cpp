/*
 * Stands in for a window and a mixer: it counts the draws of each frame and the sounds started,
 * and refuses screenshots. Draw counts start afresh with every present, while the sound count runs
 * on.
 */
#include "platform/backend/headless/HeadlessBackend.h"

#include "platform/Engine.h"
#include "platform/audio/Audio.h"
#include "platform/render/DrawList.h"

namespace eng {

bool HeadlessBackend::pollEvents(Engine&) { return true; }

void HeadlessBackend::present(Engine& engine) {
    last_ = {};
    for (const auto& item : engine.drawList().items) {
        if (std::holds_alternative<DrawFill>(item))
            ++last_.fills;
        else if (std::holds_alternative<DrawImage>(item))
            ++last_.images;
        else if (std::holds_alternative<DrawText>(item))
            ++last_.texts;
        else
            ++last_.lines;
    }
    sounds_ += engine.audio().takeStarts().size();
    // The results are dropped, but taking them empties the queue and clears the flag.
    engine.audio().takeStops();
    engine.audio().takeStopAll();
}

bool HeadlessBackend::screenshot(Engine& engine, const std::string& path) {
    engine.log.line("headless: no renderer for a screenshot to " + path);
    return false;
}

} // namespace eng
