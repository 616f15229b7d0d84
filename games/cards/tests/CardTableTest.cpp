// The card table on a fixture built in code: a "Canvas" with the sound board and the board, 24 plain
// cards with the level's own clips, and the owl "Button" that asks for a peek. Taps are real pointer
// presses and releases at the centre of the element on the screen.
#include "games/cards/NumaraBulma.h"
#include "games/cards/tiklaDondur.h"

#include "platform/Engine.h"
#include "platform/anim/Animation.h"
#include "platform/audio/Audio.h"
#include "platform/core/AssetStore.h"
#include "platform/input/Input.h"
#include "platform/render/Label.h"
#include "platform/render/Layout.h"
#include "platform/scene/SceneLoader.h"

#include "tests/GameTestKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>

namespace {

using nlohmann::json;

// Card i in an 8 x 3 grid around the middle of the screen.
json cardJson(int i) {
    // Card 1 lands at (-455, 170) and card 24 at (455, -170). Steps of 130 and 170 around cards of
    // 100 by 140 leave a gap of 30 both ways, so a tap at a card's centre cannot touch its
    // neighbour.
    const int col = (i - 1) % 8, row = (i - 1) / 8;
    return {
        {"name", std::to_string(i)},
        {"rect", {{"size", {100, 140}}}},
        {"position", {(col - 3.5) * 130, (1 - row) * 170}},
        {"components",
         {{{"type", "Image"}},
          {{"type", "Animation"}, {"clips", {"cards/numaraDondur1", "cards/numaraDondur2", "cards/numara3"}}},
          {{"type", "tiklaDondur"}, {"mat", "kartEslesti"}}}},
        {"children",
         {{{"name", "Text1"},
           {"shown", false},
           {"children",
            {{{"name", "tamam"}, {"shown", false}},
             {{"name", "sayi"}, {"components", {{{"type", "Label"}}}}}}}}}}};
}

// The order of the voices matters: entry n-1 holds the file for number n, and the tests count
// plays by that file name. The owl reaches the board through the op name "hepsiniGoster", which
// has to match the one NumaraBulma::describe registers.
json tableJson() {
    json voices = json::array();
    for (int n = 1; n <= 12; ++n)
        voices.push_back("sounds/tr/" + std::to_string(n) + ".ogg");
    json children = json::array();
    for (int i = 1; i <= 24; ++i)
        children.push_back(cardJson(i));
    // The outermost card edge is 455 + 50 = 505 from the middle of a table 1280 wide, which leaves
    // 135 at each side. The owl is 80 wide and sits in a corner, so it overlaps no card.
    children.push_back(
        {{"name", "Button"},
         {"rect", {{"anchor", {0, 0}}, {"pivot", {0, 0}}, {"size", {80, 80}}}},
         {"components",
          {{{"type", "Image"}},
           {{"type", "Button"},
            {"onClick", {{{"target", "Canvas"}, {"component", "NumaraBulma"}, {"op", "hepsiniGoster"}}}}},
           {{"type", "Animation"},
            {"clips", {"cards/soruYuzanim", "cards/yuzZipla"}},
            {"defaultClip", "yuzZipla"}},
           {{"type", "dondur2"}}}},
         {"children", {{{"name", "baykus"}}}}});
    return {{"name", "Canvas"},
            {"components",
             {{{"type", "Canvas"}, {"referenceResolution", {1280, 720}}},
              {{"type", "AudioPlayer"}},
              {{"type", "sescal"},
               {"sayi", voices},
               {"show", "sounds/fx/show.ogg"},
               {"slide", "sounds/fx/slide.ogg"},
               {"bell", "sounds/fx/bell.ogg"},
               {"alkis", "sounds/fx/alkis.ogg"}},
              {{"type", "NumaraBulma"}}}},
            {"children", children}};
}

// Every test starts from the deal of seed 7. The small accessors look their object up again on
// each call, so they stay right after build() has replaced the scene; a reference kept across
// build() would not. They dereference without a check and expect cards 1 to 24.
class CardTable : public ::testing::Test, protected testkit::GameEngine {
  public:
    void SetUp() override { build(7); }

