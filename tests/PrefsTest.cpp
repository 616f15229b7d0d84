// Stored preferences: a missing, empty, truncated or corrupt file reads as empty with one log line,
// values survive a restart, and a write never leaves a half-written file.
#include "EngineTestKit.h"

#include <filesystem>

using namespace testkit;

namespace {

std::size_t prefsLines(const eng::Log& log) {
    std::size_t n = 0;
    for (const auto& l : log.lines()) n += l.rfind("prefs: ", 0) == 0;
    return n;
}

TEST(PrefsTest, UnusableFilesReadAsEmptyWithOneLogLine) {
    struct Case {
        const char* what;
        const char* text; // null: no file at all
    };
    const Case cases[] = {
        {"missing", nullptr},
        {"empty", ""},
        {"truncated", R"({"dil": "en", "say)"},
        {"not json", "\x89PNG\r\n\x1a\n"},
        {"a list", R"(["dil", "en"])"},
        {"a number", "42"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::string path = dir.file("prefs.json");
        if (c.text) dir.write("prefs.json", c.text);
        eng::Log log;
        log.setEcho(false);
        eng::Prefs prefs(log);
        prefs.open(path);
        EXPECT_TRUE(prefs.values().empty());
        EXPECT_EQ(prefsLines(log), 1u);
        // The next change writes a good file in its place.
        prefs.setString("dil", "tr");
        eng::Prefs again(log);
        again.open(path);
        EXPECT_EQ(again.getString("dil"), "tr");
    }
}

TEST(PrefsTest, ValuesSurviveARestartAndWrongKindsReadAsTheFallback) {
    TempDir dir;
    const std::string path = dir.file("sub/prefs.json");
    eng::Log log;
    log.setEcho(false);
    {
        eng::Prefs prefs(log);
        prefs.open(path);
        prefs.setString("dil", "en");
        prefs.setInt("sayac", 999);
    }
    eng::Prefs prefs(log);
    prefs.open(path);
    EXPECT_TRUE(prefs.has("dil"));
    EXPECT_EQ(prefs.getString("dil"), "en");
    EXPECT_EQ(prefs.getInt("sayac"), 999);
    EXPECT_EQ(prefs.getInt("dil", -1), -1);
    EXPECT_EQ(prefs.getString("sayac", "none"), "none");
    EXPECT_FALSE(prefs.has("other"));
    // Only the file itself is left in the folder: no temporary files.
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path() / "sub")) ++files;
    EXPECT_EQ(files, 1u);
}

TEST(PrefsTest, AnUnwritableFileIsLoggedAndTheValueKeptForTheRun) {
    TempDir dir;
    std::filesystem::create_directories(dir.path() / "prefs.json"); // a folder where the file should be
    eng::Log log;
    log.setEcho(false);
    eng::Prefs prefs(log);
    prefs.open(dir.file("prefs.json"));
    prefs.setString("dil", "en");
    EXPECT_EQ(prefs.getString("dil"), "en");
    EXPECT_TRUE(log.contains("prefs: cannot write"));
}

} // namespace
