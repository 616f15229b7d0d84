// Power cut in the middle of a write: a child process rewrites the stored choices in a loop and is
// killed with SIGKILL at random moments; the file read back is always one whole state that was
// written, never a torn one. And two games started at once, both writing: each file read is one
// writer's whole state.
#include "platform/core/Random.h"
#include "tests/EngineTestKit.h"

#include <chrono>
#include <csignal>
#include <fstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include <nlohmann/json.hpp>

namespace {

using testkit::TempDir;

// A file worth some time to write: a foreign value the game keeps as it found it.
const std::string kPadding(64 << 10, 'x');

// Tells `done` (a pipe) after every whole state it wrote.
[[noreturn]] void writeForever(const std::string& path, int done) {
    eng::Log log;
    log.setEcho(false);
    log.keepLines();
    eng::Prefs prefs(log);
    prefs.declare("sayac", eng::Prefs::Kind::Integer);
    prefs.open(path);
    for (long long i = prefs.getInt("sayac") + 1;; ++i) {
        prefs.setString("dil", i % 2 ? "en" : "tr");
        prefs.setInt("sayac", i);
        if (::write(done, "w", 1) != 1) std::_Exit(1);
    }
}

TEST(PrefsKillTest, AKilledWriterLeavesTheOldOrTheNewFile) {
    TempDir dir;
    const std::string path = dir.file("prefs.json");
    std::ofstream(path) << nlohmann::json{{"dil", "tr"}, {"sayac", 0}, {"pad", kPadding}}.dump();
    eng::Random random(16);
    long long last = 0;
    int advanced = 0;
    for (int kill = 0; kill < 120; ++kill) {
        int done[2];
        ASSERT_EQ(::pipe(done), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) writeForever(path, done[1]);
        // Killed at a random moment after its first whole write, however fast the build runs it.
        char byte = 0;
        ASSERT_EQ(::read(done[0], &byte, 1), 1);
        std::this_thread::sleep_for(std::chrono::microseconds(random.range(0, 3000)));
        ::kill(child, SIGKILL);
        ::close(done[0]);
        ::close(done[1]);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        // Whole, and a state the writer made: the pair it writes, the padding untouched.
        eng::Log log;
        log.setEcho(false);
        log.keepLines();
        eng::Prefs read(log);
        read.open(path);
        ASSERT_FALSE(log.contains("not a preferences file")) << "after kill " << kill;
        const long long sayac = read.getInt("sayac", -1);
        ASSERT_GE(sayac, last) << "after kill " << kill;
        const std::string dil = read.getString("dil");
        ASSERT_TRUE(dil == "en" || dil == "tr") << dil;
        ASSERT_EQ(read.toJson()["pad"], kPadding);
        advanced += sayac > last;
        last = sayac;
    }
    EXPECT_EQ(advanced, 120) << "every kill comes after a whole write";
}

// Two games at once (a double click on the menu entry), each starting and writing its own value
// over and over while a third reads: every read finds one writer's whole file, never a torn or
// mixed one, and no temporary file is left.
TEST(PrefsKillTest, TwoWritersAtOnceEachLeaveAWholeFile) {
    TempDir dir;
    const std::string path = dir.file("prefs.json");
    pid_t writers[2];
    for (int w = 0; w < 2; ++w) {
        writers[w] = fork();
        ASSERT_GE(writers[w], 0);
        if (writers[w] != 0) continue;
        eng::Log log;
        log.setEcho(false);
        log.keepLines();
        for (int i = 0; i < 300; ++i) {
            eng::Prefs prefs(log);
            prefs.open(path);
            prefs.setString("pad", std::string(kPadding.size(), w ? 'b' : 'a'));
        }
        std::_Exit(log.contains("cannot write") ? 2 : 0);
    }
    int reads = 0, running = 2;
    while (running > 0) {
        std::ifstream in(path, std::ios::binary);
        const std::string text(std::istreambuf_iterator<char>(in), {});
        if (!text.empty()) {
            const auto doc = nlohmann::json::parse(text, nullptr, false);
            ASSERT_TRUE(doc.is_object() && doc.contains("pad")) << "a torn file after " << reads << " reads";
            const std::string pad = doc["pad"];
            ASSERT_TRUE(pad == std::string(kPadding.size(), 'a') || pad == std::string(kPadding.size(), 'b'))
                << "a mixed file after " << reads << " reads";
            ++reads;
        }
        for (pid_t& w : writers) {
            int status = 0;
            if (w > 0 && waitpid(w, &status, WNOHANG) == w) {
                EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a writer could not write";
                w = 0;
                --running;
            }
        }
    }
    EXPECT_GT(reads, 0);
    std::vector<std::string> left;
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
        left.push_back(e.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{"prefs.json"});
}

} // namespace
