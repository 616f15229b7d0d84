// Sounds through SDL2_mixer on the disk audio driver, which writes the mixed output to a file.
#include "platform/backend/sdl/Mixer.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioPlayer.h"
#include "platform/backend/sdl/SdlAssetChecker.h"
#include "tests/EngineTestKit.h"
#include "tests/sdl/SdlTestKit.h"

#include <cstdint>
#include <fstream>
#include <iterator>

using namespace sdltest;

namespace {

// Gives each test an engine whose scene holds two players. Tests queue sounds on the players, then
// hand the engine's audio to a mixer's play, which starts what was queued; the number of playing
// channels shows the result.
class MixerTest : public ::testing::Test {
  protected:
    MixerTest()
        : q("tests/fixtures/sdl"), driver("SDL_AUDIODRIVER", "disk"), file("SDL_DISKAUDIOFILE", output) {
        auto scene = std::make_unique<eng::Scene>(q.engine, "sounds");
        a = addPlayer(*scene, "a");
        b = addPlayer(*scene, "b");
        q.engine.setScene(std::move(scene));
        a->clip = wav;
    }
    // The pointer is taken before ownership moves to the object and then to the scene, so it stays
    // good only while the engine keeps that scene.
    eng::AudioPlayer* addPlayer(eng::Scene& scene, const std::string& name) {
        auto obj = std::make_shared<eng::SceneObject>(name);
        auto player = std::make_unique<eng::AudioPlayer>();
        eng::AudioPlayer* p = player.get();
        obj->addComponent(std::move(player));
        scene.root().addChild(std::move(obj));
        return p;
    }
    QuietEngine q;
    testkit::TempDir dir;
    // Members are built in the order declared: the folder, then this path inside it, then the
    // variable that passes the path to SDL. Moving this below the variables would hand over a
    // string not yet built.
    std::string output = dir.file("mixed.raw");
    EnvVar driver, file;
    eng::AudioPlayer *a = nullptr, *b = nullptr;
    const eng::SoundRef wav{"sounds/tone.wav", 0.4f}, ogg{"sounds/tone.ogg", 0.4f};
};

} // namespace

TEST_F(MixerTest, WavAndOggClipsReachTheDevice) {
    {
        // The inner scope destroys the mixer before the file is read, so the output is complete by
        // then.
        eng::Mixer mixer(q.engine);
        ASSERT_TRUE(mixer.open());
        a->playOneShot(wav);
        b->playOneShot(ogg, 0.5f);
        mixer.play(q.engine.audio());
        EXPECT_EQ(mixer.playingChannels(), 2);
        SDL_Delay(300);
    }
    std::ifstream in(output, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(bytes.size(), 4096u);
    int peak = 0;
    // Reads the output as 16-bit samples, leaving out an odd last byte. Widening to int before abs
    // keeps -32768 in range, as its positive value does not fit 16 bits.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        std::int16_t s;
        std::memcpy(&s, bytes.data() + i, 2);
        peak = std::max(peak, std::abs(int(s)));
    }
    EXPECT_GT(peak, 4000);
}

TEST_F(MixerTest, OneShotsOverlapARestartReplacesItsOwnClipAndStopsSilence) {
    eng::Mixer mixer(q.engine);
    ASSERT_TRUE(mixer.open());
    auto step = [&] {
        mixer.play(q.engine.audio());
        return mixer.playingChannels();
    };
    a->playOneShot(wav);
    a->playOneShot(ogg);
    b->playOneShot(wav);
    EXPECT_EQ(step(), 3) << "one-shots overlap";
    a->play();
    EXPECT_EQ(step(), 4);
    // Two restarts within one frame still leave one copy of the clip, so the count stays at 4: two
    // one-shots and the clip from a, one one-shot from b.
    a->play();
    a->play();
    EXPECT_EQ(step(), 4) << "a restart stops the player's own clip, not its one-shots";
    // Three of the four sounds belong to a, which leaves the one-shot of b.
    a->stop();
    EXPECT_EQ(step(), 1) << "stopping a player silences all of its sounds";
    q.engine.audio().stopAll();
    EXPECT_EQ(step(), 0);
}

TEST_F(MixerTest, MoreSoundsThanChannelsReplaceTheOldest) {
    eng::Mixer mixer(q.engine);
    ASSERT_TRUE(mixer.open());
    for (int i = 0; i < eng::Mixer::kChannels + 5; ++i)
        b->playOneShot(wav);
    mixer.play(q.engine.audio());
    EXPECT_EQ(mixer.playingChannels(), eng::Mixer::kChannels);
}

