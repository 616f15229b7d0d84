// Scene and template files: loading by plain name only, and bad files refused with a message that
// names the file and the place in it, while the current scene keeps running.
#include "platform/input/Button.h"
#include "tests/EngineTestKit.h"

using namespace testkit;

namespace {

// `levels` objects, each the only child of the one before; the deepest is `deepest`.
std::string nestedObjects(int levels, const std::string& deepest = R"({"name": "o"})") {
    // Only levels - 1 wrappers are opened, since `deepest` counts as a level itself:
    // nestedObjects(3) gives two wrappers around it, and nestedObjects(1) returns `deepest` alone.
    // When `deepest` is a template instance, the objects of that template come on top of the
    // count.
    std::string s;
    for (int i = 1; i < levels; ++i)
        s += R"({"name": "o", "children": [)";
    s += deepest;
    for (int i = 1; i < levels; ++i)
        s += "]}";
    return s;
}

// Joins `times` copies with nothing between them, which suits both runs of brackets and the long
// "/children/0/children/0..." paths that the deep cases expect. Zero or fewer copies give an empty
// string.
std::string repeated(const std::string& s, int times) {
    std::string out;
    for (int i = 0; i < times; ++i)
        out += s;
    return out;
}

// A mono 16-bit WAV file whose header gives `rate` and `byteRate`, with `bytes` of silence.
std::string wav(std::uint32_t rate, std::uint32_t byteRate, std::uint32_t bytes) {
    // WAV numbers are little-endian, so the lowest byte goes out first, n bytes in all: le(44100,
    // 4) is 0xAC44 and gives 44 AC 00 00.
    auto le = [](std::uint32_t v, int n) {
        std::string out;
        for (int i = 0; i < n; ++i)
            out += char((v >> (8 * i)) & 0xff);
        return out;
    };
    // The RIFF size leaves out its own 8-byte header: 4 for "WAVE", 24 for the fmt chunk and 8 for
    // the data chunk's header make the 36 added to `bytes`. The two numbers after the fmt size are
    // PCM and one channel, and the 2 and 16 are bytes per frame and bits per sample. `byteRate` is
    // written as given, without being checked against `rate`, so a test can make a header that
    // disagrees with itself.
    return "RIFF" + le(36 + bytes, 4) + "WAVE" + "fmt " + le(16, 4) + le(1, 2) + le(1, 2) + le(rate, 4) +
           le(byteRate, 4) + le(2, 2) + le(16, 2) + "data" + le(bytes, 4) + std::string(bytes, '\0');
}

// Gives each test an engine whose assets root is a temporary folder, already holding the small
// files that the cases refer to. Tests write further scenes and templates into that folder and
// load them by name. `scene` is the scene that runs before any load, so comparing engine.scene()
// with it shows whether a load replaced it.
class SceneFilesTest : public EngineTest {
  protected:
    SceneFilesTest() {
        engine.assets().setRoot(dir.path().string());
        dir.write("sounds/ok.wav", wav(22050, 44100, 4410));
        // The byte rate agrees with the sample rate here (1 sample of 2 bytes a second), so the
        // refusal comes from the rate, which is below 8000.
        dir.write("sounds/slow.wav", wav(1, 2, 5000));
        // 8000 is the lowest rate accepted, so only the length can refuse this one. 1000 bytes are
        // 500 samples, a sixteenth of a second at 8000, but at the header's 1 byte a second they
        // last 1000 seconds, over the limit of 600. The case therefore depends on the length being
        // worked out from the byte rate.
        dir.write("sounds/long.wav", wav(8000, 1, 1000));
        dir.write("templates/loop.json",
                  R"({"object": {"name": "l", "children": [{"name": "again", "template": "loop"}]}})");
        // The target "." stands for the object that holds the component, here the template's root.
        // In a scene it must lead to the root of that instance, whatever name the instance is
        // given.
        dir.write("templates/thing.json",
                  R"({"object": {"name": "thing", "components": [{"type": "Probe", "target": "."}]}})");
        // The color is wrong on purpose. The fault is expected to surface at the Label that asks
        // for "broken", with the place in materials.json added to the place in the scene.
        dir.write("materials.json", R"({"broken": {"color": "pink"}})");
    }
    // "tall", 60 objects deep, and chain0 ... chain19, each an instance of the next, down to chain20.
    void writeNestedTemplates() {
        dir.write("templates/tall.json", R"({"object": )" + nestedObjects(60) + "}");
        // From a scene, chain0 is the first template deep and chain19 the twentieth, so chain19's
        // own reference to chain20 is the one past the limit of 20. Starting at chain1 makes the
        // same chain exactly 20 deep, which must load.
        for (int i = 0; i < 20; ++i)
            dir.write("templates/chain" + std::to_string(i) + ".json",
                      R"({"object": {"template": "chain)" + std::to_string(i + 1) + R"("}})");
        dir.write("templates/chain20.json", R"({"object": {"name": "end"}})");
        // fan0 ... fan4, each with ten of the next: 111 111 objects from five small files.
        for (int i = 0; i < 5; ++i) {
            std::string kids;
            for (int k = 0; k < 10; ++k)
                kids += std::string(k ? ", " : "") + R"({"template": "fan)" + std::to_string(i + 1) + R"("})";
            // Each level multiplies by ten: fan0 stands for 1 + 10 + 100 + 1000 + 10000 + 100000
            // objects, and fan1 for 11111. Nine fan1 children and fan0's own root come to exactly
            // 100000, so the tenth child, children/9, is the one that crosses the limit.
            dir.write("templates/fan" + std::to_string(i) + ".json",
                      R"({"object": {"name": "f", "children": [)" + kids + "]}}");
        }
        dir.write("templates/fan5.json", R"({"object": {"name": "leaf"}})");
    }
    // Loads "bad" and returns the log line it gave ("" when it loaded).
    std::string refusal(const std::string& text) {
        dir.write("scenes/bad.json", text);
        // Counting the lines first keeps a line left by an earlier case from passing as the answer
        // to this one. A refusal that logs nothing returns its own text, which matches no expected
        // message, so it fails the case just as a file that loads does.
        const std::size_t before = engine.log.lines().size();
        if (engine.loadSceneNow("bad")) return "";
        return engine.log.lines().size() > before ? engine.log.lines().back() : "(no log line)";
    }
    // As a member it is built before the constructor's body runs, which lets the body write files
    // into it straight away.
    TempDir dir;
};

TEST_F(SceneFilesTest, BadFilesAreRefusedNamingTheFileAndThePlace) {
    writeNestedTemplates();
    struct Case {
        std::string text;
        // Only a part of the log line, found anywhere in it. Where a case gives just the path or
        // just the reason, the rest of the wording is free to change.
        std::string message;
    };
    // A place reads as object names and field, then the JSON pointer in parentheses; before an
    // object's name is known there is only the pointer. 1e39 and 3.5e38 parse as doubles but are
    // beyond a float, whose largest value is about 3.4e38, so they are refused with a place. 1e400
    // is beyond a double too, so the parser itself stops and no place is given. With "tall", 41
    // wrappers and 60 objects make 101, one over the depth limit.
    const Case cases[] = {
        {R"({"objects": [)", "scene: scenes/bad.json: line 1, column"},
        {R"([1, 2])", "scene: scenes/bad.json: "},
        {R"({"objects": [{"components": []}]})", "scenes/bad.json: /objects/0: an object needs a \"name\""},
        {R"({"objects": [{"name": "a", "colour": 1}]})",
         "scenes/bad.json: a, colour (/objects/0/colour): unknown key \"colour\""},
        {R"({"objects": [{"name": "a", "components": [{"type": "Nope"}]}]})",
         "scenes/bad.json: a, Nope.type (/objects/0/components/0/type): unknown component \"Nope\""},
        {R"({"objects": [{"name": "a", "components": [{"type": "Probe", "bogus": 1}]}]})",
         "scenes/bad.json: a, Probe.bogus (/objects/0/components/0/bogus): unknown field \"bogus\" of Probe"},
        {R"({"objects": [{"name": "a", "components": [{"type": "Probe", "value": "x"}]}]})",
         "scenes/bad.json: a, Probe.value (/objects/0/components/0/value): expected an integer"},
        {R"({"objects": [{"name": "a", "children": [{"name": "b", "components": [{"type": "Probe", "target": "nowhere"}]}]}]})",
         "scenes/bad.json: a/b, Probe.target (/objects/0/children/0/components/0/target): "},
        {R"({"objects": [{"name": "a", "template": "thing", "components": [
            {"type": "Probe", "target": "nowhere"}, {"type": "Probe", "target": null}]}]})",
         "scenes/bad.json: a, Probe.target (/objects/0/components/0/target): no object at \"nowhere\""},
        {R"({"objects": [{"name": "a", "components": [{"type": "AudioPlayer", "clip": "sounds/none.ogg"}]}]})",
         "scenes/bad.json: a, AudioPlayer.clip (/objects/0/components/0/clip): missing asset "
         "\"sounds/none.ogg\""},
        {R"({"objects": [{"name": "a", "components": [{"type": "AudioPlayer", "clip": "sounds/slow.wav"}]}]})",
         "scenes/bad.json: a, AudioPlayer.clip (/objects/0/components/0/clip): \"sounds/slow.wav\" has 1 "
         "samples a second, not "
         "8000 to 192000"},
        {R"({"objects": [{"name": "a", "components": [{"type": "AudioPlayer", "clip": "sounds/long.wav"}]}]})",
         "scenes/bad.json: a, AudioPlayer.clip (/objects/0/components/0/clip): \"sounds/long.wav\" lasts "
         "over ten minutes"},
        {R"({"objects": [{"name": "a", "components": [{"type": "Label", "font": "fonts/none.ttf"}]}]})",
         "scenes/bad.json: a, Label.font (/objects/0/components/0/font): missing asset \"fonts/none.ttf\""},
        {R"({"objects": [{"name": "a", "components": [{"type": "AudioPlayer", "clip": "../../etc/passwd"}]}]})",
         "(/objects/0/components/0/clip): \"../../etc/passwd\" is not a path inside the assets folder"},
        {R"({"objects": [{"name": "a", "template": "none"}]})", "scenes/bad.json: /objects/0/template: "},
        {R"({"objects": [{"name": "a", "template": "../scenes/bad"}]})", "not a plain template name"},
        {R"({"objects": [{"name": "a", "template": "loop"}]})", "contains itself"},
        {R"({"objects": [{"name": "a", "position": [1]}]})",
         "scenes/bad.json: a, position (/objects/0/position): expected [x, y, z]"},
        {R"({"objects": [{"name": "a", "rotation": 1e39}]})",
         "scenes/bad.json: a, rotation (/objects/0/rotation): expected a finite number"},
        {R"({"objects": [{"name": "a", "position": [0, -1e39, 0]}]})",
         "scenes/bad.json: a, position/1 (/objects/0/position/1): expected a finite number"},
        {R"({"objects": [{"name": "a", "scale": [1, 3.5e38]}]})",
         "scenes/bad.json: a, scale/1 (/objects/0/scale/1): expected a finite number"},
        {R"({"objects": [{"name": "a", "rect": {"size": [1e39, 10]}}]})",
         "scenes/bad.json: a, rect/size/0 (/objects/0/rect/size/0): expected a finite number"},
        {R"({"objects": [{"name": "a", "components": [{"type": "AudioPlayer", "volume": 1e39}]}]})",
         "scenes/bad.json: a, AudioPlayer.volume (/objects/0/components/0/volume): expected a finite number"},
        {R"({"objects": [{"name": "a", "components": [{"type": "Image", "color": [1, 1, 1e39]}]}]})",
         "scenes/bad.json: a, Image.color/2 (/objects/0/components/0/color/2): expected a finite number"},
        {R"({"objects": [{"name": "a", "rotation": 1e400}]})",
         "scenes/bad.json: number overflow parsing '1e400'"},
        {R"({"objects": [)" + nestedObjects(20000) + "]}",
         " (/objects/0" + repeated("/children/0", 100) + "): objects are nested more than 100 deep"},
        {R"({"objects": [)" + nestedObjects(42, R"({"template": "tall"})") + "]}",
         "children/0/template (/objects/0" + repeated("/children/0", 41) +
             "/template): template \"tall\" puts objects more than 100 deep here"},
        {R"({"objects": [{"template": "chain0"}]})",
         "templates/chain19.json: /object/template: templates are nested more than 20 deep"},
        {R"({"objects": [{"template": "fan0"}]})",
         "templates/fan0.json: f, children/9/template (/object/children/9/template): the file makes more "
         "than 100000 objects"},
        {R"({"objects": [{"template": "fan1"}, {"template": "fan1"}, {"template": "fan1"}, {"template": "fan1"},
                         {"template": "fan1"}, {"template": "fan1"}, {"template": "fan1"}, {"template": "fan1"},
                         {"template": "fan1"}, {"template": "fan1"}]})",
         "scenes/bad.json: /objects/9/template: the file makes more than 100000 objects"},
        // The JSON parser itself nests without recursion: deep lists are only a wrong value.
        {R"({"objects": [{"name": "a", "tag": )" + repeated("[", 20000) + repeated("]", 20000) + "}]}",
         "scenes/bad.json: a, tag (/objects/0/tag): expected a text"},
        {R"({"objects": [{"name": "a", "components": [{"type": "Label", "material": "none"}]}]})",
         "scenes/bad.json: a, Label.material (/objects/0/components/0/material): no font material \"none\" "
         "in materials.json"},
        {R"({"objects": [{"name": "a", "components": [{"type": "Label", "material": "broken"}]}]})",
         "scenes/bad.json: a, Label.material (/objects/0/components/0/material): materials.json: "
         "/broken/color: "},
    };
    for (const auto& c : cases) {
        // The deepest case is over half a million characters long, so only its start goes into the
        // trace.
        SCOPED_TRACE(c.text.substr(0, 200));
        const std::string line = refusal(c.text);
        EXPECT_NE(line.find(c.message), std::string::npos) << line;
        // A plain pointer comparison. A case that loaded by mistake would put another scene here,
        // and the cases after it would then fail this check as well.
        EXPECT_EQ(engine.scene(), scene); // the current scene keeps running
    }
}

