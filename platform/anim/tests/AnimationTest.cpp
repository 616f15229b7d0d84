/*
 * Checks clip playback from a JSON clip file through to the moved object and the logged events. A
 * test writes its clips first, because the fixture's animation() loads them at once, then builds
 * objects in code and steps the engine in frames of 1/16 s. Poses are read back from transforms
 * and sprites, and events from the "ev" lines that the probes log. Expected times are multiples of
 * 1/16, so the tests can name the exact frame in which a key or event falls.
 */
#include "platform/anim/Clip.h"
#include "platform/anim/tests/AnimFixture.h"
#include "platform/render/Sprite.h"

#include <gmock/gmock.h>

namespace eng::animtest {
namespace {

using ::testing::ElementsAre;

// Frame k of the fixture advances the play position from (k-1)/16 to k/16 seconds.
TEST_F(AnimTest, TracksInterpolateOnTheObjectAndOnChildrenByPath) {
    write("clips/move.json", R"({"length": 1, "tracks": [
        {"property": "position", "keys": [[0, 0, 0, 0], [1, 4, 8, 0]]},
        {"target": "arm/hand", "property": "rotation", "keys": [[0, 0, 0, 0], [0.5, 0, 0, 90], [1, 0, 0, 90]]},
        {"property": "scale", "keys": [[0.5, 1, 1, 1], [1, 3, 1, 1]]}]})");
    auto& o = object("o");
    auto& hand = object("hand", &object("arm", &o));
    animation(o, {"move"});

    frames(4); // 0.25 s
    // A quarter of the way from 0 to (4, 8, 0) gives (1, 2, 0). The hand's keys are only 0.5 s
    // apart, so it is already halfway to 90.
    EXPECT_EQ(o.transform.position, (Vec3{1, 2, 0}));
    EXPECT_EQ(hand.transform.rotation, (Vec3{0, 0, 45}));
    EXPECT_EQ(o.transform.scale, (Vec3{1, 1, 1})); // before its first key: held
    frames(8);                                     // 0.75 s
    // The hand is now between two equal keys and stays at 90. Scale is halfway from its key at 0.5
    // to the one at 1, so x is 1 + 0.5 * 2 = 2.
    EXPECT_EQ(hand.transform.rotation, (Vec3{0, 0, 90}));
    EXPECT_EQ(o.transform.scale, (Vec3{2, 1, 1}));
}

TEST_F(AnimTest, AOneAxisTrackLeavesTheOtherAxesToWhateverMovesThem) {
    write("clips/sway.json", R"({"length": 1, "tracks": [
        {"property": "position.x", "keys": [[0, 0], [1, 4]]},
        {"property": "rotation.z", "keys": [[0, 0], [1, 16]]}]})");
    auto& o = object("o");
    o.transform.position = {7, 5, -1};
    o.transform.rotation = {180, 0, 3};
    animation(o, {"sway"});
    frames(4);
    o.transform.position.y -= 1; // a fall of its own meanwhile
    frames(4);
    // After 0.5 s the tracks have set x to 2 and the z rotation to 8, replacing the starting 7 and
    // 3 rather than adding to them. The fall survives in y as 5 - 1 = 4, which fails if a one-axis
    // track writes back a whole vector.
    EXPECT_EQ(o.transform.position, (Vec3{2, 4, -1}));
    EXPECT_EQ(o.transform.rotation, (Vec3{180, 0, 8}));
}

TEST_F(AnimTest, NonLoopingClipStopsOnItsLastPose) {
    write("clips/once.json",
          R"({"tracks": [{"property": "position", "keys": [[0, 0, 0, 0], [0.5, 2, 0, 0]]}]})");
    auto& o = object("o");
    auto& a = animation(o, {"once"});
    // Seven frames reach 0.4375 s, one step short of the end.
    frames(7);
    EXPECT_TRUE(a.isPlaying("once"));
    frames(1); // reaches 0.5, the length taken from the last key
    EXPECT_FALSE(a.isPlaying());
    EXPECT_FALSE(a.isPlaying("once"));
    EXPECT_EQ(a.currentClip(), "once");
    EXPECT_FLOAT_EQ(a.time(), 0.5f);
    // Further frames must neither move the object nor return it to its first pose.
    frames(3);
    EXPECT_EQ(o.transform.position, (Vec3{2, 0, 0}));
}

