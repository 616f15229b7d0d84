/*
 * Checks that a recorded run can be played back exactly. A live rig plays a fixed script while its
 * input is written as one header line and one JSON line per event; a second rig with the same
 * scene replays the file, and both must hear the same calls. Other tests feed startReplay broken
 * files and expect a single log line naming the spot, and check that deeply nested stored values
 * survive the trip through the header.
 */
#include "platform/input/tests/InputFixture.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace eng::testing {
namespace {

std::string tempFile(const std::string& name) { return ::testing::TempDir() + "input_" + name; }

std::string readAll(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// World boxes, a draggable piece and a button: taps, a drag and a click all leave their trace.
void buildPlayground(InputRig& rig) {
    rig.box("a", {-3, 0});
    rig.box("b", {3, 0});
    SceneObject& c = rig.canvas("Canvas");
    rig.add<UiProbe>(rig.panel(c, "piece", {0, 0}, {100, 100}));
    // Canvas y points up, so 250 above the centre is screen y 360 - 250 = 110, where the script
    // taps.
    rig.add<UiProbe>(rig.panel(c, "button", {0, 250}, {100, 100}));
}

using Script = std::vector<std::vector<PointerInput>>; // events queued before each frame

// Frames count from 1, and an empty entry is a frame without input. The fractional positions show
// whether coordinates come back from the file unchanged.
const Script kScript = {
    {InputRig::down(424, 360)},
    {},
    {InputRig::move(430.5f, 361.25f)},
    {InputRig::up(856, 360)},
    {InputRig::down(640, 360)},
    {InputRig::move(700.25f, 330.5f)},
    {InputRig::move(720, 300), InputRig::move(721.75f, 299)},
    {InputRig::up(721.75f, 299)},
    {},
    {InputRig::down(640, 110), InputRig::up(641, 111)},
    {},
    {InputRig::down(640, 110)},
    {InputRig::cancel(640, 110)}, // no second click, live or replayed
    {},
};

TEST(Replay, ReplayingARecordingGivesTheSameRun) {
    const std::string path = tempFile("roundtrip.jsonl");
    InputRig live;
    buildPlayground(live);
    // Screen and stored values are set before recording starts because the header, the file's
    // first line, carries them.
    live.engine.screen = {1280, 720, 1};
    live.engine.prefs.setString("dil", "en");
    live.engine.prefs.setInt("sayac", 2);
    ASSERT_TRUE(live.engine.input().startRecording(path, "input", 7));
    for (const auto& events : kScript) {
        for (const auto& e : events)
            live.engine.input().queue(e);
        live.engine.runFrame(1.0f / 60);
    }
    // The press on a is released over b, yet a hears the up. Two moves in one frame give two drag
    // calls, so moves must not be merged.
    ASSERT_EQ(live.heard, (Heard{"down a", "up a", "begin piece", "drag piece", "drag piece", "drag piece",
                                 "end piece", "click button"}));
    // Recording has not been stopped here, so the lines must already have reached the file.
    const std::string text = readAll(path);
    EXPECT_EQ(text.substr(0, text.find('\n')),
              R"({"window":[1280,720],"scene":"input","seed":7,"prefs":{"dil":"en","sayac":2}})");
    EXPECT_NE(text.find("\n{\"frame\":6,\"type\":\"move\",\"x\":700.25,\"y\":330.5}\n"), std::string::npos);
    EXPECT_NE(text.find("\n{\"frame\":13,\"type\":\"cancel\",\"x\":640,\"y\":110}\n"), std::string::npos);

    InputRig replayed;
    buildPlayground(replayed);
    ASSERT_TRUE(replayed.engine.input().startReplay(path));
    const auto& header = replayed.engine.input().replayHeader();
    EXPECT_EQ(header.width, 1280);
    EXPECT_EQ(header.height, 720);
    EXPECT_EQ(header.scene, "input");
    EXPECT_TRUE(header.hasSeed);
    EXPECT_EQ(header.seed, 7u);
    EXPECT_EQ(nlohmann::json::parse(header.prefs), nlohmann::json::parse(R"({"dil": "en", "sayac": 2})"));
    int frames = 0;
    // The limit of 100 turns a replay that never finishes into a failed check instead of an
    // endless loop.
    while (!replayed.engine.input().replayFinished() && frames < 100) {
        // This point is on box b, so an event let through would add "down b" to the heard list.
        replayed.engine.input().queue(InputRig::down(856, 360)); // live input is ignored during a replay
        replayed.engine.runFrame(1.0f / 60);
        ++frames;
    }
    // The script has 14 frames, but the last event is in frame 13 and the empty frame after it
    // leaves no line in the file.
    EXPECT_EQ(frames, 13);
    EXPECT_EQ(replayed.heard, live.heard);
    EXPECT_EQ(replayed.engine.input().pointer().screen, live.engine.input().pointer().screen);
    auto lastDrag = [](InputRig& r) {
        return r.engine.scene()->byPath("Canvas/piece")->get<UiProbe>()->last;
    };
    EXPECT_EQ(lastDrag(replayed).screen, lastDrag(live).screen);
    EXPECT_EQ(lastDrag(replayed).delta, lastDrag(live).delta);
}

TEST(Replay, BadFilesAreRefusedWithOneLineNamingTheLine) {
    const std::string header = R"({"window":[1280,720],"scene":"1","seed":7})";
    const std::string down = R"({"frame":3,"type":"down","x":1,"y":2})";
    const struct {
        std::string text;
        std::string where; // after "FILE"
    } cases[] = {
        {"", ":1: no header line"},
        {"\n\n", ":2: no header line"},
        {"[1280, 720]\n", ":1: the first line is the header {\"window\": [w, h], \"scene\", \"seed\"}"},
        {R"({"window":[0,720]})", ":1: \"window\" is [width, height] in pixels"},
        {R"({"window":[1280]})", ":1: \"window\" is [width, height] in pixels"},
        {R"({"seed":-1})", ":1: \"seed\" is a whole number, 0 or more"},
        {R"({"scene":1})", ":1: \"scene\" is a scene name"},
        {R"({"speed":1})", ":1: unknown header key \"speed\""},
        {R"({"prefs":["dil"]})", ":1: \"prefs\" is an object of stored values"},
        {header + "\nnot json\n", ":2: not a JSON value"},
        {R"({"prefs":{"x":)" + std::string(100000, '[') + std::string(100000, ']') + "}}",
         ":1: not a JSON value"},
        {header + "\n" + down + "\n\n" + R"({"frame":3,"type":"tap","x":1,"y":2})",
         ":4: \"type\" is one of down, move, up, cancel"},
        {header + "\n" + R"({"frame":3,"type":"up","x":1})", ":2: \"y\" is a number of pixels"},
        {header + "\n" + R"({"frame":3,"type":"up","x":1e300,"y":2})", ":2: \"x\" is a number of pixels"},
        {header + "\n" + R"({"frame":-3,"type":"up","x":1,"y":2})",
         ":2: \"frame\" is a frame number, 0 or more"},
        {header + "\n" + R"({"frame":3,"type":"up","x":1,"y":2,"button":2})",
         ":2: unknown event key \"button\""},
        {header + "\n" + down + "\n" + R"({"frame":2,"type":"up","x":1,"y":2})",
         ":3: frame 2 comes after frame 3"},
    };
    const std::string path = tempFile("bad.jsonl");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::ofstream(path, std::ios::trunc) << c.text;
        // A new engine for each case, so the log can be compared whole: one line and nothing else.
        Engine engine;
        engine.log.setEcho(false);
        engine.keepRecentLines();
        EXPECT_FALSE(engine.input().startReplay(path));
        EXPECT_EQ(engine.log.lines(), std::vector<std::string>{"input: " + path + c.where});
        EXPECT_TRUE(engine.input().replayFinished());
    }
    Engine engine;
    engine.log.setEcho(false);
    engine.keepRecentLines();
    // The folder in this path is not created, so reading and writing both fail.
    const std::string missing = tempFile("missing/none.jsonl");
    EXPECT_FALSE(engine.input().startReplay(missing));
    EXPECT_FALSE(engine.input().startRecording(missing, "1", 7));
    EXPECT_EQ(engine.log.lines(),
              (std::vector<std::string>{"input: " + missing + ": cannot read the file",
                                        "input: " + missing + ": cannot write the recording"}));
}

// The header wraps the stored values in one more object, so the replay reader must accept deeper
// nesting than the preferences file does. The loop finds that file's limit by trying, so no depth
// is written down here.
TEST(Replay, ARecordingReplaysWithTheDeepestStoredValuesItsPrefsFileTakes) {
    Engine engine;
    engine.log.setEcho(false);
    engine.keepRecentLines();
    auto nested = [](int levels) { return std::string(levels, '[') + std::string(levels, ']'); };
    int deepest = 0; // the deepest list a preferences file keeps
    for (int levels = 1; levels < 100; ++levels) {
        std::ofstream(tempFile("deep.json"), std::ios::trunc) << R"({"x": )" + nested(levels) + "}";
        engine.prefs.open(tempFile("deep.json"));
        if (!engine.prefs.has("x")) break;
        deepest = levels;
    }
    ASSERT_GT(deepest, 10);
    // The loop's last attempt may have left a list one level too deep in the file, so the deepest
    // accepted one is written again.
    std::ofstream(tempFile("deep.json"), std::ios::trunc) << R"({"x": )" + nested(deepest) + "}";
    engine.prefs.open(tempFile("deep.json"));
    ASSERT_TRUE(engine.input().startRecording(tempFile("deep.jsonl"), "1", 7));
    EXPECT_TRUE(engine.input().startReplay(tempFile("deep.jsonl"))) << engine.log.lines().back();
    EXPECT_EQ(nlohmann::json::parse(engine.input().replayHeader().prefs)["x"].dump(), nested(deepest));
}

} // namespace
} // namespace eng::testing