TEST_F(MixerTest, WithoutASoundDeviceTheGameRunsSilentWithOneLine) {
    // Takes the place of the fixture's disk driver, and has to be set before open is called.
    EnvVar none("SDL_AUDIODRIVER", "no-such-driver");
    eng::Mixer mixer(q.engine);
    EXPECT_FALSE(mixer.open());
    // Opened a second time so that the single log line counted below also proves a repeated
    // failure stays quiet.
    EXPECT_FALSE(mixer.open());
    a->playOneShot(wav);
    a->play();
    mixer.play(q.engine.audio());
    // Were the starts left in the queue, they would pile up frame after frame with no device to
    // play them.
    EXPECT_TRUE(q.engine.audio().takeStarts().empty()) << "the frame's sounds are taken all the same";
    int lines = 0;
    for (const auto& l : q.engine.log.lines())
        lines += l.rfind("audio: ", 0) == 0;
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(mixer.playingChannels(), 0);
}

TEST_F(MixerTest, AMissingClipOrOneOutsideTheAssetsIsSkippedWithALogLine) {
    eng::Mixer mixer(q.engine);
    ASSERT_TRUE(mixer.open());
    // Two rounds ask for each bad clip twice, yet two log lines are expected, one per clip rather
    // than one per request. The two channels playing are the good clip from each round.
    for (int i = 0; i < 2; ++i) {
        b->playOneShot({"sounds/missing.ogg", 1});
        // Leads out of the assets folder and back to the same file that wav names, so it is
        // refused for its path and not because the file is missing.
        b->playOneShot({"../sdl/sounds/tone.wav", 1});
        b->playOneShot(wav);
        mixer.play(q.engine.audio());
    }
    EXPECT_EQ(mixer.playingChannels(), 2);
    EXPECT_TRUE(q.engine.log.contains("audio: cannot play sounds/missing.ogg"));
    int lines = 0;
    for (const auto& l : q.engine.log.lines())
        lines += l.rfind("audio: cannot play", 0) == 0;
    EXPECT_EQ(lines, 2);
}

TEST_F(MixerTest, PastTheBudgetADecodedClipGoesOnlyOnceSilentAndPlaysAgainWhenAsked) {
    eng::Mixer mixer(q.engine, 1); // every clip is past this budget
    ASSERT_TRUE(mixer.open());
    auto step = [&] {
        mixer.play(q.engine.audio());
        return mixer.playingChannels();
    };
    a->playOneShot(wav);
    EXPECT_EQ(step(), 1);
    const std::size_t decoded = mixer.decodedBytes();
    EXPECT_GT(decoded, 0u);
    // Five more frames over about 100 ms, each a chance for the mixer to drop the clip while it
    // still sounds.
    for (int i = 0; i < 5; ++i) {
        SDL_Delay(20);
        EXPECT_EQ(step(), 1) << "a clip that plays is never cut";
    }
    // Long enough for the clip to end. The step after it comes before the byte count, since the
    // mixer gets to act on a finished clip in play.
    SDL_Delay(500);
    EXPECT_EQ(step(), 0);
    EXPECT_EQ(mixer.decodedBytes(), 0u) << "silent, it goes";
    a->playOneShot(wav);
    EXPECT_EQ(step(), 1) << "decoded again in the frame that plays it";
    EXPECT_EQ(mixer.decodedBytes(), decoded);
}

// SDL_mixer is opened with the mixer: before, the check decodes no sound (nothing could play it);
// after, a sound it cannot decode is refused.
TEST_F(MixerTest, TheCheckDecodesSoundsOnceTheMixerIsOpen) {
    std::string bad = "RIFF\x24\0\0\0WAVEfmt \x10\0\0\0";
    bad +=
        std::string("\x99\x99\x01\0\x22\x56\0\0\x44\xac\0\0\x02\0\x10\0", 16) + "data" + std::string(4, '\0');
    // One checker serves both sides of open, so its answer has to follow the state of SDL_mixer
    // when asked, not when the checker was made. An empty string means no fault.
    const auto checker = eng::makeSdlAssetChecker();
    EXPECT_EQ(checker->fault(eng::AssetKind::Sound, "sounds/bad.wav", bad), "");
    eng::Mixer mixer(q.engine);
    ASSERT_TRUE(mixer.open());
    EXPECT_NE(checker->fault(eng::AssetKind::Sound, "sounds/bad.wav", bad), "");
    // The checker is given the bytes themselves, so the file is read here. A good sound passing
    // shows that the open mixer does not simply refuse everything.
    std::ifstream tone(sourcePath("tests/fixtures/sdl/sounds/tone.ogg"), std::ios::binary);
    const std::string good{std::istreambuf_iterator<char>(tone), {}};
    EXPECT_EQ(checker->fault(eng::AssetKind::Sound, "sounds/tone.ogg", good), "");
}
