// Stored preferences: a missing, empty, truncated or corrupt file reads as empty with one log line,
// values survive a restart, and a write never leaves a half-written file.
#include "tests/EngineTestKit.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>

using namespace testkit;

namespace {

std::size_t prefsLines(const eng::Log& log) {
    std::size_t n = 0;
    for (const auto& l : log.lines())
        n += l.rfind("prefs: ", 0) == 0;
    return n;
}

TEST(PrefsTest, UnusableFilesReadAsEmptyWithOneLogLine) {
    // Far deeper than any stored value: writing it back would recurse as deep.
    const std::string deep =
        R"({"dil": "en", "x": )" + std::string(100000, '[') + std::string(100000, ']') + "}";
    const std::string large = R"({"dil": "en", "x": ")" + std::string(2 << 20, 'a') + "\"}";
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
        {"nested too deep", deep.c_str()},
        {"too large", large.c_str()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::string path = dir.file("prefs.json");
        if (c.text) dir.write("prefs.json", c.text);
        eng::Log log;
        log.setEcho(false);
        log.keepLines();
        eng::Prefs prefs(log);
        prefs.open(path);
        EXPECT_TRUE(prefs.values().empty());
        EXPECT_EQ(prefsLines(log), 1u);
        // The next change writes a good file in its place; a broken one's bytes are kept beside it.
        prefs.setString("dil", "tr");
        eng::Prefs again(log);
        again.open(path);
        EXPECT_EQ(again.getString("dil"), "tr");
        const bool kept = c.text && *c.text;
        ASSERT_EQ(std::filesystem::exists(path + ".bad"), kept);
        if (kept) {
            std::ifstream in(path + ".bad", std::ios::binary);
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), c.text);
        }
    }
}

TEST(PrefsTest, ValuesSurviveARestartAndWrongKindsReadAsTheFallback) {
    TempDir dir;
    const std::string path = dir.file("sub/prefs.json");
    eng::Log log;
    log.setEcho(false);
    log.keepLines();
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
    // Values of other kinds, and an integer beyond the stored kind's range, are not read as values of
    // ours, but a change keeps them in the file.
    std::ofstream(dir.file("other.json"))
        << R"({"sayac": 18446744073709551615, "x": true, "y": 2.5, "dil": "tr"})";
    eng::Prefs other(log);
    other.open(dir.file("other.json"));
    EXPECT_TRUE(other.has("sayac"));
    EXPECT_TRUE(other.has("x"));
    EXPECT_EQ(other.getInt("sayac", -1), -1);
    EXPECT_EQ(other.getString("dil"), "tr");
    other.setInt("sayac", 1);
    std::ifstream in(dir.file("other.json"));
    EXPECT_EQ(nlohmann::json::parse(in),
              nlohmann::json::parse(R"({"sayac": 1, "x": true, "y": 2.5, "dil": "tr"})"));
    // Only the file itself is left in the folder: no temporary files.
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path() / "sub"))
        ++files;
    EXPECT_EQ(files, 1u);
}

TEST(PrefsTest, TheFileLivesInTheUsersConfigFolder) {
    struct Case {
        const char* xdg; // null: unset
        const char* home;
        const char* path;
    };
    const Case cases[] = {
        {"/x/conf", "/home/u", "/x/conf/first-numbers/prefs.json"},
        {"", "/home/u", "/home/u/.config/first-numbers/prefs.json"},
        {nullptr, "/home/u", "/home/u/.config/first-numbers/prefs.json"},
    };
    const std::string xdg = std::getenv("XDG_CONFIG_HOME") ? std::getenv("XDG_CONFIG_HOME") : "";
    const bool hadXdg = std::getenv("XDG_CONFIG_HOME") != nullptr;
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        if (c.xdg)
            setenv("XDG_CONFIG_HOME", c.xdg, 1);
        else
            unsetenv("XDG_CONFIG_HOME");
        setenv("HOME", c.home, 1);
        EXPECT_EQ(eng::Prefs::defaultPath(), c.path);
    }
    if (hadXdg)
        setenv("XDG_CONFIG_HOME", xdg.c_str(), 1);
    else
        unsetenv("XDG_CONFIG_HOME");
    setenv("HOME", home.c_str(), 1);
}

TEST(PrefsTest, AnUnwritableFileIsLoggedAndTheValueKeptForTheRun) {
    TempDir dir;
    std::filesystem::create_directories(dir.path() / "prefs.json"); // a folder where the file should be
    eng::Log log;
    log.setEcho(false);
    log.keepLines();
    eng::Prefs prefs(log);
    prefs.open(dir.file("prefs.json"));
    prefs.setString("dil", "en");
    EXPECT_EQ(prefs.getString("dil"), "en");
    EXPECT_TRUE(log.contains("prefs: cannot write"));
}

TEST(PrefsTest, OnlyAWriteThatReachedTheFileIsAnnounced) {
    TempDir dir;
    eng::Log log;
    log.setEcho(false);
    log.keepLines();
    eng::Prefs prefs(log);
    int written = 0;
    prefs.onWritten = [&] { ++written; };
    prefs.open(dir.file("prefs.json"));
    prefs.setString("dil", "en");
    prefs.setInt("sayac", 2);
    EXPECT_EQ(written, 2);
    prefs.open(dir.file("folder")); // a folder in the file's place: nothing is written
    std::filesystem::create_directories(dir.path() / "folder");
    prefs.setString("dil", "tr");
    prefs.openInMemory(nlohmann::json::object());
    prefs.setString("dil", "en");
    EXPECT_EQ(written, 2);
}

TEST(PrefsTest, ALinkedFileStaysLinkedAndAPipeIsNeitherReadNorReplaced) {
    TempDir dir;
    dir.write("dotfiles/prefs.json", R"({"dil": "tr"})");
    std::filesystem::create_symlink(dir.file("dotfiles/prefs.json"), dir.file("prefs.json"));
    mkfifo(dir.file("pipe.json").c_str(), 0600);
    eng::Log log;
    log.setEcho(false);
    log.keepLines();
    eng::Prefs prefs(log);
    prefs.open(dir.file("prefs.json"));
    prefs.setString("dil", "en");
    EXPECT_TRUE(std::filesystem::is_symlink(dir.file("prefs.json")));
    eng::Prefs again(log);
    again.open(dir.file("dotfiles/prefs.json"));
    EXPECT_EQ(again.getString("dil"), "en");

    // A link to a file not made yet: the file is made there. A loop of links: nothing is written.
    std::filesystem::create_symlink("dotfiles/later.json", dir.file("later.json"));
    prefs.open(dir.file("later.json"));
    prefs.setString("dil", "en");
    EXPECT_TRUE(std::filesystem::is_symlink(dir.file("later.json")));
    EXPECT_TRUE(std::filesystem::is_regular_file(dir.file("dotfiles/later.json")));
    std::filesystem::create_symlink("b.json", dir.file("a.json"));
    std::filesystem::create_symlink("a.json", dir.file("b.json"));
    prefs.open(dir.file("a.json"));
    prefs.setString("dil", "en");
    EXPECT_TRUE(std::filesystem::is_symlink(dir.file("a.json")));
    EXPECT_TRUE(log.contains("a.json, it is not a plain file"));

    prefs.open(dir.file("pipe.json")); // would block if opened
    EXPECT_TRUE(log.contains("prefs: cannot read"));
    prefs.setString("dil", "tr");
    EXPECT_TRUE(std::filesystem::is_fifo(dir.file("pipe.json")));
    EXPECT_TRUE(log.contains("it is not a plain file"));
}

} // namespace
