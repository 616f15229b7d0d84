// The same seed and the same replay give the same run: the game's dump of two runs is byte for byte
// the same. Runs the game itself on the engine's fixture scene.
#include "tests/EngineTestKit.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class DeterminismTest : public ::testing::Test {
  protected:
    // Runs the game headless on the fixture scene with `args`; returns its exit status.
    int run(const std::string& args) {
        const std::string cmd = std::string("'") + FN_FIXTURE_BINARY + "' --headless --assets '" +
                                FN_SOURCE_DIR + "/tests/fixtures' --scene contract --prefs '" +
                                dir.file("prefs.json") + "' " + args + " 2>>'" + dir.file("stderr.txt") + "'";
        return std::system(cmd.c_str());
    }
    std::string at(const std::string& name) { return dir.file(name); }
    testkit::TempDir dir;
};

TEST_F(DeterminismTest, TheSameSeedGivesTheSameDump) {
    ASSERT_EQ(run("--frames 120 --seed 1 --dump '" + at("a.json") + "'"), 0) << slurp(at("stderr.txt"));
    ASSERT_EQ(run("--frames 120 --seed 1 --dump '" + at("b.json") + "'"), 0);
    const std::string a = slurp(at("a.json"));
    EXPECT_FALSE(a.empty());
    EXPECT_EQ(a, slurp(at("b.json")));
    // The run went through what the scene is for: clones that came and went, and a contact.
    EXPECT_NE(a.find("\"spawner\""), std::string::npos);
    EXPECT_EQ(a.find("\"contacts\": 0"), std::string::npos) << "the ball never touched the ground";
}

TEST_F(DeterminismTest, AReplayOfARecordingGivesTheSameRun) {
    // A tap on the blue square, recorded; then the recording replayed.
    const std::string rec = at("taps.jsonl");
    {
        std::ofstream out(rec);
        out << R"({"window":[1280,720],"scene":"contract","seed":5})"
            << "\n"
            << R"({"frame":30,"type":"down","x":1000,"y":216})"
            << "\n"
            << R"({"frame":31,"type":"up","x":1000,"y":216})"
            << "\n";
    }
    ASSERT_EQ(run("--replay '" + rec + "' --frames 90 --record '" + at("again.jsonl") + "' --dump '" +
                  at("a.json") + "' --sound-log '" + at("sounds.txt") + "'"),
              0)
        << slurp(at("stderr.txt"));
    ASSERT_EQ(run("--replay '" + at("again.jsonl") + "' --frames 90 --dump '" + at("b.json") + "'"), 0)
        << slurp(at("stderr.txt"));
    EXPECT_EQ(slurp(at("a.json")), slurp(at("b.json")));
    EXPECT_NE(slurp(at("a.json")).find("\"taps\": 1"), std::string::npos);
    EXPECT_NE(slurp(at("sounds.txt")).find("button\tsounds/ding.ogg\t1.00"), std::string::npos);
}

} // namespace
