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
        return runProgram(FN_FIXTURE_BINARY, "tests/fixtures", "--scene contract " + args);
    }
    // The same with the shipped game on its own assets.
    int runGame(const std::string& args) { return runProgram(FN_BINARY, "assets", args); }
    int runProgram(const std::string& program, const std::string& assets, const std::string& args) {
        const std::string cmd = "'" + program + "' --headless --assets '" + FN_SOURCE_DIR + "/" + assets +
                                "' --prefs '" + dir.file("prefs.json") + "' " + args + " 2>>'" +
                                dir.file("stderr.txt") + "'";
        return std::system(cmd.c_str());
    }
    // The seed a run's log names, "" when it drew none.
    std::string loggedSeed(const std::string& log) {
        std::istringstream in(slurp(at(log)));
        for (std::string line; std::getline(in, line);)
            if (line.rfind("seed: ", 0) == 0) return line.substr(6);
        return "";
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

// Without a seed each start deals its own game (the card table's shuffle), and logs the seed it drew:
// that seed given, or the run's recording replayed, plays the same game again.
TEST_F(DeterminismTest, WithNoSeedEachStartDrawsOneThatPlaysTheSameGameAgain) {
    const auto cards = [&](const std::string& name, const std::string& args) {
        EXPECT_EQ(runGame("--scene 3 --frames 30 --log '" + at(name + ".log") + "' --dump '" +
                          at(name + ".json") + "' " + args),
                  0)
            << slurp(at("stderr.txt"));
        return slurp(at(name + ".json"));
    };
    const std::string a = cards("a", "--record '" + at("a.jsonl") + "'"), b = cards("b", "");
    const std::string seed = loggedSeed("a.log");
    ASSERT_FALSE(seed.empty()) << slurp(at("a.log"));
    EXPECT_NE(seed, loggedSeed("b.log"));
    EXPECT_NE(a, b) << "two starts dealt the same table";
    EXPECT_NE(slurp(at("a.jsonl")).find("\"seed\":" + seed + ","), std::string::npos) << slurp(at("a.jsonl"));
    EXPECT_EQ(cards("again", "--seed " + seed), a);
    EXPECT_EQ(cards("replayed", "--replay '" + at("a.jsonl") + "'"), a);
    EXPECT_EQ(loggedSeed("again.log") + loggedSeed("replayed.log"), "")
        << "a seed given or replayed is not drawn";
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
