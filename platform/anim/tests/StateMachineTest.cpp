/*
 * Checks the state machine through scenes loaded from JSON, so loading, its error messages and the
 * running machine are tested together. A test passes the machine's fields as text to loadScene,
 * gets the component from machine(), sets triggers and bools, and runs frames. The clips log a
 * different number at time 0, so the event lines show when a state was entered as well as which
 * one. Parameters set between frames take effect in the next frame.
 */
#include "platform/anim/StateMachine.h"
#include "platform/anim/tests/AnimFixture.h"

#include <gmock/gmock.h>

namespace eng::animtest {
namespace {

using ::testing::ElementsAre;

// Supplies the clips, a one-object scene and a standard machine that the tests share. The clips
// are written in the constructor because they must exist before a scene that names them is loaded.
class StateMachineTest : public AnimTest {
  protected:
    StateMachineTest() {
        write("clips/balon/idle.json", R"({"length": 1, "loop": true,
            "events": [{"time": 0, "op": "mark", "arg": 0}]})");
        write("clips/balon/walk.json", R"({"length": 1, "loop": true,
            "events": [{"time": 0, "op": "mark", "arg": 1}]})");
        // The pop clip does not loop and lasts four frames. Its marks 2 and 3 log its start and
        // its end, and its scale track leaves a pose that a later state can be seen to hold.
        write("clips/balon/pop.json", R"({"length": 0.25,
            "tracks": [{"property": "scale", "keys": [[0, 1, 1, 1], [0.25, 2, 2, 2]]}],
            "events": [{"time": 0, "op": "mark", "arg": 2}, {"time": 0.25, "op": "mark", "arg": 3}]})");
    }
    // A scene with one object carrying a probe and a state machine made of `fields`.
    bool loadScene(const std::string& fields) {
        // The text in `fields` is pasted after a comma inside the component, so it must be at
        // least one complete JSON member with no comma at its end. The probe comes first, which
        // makes the state machine component 1 in error paths. A further call overwrites the same
        // scene file.
        write("scenes/sm.json", R"({"objects": [{"name": "balon", "components": [
            {"type": "AnimTestProbe", "label": "p"}, {"type": "StateMachine", )" +
                                    fields + "}]}]}");
        return engine.loadSceneNow("sm");
    }
    // Needs a scene that loaded successfully, as nothing is checked for null. Fetch it again after
    // another load, since the reference belongs to the current scene.
    StateMachine& machine() { return *engine.scene()->find("balon")->get<StateMachine>(); }

    // The transition to "pop" has no "from" and so applies in every state, "gone" included. A
    // "bool" without a "value" waits for true. The state "gone" has no clip, so entering it leaves
    // the object as it is.
    const std::string standard = R"("states": [{"name": "idle", "clip": "balon/idle"},
            {"name": "walk", "clip": "balon/walk"}, {"name": "pop", "clip": "balon/pop", "next": "gone"},
            {"name": "gone", "comment": "holds still"}],
        "transitions": [{"to": "pop", "trigger": "basla"},
            {"from": "idle", "to": "walk", "bool": "walking"},
            {"from": "walk", "to": "idle", "bool": "walking", "value": false}])";
};

TEST_F(StateMachineTest, TriggersBoolsAndNextState) {
    ASSERT_TRUE(loadScene(standard)) << engine.log.lines().back();
    frames(3);
    StateMachine& sm = machine();
    EXPECT_EQ(sm.current(), "idle");

    sm.setBool("walking", true);
    frames(3); // entered once, not again while the bool holds
    EXPECT_EQ(sm.current(), "walk");
    EXPECT_TRUE(sm.getBool("walking"));
    sm.setBool("walking", false);
    frames(1);
    EXPECT_EQ(sm.current(), "idle");

    // The trigger is taken in frame 8, and pop starts in that same frame. Its fourth step is frame
    // 11, where its end event fires and the machine moves on to "gone".
    sm.setTrigger("basla");
    frames(1);
    EXPECT_EQ(sm.current(), "pop");
    frames(3); // the pop clip ends at 0.25 s and hands over to "gone", which holds its last pose
    EXPECT_EQ(sm.current(), "gone");
    // If the trigger were still set, it would lead back to "pop", because that transition is open
    // from any state.
    frames(4);
    EXPECT_EQ(sm.current(), "gone"); // the trigger was taken
    EXPECT_EQ(engine.scene()->find("balon")->transform.scale, (Vec3{2, 2, 2}));

    // Both calls come before the next frame, so the machine must not react to the trigger at all.
    sm.setTrigger("basla");
    sm.resetTrigger("basla");
    frames(2);
    EXPECT_EQ(sm.current(), "gone");
    EXPECT_THAT(events(), ElementsAre("ev p 0 @1", "ev p 1 @4", "ev p 0 @7", "ev p 2 @8", "ev p 3 @11"));
}

