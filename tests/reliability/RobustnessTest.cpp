// What a broken file or a strange machine does to the game, one row each: the program itself run on
// a copy of the shipped assets with one file spoiled, on stored choices it did not write, on an odd
// environment or command line, and what it must do instead of failing quietly.
#include "tests/EngineTestKit.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;
using testkit::TempDir;

// Reads the whole file as raw bytes. A file that cannot be opened gives an empty string, not an
// error.
std::string slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Makes the parent folders first, since opening a file does not. The unnamed stream closes at the
// end of the statement, so the bytes are written before the caller goes on.
void spit(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

struct Outcome {
    // Stays at -1 when the shell running the command did not end normally, a value no row expects.
    int exit = -1;
    std::string output; // standard error and output together
    // Null when the run left no dump, and a discarded value when the dump is not valid JSON.
    nlohmann::json dump;
};

// One row's scratch folder: the run's working folder, a copy of the assets when the row spoils one,
// the stored choices' file, and the arguments and environment of the run.
struct Row {
    TempDir dir;
    // Put straight after the dump's path in the command, so each piece added must begin with a
    // space.
    std::string args;
    // Goes between `env` and the program, so it can hold NAME=value pairs as well as `-u NAME`
    // options.
    std::string env;
    fs::path assets() const { return dir.path() / "assets"; }
    std::string prefs() const { return dir.file("prefs.json"); }

    // A copy of the shipped assets whose file `rel` goes through `spoil`.
    void spoil(const std::string& rel, const std::function<std::string(std::string)>& spoil) {
        // Needs a folder that has no copy yet: without an overwrite option the copy throws on a
        // file that already exists, so a row can call this once.
        fs::copy(fs::path(FN_SOURCE_DIR) / "assets", assets(), fs::copy_options::recursive);
        // The old bytes are read and changed before spit opens the same file and empties it.
        spit(assets() / rel, spoil(slurp(assets() / rel)));
        args += " --assets '" + assets().string() + "' --prefs '" + prefs() + "'";
    }
};

Outcome play(const Row& s) {
    const std::string out = s.dir.file("out.txt"), dump = s.dir.file("dump.json");
    // Starting in the row's folder makes relative paths resolve there. `timeout` ends a hung run
    // after 60 seconds with status 124, which matches no row, and the empty standard input keeps
    // the program from waiting for a terminal.
    const std::string cmd = "cd '" + s.dir.path().string() + "' && timeout 60 env " + s.env + " '" +
                            FN_BINARY + "' --headless --dump '" + dump + "'" + s.args + " > '" + out +
                            "' 2>&1 < /dev/null";
    // This is a wait status, not an exit code, so it is unpacked with the W macros below. A
    // program killed by a signal comes back through the shell as 128 plus the signal's number.
    const int status = std::system(cmd.c_str());
    Outcome r;
    r.exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.output = slurp(out);
    // The last argument turns parse exceptions off, so a half-written dump does not end the whole
    // test.
    if (fs::exists(dump)) r.dump = nlohmann::json::parse(slurp(dump), nullptr, false);
    return r;
}

std::string half(std::string bytes) { return bytes.substr(0, bytes.size() / 2); }

// Counts occurrences that do not overlap, so two on one line count as two. `part` must not be
// empty, or `at` would never move on.
std::size_t linesWith(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = 0; (at = text.find(part, at)) != std::string::npos; at += part.size())
        ++n;
    return n;
}

// Needs a run that wrote its dump. A dump without an object at this path counts as not shown.
bool panelShown(const Outcome& r) {
    for (const auto& o : r.dump["objects"])
        if (o["path"] == "Canvas/Panel") return o["shownInScene"].get<bool>();
    return false;
}

// Stored values the game does not use, as another program might leave them: a list of ones whose
// file takes about `bytes`, written compact.
std::string foreignPrefs(std::size_t bytes, const std::string& own) {
    // `own` must be empty or end with a comma, because the "other" key follows it directly.
    const std::string head = "{" + own + "\"other\":[1", tail = "]}";
    std::string text = head;
    text.reserve(bytes);
    // Every step adds two bytes and leaves room for the tail, so the result is `bytes` long or one
    // byte shorter.
    while (text.size() + 2 + tail.size() <= bytes)
        text += ",1";
    return text + tail;
}

struct Case {
    const char* what;
    std::function<void(Row&)> prepare;
    // In the table, 0 is a run that carries on, 1 a file or folder that cannot be used, and 2 a
    // command line that is refused.
    int exit;
    std::vector<std::string> said; // parts of the output, each on some line
    // Rows that need no more than the exit code and the output leave this null, and the test then
    // skips it.
    std::function<void(const Row&, const Outcome&)> check = nullptr;
};

const char* const kFont = "fonts/Quicksand-Bold.ttf"; // the numbers of level 1
const char* const kPicture = "sprites/balloons/balloon_red.svg";
const char* const kSound = "sounds/tr/3.ogg";

