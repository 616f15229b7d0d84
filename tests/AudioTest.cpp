// Audio players: one-shots that overlap at a volume scale, the player's own clip restarted, "is
// playing" over the clip's length in real time, and the sound log.
#include "platform/audio/Audio.h"
#include "platform/audio/AudioPlayer.h"
#include "tests/EngineTestKit.h"

using namespace testkit;

namespace {

// Starts clips on audio players and checks the resulting starts, the sound log and isPlaying. Each
// player sits on a scene object whose path identifies it in the log. takeStarts() shows what goes
// to the mix, while soundLog() shows what the game asked for, so the two can give different
// volumes for one sound.
class AudioTest : public EngineTest {
  protected:
    eng::AudioPlayer& player(const std::string& name, eng::SceneObject* parent = nullptr) {
        auto& o = add(name, parent, false);
        // The object takes ownership of the player; addComponent hands back a more general
        // reference, hence the cast.
        return static_cast<eng::AudioPlayer&>(o.addComponent(std::make_unique<eng::AudioPlayer>()));
    }
    const eng::SoundRef ding{"sounds/ding.ogg", 0.5f}; // half a second
};

TEST_F(AudioTest, OneShotsOverlapAndTheLogGivesTheScaleTheGameAskedFor) {
    auto& board = player("board", &add("Canvas", nullptr, false));
    board.volume = 0.5f;
    frames();
    board.playOneShot(ding, 0.3f);
    board.playOneShot(ding);
    const auto starts = engine.audio().takeStarts();
    ASSERT_EQ(starts.size(), 2u);
    // 0.3 asked for times the player's 0.5 gives 0.15 here, while the log line below keeps 0.30.
    EXPECT_FLOAT_EQ(starts[0].volume, 0.15f); // the mix takes the player's own volume as well
    EXPECT_FALSE(starts[0].restart || starts[1].restart);
    EXPECT_EQ(engine.audio().soundLog(),
              (std::vector<std::string>{"1\tCanvas/board\tsounds/ding.ogg\t0.30",
                                        "1\tCanvas/board\tsounds/ding.ogg\t1.00"}));
}

TEST_F(AudioTest, TheLogsInMemoryKeepTheLatestLinesOnly) {
    auto& a = player("a");
    engine.log.setEcho(false);
    const std::size_t many = eng::RecentLines::kKeep + 10;
    for (std::size_t i = 0; i < many; ++i) {
        a.playOneShot(ding);
        engine.log.line("line " + std::to_string(i));
    }
    for (const auto* lines : {&engine.audio().soundLog(), &engine.log.lines()}) {
        EXPECT_LE(lines->size(), eng::RecentLines::kKeep);
        // The lower bound leaves room for trimming a block of old lines at once, as long as half
        // of the limit remains.
        EXPECT_GE(lines->size(), eng::RecentLines::kKeep / 2);
    }
    // The size alone would not show which end is cut; this proves that the newest line survives.
    EXPECT_EQ(engine.log.lines().back(), "line " + std::to_string(many - 1));
}

// A run of the game keeps no lines in memory; only a test or tool that asks reads them.
TEST(RecentLines, AnEngineKeepsNoneUntilAsked) {
    eng::Engine engine;
    engine.log.setEcho(false);
    engine.log.line("before");
    EXPECT_THROW(engine.log.lines(), std::logic_error);
    EXPECT_THROW(engine.audio().soundLog(), std::logic_error);
    engine.keepRecentLines();
    engine.log.line("after");
    EXPECT_EQ(engine.log.lines(), std::vector<std::string>{"after"});
    EXPECT_TRUE(engine.audio().soundLog().empty());
}

TEST_F(AudioTest, IsPlayingLastsTheClipInRealTimeEvenWithTheGameClockStopped) {
    auto& a = player("a");
    a.clip = ding;
    engine.clock.rate = 0; // an end panel: the applause still plays out
    a.play();
    EXPECT_TRUE(a.isPlaying());
    EXPECT_TRUE(engine.audio().takeStarts().at(0).restart);
    // At 60 frames a second, 29 frames are 0.483 s and 31 are 0.517 s, on either side of the 0.5 s
    // clip. Frame 30 itself is left out, as rounding could tip it either way.
    frames(29);
    EXPECT_TRUE(a.isPlaying());
    frames(2);
    EXPECT_FALSE(a.isPlaying());
    // A one-shot also counts as playing, and stop() ends it although it is not the player's own
    // clip being restarted.
    a.playOneShot(ding);
    EXPECT_TRUE(a.isPlaying());
    a.stop();
    EXPECT_FALSE(a.isPlaying());
}

TEST_F(AudioTest, AOneShotWithoutAClipIsAFaultNamingThePlayer) {
    auto& a = player("a");
    a.playOneShot({});
    EXPECT_TRUE(engine.audio().takeStarts().empty());
    EXPECT_TRUE(engine.log.contains("scene: a (AudioPlayer): a sound clip is not set"));
}

} // namespace