TEST_F(AnimTest, EventsFireOnceEachInTimeOrderIncludingStartAndEnd) {
    // Listed out of order on purpose; same-time events keep the file's order.
    write("clips/ev.json", R"({"length": 1, "events": [
        {"time": 1, "op": "mark", "arg": 4}, {"time": 0.5, "op": "mark", "arg": 2},
        {"time": 0, "op": "mark", "arg": 0}, {"time": 0.25, "op": "mark", "arg": 1},
        {"time": 0.5, "op": "mark", "arg": 3}]})");
    auto& o = object("o");
    probe(o, "p");
    animation(o, {"ev"});
    // This runs well past the end at frame 16, so an event that fired again would show up. The
    // frame of an event is its time * 16, except that the event at 0 belongs to the first step and
    // is logged at frame 1.
    frames(30);
    EXPECT_THAT(events(), ElementsAre("ev p 0 @1", "ev p 1 @4", "ev p 2 @8", "ev p 3 @8", "ev p 4 @16"));
}

TEST_F(AnimTest, LoopWrapsPoseAndFiresEventsEveryRound) {
    write("clips/loop.json", R"({"length": 1, "loop": true,
        "tracks": [{"property": "position", "keys": [[0, 0, 0, 0], [1, 1, 0, 0]]}],
        "events": [{"time": 0, "op": "mark", "arg": 0}, {"time": 0.5, "op": "mark", "arg": 5},
                   {"time": 1, "op": "mark", "arg": 9}]})");
    auto& o = object("o");
    probe(o, "p");
    auto& a = animation(o, {"loop"});
    // Twenty frames are 1.25 s, so the clip is 0.25 s into its second round. The second event at
    // 0.5 would come at frame 24 and is not expected yet.
    frames(20);
    EXPECT_TRUE(a.isPlaying("loop"));
    EXPECT_FLOAT_EQ(a.time(), 0.25f);
    EXPECT_FLOAT_EQ(o.transform.position.x, 0.25f);
    // The end of one round and the start of the next fall in the same step.
    EXPECT_THAT(events(), ElementsAre("ev p 0 @1", "ev p 5 @8", "ev p 9 @16", "ev p 0 @16"));
}

TEST_F(AnimTest, EventsReachEveryComponentThatHasTheOperation) {
    write("clips/ev.json", R"({"length": 1, "events": [{"time": 0, "op": "mark", "arg": 7},
                                                       {"time": 0.5, "op": "nobodyHasThis"}]})");
    // The listeners stand on both sides of the player, so the expected lines also pin the delivery
    // order: component order, whatever the type and wherever the Animation sits.
    auto& o = object("o");
    probe(o, "a");
    add<AnimTestEcho>(o);
    animation(o, {"ev"});
    probe(o, "b");
    auto& child = object("child", &o);
    probe(child, "notMe"); // a child's components are not the playing object's
    frames(20);
    EXPECT_THAT(events(), ElementsAre("ev a 7 @1", "ev echo 7", "ev b 7 @1"));
    EXPECT_EQ(
        linesWith("scene: o (Animation): clip \"ev\": no component has the operation \"nobodyHasThis\""), 1);
}

TEST_F(AnimTest, ShownTrackStepsAndColourTrackDrivesTheSprite) {
    write("clips/look.json", R"({"length": 1, "tracks": [
        {"target": "kid", "property": "shown", "keys": [[0, 1], [0.5, 0], [0.75, 1]]},
        {"property": "color", "keys": [[0, 1, 0, 0, 1], [1, 0, 0, 1, 0.5]]}]})");
    auto& o = object("o");
    auto& sprite = add<Sprite>(o);
    auto& kid = object("kid", &o);
    animation(o, {"look"});
    // At 0.4375 s the last key passed still says 1. The next frame lands on the key at 0.5 and
    // switches to 0 at once, with no blending in between.
    frames(7);
    EXPECT_TRUE(kid.shownSelf());
    frames(1);
    EXPECT_FALSE(kid.shownSelf());
    // Halfway between the two colours: red 1 to 0, blue 0 to 1, and alpha 1 to 0.5, which gives
    // 0.75.
    EXPECT_EQ(sprite.tint, (Color{0.5f, 0, 0.5f, 0.75f}));
    frames(4);
    EXPECT_TRUE(kid.shownSelf());
}

TEST_F(AnimTest, MissingTargetsAreLoggedOnceAndTheRestStillPlays) {
    write("clips/look.json", R"({"length": 1, "loop": true, "tracks": [
        {"target": "gone", "property": "position", "keys": [[0, 1, 1, 1]]},
        {"property": "color", "keys": [[0, 1, 0, 0, 1]]},
        {"property": "scale", "keys": [[0, 2, 2, 2]]}]})");
    auto& o = object("o");
    animation(o, {"look"});
    // Two and a half rounds of the loop, so a message repeated per frame or per round would be
    // counted more than once.
    frames(40);
    EXPECT_EQ(o.transform.scale, (Vec3{2, 2, 2}));
    EXPECT_EQ(linesWith("scene: o (Animation): clip \"look\": no child \"gone\""), 1);
    EXPECT_EQ(linesWith("scene: o (Animation): clip \"look\": \"o\" has no sprite, image or label to colour"),
              1);
}

