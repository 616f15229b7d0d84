// The balloon level's rules on a small fixture: one balloon template, seven spawn points, a target
// label, green and red markers and a panel, with the real sound board.
#include "games/balloons/balonKodu.h"
#include "games/balloons/balonYonetici.h"
#include "tests/GameTestKit.h"

#include "platform/anim/StateMachine.h"
#include "platform/audio/Audio.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Label.h"
#include "platform/render/Particles.h"
#include "platform/render/Sprite.h"
#include "platform/scene/SceneLoader.h"

#include <algorithm>

namespace {

using nlohmann::json;

// Builds the level as scene JSON with `greens` and `reds` hidden markers, so a test can choose how
// many pops light a marker and how many mistakes lose. The manager gets its markers, points and
// templates as path strings such as "isaretler/g0", so renaming an object here means changing its
// path too.
json fixtureObjects(int greens, int reds) {
    json yesil = json::array(), kirmizi = json::array(), markers = json::array();
    for (int i = 0; i < greens; ++i) {
        markers.push_back({{"name", "g" + std::to_string(i)}, {"shown", false}});
        yesil.push_back("isaretler/g" + std::to_string(i));
    }
    for (int i = 0; i < reds; ++i) {
        markers.push_back({{"name", "r" + std::to_string(i)}, {"shown", false}});
        kirmizi.push_back("isaretler/r" + std::to_string(i));
    }
    json yer = json::array(), points = json::array();
    for (int i = 0; i < 7; ++i) {
        // The points stand two units apart from x = -6 to x = 6, which puts y3 in the middle at x
        // = 0.
        points.push_back({{"name", "y" + std::to_string(i)}, {"position", {-6 + 2 * i, -6.8}}});
        yer.push_back("yerler/y" + std::to_string(i));
    }
    // The trigger `basla` takes the balloon from `bekle` to `patla`, the state the tests read to
    // tell that it has popped. The children `sayi` and `patlama` are looked up by name.
    const json balloon = {
        {"name", "b"},
        {"tag", "balon"},
        {"components",
         {{{"type", "Sprite"}, {"sprite", "sprites/balloons/balloon_red.svg"}, {"size", {1.5, 0}}},
          {{"type", "CircleCollider"}, {"radius", 0.7}},
          {{"type", "StateMachine"},
           {"states", {{{"name", "bekle"}}, {{"name", "patla"}, {"clip", "balloons/pop"}}}},
           {"transitions", {{{"from", "bekle"}, {"to", "patla"}, {"trigger", "basla"}}}}},
          {{"type", "balonKodu"}}}},
        {"children",
         {{{"name", "disk"}},
          {{"name", "sayi"}, {"components", {{{"type", "Label"}}}}},
          {{"name", "patlama"}, {"components", {{{"type", "Particles"}}}}}}}};
    // All seven `balon` entries point at the one template. It sits under the hidden `sablon`, so
    // the template itself is never on the screen, while its clones go under parents that are
    // shown.
    return json::array(
        {{{"name", "yonetici"},
          {"template", "sescal"},
          {"components",
           {{{"type", "balonYonetici"},
             {"balon", json::array({"sablon/b", "sablon/b", "sablon/b", "sablon/b", "sablon/b", "sablon/b",
                                    "sablon/b"})},
             {"yer", yer},
             {"yesil", yesil},
             {"kirmizi", kirmizi}}}}},
         {{"name", "numara"},
          {"position", {0, 4}},
          {"components",
           {{{"type", "StateMachine"},
             {"states",
              {{{"name", "dur"}}, {{"name", "zipla"}, {"clip", "balloons/hedef"}, {"next", "dur"}}}},
             {"transitions", {{{"from", "*"}, {"to", "zipla"}, {"trigger", "basla"}}}}}}},
          {"children", {{{"name", "yazi"}, {"components", {{{"type", "Label"}}}}}}}},
         {{"name", "sablon"}, {"shown", false}, {"children", {balloon}}},
         {{"name", "yerler"}, {"children", points}},
         {{"name", "isaretler"}, {"children", markers}},
         {{"name", "Canvas"}, {"children", {{{"name", "Panel"}, {"shown", false}}}}}});
}

// Kept apart from the gtest class so that one test body can make several levels in turn, as the
// test for a lost level does.
struct BalloonLevel : testkit::GameEngine {
    // Must come first in a test: `scene` and `manager` are null until then. The sound log is
    // opened before the first frame because the first target is spoken in that frame.
    void build(int greens = 10, int reds = 3) {
        scene = &testkit::installScene(engine, fixtureObjects(greens, reds));
        engine.audio().openSoundLog(home.file("sounds.log"));
        frames(1);
        manager = scene->find("yonetici")->get<fn::balonYonetici>();
    }
    // Each frame is a sixtieth of a second, so 60 frames make one second of play while the clock's
    // rate is 1.
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.runFrame(1.0f / 60);
    }
    // A balloon of our own at a world point, started, carrying `number`.
    fn::balonKodu& balloonAt(eng::Vec2 at, int number, const std::string& parent = "yerler") {
        auto* b = scene->cloneAt(*scene->byPath("sablon/b"), {at.x, at.y, 0}, 0, scene->byPath(parent));
        b->setShown(true);
        // The balloon draws its own number when it starts, so this frame has to pass before
        // `number` is written, or the draw would replace it.
        frames(1);
        auto* kod = b->get<fn::balonKodu>();
        kod->sayi = number;
        return *kod;
    }
    // Goes through the camera and the input path as a real tap does, so the balloon must be on the
    // screen, with no other collider over the same point.
    void tap(const eng::SceneObject& obj) {
        const auto w = obj.worldPosition();
        testkit::tapAt(engine, eng::WorldView::of(engine).worldToScreen({w.x, w.y}));
    }
    // Clips the sound board played, in order, after the first `from` lines of the log.
    std::vector<std::string> sounds(std::size_t from = 0) {
        std::vector<std::string> out;
        for (const auto& p : testkit::soundsPlayed(engine.audio(), from))
            out.push_back(p.clip + "@" + p.volume);
        return out;
    }
    bool shown(const std::string& path) const { return scene->byPath(path)->shownInScene(); }
    std::string target() const { return scene->byPath("numara/yazi")->get<eng::Label>()->text; }