    // The seed is set before the scene exists because the deal draws from engine.random in the
    // first frame. References are resolved after the whole tree is read, since the owl's click
    // names "Canvas" as its target. The closing check turns a scene fault, such as a card without
    // its label, into a failed test.
    void build(std::uint64_t seed) {
        engine.random.reseed(seed);
        auto scene = std::make_unique<eng::Scene>(engine, "cards");
        eng::LoadContext ctx(engine, "card table fixture");
        eng::readObject(tableJson(), scene->root(), ctx);
        ctx.resolveRefs(scene->root(), false);
        engine.setScene(std::move(scene));
        frames(1); // first-frame steps: the deal
        // A table built again is a new scene, which takes no tap in its first frames.
        while (engine.input().newSceneQuiet())
            frames(1);
        ASSERT_FALSE(engine.log.contains("scene:")) << engine.log.lines().front();
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.runFrame(1.0f / 60);
    }
    // Rounds to whole frames: 2.9 seconds become 174 frames and 0.2 seconds become 12.
    void seconds(float s) { frames(int(s * 60 + 0.5f)); }
    // Runs until no card's clip plays.
    void settle() {
        // The limit of 600 frames, ten seconds, makes a clip that does not end fail the test
        // instead of hanging it.
        for (int i = 0; i < 600 && anyPlaying(); ++i)
            frames(1);
        ASSERT_FALSE(anyPlaying());
    }
    // Looks at the cards alone. The owl's hints keep coming on their own clock, so including its
    // clips would make settle() depend on the time of the next hint.
    bool anyPlaying() {
        for (int i = 1; i <= 24; ++i)
            if (clips(i).isPlaying()) return true;
        return false;
    }

    eng::SceneObject& canvas() { return *engine.scene()->byPath("Canvas"); }
    eng::SceneObject& card(int i) { return *canvas().child(std::to_string(i)); }
    fn::tiklaDondur& logic(int i) { return *card(i).get<fn::tiklaDondur>(); }
    eng::Animation& clips(int i) { return *card(i).get<eng::Animation>(); }
    eng::Animation& owl() { return *canvas().child("Button")->get<eng::Animation>(); }
    fn::NumaraBulma& board() { return *canvas().get<fn::NumaraBulma>(); }
    // Reads the number's own flag, which the peek sets and clears, and not whether its parents are
    // shown too.
    bool shown(int i) { return card(i).child("Text1")->shownSelf(); }
    void tap(int i) { tapOn(card(i)); }
    void tapOwl() { tapOn(*canvas().child("Button")); }
    // Press in one frame, release in the next: the click arrives with the release.
    void tapOn(const eng::SceneObject& element) {
        eng::Quad q;
        ASSERT_TRUE(eng::uiQuad(engine, element, q)) << element.path();
        // Corners 0 and 2 lie opposite each other, so their mean is the centre even when the card
        // is turned.
        testkit::tapAt(engine, (q.p[0] + q.p[2]) * 0.5f);
    }

    // The two cards that carry `number`.
    std::pair<int, int> pairOf(int number) {
        // The scan goes upwards, so the first of the two is the lower card. With fewer than two
        // hits at() throws, which ends the test after the count has been reported.
        std::vector<int> found;
        for (int i = 1; i <= 24; ++i)
            if (logic(i).sayi == number) found.push_back(i);
        EXPECT_EQ(found.size(), 2u);
        return {found.at(0), found.at(1)};
    }
    // A card whose number differs from card `i`'s.
    int otherThan(int i) {
        // Gives the lowest such card. For card 1 that is card 2, or card 3 when card 2 is its
        // partner, as a number sits on just two cards. 0 means none was found and is not a valid
        // card.
        for (int j = 1; j <= 24; ++j)
            if (logic(j).sayi != logic(i).sayi) return j;
        return 0;
    }
    // The second tap comes while the first card still turns, which the cards allow. settle() then
    // waits out the turns and the jump, so the next pair meets a quiet table.
    void match(int number) {
        const auto [a, b] = pairOf(number);
        tap(a);
        tap(b);
        settle();
    }

