/*
 * Checks how clip files are read: the defaults a sparse file gets, the message a broken file is
 * refused with, and which names may reach a file at all. Each test writes its JSON through the
 * fixture and then asks for the clip by name, so parsing, validation and lookup are tried
 * together. Refusals come out of the asset store as a LoadError, and the tests look for parts of
 * its text, so rewording a message means changing the tables here too.
 */
#include "platform/anim/Clip.h"
#include "platform/anim/tests/AnimFixture.h"

#include <gmock/gmock.h>

namespace eng::animtest {
namespace {

using ::testing::HasSubstr;

TEST_F(AnimTest, ClipFileDefaultsAndCache) {
    // The file gives no name, length or loop, and lists its events out of order, at 0.6, 0.2 and
    // 0.6 s. Loading sorts them by time and keeps file order for equal times, so "a" comes first
    // and "b" stays ahead of "c". The "comment" keys are let through, although other unknown keys
    // get a file refused.
    write("clips/cards/open.json", R"({"comment": "turns the card", "tracks": [
        {"target": "Text1", "property": "shown", "keys": [[0, 0], [0.4, 1]], "comment": "number"}],
        "events": [{"time": 0.6, "op": "b"}, {"time": 0.2, "op": "a", "arg": 3}, {"time": 0.6, "op": "c"}]})");
    const auto c = clip("cards/open").clip;
    ASSERT_TRUE(c);
    // Without a "name" the clip takes the last part of its path, so cards/open becomes "open".
    EXPECT_EQ(c->name, "open");
    // The track ends at 0.4 s and the last event is at 0.6 s, so the later of the two sets the
    // length.
    EXPECT_FLOAT_EQ(c->length, 0.6f); // the last key or event
    EXPECT_FALSE(c->loop);
    ASSERT_EQ(c->events.size(), 3u);
    EXPECT_EQ(c->events[0].op, "a");
    EXPECT_EQ(c->events[0].arg, 3);
    EXPECT_EQ(c->events[1].op, "b");
    EXPECT_EQ(c->events[2].op, "c");
    EXPECT_EQ(c->tracks[0].target, "Text1");
    // Asking again gives an equal pointer: the clip is loaded once and shared.
    EXPECT_EQ(clip("cards/open").clip, c);
}