TEST_F(StateMachineTest, TriggerWaitsForATransitionFromTheCurrentState) {
    // The "initial" entry picks "walk" although "idle" is listed first. The trigger leads out of
    // "idle" alone, so it has nothing to act on at the start.
    ASSERT_TRUE(loadScene(R"("initial": "walk", "states": [{"name": "idle", "clip": "balon/idle"},
            {"name": "walk", "clip": "balon/walk"}, {"name": "pop", "clip": "balon/pop"}],
        "transitions": [{"from": "idle", "to": "pop", "trigger": "basla"},
            {"from": "walk", "to": "idle", "bool": "tired"}])"));
    frames(1);
    StateMachine& sm = machine();
    EXPECT_EQ(sm.current(), "walk");
    sm.setTrigger("basla");
    frames(2);
    EXPECT_EQ(sm.current(), "walk");
    sm.setBool("tired", true);
    // One transition is taken per frame: this one reaches "idle" although the trigger is already
    // waiting, and the next frame uses the trigger to reach "pop".
    frames(1);
    EXPECT_EQ(sm.current(), "idle");
    frames(1);
    EXPECT_EQ(sm.current(), "pop");
}

TEST_F(StateMachineTest, UnknownNamesAreLoggedNotFatal) {
    ASSERT_TRUE(loadScene(R"("initial": "nowhere", "states": [{"name": "idle", "next": "ghost"}],
        "transitions": [{"from": "idle", "to": "missing", "trigger": "go"}])"));
    frames(1);
    StateMachine& sm = machine();
    // With an unknown initial state the machine falls back to the first one in the list.
    EXPECT_EQ(sm.current(), "idle");
    // A transition does take "go", but its target does not exist, so the state stays. No
    // transition takes "og", which gets a message of its own.
    sm.setTrigger("go");
    sm.setTrigger("og");
    sm.setBool("flag", true);
    frames(2);
    EXPECT_EQ(sm.current(), "idle");
    for (const char* line :
         {"balon (StateMachine): no state \"nowhere\" (initial)", "no state \"ghost\" (states/0/next)",
          "no state \"missing\" (transitions/0/to)", "no transition takes the trigger \"og\"",
          "no transition reads the bool \"flag\""})
        EXPECT_EQ(linesWith(line), 1) << line;
}

TEST_F(StateMachineTest, StatesAndTransitionsSaveAsTheyLoad) {
    // The standard machine covers states with and without a clip or a next state, and transitions
    // with and without a "from". No frame is needed, since loading fills both lists.
    ASSERT_TRUE(loadScene(standard));
    const StateMachine& sm = machine();
    LoadContext ctx(engine, "again");
    for (const auto& s : sm.states) {
        AnimState back;
        FieldTraits<AnimState>::load(FieldTraits<AnimState>::save(s), back, ctx);
        EXPECT_EQ(back.name, s.name);
        EXPECT_EQ(back.clip.clip, s.clip.clip);
        EXPECT_EQ(back.next, s.next);
    }
    for (const auto& t : sm.transitions) {
        AnimTransition back;
        FieldTraits<AnimTransition>::load(FieldTraits<AnimTransition>::save(t), back, ctx);
        EXPECT_EQ(FieldTraits<AnimTransition>::save(back), FieldTraits<AnimTransition>::save(t));
        // Compared separately, because if saving dropped a false value, both saved texts would
        // still be equal while the loaded value had turned to true.
        EXPECT_EQ(back.boolValue, t.boolValue);
    }
}

TEST_F(StateMachineTest, BadStatesAndTransitionsAreRefused) {
    struct Case {
        const char* fields;
        std::string message; // the place below the component, then what is wrong
    };
    // The first entry has two faults, an unknown key and no "name", and the unknown key is the one
    // to be reported.
    const Case cases[] = {
        {R"("states": [{"nmae": "idle"}])", "states/0/nmae: unknown key \"nmae\""},
        {R"("states": [{"clip": "balon/idle"}])", "states/0: a state needs a \"name\""},
        {R"("states": [{"name": ""}])", "states/0/name: expected a state name"},
        {R"("states": [{"name": "a", "clip": "balon/none"}])",
         "states/0/clip: missing clip \"balon/none\" (clips/balon/none.json)"},
        {R"("states": ["idle"])", "states/0: expected a state {"},
        {R"("transitions": [{"trigger": "go"}])", "transitions/0: a transition needs a \"to\""},
        {R"("transitions": [{"to": "a"}])",
         "transitions/0: a transition has either a \"trigger\" or a \"bool\""},
        {R"("transitions": [{"to": "a", "trigger": "go", "bool": "b"}])",
         "transitions/0: a transition has either a \"trigger\" or a \"bool\""},
        {R"("transitions": [{"to": "a", "trigger": "go", "value": true}])",
         "transitions/0/value: \"value\" belongs to a \"bool\" transition"},
        {R"("transitions": [{"to": "a", "bool": "b", "value": 1}])",
         "transitions/0/value: expected true or false"},
        {R"("transitions": [{"to": "a", "bool": ""}])", "transitions/0/bool: expected a parameter name"},
        {R"("transitions": [{"to": "a", "trigger": "go", "when": 1}])",
         "transitions/0/when: unknown key \"when\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fields);
        EXPECT_FALSE(loadScene(c.fields));
        // The place before the first ": " appears twice in the logged line, once after the
        // component's name and once in the full JSON path. For example, "states/0/nmae" is
        // expected as "StateMachine.states/0/nmae (/objects/0/components/1/states/0/nmae)",
        // followed by the colon and the message.
        const std::size_t colon = c.message.find(": ");
        EXPECT_THAT(engine.log.lines().back(),
                    ::testing::HasSubstr("scenes/sm.json: balon, StateMachine." + c.message.substr(0, colon) +
                                         " (/objects/0/components/1/" + c.message.substr(0, colon) + ")" +
                                         c.message.substr(colon)));
    }
}

} // namespace
} // namespace eng::animtest