TEST_F(SceneFilesTest, ObjectsAndTemplatesNestedUpToTheLimitsLoad) {
    writeNestedTemplates();
    // Each entry sits exactly on a limit: 100 objects deep, 40 wrappers plus the 60 of "tall", and
    // 20 templates from chain1 to chain20. One more of each is refused in the test above. The last
    // entry is made a std::string because a braced list in a range-for needs all its elements to
    // be of one type.
    for (const std::string& objects : {nestedObjects(100), nestedObjects(41, R"({"template": "tall"})"),
                                       std::string(R"({"template": "chain1"})")}) {
        dir.write("scenes/deep.json", R"({"objects": [)" + objects + "]}");
        EXPECT_TRUE(engine.loadSceneNow("deep")) << engine.log.lines().back().substr(0, 300);
    }
}

TEST_F(SceneFilesTest, CommentsAreAllowedAtEveryLevel) {
    // The four levels are the file, an object, a component and an onClick entry. An unknown key is
    // otherwise a refusal, so each of these levels has to let "comment" through by itself.
    dir.write("scenes/notes.json",
              R"({"comment": "c", "objects": [{"name": "a", "comment": "c", "components": [
        {"type": "Probe", "comment": "c"},
        {"type": "Button", "onClick": [{"target": "a", "component": "Probe", "op": "ping", "comment": "c"}]}]}]})");
    EXPECT_TRUE(engine.loadSceneNow("notes")) << engine.log.lines().back();
}