    eng::Scene* scene = nullptr;
    fn::balonYonetici* manager = nullptr;
};

class BalloonTest : public ::testing::Test, public BalloonLevel {};

TEST_F(BalloonTest, StartShowsAndSpeaksTheFirstTargetAndSpawnsOnEveryPoint) {
    build();
    EXPECT_EQ(manager->num, 1);
    EXPECT_EQ(target(), "1");
    EXPECT_EQ(sounds(), std::vector<std::string>{"sounds/tr/1.ogg@1.00"});
    // Read right after the first frame: `zipla` falls back to `dur` once its clip is over.
    EXPECT_EQ(scene->find("numara")->get<eng::StateMachine>()->current(), "zipla");

    frames(2 * 60 + 2); // every first timer is at most 2 s
    for (int i = 0; i < 7; ++i) {
        const auto* point = scene->byPath("yerler/y" + std::to_string(i));
        // An assert, not an expect, because the next line calls front(), which is undefined on an
        // empty list.
        ASSERT_FALSE(point->children().empty()) << i;
        EXPECT_EQ(point->children().front()->tag, "balon");
    }
}

TEST_F(BalloonTest, EachPointSpawnsAgainAfterSevenTenthsToFourSeconds) {
    build();
    // Weak pointers tell the balloons apart even when a new one gets the memory address of one
    // already destroyed.
    std::vector<std::vector<std::weak_ptr<eng::SceneObject>>> known(7);
    // -1 means that the point has had no balloon yet. The wait before the first one follows
    // another timer, so it is not counted as a gap.
    std::vector<long> last(7, -1);
    std::vector<long> gaps;
    // A minute of play. If the gaps spread evenly over 0.7 to 4 s they average 2.35 s, or about 25
    // for each point and 170 in all, well over the hundred asked for below.
    for (int f = 0; f < 60 * 60; ++f) {
        frames(1);
        for (int i = 0; i < 7; ++i) {
            auto& seen = known[i];
            std::erase_if(seen, [](const auto& w) { return w.expired(); });
            for (const auto& child : scene->byPath("yerler/y" + std::to_string(i))->children()) {
                if (std::any_of(seen.begin(), seen.end(), [&](const auto& w) { return w.lock() == child; }))
                    continue;
                seen.push_back(child);
                if (last[i] >= 0) gaps.push_back(f - last[i]);
                last[i] = f;
            }
        }
    }
    ASSERT_GT(gaps.size(), 100u);
    const auto [shortest, longest] = std::minmax_element(gaps.begin(), gaps.end());
    // Gaps are counted in whole frames, 0.7 * 60 = 42 and 4 * 60 = 240, with one frame of slack at
    // each end for rounding.
    EXPECT_GE(*shortest, 42 - 1); // 0.7 s
    EXPECT_LE(*longest, 240 + 1); // 4 s
    EXPECT_LT(*shortest, 60);     // the whole range is drawn from
    EXPECT_GT(*longest, 200);
}