    // Counts since the log began, so a test that cares about one step has to compare the counts
    // before and after it.
    int played(const std::string& clip) {
        const auto log = testkit::soundsPlayed(engine.audio());
        return int(std::count_if(log.begin(), log.end(),
                                 [&](const testkit::SoundPlayed& p) { return p.clip == clip; }));
    }
};

// Several seeds are tried because one lucky deal proves little. Twelve different numbers with a
// count of two each account for all 24 cards, so no card was skipped or dealt to twice.
TEST_F(CardTable, DealPutsEachNumberOnTwoFaceDownCards) {
    for (std::uint64_t seed : {1u, 2u, 3u, 99u}) {
        build(seed);
        std::map<int, int> count;
        for (int i = 1; i <= 24; ++i) {
            const int n = logic(i).sayi;
            ASSERT_GE(n, 1);
            ASSERT_LE(n, 12);
            ++count[n];
            EXPECT_EQ(card(i).getInChildren<eng::Label>()->text, std::to_string(n));
            EXPECT_FALSE(shown(i));
        }
        EXPECT_EQ(count.size(), 12u) << "seed " << seed;
        for (const auto& [n, c] : count)
            EXPECT_EQ(c, 2) << "number " << n << ", seed " << seed;
    }
}

TEST_F(CardTable, AFoundPairStaysOpenSpeaksRingsAndTakesTheMatchedStyle) {
    const auto [a, b] = pairOf(5);
    tap(a);
    EXPECT_TRUE(clips(a).isPlaying("numaraDondur1"));
    EXPECT_TRUE(logic(a).anibasladi);
    tap(b); // while the first still turns
    EXPECT_TRUE(clips(b).isPlaying("numaraDondur1"));
    // Stops in the frame where the pair is found, at most two seconds on. settle() would run past
    // the jump and the owl's hop, which are checked next.
    for (int i = 0; i < 120 && !logic(a).oldu; ++i)
        frames(1);
    EXPECT_TRUE(clips(a).isPlaying("numara3"));
    EXPECT_TRUE(clips(b).isPlaying("numara3"));
    EXPECT_TRUE(owl().isPlaying("yuzZipla"));
    settle();
    for (int i : {a, b}) {
        EXPECT_TRUE(logic(i).oldu);
        EXPECT_FALSE(logic(i).anibasladi);
        EXPECT_TRUE(shown(i));
        EXPECT_TRUE(card(i).child("Text1/tamam")->shownSelf());
        EXPECT_EQ(card(i).getInChildren<eng::Label>()->material.name, "kartEslesti");
        EXPECT_EQ(card(i).transform.rotation, eng::Vec3{});
    }
    // Each card slides and speaks once, so both counts are two, while the bell belongs to the pair
    // and rings once. The applause stays out because this is one pair of twelve.
    EXPECT_EQ(played("sounds/fx/slide.ogg"), 2);
    EXPECT_EQ(played("sounds/tr/5.ogg"), 2);
    EXPECT_EQ(played("sounds/fx/bell.ogg"), 1);
    EXPECT_EQ(played("sounds/fx/alkis.ogg"), 0);
}

// A wrong pair has to leave no trace. A flag left set would keep the card from opening again, and
// a pose even slightly off would add up over later turns, so rotation and scale are compared
// exactly.
TEST_F(CardTable, TwoDifferentNumbersTurnBackAndCanBeOpenedAgain) {
    const int a = 1, b = otherThan(1);
    tap(a);
    frames(10);
    tap(b); // shows its number before the first card's check, which then turns both back
    settle();
    for (int i : {a, b}) {
        EXPECT_FALSE(shown(i));
        EXPECT_FALSE(logic(i).oldu);
        EXPECT_FALSE(logic(i).anibasladi);
        EXPECT_EQ(card(i).transform.rotation, eng::Vec3{});
        EXPECT_EQ(card(i).transform.scale, (eng::Vec3{1, 1, 1}));
    }
    EXPECT_EQ(played("sounds/fx/slide.ogg"), 3); // two taps and the turn back
    EXPECT_EQ(played("sounds/fx/bell.ogg"), 0);
    tap(a);
    EXPECT_TRUE(clips(a).isPlaying("numaraDondur1"));
}

TEST_F(CardTable, RefusedTaps) {
    struct Case {
        const char* name;
        // Sets the table up and returns the card then tapped, which must not open.
        std::function<int(CardTable&)> setUp;
    };
    // Each case brings the table to one moment at which a tap must be ignored. Some cases check
    // that moment themselves, so that a change in clip length shows up as a failure there and not
    // as a test of something else.
    const Case cases[] = {
        {"a matched card",
         [](CardTable& t) {
             t.match(3);
             return t.pairOf(3).first;
         }},
        {"an open card",
         [](CardTable& t) {
             t.tap(1);
             t.settle();
             return 1;
         }},
        {"a third card while two turn over",
         [](CardTable& t) {
             t.tap(1);
             t.tap(2);
             return 3;
         }},
        {"a third card while the first waits open and the second still turns",
         [](CardTable& t) {
             t.tap(1);
             t.frames(25);
             t.tap(2);
             t.frames(5);
             // These two checks pin the moment: the first card's clip has ended and the second
             // card's number is not out yet. A rule that counted only running clips, or only shown
             // numbers, would see one card here and let a third one open.
             EXPECT_FALSE(t.clips(1).isPlaying());
             EXPECT_FALSE(t.shown(2));
             return 3;
         }},
        {"a third card while a found pair jumps",
         [](CardTable& t) {
             const auto [a, b] = t.pairOf(4);
             t.tap(a);
             t.tap(b);
             for (int i = 0; i < 120 && !t.logic(a).oldu; ++i)
                 t.frames(1);
             // At most two cards are passed over, so the answer is card 3 at the latest.
             int other = 1;
             while (other == a || other == b)
                 ++other;
             return other;
         }},
        {"a third card while a wrong pair turns back",
         [](CardTable& t) {
             const int a = 1, b = t.otherThan(1);
             t.tap(a);
             t.tap(b);
             for (int i = 0; i < 120 && !t.clips(a).isPlaying("numaraDondur2"); ++i)
                 t.frames(1);
             // Starts at 2 because a is card 1; when b is card 2 the answer is card 3.
             int other = 2;
             while (other == b)
                 ++other;
             return other;
         }},
        {"any card during show-all",
         [](CardTable& t) {
             // With its number hidden, card 1 looks like any face-down card, so only the running
             // peek can be what refuses the tap.
             t.tapOwl();
             t.card(1).child("Text1")->setShown(false); // even one whose number is hidden
             return 1;
         }},
    };
    for (const Case& c : cases) {
        build(7);
        const int target = c.setUp(*this);
        // The state before the tap is kept because the cases differ: an open card already has
        // anibasladi set and a face-down one does not. A refused tap must leave it as it was, add
        // no slide sound and start no opening clip.
        const bool wasOpening = logic(target).anibasladi;
        const int slides = played("sounds/fx/slide.ogg");
        tap(target);
        EXPECT_EQ(played("sounds/fx/slide.ogg"), slides) << c.name;
        EXPECT_EQ(logic(target).anibasladi, wasOpening) << c.name;
        EXPECT_FALSE(clips(target).isPlaying("numaraDondur1")) << c.name;
    }
}

TEST_F(CardTable, ASecondTapBeforeTheNumberShowsStartsTheTurnAgain) {
    tap(1);
    frames(3);
    // The tap itself runs frames, so the restarted clip is not at zero when it is read. Being
    // earlier than this time is enough to show that it began again.
    const float turned = clips(1).time();
    tap(1);
    EXPECT_TRUE(clips(1).isPlaying("numaraDondur1"));
    EXPECT_LT(clips(1).time(), turned);
    EXPECT_EQ(played("sounds/fx/slide.ogg"), 2);
    settle();
    EXPECT_TRUE(shown(1));
    EXPECT_TRUE(logic(1).anibasladi);
    // Two slides but one voice: the turn that was cut short did not get as far as speaking.
    EXPECT_EQ(played("sounds/tr/" + std::to_string(logic(1).sayi) + ".ogg"), 1);
}

TEST_F(CardTable, ACardLeftTurnedByAStoppedClipSnapsUpright) {
    tap(1);
    frames(5);
    // Without this check the test would also pass if the card had not begun to turn, as there
    // would be nothing to set upright.
    ASSERT_NE(card(1).transform.rotation, eng::Vec3{});
    clips(1).stop();
    frames(1);
    EXPECT_EQ(card(1).transform.rotation, eng::Vec3{});
}

TEST_F(CardTable, ShowAllRevealsEveryNumberForThreeSecondsAndKeepsFoundPairs) {
    match(9);
    const auto [a, b] = pairOf(9);
    tapOwl();
    EXPECT_EQ(played("sounds/fx/show.ogg"), 1);
    EXPECT_TRUE(board().izinyok);
    for (int i = 1; i <= 24; ++i)
        EXPECT_TRUE(shown(i)) << i;
    tapOwl(); // a second press while it runs does nothing, not even the sound
    EXPECT_EQ(played("sounds/fx/show.ogg"), 1);
    // The peek lasts 180 frames. This stops at 174, with the cards still locked, and the next 12
    // frames reach 186, past its end.
    seconds(2.9f);
    EXPECT_TRUE(board().izinyok);
    seconds(0.2f);
    EXPECT_FALSE(board().izinyok);
    for (int i = 1; i <= 24; ++i)
        EXPECT_EQ(shown(i), i == a || i == b) << i;
    // After the peek a wrong pair still shows both numbers while it shakes.
    const int c = otherThan(a);
    int d = 0;
    // c already differs from the found pair, so d has to keep clear of a, b and the number on c.
    // The loop ends at the first card that fits.
    for (int j = 1; j <= 24 && !d; ++j)
        if (j != a && j != b && logic(j).sayi != logic(c).sayi) d = j;
    tap(c);
    EXPECT_TRUE(logic(c).anibasladi);
    tap(d);
    for (int i = 0; i < 120 && !clips(c).isPlaying("numaraDondur2"); ++i)
        frames(1);
    ASSERT_TRUE(clips(c).isPlaying("numaraDondur2"));
    frames(5);
    EXPECT_TRUE(shown(c));
    EXPECT_TRUE(shown(d));
}

// The board plays the sound before it looks for running clips, so a refused peek is still heard.
// The loop starts at card 2 because card 1 is in the middle of its turn and may show its number.
TEST_F(CardTable, ShowAllWhileACardTurnsOnlyPlaysTheSound) {
    tap(1);
    tapOwl();
    EXPECT_EQ(played("sounds/fx/show.ogg"), 1);
    EXPECT_FALSE(board().izinyok);
    for (int i = 2; i <= 24; ++i)
        EXPECT_FALSE(shown(i)) << i;
}

// The open card has anibasladi set but not oldu, and that is what makes hepsiniGizle() pass it
// over. The tap on b then shows that the waiting card can still be matched after the peek.
TEST_F(CardTable, ACardOpenWhenShowAllEndsStaysOpenForItsPartner) {
    const auto [a, b] = pairOf(6);
    tap(a);
    settle();
    tapOwl();
    seconds(3.1f);
    EXPECT_TRUE(shown(a));
    EXPECT_TRUE(logic(a).anibasladi);
    EXPECT_FALSE(shown(b));
    tap(b);
    settle();
    EXPECT_TRUE(logic(a).oldu);
    EXPECT_TRUE(logic(b).oldu);
}

TEST_F(CardTable, ApplausePlaysOnceWithTheTwelfthPair) {
    for (int n = 1; n <= 11; ++n)
        match(n);
    EXPECT_EQ(played("sounds/fx/alkis.ogg"), 0);
    match(12);
    EXPECT_EQ(played("sounds/fx/alkis.ogg"), 1);
    EXPECT_EQ(played("sounds/fx/bell.ogg"), 12);
    // Another second on the finished table shows that the applause belongs to the moment of the
    // last match and is not started again in later frames.
    frames(60);
    EXPECT_EQ(played("sounds/fx/alkis.ogg"), 1);
    tapOwl(); // a peek at a finished table still ends
    seconds(3.1f);
    // All cards are matched, so the end of the peek hides none of them, yet it still has to clear
    // izinyok.
    EXPECT_FALSE(board().izinyok);
}

TEST_F(CardTable, TheOwlHopsAtTheStartWondersAfterTenSecondsThenEveryTwoToThirty) {
    EXPECT_TRUE(owl().isPlaying("yuzZipla")); // its default clip
    // The first hint is due after 600 frames. This runs 570, by when the opening hop is over, and
    // the next 36 frames reach 606.
    seconds(9.5f);
    EXPECT_FALSE(owl().isPlaying());
    seconds(0.6f);
    EXPECT_TRUE(owl().isPlaying("soruYuzanim"));

    std::vector<int> gaps;
    int last = 0;
    bool was = true;
    float at = owl().time();
    // Ten minutes of play. Waits spread evenly from 2 to 30 seconds average 16, which gives about
    // 37 hints, well over the 20 gaps asked for below.
    for (int f = 1; f <= 60 * 600; ++f) {
        frames(1);
        const bool now = owl().isPlaying("soruYuzanim");
        // A new hint can start while the last one still plays, and then isPlaying stays true
        // throughout. The clip's time jumping back is what gives that start away.
        if (now && (!was || owl().time() < at)) { // a hint started (again)
            // The first start seen has nothing before it to measure from, so it only sets last.
            if (last) gaps.push_back(f - last);
            last = f;
        }
        was = now;
        at = owl().time();
    }
    ASSERT_GT(gaps.size(), 20u);
    const auto [shortest, longest] = std::minmax_element(gaps.begin(), gaps.end());
    // One frame of slack at each end, 119 and 1801, because a wait ends on a whole frame and not
    // at the exact time drawn.
    EXPECT_GE(*shortest, 2 * 60 - 1);
    EXPECT_LE(*longest, 30 * 60 + 1);
    EXPECT_LT(*shortest, 8 * 60); // the whole range is drawn from
    EXPECT_GT(*longest, 22 * 60);
}

TEST_F(CardTable, TheOwlComesBackToRestWhenItsClipsCutEachOther) {
    // A pair found while it hops at the start; a pair whose hop the first hint cuts short.
    for (float pairAt : {0.0f, 9.2f}) {
        build(7);
        seconds(pairAt);
        match(5);
        // settle() inside match() watches only the cards, so the owl gets this extra second to
        // finish its own clip.
        seconds(1);
        const eng::Transform& face = canvas().child("Button/baykus")->transform;
        EXPECT_EQ(face.position, eng::Vec3{}) << pairAt;
        EXPECT_EQ(face.rotation, eng::Vec3{}) << pairAt;
        EXPECT_EQ(face.scale, (eng::Vec3{1, 1, 1})) << pairAt;
    }
}

// One click reaches two components on the owl: the Button starts the peek and dondur2 writes this
// line. The spaces around the words are part of the text.
TEST_F(CardTable, ATapOnTheOwlIsLogged) {
    tapOwl();
    EXPECT_TRUE(engine.log.contains(" pointer basildi "));
}

} // namespace