TEST_F(AnimTest, PlayRestartsAndANamedPositionSetsWhereTheNextPlayStarts) {
    write("clips/sway.json", R"({"length": 2, "loop": true, "events": [{"time": 0, "op": "mark"}],
        "tracks": [{"property": "rotation", "keys": [[0, 0, 0, 0], [2, 0, 0, 20]]}]})");
    write("clips/other.json", R"({"length": 1})");
    auto& o = object("o");
    probe(o, "p");
    auto& a = animation(o, {"sway", "other"}, false);
    frames(1);
    EXPECT_FALSE(a.isPlaying());

    // Set before play, and set while it already plays (it may have started on its own): both keep the phase.
    a.setTime("sway", 1.5f);
    // The named position is the start of the next step: 1.5 + 0.0625 = 1.5625.
    ASSERT_TRUE(a.play("sway"));
    frames(1);
    EXPECT_FLOAT_EQ(a.time(), 1.5625f);
    a.setTime("sway", 0.5f);
    a.play("sway");
    frames(1);
    EXPECT_FLOAT_EQ(a.time(), 0.5625f);
    EXPECT_TRUE(events().empty()); // the event at 0 was never passed

    // The position set above was used up by the play before this one, so it does not carry over.
    // Starting at 0 also passes the event there, which gives the first logged line.
    a.play("sway"); // a plain play starts from 0
    frames(1);
    EXPECT_FLOAT_EQ(a.time(), 0.0625f);
    EXPECT_EQ(events().size(), 1u);

    // A failed play leaves the current clip running, and the caller learns of it from both the
    // result and the log.
    EXPECT_FALSE(a.play("nope"));
    EXPECT_TRUE(a.isPlaying("sway"));
    EXPECT_EQ(linesWith("o (Animation): no clip \"nope\""), 1);
}

TEST_F(AnimTest, DefaultClipAutomaticPlayAndEnabledFlag) {
    write("clips/a.json",
          R"({"length": 1, "tracks": [{"property": "position", "keys": [[0, 0, 0, 0], [1, 1, 0, 0]]}]})");
    write("clips/b.json",
          R"({"length": 1, "tracks": [{"property": "position", "keys": [[0, 0, 0, 0], [1, -1, 0, 0]]}]})");
    auto& o = object("o");
    auto& anim = animation(o, {"a", "b"}, false);
    // The two clips move x in opposite directions, so the sign of x shows which one played. The
    // default is the second in the list, to tell it apart from the fallback to the first.
    anim.defaultClip = "b";
    frames(2);
    EXPECT_FALSE(anim.isPlaying());
    anim.playAutomatically = true; // turned on later, as a game may do
    frames(4);
    EXPECT_TRUE(anim.isPlaying("b"));
    EXPECT_FLOAT_EQ(o.transform.position.x, -0.25f);

    // A disabled player keeps its time and its clip: it waits at 0.25 and goes on from there to
    // 0.5 when enabled, without a restart.
    anim.enabled = false;
    frames(4);
    EXPECT_FLOAT_EQ(anim.time(), 0.25f);
    anim.enabled = true;
    frames(4);
    EXPECT_FLOAT_EQ(anim.time(), 0.5f);

    anim.stop();
    EXPECT_FALSE(anim.isPlaying());
    EXPECT_FLOAT_EQ(o.transform.position.x, -0.5f); // the pose stays

    auto& first = animation(object("p"), {"a", "b"});
    frames(1);
    EXPECT_TRUE(first.isPlaying("a")); // no default named: the first clip
}

TEST_F(AnimTest, AClipPlayedInAPerFrameStepStartsInThatFrame) {
    // Calls play from update() a single time. The pointer is cleared afterwards, because a call in
    // every frame would keep sending the clip back to 0.
    struct Starter : Component {
        Animation* anim = nullptr;
        void update() override {
            if (anim) anim->play("once");
            anim = nullptr;
        }
    };
    write("clips/once.json", R"({"length": 1, "events": [{"time": 0, "op": "mark"}]})");
    auto& o = object("o");
    auto& a = animation(o, {"once"}, false);
    probe(o, "p");
    frames(1);
    // The event must carry frame 2 and the time must be one full step, so the player has to
    // advance after all update() calls, even those of components added behind it.
    add<Starter>(o).anim = &a; // after the player in component order
    frames(1);
    EXPECT_THAT(events(), ElementsAre("ev p 0 @2"));
    EXPECT_FLOAT_EQ(a.time(), frameTime);
}