TEST_F(BalloonTest, ABalloonDrawsItsNumberSpeedAndColourAndRisesUntilSeven) {
    build();
    int targets = 0;
    for (int i = 0; i < 400; ++i) {
        auto& b = balloonAt({0, 0}, 0);
        b.start(); // draws again; fields are what the first frame set
        const auto* label = b.object().child("sayi")->get<eng::Label>();
        EXPECT_GE(b.speed(), 1.9f);
        EXPECT_LE(b.speed(), 2.05f);
        EXPECT_GE(b.speedx(), -0.1f);
        EXPECT_LE(b.speedx(), 0.1f);
        EXPECT_GE(b.sayi, 1);
        EXPECT_LE(b.sayi, 10);
        EXPECT_EQ(label->text, std::to_string(b.sayi));
        EXPECT_EQ(label->outlineColor.a, 0.0f);
        EXPECT_EQ(label->color.a, 1.0f);
        targets += b.sayi == 1;
        // Destroyed at once so that the 400 balloons do not pile up in the scene.
        scene->destroy(&b.object());
    }
    // With 400 draws about 160 targets are expected, with a standard deviation near 10. The limits
    // lie some 35 to either side, wide enough for chance and narrow enough to notice a changed
    // share.
    EXPECT_GT(targets, 125); // two in five carry the target
    EXPECT_LT(targets, 195);

    // Under a spawn point low on the screen, as in the level: the world height counts.
    auto& b = balloonAt({0, 5}, 3, "yerler/y3");
    // From y = 5 the fastest balloon is near 6.03 after 30 frames, so it still exists for the
    // check. After 90 frames even the slowest would have reached 5 + 1.5 * 1.9 = 7.85, past the
    // limit of 7.
    const float y0 = b.object().worldPosition().y;
    frames(30);
    EXPECT_NEAR(b.object().worldPosition().y - y0, 0.5f * b.speed(), 0.05f);
    // `b` is a plain reference and dangles once the balloon is destroyed, so only the weak pointer
    // may be used after the next frames.
    std::weak_ptr<eng::SceneObject> gone = b.object().shared_from_this();
    frames(60);
    EXPECT_TRUE(gone.expired());
}

