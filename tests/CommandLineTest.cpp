// The command line: what it accepts and what it refuses.
#include "app/CommandLine.h"
#include "tests/EngineTestKit.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

// Feeds argument lists to the game's command-line parser and checks the options or the refusal
// that comes back. parse() puts a program name in front, as in a real argv, so tests list only
// what follows it. An empty error in the result means that the line was accepted. The last test
// instead runs the built program, because output files that cannot be written show up only in a
// real run.
fn::ParseResult parse(std::vector<const char*> args) {
    args.insert(args.begin(), "first-numbers");
    // The list has no closing null pointer, so the parser has to go by the count.
    return fn::parseCommandLine(int(args.size()), args.data());
}

TEST(CommandLineTest, ReadsEveryOption) {
    const auto r = parse({"--scene",
                          "1", // a level with a losing play, for --autoplay=lose
                          "--assets",
                          "a",
                          "--lang",
                          "en",
                          "--seed",
                          "7",
                          "--prefs",
                          "p.json",
                          "--window",
                          "800x600",
                          "--fullscreen",
                          "--headless",
                          "--frames",
                          "90",
                          "--autoplay=lose",
                          "--replay",
                          "r.jsonl",
                          "--record",
                          "w.jsonl",
                          "--screenshot",
                          "s.png",
                          "--dump",
                          "d.json",
                          "--log",
                          "l.txt",
                          "--sound-log",
                          "s.txt"});
    // The options are worth reading only after an accepted line, so a refusal ends the test here
    // and prints its reason.
    ASSERT_EQ(r.error, "");
    const auto& o = r.options;
    EXPECT_EQ(o.scene, "1");
    // This tells a scene named on the command line from the default, "menu", which the last check
    // reads.
    EXPECT_TRUE(o.sceneGiven);
    EXPECT_EQ(o.lang, "en");
    EXPECT_EQ(o.seed, 7u);
    EXPECT_EQ(o.width, 800);
    EXPECT_EQ(o.height, 600);
    EXPECT_TRUE(o.fullscreen && o.headless && o.autoplay && o.autoplayLosing);
    EXPECT_EQ(o.frames, 90);
    EXPECT_EQ(o.soundLog, "s.txt");
    EXPECT_EQ(parse({}).options.scene, "menu");
}

TEST(CommandLineTest, RefusesBadInputWithAReason) {
    // Some entries look valid to a plain number parser: "12x" starts with digits, and nan, inf and
    // 1e300 are all accepted as floating-point text, so each needs a check of its own. Others are
    // fine alone and clash as a pair, such as --frames with --seconds, or a replay recorded onto
    // itself. The last one names the scene after --autoplay=lose, so that rule can be judged only
    // once all options are read.
    const std::vector<std::vector<const char*>> bad = {
        {"--frames"},
        {"--frames", "0"},
        {"--frames", "12x"},
        {"--seconds", "-1"},
        {"--seconds", "nan"},
        {"--seconds", "inf"},
        {"--seconds", "1e300"},
        {"--seed", "-3"},
        {"--window", "big"},
        {"--window", "10x10"},
        {"--lang", "de"},
        {"--nope"},
        {"--frames", "5", "--seconds", "1"},
        {"--replay", "a", "--record", "a"},
        {"--prefs", ""},
        {"--replay", ""},
        {"--assets", ""},
        {"--log", ""},
        {"--scene", "1.json"},
        {"--scene", "scenes/1"},
        {"--scene", "..\\1"},
        {"--autoplay=lose", "--scene", "2"},
    };
    for (const auto& args : bad) {
        SCOPED_TRACE(args[0]);
        EXPECT_NE(parse(args).error, "");
    }
}

TEST(CommandLineTest, ARefusalNamesWhatWasGivenAndWhatIsTaken) {
    const struct {
        std::vector<const char*> args;
        const char* error;
    } cases[] = {
        {{"--window", "50x50"},
         "--window takes WxH with each side from 64 to 16384 pixels, e.g. 1280x720; not 50x50"},
        {{"--scene", "1.json"}, "--scene takes a scene name such as 1 or menu, without a suffix: 1.json"},
        {{"--scene", "scenes/1"}, "--scene takes a scene name such as 1 or menu, not a path: scenes/1"},
        // The numbered balls cannot be lost; the balloons can.
        {{"--scene", "2", "--autoplay=lose"}, "level 2 has no losing play"},
        {{"--scene", "1", "--autoplay=lose"}, ""},
    };
    for (const auto& c : cases) {
        // The value is traced, not the option, because --scene appears in several cases.
        SCOPED_TRACE(c.args[1]);
        EXPECT_EQ(parse(c.args).error, c.error);
    }
}

TEST(CommandLineTest, AnOutputFileThatCannotBeWrittenEndsTheRunWithExit1) {
    testkit::TempDir dir;
    for (const char* option : {"--log", "--dump", "--sound-log", "--screenshot", "--record"}) {
        SCOPED_TRACE(option);
        // The paths are quoted for the shell. Nothing creates no-such-folder, so opening the
        // output fails whatever the user's rights, and two frames keep each run short.
        const std::string cmd = std::string("'") + FN_FIXTURE_BINARY + "' --headless --assets '" +
                                FN_SOURCE_DIR + "/tests/fixtures' --scene contract --frames 2 --prefs '" +
                                dir.file("p.json") + "' " + option + " '" + dir.file("no-such-folder/out") +
                                "' 2>/dev/null";
        const int status = std::system(cmd.c_str());
        // std::system returns a wait status, not an exit code, and WEXITSTATUS has a meaning only
        // after a normal exit.
        ASSERT_TRUE(WIFEXITED(status));
        // The exact value matters: a shell reports 127 for a program it cannot find and 128 plus
        // the signal number for one that was killed, so a crash does not pass as a refusal.
        EXPECT_EQ(WEXITSTATUS(status), 1);
    }
}

} // namespace