// The table is built once, on the first call. Its functions capture nothing and work on the Row
// they are given, so rows do not affect one another.
const std::vector<Case>& cases() {
    static const std::vector<Case> all = {
        {"an empty font",
         [](Row& s) {
             s.spoil(kFont, [](std::string) { return std::string(); });
             s.args += " --scene 1 --frames 2";
         },
         1,
         {"scene: scenes/1.json", kFont}},
        {"a truncated font",
         [](Row& s) {
             s.spoil(kFont, half);
             s.args += " --scene 1 --frames 2";
         },
         1,
         {"scene: scenes/1.json", kFont, "cut off"}},
        {"a garbage font",
         [](Row& s) {
             s.spoil(kFont, [](std::string b) {
                 // Gives the same bytes in every run: 0, 138, 25, 163 and so on, all below 251.
                 // The length is kept, so the contents are wrong but nothing is missing.
                 for (std::size_t i = 0; i < b.size(); ++i)
                     b[i] = char(i * 7919 % 251);
                 return b;
             });
             s.args += " --scene 1 --frames 2";
         },
         1,
         {"scene: scenes/1.json", kFont}},
        {"an SVG cut off at half",
         [](Row& s) {
             s.spoil(kPicture, half);
             s.args += " --scene 1 --frames 2";
         },
         1,
         {"scene: scenes/1.json", kPicture}},
        {"an OGG cut off",
         [](Row& s) {
             s.spoil(kSound, half);
             s.args += " --scene 1 --frames 2";
         },
         1,
         {"scene: scenes/1.json", kSound, "cut off"}},
        {"an OGG bad after its header",
         [](Row& s) {
             s.spoil(kSound, [](std::string b) {
                 // Flips 64 bytes from the middle and keeps the header and length, so the message
                 // must say "damaged" where the shortened file gets "cut off". The sound must be
                 // at least 128 bytes long to stay in bounds.
                 for (std::size_t i = b.size() / 2; i < b.size() / 2 + 64; ++i)
                     b[i] = char(~b[i]);
                 return b;
             });
             s.args += " --scene 1 --frames 2";
         },
         1,
         {"scene: scenes/1.json", kSound, "damaged"}},

        {"preferences holding 400 KB of values the game does not use",
         [](Row& s) {
             // 400 << 10 is 409600 bytes. At two bytes per ",1" the list gets 204784 ones, which
             // is why the check below can ask for more than 200000.
             s.dir.write("prefs.json", foreignPrefs(400 << 10, R"("dil":"en","sayac":5,)"));
             s.args += " --frames 2 --prefs '" + s.prefs() + "'";
         },
         0,
         {},
         [](const Row& s, const Outcome&) {
             const std::string text = slurp(s.prefs());
             // One space or line break per element would add some 200000 bytes, so 16 spare bytes
             // are enough to tell compact writing from indented.
             EXPECT_LE(text.size(), (400u << 10) + 16) << "written compact";
             const auto doc = nlohmann::json::parse(text);
             EXPECT_EQ(doc["dil"], "en");
             // One more than the stored 5: a run raises the count by one.
             EXPECT_EQ(doc["sayac"], 6);
             EXPECT_GT(doc["other"].size(), 200000u) << "kept as it was";
         }},
        {"a write that would pass the read limit drops the foreign values",
         [](Row& s) {
             // The file starts just under 1048576 bytes. Storing "dil":"en", takes 11 more bytes,
             // which carries the rewritten file past that size.
             s.dir.write("prefs.json", foreignPrefs((1 << 20) - 4, R"("sayac":5,)"));
             s.args += " --frames 2 --lang en --prefs '" + s.prefs() + "'";
         },
         0,
         {"dropped 1 values the game does not use"},
         [](const Row& s, const Outcome& r) {
             EXPECT_EQ(linesWith(r.output, "prefs: "), 1u) << r.output;
             const std::string text = slurp(s.prefs());
             EXPECT_LE(text.size(), std::size_t(1 << 20));
             // Compares parsed values, so key order and spacing do not matter.
             EXPECT_TRUE(nlohmann::json::parse(text) == nlohmann::json::parse(R"({"dil": "en", "sayac": 6})"))
                 << text.substr(0, 200);
         }},
        {"\"dil\" stored as a number",
         [](Row& s) {
             s.dir.write("prefs.json", R"({"dil": 7, "sayac": 1})");
             s.args += " --frames 2 --prefs '" + s.prefs() + "'";
         },
         0,
         {"prefs: \"dil\" holds a number, not a text; read as missing"},
         [](const Row&, const Outcome& r) {
             EXPECT_EQ(linesWith(r.output, "prefs: "), 1u) << r.output;
             EXPECT_TRUE(panelShown(r)) << "the language panel asks again";
         }},
        {"a read-only preferences file",
         [](Row& s) {
             s.dir.write("prefs.json", R"({"dil": "en", "sayac": 4})");
             chmod(s.prefs().c_str(), 0444);
             s.args += " --frames 2 --prefs '" + s.prefs() + "'";
         },
         0,
         {"is read-only"},
         [](const Row& s, const Outcome& r) {
             EXPECT_EQ(linesWith(r.output, "prefs: "), 1u) << r.output;
             // The spaces matter here: a compact rewrite of the same values would lose them and
             // fail.
             EXPECT_EQ(slurp(s.prefs()), R"({"dil": "en", "sayac": 4})");
             // A new file renamed over the old one would get past the read-only mode, so the mode
             // is checked as well as the bytes.
             EXPECT_EQ(fs::status(s.prefs()).permissions() & fs::perms::all, fs::perms(0444));
             EXPECT_EQ(r.dump["prefs"]["sayac"], 5) << "the run goes on with the values read";
             EXPECT_FALSE(panelShown(r));
         }},
        {"HOME and XDG_CONFIG_HOME unset",
         [](Row& s) {
             // No --prefs is given in this row, so the program has to look for a place itself and
             // find none.
             s.env = "-u HOME -u XDG_CONFIG_HOME";
             s.args += " --frames 2 --lang tr";
         },
         0,
         {"prefs: no home folder"},
         [](const Row& s, const Outcome& r) {
             EXPECT_EQ(linesWith(r.output, "prefs: "), 1u) << r.output;
             EXPECT_EQ(r.dump["prefs"]["dil"], "tr");
             // The run's working folder is the row's folder, so a file made there for lack of a
             // home would turn up in this walk.
             for (const auto& e : fs::recursive_directory_iterator(s.dir.path()))
                 EXPECT_EQ(e.path().filename().string().find("first-numbers"), std::string::npos) << e.path();
         }},
        {"a relative XDG_CONFIG_HOME",
         [](Row& s) {
             // The XDG rules say a relative path is to be ignored, so the choices belong under
             // HOME/.config instead.
             s.env = "XDG_CONFIG_HOME=conf HOME='" + s.dir.file("home") + "'";
             s.args += " --frames 2 --lang en";
         },
         0,
         {},
         [](const Row& s, const Outcome&) {
             EXPECT_FALSE(fs::exists(s.dir.path() / "conf"));
             const auto doc =
                 nlohmann::json::parse(slurp(s.dir.path() / "home/.config/first-numbers/prefs.json"));
             EXPECT_EQ(doc["dil"], "en");
         }},

        {"a replay whose one event is at frame 2^63-1",
         [](Row& s) {
             s.dir.write("r.jsonl", "{\"window\":[1280,720],\"scene\":\"menu\",\"seed\":7}\n"
                                    "{\"frame\":9223372036854775807,\"type\":\"down\",\"x\":1,\"y\":1}\n");
             s.args += " --replay '" + s.dir.file("r.jsonl") + "' --prefs '" + s.prefs() + "'";
         },
         1,
         {"r.jsonl:2: frame 9223372036854775807 is past the longest run"}},
        {"--replay of a FIFO",
         [](Row& s) {
             // Opening a FIFO for reading blocks until a writer comes, so the kind of file must be
             // checked before it is opened, or the run would hang until the timeout.
             mkfifo(s.dir.file("pipe").c_str(), 0600);
             s.args += " --replay '" + s.dir.file("pipe") + "' --prefs '" + s.prefs() + "'";
         },
         1,
         {"pipe: not a plain file"}},
        {"--replay of a folder",
         [](Row& s) {
             fs::create_directory(s.dir.path() / "folder");
             s.args += " --replay '" + s.dir.file("folder") + "' --prefs '" + s.prefs() + "'";
         },
         1,
         {"folder: a folder, not a recording"}},

        {"--assets of a folder that is not there",
         [](Row& s) { s.args += " --assets '" + s.dir.file("nowhere") + "' --prefs '" + s.prefs() + "'"; },
         1,
         {"nowhere: no such folder"}},
        {"--scene ../x", [](Row& s) { s.args += " --scene ../x"; }, 2, {"--scene takes a scene name"}},
        {"--scene \"\"", [](Row& s) { s.args += " --scene ''"; }, 2, {"--scene takes a scene name"}},
        {"a plain scene name whose file is missing",
         [](Row& s) { s.args += " --scene nosuch --prefs '" + s.prefs() + "'"; },
         1,
         {"scenes/nosuch.json: cannot read the file"}},
        {"--seed 18446744073709551615",
         [](Row& s) { s.args += " --seed 18446744073709551615 --frames 1 --prefs '" + s.prefs() + "'"; },
         0,
         {}},
        {"--seed 18446744073709551616",
         [](Row& s) { s.args += " --seed 18446744073709551616"; },
         2,
         {"--seed"}},
        {"--seed -1", [](Row& s) { s.args += " --seed -1"; }, 2, {"--seed"}},
    };
    return all;
}

TEST(RobustnessTest, EveryBrokenFileAndStrangeMachineIsSeenAndHandled) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.what);
        // A new Row per case gives each run its own folder and empty arguments.
        Row s;
        c.prepare(s);
        const Outcome r = play(s);
        // EXPECT, not ASSERT, so the remaining rows still run after one fails.
        EXPECT_EQ(r.exit, c.exit) << r.output;
        for (const auto& part : c.said)
            EXPECT_NE(r.output.find(part), std::string::npos) << "no \"" << part << "\" in\n" << r.output;
        if (c.check) c.check(s, r);
    }
}

} // namespace