TEST_F(BalloonTest, ARightPopLightsGreenAWrongPopLightsRedAndWarns) {
    build();
    auto& right = balloonAt({-2, 1}, 1);
    auto& wrong = balloonAt({2, 1}, 4);
    // Taken after the start, so the spoken first target is left out of the comparison below.
    const auto before = engine.audio().soundLog().size();
    tap(right.object());
    EXPECT_EQ(manager->yesilNo(), 1);
    EXPECT_TRUE(shown("isaretler/g0"));
    EXPECT_FALSE(right.object().child("sayi")->get<eng::Label>()->enabled);
    EXPECT_EQ(right.object().get<eng::StateMachine>()->current(), "patla");
    EXPECT_TRUE(right.object().child("patlama")->get<eng::Particles>()->isPlaying());
    tap(wrong.object());
    EXPECT_EQ(manager->kirmiziNo(), 1);
    EXPECT_TRUE(shown("isaretler/r0"));
    // The right pop makes one sound, and the wrong one makes its pop and then the warning, so the
    // order of the entries matters.
    EXPECT_EQ(sounds(before),
              (std::vector<std::string>{"sounds/fx/balon.ogg@1.00", "sounds/fx/balon.ogg@1.00",
                                        "sounds/fx/warning.ogg@1.00"}));

    // Already popped, or waiting for its own pop, or past the last target: the tap does nothing.
    tap(right.object());
    auto& pending = balloonAt({0, -1}, 1);
    pending.patlatzamaniBelirle();
    tap(pending.object());
    // A pop switches the number label off, as checked above, so a label still enabled shows that
    // the tap was ignored.
    EXPECT_TRUE(pending.object().child("sayi")->get<eng::Label>()->enabled);
    auto& late = balloonAt({-4, -1}, 5);
    // The targets run from 1 to 10, so 11 is the value `num` has once the level is complete.
    manager->num = 11;
    tap(late.object());
    EXPECT_EQ(manager->yesilNo(), 1);
    EXPECT_EQ(manager->kirmiziNo(), 1);
    EXPECT_TRUE(late.object().child("sayi")->get<eng::Label>()->enabled);
}

TEST_F(BalloonTest, TheTenthRightPopAdvancesTheTargetAndEveryBalloonPopsByItself) {
    build(4); // fewer green markers than pops: the count still runs to ten
    auto& onScreen = balloonAt({3, 0}, 7);
    auto& popped = balloonAt({-3, 0}, 1);
    tap(popped.object()); // the first right pop
    // The tap made one and these calls make eight, which leaves the count at nine. The tenth comes
    // after `before` is taken, so the sounds it sets off can be checked alone.
    for (int i = 0; i < 8; ++i)
        manager->yesilArttir();
    EXPECT_EQ(manager->yesilNo(), 9);
    // g3 is the last of the four markers. It stays lit while the count runs on from four to nine.
    EXPECT_TRUE(shown("isaretler/g3"));
    const auto before = engine.audio().soundLog().size();
    manager->yesilArttir();
    EXPECT_EQ(manager->num, 2);
    EXPECT_EQ(manager->yesilNo(), 0);
    EXPECT_EQ(target(), "2");
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(shown("isaretler/g" + std::to_string(i)));
    for (const auto* b : {&onScreen, &popped}) { // a balloon popped by a tap pops again
        EXPECT_GT(b->patlatzamani(), 0.0f);
        EXPECT_LE(b->patlatzamani(), 1.4f);
    }
    // 1.4 s is 84 frames, so both timers have run out by now.
    frames(86); // 1.4 s and a little
    EXPECT_FALSE(onScreen.object().child("sayi")->get<eng::Label>()->enabled);
    const auto played = sounds(before);
    // The new target is spoken as soon as it changes, ahead of the pops, which wait for their
    // timers.
    EXPECT_EQ(played.front(), "sounds/tr/2.ogg@1.00");
    EXPECT_EQ(std::count(played.begin(), played.end(), "sounds/fx/balon.ogg@0.30"), 2);
    EXPECT_EQ(manager->yesilNo(), 0); // the pop by itself does not score
}

