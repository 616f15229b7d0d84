// The sound board: the language read on every call, indexing, delays on the game clock, every effect.
#include "shell/sescal.h"
#include "shell/sesstart.h"
#include "shell/tests/ShellTestKit.h"

#include <climits>
#include <map>
#include <set>

namespace {

using shelltest::ShellTest;

// Adds nothing to the fixture but the suite's name. Each test gets a fresh engine and an empty
// scene, so a test that needs the sound board has to place it with board() first.
class sescalTest : public ShellTest {};

TEST_F(sescalTest, OnlyExactlyEnSpeaksEnglish) {
    struct Case {
        const char* dil; // nullptr: no key
        const char* folder;
    };
    // The match is exact, with no trimming or case folding: "EN", "en " and "english" all fall
    // back to Turkish.
    const Case cases[] = {{nullptr, "tr"}, {"tr", "tr"}, {"en", "en"},      {"EN", "tr"},
                          {"en ", "tr"},   {"", "tr"},   {"english", "tr"}, {" en", "tr"}};
    fn::sescal& sb = board();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dil ? c.dil : "(none)");
        // Clears the choice of the case before, so the row without a key really finds none. The
        // board is made once, outside the loop, so a language remembered at its creation would
        // fail here.
        engine.prefs.open(""); // empty, in memory
        if (c.dil) engine.prefs.setString("dil", c.dil);
        sb.playsayilar(6);
        EXPECT_EQ(played().back().clip, std::string("sounds/") + c.folder + "/7.ogg");
    }
    // A number stored under "dil" by some other version is not English either.
    engine.prefs.setInt("dil", 1);
    // "dil" is declared as Text, so the stored integer reads as missing and the voice falls back
    // to Turkish.
    sb.playsayilar(6);
    EXPECT_EQ(played().back().clip, "sounds/tr/7.ogg");
}

TEST_F(sescalTest, IndexIsTheNumberMinusOneAndNothingOutsideTheList) {
    fn::sescal& sb = board();
    sb.playsayilar(0);
    sb.playsayilar(9);
    sb.playsayilar(29);
    ASSERT_EQ(played().size(), 3u);
    EXPECT_EQ(played()[0].clip, "sounds/tr/1.ogg");
    EXPECT_EQ(played()[1].clip, "sounds/tr/10.ogg");
    EXPECT_EQ(played()[2].clip, "sounds/tr/30.ogg");
    EXPECT_EQ(played()[0].object, "Canvas");
    EXPECT_EQ(played()[0].volume, "1.00");
    // The nearest indexes outside the 30 entries, then the extremes, where adding to or
    // subtracting from the index could overflow.
    for (int bad : {-1, 30, INT_MAX, INT_MIN}) {
        sb.playsayilar(bad);
        sb.playsayilarDelay(bad);
    }
    engine.prefs.setString("dil", "en");
    sb.playsayilar(30);
    // Leaves indexes 0 to 4, so 5 is the first one outside, although the Turkish list still has
    // it. The bound has to come from the list being spoken.
    sb.engsayi.resize(5); // a scene with a shorter English list
    sb.playsayilar(5);
    // 40 frames are about 0.67 s, longer than the 0.4 s delay, so a bad index queued by
    // playsayilarDelay would have sounded before the count.
    frames(40);
    EXPECT_EQ(played().size(), 3u);
}

TEST_F(sescalTest, DelayedVoiceSpeaksTheLanguageOfTheMomentItFires) {
    fn::sescal& sb = board();
    frames(1);
    // The one who asks goes away at once; the voice belongs to the board.
    eng::SceneObject& asker = add("asker");
    sb.playsayilarDelay(2);
    const auto asked = engine.clock.frame;
    scene->destroy(&asker);
    frames(5);
    // Changed 5 frames after the request and well before the voice is due, so the English clip
    // shows that the language is not fixed at the request.
    engine.prefs.setString("dil", "en");
    frames(30);
    ASSERT_EQ(played().size(), 1u);
    EXPECT_EQ(played()[0].clip, "sounds/en/3.ogg");
    // 0.4 s at 60 frames a second: the 24th frame after the request (one early for rounding).
    EXPECT_GE(played()[0].frame - long(asked), 23);
    EXPECT_LE(played()[0].frame - long(asked), 25);
}