TEST_F(SceneFilesTest, OnlyPlainSceneNamesAreLoaded) {
    dir.write("scenes/good.json", R"({"objects": [{"name": "a"}]})");
    // A valid scene at the place "../elsewhere" would lead to from the scenes folder. Its refusal
    // is then due to the name and not to a file that is missing or broken.
    dir.write("elsewhere.json", R"({"objects": [{"name": "a"}]})");
    for (const char* name : {"../elsewhere", "/tmp/x", "scenes/good", "", "..", "a b"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(engine.loadSceneNow(name));
        EXPECT_EQ(engine.scene(), scene);
    }
    EXPECT_TRUE(engine.log.contains("not a plain scene name"));
    // Loaded last, because success replaces the scene that the loop above compares with.
    EXPECT_TRUE(engine.loadSceneNow("good"));
    EXPECT_EQ(engine.activeSceneName(), "good");
}

TEST_F(SceneFilesTest, ARequestedLoadReplacesTheSceneAtTheEndOfTheFrame) {
    dir.write("scenes/next.json", R"({"objects": [{"name": "n", "components": [{"type": "Probe"}]}]})");
    auto& old = add("old");
    std::string loadedAs;
    // The request is made from a Probe callback, so it arrives while the frame is running. The
    // inner callback reads the active scene's name at the moment it is called, which is what shows
    // that the swap came first.
    old.get<Probe>()->after(0,
                            [&] { engine.loadScene("next", [&] { loadedAs = engine.activeSceneName(); }); });
    frames();
    EXPECT_EQ(engine.activeSceneName(), "next");
    EXPECT_EQ(loadedAs, "next"); // told once the new scene is in place
    // The old object still gets its "late" step, so the frame that asked for the load is finished
    // in the old scene before the new one takes over.
    EXPECT_EQ(eventsOf("old"), (std::vector<std::string>{"load", "start", "update", "late"}));
    EXPECT_EQ(eventsOf("n"), (std::vector<std::string>{"load"})); // its first frame is the next one
    frames();
    EXPECT_EQ(eventsOf("n"), (std::vector<std::string>{"load", "start", "update", "late"}));
}

TEST_F(SceneFilesTest, ALoadAtOnceAskedDuringAFrameWaitsForItsEnd) {
    dir.write("scenes/next.json", R"({"objects": [{"name": "n", "components": [{"type": "Probe"}]}]})");
    auto& old = add("old");
    add("after-old"); // later in the frame's walk than the one that asks
    // The call answers true although the old scene stays in place until the frame is over.
    // Replacing it on the spot would take the scene away from under the Probe whose callback is
    // running, and from the objects still to be walked.
    old.get<Probe>()->after(0, [&] { EXPECT_TRUE(engine.loadSceneNow("next")); });
    frames();
    EXPECT_EQ(engine.activeSceneName(), "next");
    // "update" and "late" after the request are the proof of the wait: a swap in mid-frame would
    // leave this object without them.
    EXPECT_EQ(eventsOf("after-old"), (std::vector<std::string>{"load", "start", "update", "late"}));
}

TEST_F(SceneFilesTest, AFailedRequestedLoadKeepsTheSceneRunning) {
    add("old");
    bool told = false;
    // Nothing is read or refused in view of the caller here; the outcome shows only in the log and
    // in whether the callback runs, once a frame has passed.
    engine.loadScene("missing", [&] { told = true; });
    frames();
    EXPECT_EQ(engine.scene(), scene);
    EXPECT_FALSE(told); // a refused load is never reported as done
    // MonkeyTest's levelToCome matches this same wording, from "scene: scenes/" to ".json: cannot
    // read the file", to excuse menu buttons whose level has no scene yet. Changing the message
    // means changing it there too.
    EXPECT_TRUE(engine.log.contains("scene: scenes/missing.json: cannot read the file"));
    frames();
    EXPECT_EQ(eventsOf("old").back(), "late");
}

// On a template instance every entry of a type overrides the first component of that type, so a
// later entry's value replaces an earlier one's, references included.
TEST_F(SceneFilesTest, ALaterOverrideOfAnInstanceReplacesTheReferencesOfAnEarlierOne) {
    dir.write("templates/btn.json", R"({"object": {"name": "btn", "components": [{"type": "Button"}]}})");
    // Both Button entries of "b" land on the one Button from the template. The first list points
    // entry 0 at "t" and the second points it at "u", so a reference left over from the first
    // would show up at index 0. In "p" the path given first must still name a real object: a path
    // to nowhere is refused even when a later entry replaces it with null.
    dir.write("scenes/twice.json", R"({"objects": [
        {"name": "t", "components": [{"type": "AudioPlayer"}]},
        {"name": "u", "components": [{"type": "AudioPlayer"}]},
        {"name": "b", "template": "btn", "components": [
            {"type": "Button", "onClick": [{"target": "t", "component": "AudioPlayer", "op": "play"}]},
            {"type": "Button", "onClick": [{"target": "u", "component": "AudioPlayer", "op": "play"},
                                           {"target": "t", "component": "AudioPlayer", "op": "stop"},
                                           {"target": "u", "component": "AudioPlayer", "op": "stop"}]}]},
        {"name": "p", "template": "thing", "components": [
            {"type": "Probe", "target": "t"}, {"type": "Probe", "target": null}]}]})");
    ASSERT_TRUE(engine.loadSceneNow("twice")) << engine.log.lines().back();
    eng::SceneObject* t = engine.scene()->find("t");
    eng::SceneObject* u = engine.scene()->find("u");
    const auto* button = engine.scene()->find("b")->get<eng::Button>();
    // The size is the second list's alone, as lists that were joined would give four. It is an
    // ASSERT because the lines below index up to 2.
    ASSERT_EQ(button->onClick.size(), 3u);
    EXPECT_EQ(button->onClick[0].target.get(), u);
    EXPECT_EQ(button->onClick[1].target.get(), t);
    EXPECT_EQ(button->onClick[2].target.get(), u);
    EXPECT_EQ(button->onClick[1].op, "stop");
    EXPECT_FALSE(engine.scene()->find("p")->get<Probe>()->target); // null clears a path given before
}

TEST_F(SceneFilesTest, TemplateReferencesToTheTemplateRootResolveInEachInstance) {
    dir.write("scenes/two.json",
              R"({"objects": [{"name": "x", "template": "thing"}, {"name": "y", "template": "thing"}]})");
    ASSERT_TRUE(engine.loadSceneNow("two"));
    eng::SceneObject* x = engine.scene()->find("x");
    eng::SceneObject* y = engine.scene()->find("y");
    // Stops the test before either pointer is used. It also shows that the name given in the scene
    // takes the place of the template's own "thing".
    ASSERT_TRUE(x && y);
    EXPECT_EQ(x->get<Probe>()->target.get(), x);
    EXPECT_EQ(y->get<Probe>()->target.get(), y);
}

} // namespace