TEST_F(BalloonTest, AfterTheLastTargetTheLevelStopsTwoSecondsLaterWithApplause) {
    build();
    // Ten targets of ten right pops each, which moves `num` from 1 to 11.
    for (int i = 0; i < 100; ++i)
        manager->yesilArttir();
    EXPECT_EQ(manager->num, 11);
    EXPECT_FLOAT_EQ(manager->bittizaman(), 2.0f);
    const auto before = engine.audio().soundLog().size();
    const auto spawned = scene->findAllWithTag("balon").size();
    // 115 frames stop just short of the two seconds, and the ten run later go just past them, so
    // the panel must appear in between.
    frames(2 * 60 - 5);
    EXPECT_FALSE(shown("Canvas/Panel"));
    EXPECT_GT(scene->findAllWithTag("balon").size(), spawned); // spawning goes on meanwhile
    EXPECT_EQ(engine.clock.rate, 1.0f);
    frames(10);
    EXPECT_TRUE(shown("Canvas/Panel"));
    EXPECT_EQ(engine.clock.rate, 0.0f);
    // `num` is 11 by now, but the label keeps the last real target, and no number is spoken for 11
    // either.
    EXPECT_EQ(target(), "10");
    const auto played = sounds(before);
    EXPECT_EQ(std::count(played.begin(), played.end(), "sounds/fx/alkis.ogg@1.00"), 1);
    EXPECT_TRUE(
        std::none_of(played.begin(), played.end(), [](auto& s) { return s.rfind("sounds/tr/", 0) == 0; }));
    // Balloons spawned in the wait carry numbers of the level only, and the stop freezes them.
    std::vector<eng::Vec3> at;
    for (auto* b : scene->findAllWithTag("balon")) {
        // Leaves out the template, which carries the same tag under the hidden `sablon`.
        if (!b->shownInScene()) continue;
        const int sayi = b->get<fn::balonKodu>()->sayi;
        EXPECT_TRUE(sayi >= 1 && sayi <= 10) << sayi;
        at.push_back(b->worldPosition());
    }
    frames(30);
    std::vector<eng::Vec3> later;
    for (auto* b : scene->findAllWithTag("balon"))
        if (b->shownInScene()) later.push_back(b->worldPosition());
    // Comparing whole lists also catches a balloon that was added or removed while the clock
    // stands still.
    EXPECT_EQ(later, at);
}

TEST_F(BalloonTest, TheLevelIsLostWhenEveryRedMarkerIsLit) {
    // With 3 markers the loop lights two and the call after it loses. With 1 or 0 the loop does
    // nothing and the first mistake already loses, so a level without red markers can still be
    // lost.
    for (const int reds : {0, 1, 3}) {
        SCOPED_TRACE(reds);
        // A new level for each count, because a lost one leaves its clock stopped.
        BalloonLevel t;
        t.build(10, reds);
        auto& b = t.balloonAt({0, 0}, 9);
        for (int i = 1; i < std::max(reds, 1); ++i)
            t.manager->kirmiziArttir();
        EXPECT_FALSE(t.shown("Canvas/Panel"));
        const auto before = t.engine.audio().soundLog().size();
        t.manager->kirmiziArttir();
        EXPECT_TRUE(t.shown("Canvas/Panel"));
        EXPECT_EQ(t.engine.clock.rate, 0.0f);
        EXPECT_EQ(t.sounds(before),
                  (std::vector<std::string>{"sounds/fx/warning.ogg@1.00", "sounds/fx/fail.ogg@1.00"}));
        const auto at = b.object().worldPosition();
        t.frames(30);
        EXPECT_EQ(b.object().worldPosition(), at); // the stopped clock freezes every balloon
    }
}

TEST_F(BalloonTest, MissingTemplatesOrPointsAreAFaultNotACrash) {
    build();
    // Cut down only after the start, so the running level meets missing templates and an empty
    // point. Five seconds is well past the longest first timer of two.
    manager->balon.resize(2);
    manager->yer[3] = eng::ObjectRef();
    frames(5 * 60);
    EXPECT_TRUE(scene->byPath("yerler/y3")->children().empty());
    // The first start saw complete lists, so it is run again by hand to reach the check that logs
    // the fault.
    manager->start();
    EXPECT_TRUE(engine.log.contains("(balonYonetici): needs 7 balloon templates and 7 spawn points"));
}

TEST_F(BalloonTest, YoketStopsDrawingTheBalloonButKeepsIt) {
    build();
    auto& b = balloonAt({0, 0}, 2);
    b.yoket();
    EXPECT_FALSE(b.object().get<eng::Sprite>()->enabled);
    EXPECT_TRUE(b.object().shownInScene());
}

} // namespace