TEST_F(sescalTest, DelaysWaitOnTheGameClockAndEachCallGetsItsOwn) {
    fn::sescal& sb = board();
    frames(1);
    engine.clock.rate = 0;
    sb.playsayilarDelay(0);
    // Two seconds of frames, five times the delay, but the game clock stands still and the wait
    // does not shrink.
    frames(120);
    EXPECT_TRUE(played().empty());
    engine.clock.rate = 1;
    const auto resumed = engine.clock.frame;
    frames(30);
    ASSERT_EQ(played().size(), 1u);
    EXPECT_NEAR(double(played()[0].frame - long(resumed)), 24, 1.5);

    const auto asked = engine.clock.frame;
    sb.playrisegec();
    frames(6);
    // The second request comes while the first still waits. Both must sound, 6 frames apart; one
    // shared timer would lose or shift one of them.
    sb.playrisegec();
    frames(60);
    ASSERT_EQ(played().size(), 3u);
    EXPECT_EQ(played()[1].clip, "sounds/fx/rise.ogg");
    EXPECT_NEAR(double(played()[1].frame - long(asked)), 36, 1.5); // 0.6 s
    EXPECT_EQ(played()[2].frame - played()[1].frame, 6);
}

TEST_F(sescalTest, DelayedSoundsAreDroppedWithTheScene) {
    fn::sescal& sb = board();
    frames(1);
    sb.playsayilarDelay(4);
    sb.playrisegec();
    // The board goes with the replaced scene, so sb is not used after this. The 60 frames that
    // follow outlast both delays, 0.4 s and 0.6 s.
    newScene("next");
    frames(60);
    EXPECT_TRUE(played().empty());
}

TEST_F(sescalTest, EveryEffectOpPlaysItsOwnClip) {
    fn::sescal& sb = board();
    const eng::TypeInfo& type = sb.type();
    // Operation name to clip name; a new effect needs a row here to be covered. playBalon and
    // playBalon2 share a clip and differ only in volume.
    const std::map<std::string, std::string> clipOf = {
        {"playalkis", "alkis"},     {"playbravo", "bravo"}, {"playcokakillisin", "cokakillisin"},
        {"playlock", "locked"},     {"playding", "ding"},   {"playrise", "rise"},
        {"playupmid", "upmid"},     {"playcoin", "coin"},   {"playrise05", "rise05"},
        {"playSlide", "slide"},     {"playBell", "bell"},   {"playShow", "show"},
        {"playWarning", "warning"}, {"playBalon", "balon"}, {"playBalon2", "balon"},
        {"playFail", "fail"},       {"playyuru", "yuru"},   {"playjump", "jump"},
        {"playfall", "fall"},       {"playsihir", "sihir"}, {"playrise03", "rise03"},
        {"playcoin2", "coin2"},     {"playcoin3", "coin3"}};
    for (const auto& [op, clip] : clipOf) {
        SCOPED_TRACE(op);
        const eng::OpInfo* info = type.op(op);
        ASSERT_NE(info, nullptr);
        // Called through the type's table of operations, so the registered name is tested along
        // with the method.
        info->call(sb, 0);
        EXPECT_EQ(played().back().clip, "sounds/fx/" + clip + ".ogg");
        EXPECT_TRUE(engine.assets().exists(played().back().clip));
        if (op != "playding") {
            EXPECT_EQ(played().back().volume, op == "playBalon2" ? "0.30" : "1.00");
        }
    }
    // One sound per operation: the checks on the last sound alone would miss an extra one played
    // before it.
    EXPECT_EQ(played().size(), clipOf.size());
    EXPECT_FALSE(logged("scene: "));
}

TEST_F(sescalTest, DingVolumeVariesBetweenHalfAndFull) {
    fn::sescal& sb = board();
    std::set<std::string> volumes;
    for (int i = 0; i < 60; ++i) {
        sb.playding();
        const float v = std::stof(played().back().volume);
        EXPECT_GE(v, 0.5f);
        EXPECT_LE(v, 1.0f);
        volumes.insert(played().back().volume);
    }
    // Volumes are logged with two decimals, so the set counts steps of 0.01. A fixed volume would
    // leave a single entry.
    EXPECT_GT(volumes.size(), 5u);
}

TEST_F(sescalTest, SesstartSpeaksItsNameShortlyAfterTheStart) {
    board();
    attach<fn::sesstart>(add("3"));
    // 23 frames are about 0.38 s, just short of the 0.4 s delay; the 3 frames after them pass it.
    frames(23);
    EXPECT_TRUE(played().empty());
    frames(3);
    ASSERT_EQ(played().size(), 1u);
    EXPECT_EQ(played()[0].clip, "sounds/tr/3.ogg");
}

TEST_F(sescalTest, SesstartFaultsAreLoggedNotFatal) {
    board();
    // No number, a number with a tail, numbers below 1, and one too large for a 64-bit integer.
    for (const char* name : {"abc", "3a", "0", "-2", "99999999999999999999", ""})
        attach<fn::sesstart>(add(name));
    frames(60);
    EXPECT_TRUE(played().empty());
    EXPECT_TRUE(logged("(sesstart): needs an object named by a number"));

    newScene("no board");
    // A valid number this time, so the absent "Canvas" is what stops the voice.
    attach<fn::sesstart>(add("4"));
    frames(60);
    EXPECT_TRUE(played().empty());
    EXPECT_TRUE(logged("scene: 4 (sesstart): no shown object \"Canvas\""));
}

} // namespace