TEST_F(AnimTest, BadClipFilesAreRefusedNamingFileAndPlace) {
    struct Case {
        const char* text;
        const char* message; // after "clips/bad.json: "
    };
    // A path in a message goes as deep as the fault: a third key of the wrong size is
    // /tracks/0/keys/2, while one oversized number inside a key adds its own index, as in
    // /tracks/0/keys/0/1. 1e39 is valid JSON and fits a double, but it is above the largest float,
    // about 3.4e38, so it counts as not finite. A written length is a limit for keys and events:
    // 1.5 s in a 1 s clip is refused.
    const Case cases[] = {
        {"{", "line 1, column 2: not valid JSON"},
        {"[]", "/: expected a clip"},
        {R"({"lenght": 1})", "/lenght: unknown key \"lenght\""},
        {R"({"length": -1})", "/length: a time is not negative"},
        {R"({"loop": 1})", "/loop: expected true or false"},
        {R"({"loop": true, "length": 0})", "/length: a looping clip needs a length above 0"},
        {R"({"name": ""})", "/name: expected a clip name"},
        {R"({"tracks": {}})", "/tracks: expected a list of tracks"},
        {R"({"tracks": [{"property": "colour", "keys": [[0, 1, 1, 1, 1]]}]})",
         "/tracks/0/property: unknown property \"colour\" (position, rotation, scale, color or shown; one "
         "axis as position.x)"},
        {R"({"tracks": [{"property": "position.x", "keys": [[0, 1, 0, 0]]}]})",
         "/tracks/0/keys/0: expected [time, x]"},
        {R"({"tracks": [{"property": "position.w", "keys": [[0, 1]]}]})",
         "/tracks/0/property: unknown property \"position.w\""},
        {R"({"tracks": [{"keys": [[0, 1, 1, 1]]}]})", "/tracks/0: a track needs a \"property\""},
        {R"({"tracks": [{"property": "scale", "key": [[0, 1, 1, 1]]}]})",
         "/tracks/0/key: unknown key \"key\""},
        {R"({"tracks": [{"property": "scale", "keys": []}]})",
         "/tracks/0/keys: expected a list of keys, at least one"},
        {R"({"tracks": [{"target": "a//b", "property": "scale", "keys": [[0, 1, 1, 1]]}]})",
         "/tracks/0/target: expected a child path"},
        {R"({"tracks": [{"property": "position", "keys": [[0, 0, 0, 0], [1, 1, 1, 1], [2, 1, 1]]}]})",
         "/tracks/0/keys/2: expected [time, x, y, z]"},
        {R"({"tracks": [{"property": "color", "keys": [[0, 1, 1, 1]]}]})",
         "/tracks/0/keys/0: expected [time, r, g, b, a] (0 to 1)"},
        {R"({"tracks": [{"property": "color", "keys": [[0, 255, 0, 0, 1]]}]})",
         "/tracks/0/keys/0: expected [time, r, g, b, a] (0 to 1)"},
        {R"({"tracks": [{"property": "shown", "keys": [[0, 2]]}]})",
         "/tracks/0/keys/0: expected [time, 0 or 1]"},
        {R"({"tracks": [{"property": "rotation", "keys": [[0, 0, 0, "90"]]}]})",
         "/tracks/0/keys/0: expected [time, x, y, z] (degrees)"},
        {R"({"tracks": [{"property": "scale", "keys": [[0.5, 1, 1, 1], [0.2, 1, 1, 1]]}]})",
         "/tracks/0/keys/1: key at 0.2 s comes after one at 0.5 s: keys are in time order"},
        {R"({"tracks": [{"property": "scale", "keys": [[-0.1, 1, 1, 1]]}]})",
         "/tracks/0/keys/0: a key time is not negative"},
        {R"({"tracks": [{"property": "position", "keys": [[0, 1e39, 0, 0]]}]})",
         "/tracks/0/keys/0/1: expected a finite number"},
        {R"({"tracks": [{"property": "scale", "keys": [[0, 1, 1, 1], [1e39, 1, 1, 1]]}]})",
         "/tracks/0/keys/1/0: expected a finite number"},
        {R"({"length": 1e39})", "/length: expected a finite number"},
        {R"({"events": [{"time": 1e39, "op": "a"}]})", "/events/0/time: expected a finite number"},
        {R"({"length": 1, "tracks": [{"property": "scale", "keys": [[0, 1, 1, 1], [1.5, 1, 1, 1]]}]})",
         "/tracks/0/keys/1: a key at 1.5 s lies after the clip's end (1 s)"},
        {R"({"length": 1, "events": [{"time": 0.5, "op": "a"}, {"time": 1.25, "op": "b"}]})",
         "/events/1: an event at 1.25 s lies after the clip's end (1 s)"},
        {R"({"events": [{"time": -1, "op": "a"}]})", "/events/0/time: a time is not negative"},
        {R"({"events": [{"time": 0}]})", "/events/0: an event needs an \"op\""},
        {R"({"events": [{"op": "a"}]})", "/events/0: an event needs a \"time\""},
        {R"({"events": [{"time": 0, "op": ""}]})", "/events/0/op: expected an operation name"},
        {R"({"events": [{"time": 0, "op": "a", "arg": 1.5}]})", "/events/0/arg: expected an integer"},
        {R"({"events": [{"time": 0, "op": "a", "when": 1}]})", "/events/0/when: unknown key \"when\""},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Fresh names, bad0, bad1 and so on, keep a clip cached for one case from answering for
        // another.
        const std::string name = "bad" + std::to_string(n++);
        write("clips/" + name + ".json", c.text);
        LoadContext ctx(engine, "scenes/s.json");
        try {
            engine.assets().clip(name, ctx);
            // Reached only if nothing was thrown. The failure is not fatal, so the remaining cases
            // still run.
            ADD_FAILURE() << "accepted";
        } catch (const LoadError& e) {
            EXPECT_THAT(e.what(), HasSubstr("clips/" + name + ".json: " + c.message));
            // The same message also names the file that asked for the clip. Its place is "/"
            // because this context was made for the scene file and has not gone down into a field.
            EXPECT_THAT(e.what(), HasSubstr("scenes/s.json: /: in clip \"" + name + "\""));
        }
    }
}

TEST_F(AnimTest, ClipNamesMustBeSafePathsOfExistingFiles) {
    // With this file in place, "./x" and "a/../x" would lead to a real clip if the path were
    // simply resolved, so their refusal shows that the name itself is checked.
    write("clips/x.json", "{}");
    struct Case {
        const char* name;
        const char* message;
    };
    // Only the last name is well formed, and it gets the "missing clip" message with the path that
    // was tried.
    const Case cases[] = {
        {"../x", "\"../x\" is not a clip name"},
        {"/x", "\"/x\" is not a clip name"},
        {"a/../x", "\"a/../x\" is not a clip name"},
        {"a//x", "\"a//x\" is not a clip name"},
        {"./x", "\"./x\" is not a clip name"},
        {"x.json", "\"x.json\" is not a clip name (a path under clips/, without \".json\")"},
        {"", "\"\" is not a clip name"},
        {"nope", "missing clip \"nope\" (clips/nope.json)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LoadContext ctx(engine, "f");
        try {
            engine.assets().clip(c.name, ctx);
            ADD_FAILURE() << "accepted";
        } catch (const LoadError& e) {
            EXPECT_THAT(e.what(), HasSubstr(c.message));
        }
    }
}

} // namespace
} // namespace eng::animtest