TEST_F(AnimTest, ClipsInFoldersAnswerToTheirOwnName) {
    write("clips/cards/numara3.json", R"({"length": 1})");
    write("clips/balls/numara3.json", R"({"name": "topZipla", "length": 1})");
    auto& a = animation(object("o"), {"cards/numara3", "balls/numara3"}, false);
    frames(1);
    // A clip without a "name" answers to the last part of its path, so "numara3" finds the one in
    // cards.
    ASSERT_TRUE(a.play("numara3"));
    EXPECT_TRUE(a.isPlaying("cards/numara3"));
    ASSERT_TRUE(a.play("topZipla"));
    EXPECT_TRUE(a.isPlaying("balls/numara3"));
    // The clip playing now has a name of its own, which takes the place of its file name. Its full
    // path still works, as the line above shows.
    EXPECT_FALSE(a.isPlaying("numara3"));
}

// Events that undo the clip's own state: later events of the step must not fire, nothing may be
// touched after it is gone.
TEST_F(AnimTest, EventsThatStopReplaceHideOrDestroyAreSafe) {
    write("clips/main.json", R"({"length": 1, "events": [{"time": 0.25, "op": "mark", "arg": 1},
        {"time": 0.25, "op": "mark", "arg": 2}, {"time": 0.5, "op": "mark", "arg": 3}]})");
    write("clips/other.json", R"({"length": 1, "events": [{"time": 0, "op": "mark", "arg": 10}]})");
    struct Case {
        const char* action;
        std::vector<std::string> heard;
    };
    // Two events share frame 4 and a third is due at frame 8. An event under way still reaches q
    // after p has acted, but stop, playOther and hide drop the second one. With playOther the new
    // clip begins in the next frame, so its event at 0 comes at frame 5. A destroyed object stays
    // until the frame is over: it hears both events of frame 4, but not the one at frame 8.
    const Case cases[] = {
        {"stop", {"ev p 1 @4", "ev q 1 @4"}},
        {"playOther", {"ev p 1 @4", "ev q 1 @4", "ev p 10 @5", "ev q 10 @5"}},
        {"hide", {"ev p 1 @4", "ev q 1 @4"}},
        {"destroy", {"ev p 1 @4", "ev q 1 @4", "ev p 2 @4", "ev q 2 @4"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        engine.setScene(std::make_unique<Scene>(engine, "test"));
        // The log and the frame counter run on from case to case, so the lines already there are
        // skipped and frames are counted from here.
        const auto skip = events().size();
        const auto before = engine.clock.frame;
        auto& o = object("o");
        probe(o, "p", c.action);
        probe(o, "q"); // hears each event after the one that meddles
        animation(o, {"main", "other"});
        frames(30);
        std::vector<std::string> heard;
        const auto all = events();
        for (auto it = all.begin() + skip; it != all.end(); ++it) {
            const std::string& e = *it;
            const auto at = e.rfind('@');
            // Makes the frame number relative to the start of the case: with the clock at 30
            // before it, "@34" becomes "@4".
            heard.push_back(e.substr(0, at + 1) + std::to_string(std::stoull(e.substr(at + 1)) - before));
        }
        EXPECT_EQ(heard, c.heard);
        if (std::string(c.action) == "destroy") {
            EXPECT_EQ(engine.scene()->root().child("o"), nullptr);
        }
    }
}

TEST_F(AnimTest, AnEventThatFreesThePlayerEndsTheStep) {
    write("clips/main.json", R"({"length": 1, "events": [{"time": 0, "op": "mark", "arg": 1},
                                                         {"time": 0, "op": "mark", "arg": 2}]})");
    auto& o = object("o");
    probe(o, "p", "replaceScene"); // frees this scene, its objects and their components
    probe(o, "q");
    auto& a = animation(o, {"main"}, false);
    a.play("main");
    // No frame is run here, so the length of the step has to be set by hand.
    engine.clock.dt = frameTime;
    a.lateUpdate(); // outside the frame loop, whose own lists would not survive the swap
    // The references o and a now point to freed objects, so just the engine and its log may be
    // read. One line means that neither q nor the second event was reached.
    EXPECT_EQ(engine.scene()->name(), "next");
    EXPECT_EQ(events().size(), 1u);
}

} // namespace
} // namespace eng::animtest
