// The cup tower's rules on a small fixture: a floor marker, a tower-top marker, a camera with its
// follower, "Canvas" with the cup count, the sound board and an end panel, and one hanging cup whose
// body ignores gravity, so each test moves the cups itself. Cloned cups come from the shipped template.
#include "games/cups/CameraFollow.h"
#include "games/cups/MenuScript.h"
#include "games/cups/dokunbirak.h"
#include "games/cups/kupposizyon.h"
#include "games/cups/kupsifirla.h"
#include "tests/GameTestKit.h"

#include "platform/anim/Animation.h"
#include "platform/audio/Audio.h"
#include "platform/physics/Colliders.h"
#include "platform/render/Camera.h"
#include "platform/render/Label.h"

#include <algorithm>

namespace {

using nlohmann::json;
// World y of the floor marker. Expected heights are written relative to it.
constexpr float kFloor = -7;

// Twenty paths in counting order, so that element i speaks i + 1, as kupSesCal expects of its
// lists.
json voices(const char* lang) {
    json out = json::array();
    for (int n = 1; n <= 20; ++n)
        out.push_back(std::string("sounds/") + lang + "/" + std::to_string(n) + ".ogg");
    return out;
}

// The outer "kup" carries the tag and the position, its child "kup2" the components.
// kupsifirla::start() looks for dokunbirak under exactly these two names.
json firstCup() {
    return {{"name", "kup"},
            {"tag", "kup"},
            {"position", {10, kFloor + 1}},
            {"children",
             {{{"name", "kup2"},
               {"components",
                {{{"type", "Body"}, {"bodyType", "kinematic"}, {"gravityScale", 0}},
                 {{"type", "BoxCollider"}, {"size", {3.2, 3.7}}},
                 {{"type", "Animation"}, {"clips", {"cups/kupSagSol"}}},
                 {{"type", "kupposizyon"}},
                 {{"type", "dokunbirak"}, {"kup", "@kup"}},
                 {{"type", "AudioPlayer"}, {"clip", "sounds/fx/knock.ogg"}},
                 {{"type", "KupSesi"}},
                 {{"type", "kupSesCal"},
                  {"numaralar", voices("tr")},
                  {"engnumaralar", voices("en")},
                  {"ohih", "sounds/fx/exclamation.ogg"},
                  {"alkis", "sounds/fx/alkis.ogg"}}}},
               {"children",
                {{{"name", "sayi"}, {"components", {{{"type", "Label"}}}}},
                 {{"name", "unlem"}, {"shown", false}}}}}}}};
}

// Which of the level's named pieces the fixture leaves out.
struct Missing {
    bool sphere = false, floor = false, canvas = false;
};

// `sphereAt` differs from the floor marker's place only where a test has to see whether the
// tower-top marker was moved.
json fixtureObjects(Missing missing, eng::Vec2 sphereAt) {
    json objects =
        json::array({{{"name", "Main Camera"},
                      {"position", {0, 0, -10}},
                      {"components", {{{"type", "Camera"}, {"halfHeight", 10}}, {{"type", "CameraFollow"}}}}},
                     firstCup()});
    if (!missing.floor) objects.push_back({{"name", "zeminYer"}, {"position", {0, kFloor}}});
    if (!missing.sphere) objects.push_back({{"name", "Sphere"}, {"position", {sphereAt.x, sphereAt.y}}});
    if (!missing.canvas)
        objects.push_back({{"name", "Canvas"},
                           {"template", "sescal"},
                           {"components", {{{"type", "Canvas"}}, {{"type", "kupsifirla"}}}},
                           {"children",
                            {{{"name", "Panel"},
                              {"template", "endPanel"},
                              {"shown", false},
                              {"components", {{{"type", "MenuScript"}}}}}}}});
    return objects;
}

struct CupLevel : testkit::GameEngine {
    // `tamamDur`: what the program's last attempt left in the flag.
    explicit CupLevel(Missing missing = {}, eng::Vec2 sphereAt = {0, kFloor}, bool tamamDur = false) {
        // Set before the scene is installed, because the first cup reads the flag as soon as it
        // starts.
        fn::kupposizyon::tamamDur = tamamDur;
        scene = &testkit::installScene(engine, fixtureObjects(missing, sphereAt));
        // After this frame the first cup has started: it has said its number and dealt with the
        // marker.
        frames(1);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.runFrame(1.0f / 60);
    }
    // The cups in the order they appeared (the object carrying dokunbirak).
    std::vector<eng::SceneObject*> cups() const {
        // A new cup joins the end of the root's children, so a cup's index here is its number
        // minus one.
        std::vector<eng::SceneObject*> out;
        for (const auto& o : scene->root().children())
            if (o->tag == "kup") out.push_back(o->child("kup2"));
        return out;
    }
    // Numbers start at 1. at() throws for a cup that has not appeared, rather than reading past
    // the end.
    eng::SceneObject& cup(int number) const { return *cups().at(std::size_t(number - 1)); }
    eng::Body& body(int number) const { return *cup(number).get<eng::Body>(); }
    fn::dokunbirak& drop(int number) const { return *cup(number).get<fn::dokunbirak>(); }
    std::string label(int number) const { return cup(number).getInChildren<eng::Label>()->text; }
    int count() const { return scene->find("Canvas")->get<fn::kupsifirla>()->kupsayisi; }
    eng::SceneObject& camera() const { return *scene->find("Main Camera"); }
    bool panelShown() const { return scene->byPath("Canvas/Panel")->shownInScene(); }
    // The look the panel shows: "Tebrik" (praise) or "TekrarDene" (try again).
    bool looks(const std::string& look) const { return scene->byPath("Canvas/Panel/" + look)->shownSelf(); }
    // Drops the cup as a tap does, puts it at `at` without gravity and holds it still until it rests.
    void settle(int number, eng::Vec2 at) {
        eng::Body& b = body(number);
        // The drop goes first, since it hands the cup to gravity; the lines after it take the
        // weight off again and move the cup to its place.
        drop(number).onPointerDown({});
        b.gravityScale = 0;
        cup(number).setWorldPosition({at.x, at.y, 0});
        // Six still frames bring rest, so ten leave some slack. The velocity is zeroed before each
        // frame so that a push from a contact does not use the slack up.
        for (int i = 0; i < 10 && !drop(number).atRest(); ++i) {
            b.velocity = {};
            frames(1);
        }
        // A fatal assertion inside a helper ends only the helper; the calling test goes on to its
        // next line.
        ASSERT_TRUE(drop(number).atRest()) << number;
        frames(1); // the clone's first frame
    }
    void tap(const eng::SceneObject& obj) {
        const auto at = fn::AutoplayContext(engine).screenOf(obj);
        ASSERT_TRUE(at);
        testkit::tapAt(engine, *at);
    }
    std::vector<std::string> sounds(std::size_t from = 0) {
        std::vector<std::string> out;
        for (const auto& p : testkit::soundsPlayed(engine.audio(), from))
            out.push_back(p.clip);
        return out;
    }
    bool logged(const std::string& part) const {
        const auto& lines = engine.log.lines();
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }

    // Set once by the constructor and not refreshed when the again button restarts the level.
    eng::Scene* scene = nullptr;
};

// In the second case the still frames are 1 to 3 and 6 to 8, so the sixth comes at frame 8: the
// moving frames pause the count without clearing it. In the last case only the two closing zeros
// count, too few for rest.
TEST(CupTest, RestComesAtTheSixthStillFrameCountedOverGaps) {
    struct Case {
        const char* name;
        std::vector<float> speeds; // one frame each, on both axes
        int restsAfter;            // frames; 0: never
    };
    const Case cases[] = {
        {"six still frames in a row", {0, 0, 0, 0, 0, 0}, 6},
        {"three, a wobble, three more", {0, 0, 0, 2, 2, 0, 0, 0}, 8},
        {"exactly 0.01 counts as still", {0.01f, 0.01f, 0.01f, 0.01f, 0.01f, 0.01f}, 6},
        {"a hair above does not", {0.0101f, 0.0101f, 0.0101f, 0.0101f, 0.0101f, 0.0101f, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CupLevel level;
        eng::Body& b = level.body(1);
        b.velocity = {};
        level.frames(10); // hanging, kinematic: not counted
        EXPECT_EQ(level.drop(1).stillFrames(), 0);
        b.setKinematic(false);
        int restedAt = 0;
        for (std::size_t f = 0; f < c.speeds.size(); ++f) {
            // The axes get opposite signs, so the third case has to accept +0.01 on x and -0.01 on
            // y in the same frame.
            b.velocity = {c.speeds[f], -c.speeds[f]};
            level.frames(1);
            // f counts from 0, so rest first seen at f = 5 is noted as frame 6. The check on
            // restedAt keeps the first such frame.
            if (!restedAt && level.drop(1).atRest()) restedAt = int(f) + 1;
        }
        EXPECT_EQ(restedAt, c.restsAfter);
        EXPECT_EQ(level.count(), c.restsAfter ? 1 : 0);
    }
}

TEST(CupTest, EachRestSpawnsTheNextCupHigherAndRaisesTheCameraAndTheMarker) {
    CupLevel level;
    EXPECT_EQ(level.label(1), "1");
    EXPECT_TRUE(level.cup(1).get<eng::Animation>()->isPlaying("kupSagSol"));
    // Read before the first cup rests, so the rise of 3.7 is measured from the starting target,
    // whatever that is.
    const float cameraTarget = level.camera().get<fn::CameraFollow>()->y;
    level.settle(1, {10, kFloor + 1});
    EXPECT_EQ(level.count(), 1);
    EXPECT_EQ(level.label(2), "2");
    // The second cup appears at -7 + 8 = 1. Sinking at 1 unit per second it loses about 0.017 a
    // frame, so a tolerance of 0.05 covers about three frames.
    EXPECT_NEAR(level.cup(2).worldPosition().y, kFloor + 8, 0.05f); // sinking since it was made
    EXPECT_NEAR(level.cup(2).worldPosition().x, 0, 3.01f);          // swaying about the floor's x
    EXPECT_TRUE(level.body(2).isKinematic());
    EXPECT_EQ(level.body(2).velocity, (eng::Vec2{0, -1}));
    EXPECT_FLOAT_EQ(level.camera().get<fn::CameraFollow>()->y, cameraTarget + 3.7f);
    // The marker takes over the position of the cup that has just come to rest, and the next cup
    // is tested against that height.
    EXPECT_EQ(level.scene->find("Sphere")->worldPosition(), (eng::Vec3{10, kFloor + 1, 0}));

    // The cups rest at x 10, -10 and 20, too far apart to touch, as each collider is only 3.2
    // wide.
    level.settle(2, {-10, kFloor + 4.7f});
    // The third cup hangs one step of 3.7 above the second: 8 + 3.7 = 11.7 above the floor marker.
    EXPECT_NEAR(level.cup(3).worldPosition().y, kFloor + 11.7f, 0.05f);
    level.settle(3, {20, kFloor + 8.4f});
    EXPECT_EQ(level.count(), 3);
    EXPECT_EQ(level.label(4), "4");
    // The two bottom cups stay fixed, at a standstill; the third and later stay dynamic.
    for (int n : {1, 2}) {
        EXPECT_TRUE(level.body(n).isKinematic()) << n;
        EXPECT_EQ(level.body(n).velocity, (eng::Vec2{0, 0})) << n;
    }
    EXPECT_FALSE(level.body(3).isKinematic());
    // Three rests give four numbers, because a cup speaks when it appears and not when it comes to
    // rest.
    EXPECT_EQ(level.sounds(), (std::vector<std::string>{"sounds/tr/1.ogg", "sounds/tr/2.ogg",
                                                        "sounds/tr/3.ogg", "sounds/tr/4.ogg"}));

    // A tap on a cup standing in the tower makes it dynamic again, undoing the fixed bottom.
    level.tap(level.cup(1));
    EXPECT_FALSE(level.body(1).isKinematic());
    EXPECT_FALSE(level.cup(1).get<eng::Animation>()->enabled);
}

TEST(CupTest, TheCupsSpeakTheChosenLanguage) {
    for (const auto& [dil, voice] : {std::pair<std::string, std::string>{"en", "sounds/en/1.ogg"},
                                     {"EN", "sounds/tr/1.ogg"},
                                     {"tr", "sounds/tr/1.ogg"}}) {
        SCOPED_TRACE(dil);
        testkit::GameEngine game;
        // Set before the scene loads, since the cup reads the preference when it starts and speaks
        // at once.
        game.engine.prefs.setString("dil", dil);
        game.engine.loadSceneNow("11");
        game.engine.runFrame(1.0f / 60);
        const auto played = testkit::soundsPlayed(game.engine.audio());
        ASSERT_FALSE(played.empty());
        EXPECT_EQ(played.front().clip, voice);
    }
}

TEST(CupTest, ACupThatSinksWithinTheMarginFailsStandsStillMarkedThenShowsTheTryAgainPanel) {
    CupLevel level;
    level.settle(1, {10, kFloor + 1});
    eng::SceneObject& hanging = level.cup(2);
    const float top = level.scene->find("Sphere")->worldPosition().y;
    fn::kupposizyon::tamamDur = true;
    // 0.125 lies just outside the margin of 0.1 and 0.0625, used below, just inside it. Both are
    // exact in binary, so rounding does not blur the comparison.
    hanging.setWorldPosition({0, top + 0.125f, 0});
    // Stops the sinking. Otherwise three frames at 1 unit per second would lower the cup by 0.05,
    // from 0.125 to 0.075 above the marker, and it would fail too early.
    level.body(2).velocity = {};
    level.frames(3);
    EXPECT_FALSE(level.drop(2).failed());
    // Taken just before the failure, so the list checked later holds the exclamation and nothing
    // from the cups' numbers.
    const auto before = level.engine.audio().soundLog().size();
    hanging.setWorldPosition({0, top + 0.0625f, 0});
    level.frames(1);
    EXPECT_TRUE(level.drop(2).failed());
    EXPECT_EQ(level.count(), 0);
    EXPECT_FALSE(fn::kupposizyon::tamamDur);
    // For a moment the tower stands still with the cup marked, before the panel.
    EXPECT_EQ(level.engine.clock.rate, 0.0f);
    EXPECT_TRUE(hanging.child("unlem")->shownInScene());
    EXPECT_FALSE(level.panelShown());
    // 1.2 seconds are 72 frames: after 69 the panel must still be shut, and after four more, 73 in
    // all, it must be open. The wait is in real seconds, since the game clock stands at rate 0.
    level.frames(int(fn::dokunbirak::kShowWhy * 60) - 3);
    EXPECT_FALSE(level.panelShown());
    level.frames(4);
    ASSERT_TRUE(level.panelShown());
    EXPECT_TRUE(level.looks("TekrarDene"));
    EXPECT_FALSE(level.looks("Tebrik"));
    level.frames(30); // tested once only
    EXPECT_EQ(level.sounds(before), std::vector<std::string>{"sounds/fx/exclamation.ogg"});
    EXPECT_EQ(level.engine.clock.rate, 0.0f);
    EXPECT_EQ(level.cups().size(), 2u); // the cups stay where they are
    EXPECT_NEAR(hanging.worldPosition().y, top + 0.0625f, 1e-4f);

    // The shared panel's again button restarts the tower.
    level.tap(*level.scene->byPath("Canvas/Panel/Tekrar"));
    EXPECT_TRUE(level.engine.log.contains("yeniden "));
    EXPECT_EQ(level.engine.clock.rate, 1.0f);
}

TEST(CupTest, TheTwentiethCupEndsTheAttemptAndTheCameraShowsTheWholeTowerWithApplauseOnce) {
    CupLevel level;
    // Starting from 19 lets a single settled cup complete the tower.
    level.scene->find("Canvas")->get<fn::kupsifirla>()->kupsayisi = 19;
    const auto before = level.engine.audio().soundLog().size();
    level.settle(1, {10, kFloor + 1});
    EXPECT_EQ(level.count(), 20);
    EXPECT_FALSE(level.cup(2).shownSelf()); // the 21st hides itself, silent
    EXPECT_EQ(level.sounds(before), std::vector<std::string>{});
    // Every cup's step stops: a still dynamic cup counts no more frames.
    level.body(1).setKinematic(false);
    const int still = level.drop(1).stillFrames();
    level.frames(5);
    EXPECT_EQ(level.drop(1).stillFrames(), still);

    auto* lens = level.camera().get<eng::Camera>();
    float height = level.camera().worldPosition().y, half = lens->halfHeight;
    level.frames(1);
    // Each frame covers 0.015 of the gap that is left, for the height and the half-height alike.
    // From a half-height of 10, for example, the first step towards 45.6 is 35.6 * 0.015 = 0.534.
    EXPECT_FLOAT_EQ(level.camera().worldPosition().y, height + (35.5f - height) * 0.015f);
    EXPECT_FLOAT_EQ(lens->halfHeight, half + (45.6f - half) * 0.015f);
    int frames = 0;
    // Getting from 10 to 45 shrinks the gap from 35.6 to 0.6, which takes about 270 frames. The
    // limit of 1000 only ends the loop if the panel does not open.
    while (!level.panelShown() && frames++ < 1000)
        level.frames(1);
    EXPECT_GE(lens->halfHeight, 45);
    // Undoes the last step: h = p + (45.6 - p) * 0.015 gives p = (h - 45.6 * 0.015) / 0.985, the
    // half-height one frame earlier, which must still have been below 45.
    EXPECT_LT((lens->halfHeight - 45.6f * 0.015f) / 0.985f, 45); // opened as it crossed 45
    EXPECT_TRUE(level.looks("Tebrik"));
    EXPECT_FALSE(level.looks("TekrarDene"));
    level.frames(120); // paused now; the camera glides on
    EXPECT_EQ(level.engine.clock.rate, 0.0f);
    // In 120 frames the gap of at most 0.6 shrinks by 0.985 each time to about 0.1, so the
    // half-height is near 45.5. It moves although the clock's rate is 0.
    EXPECT_GT(lens->halfHeight, 45.4f);
    const auto played = level.sounds(before);
    EXPECT_EQ(std::count(played.begin(), played.end(), "sounds/fx/alkis.ogg"), 1);
}

TEST(CupTest, APanelAlreadyOpenAtTheTwentiethCupBringsNoApplause) {
    CupLevel level;
    // Opened before the count is set to 20, so the camera's overview finds the panel already
    // showing.
    level.scene->byPath("Canvas/Panel")->setShown(true);
    level.scene->find("Canvas")->get<fn::kupsifirla>()->kupsayisi = 20;
    const auto before = level.engine.audio().soundLog().size();
    // About 270 frames carry the half-height from 10 past 45, the point where the panel would
    // otherwise open with applause.
    level.frames(400);
    EXPECT_GE(level.camera().get<eng::Camera>()->halfHeight, 45);
    EXPECT_EQ(level.sounds(before), std::vector<std::string>{});
}

TEST(CupTest, TheCameraGlidesVerticallyAFiftiethOfTheGapPerFrameAtDepthMinusTen) {
    CupLevel level;
    eng::SceneObject& cam = level.camera();
    // x and z are put off their usual places on purpose: the follower must leave x alone and set z
    // back to -10.
    cam.transform.position = {3, 0, -4};
    level.camera().get<fn::CameraFollow>()->y = 3.7f;
    level.frames(1);
    EXPECT_FLOAT_EQ(cam.transform.position.y, 3.7f * 0.02f);
    EXPECT_EQ(cam.transform.position.x, 3);
    EXPECT_EQ(cam.transform.position.z, -10);
    level.frames(1);
    // The second step takes 0.02 of what is left: 0.074 after the first frame, then 3.626 * 0.02 =
    // 0.0725 more, about 0.1465 in all.
    EXPECT_FLOAT_EQ(cam.transform.position.y, 3.7f * 0.02f + (3.7f - 3.7f * 0.02f) * 0.02f);
}

TEST(CupTest, TheFirstCupPutsTheMarkerOnTheFloorUnlessTheLastAttemptWasWon) {
    for (const bool won : {false, true}) {
        SCOPED_TRACE(won);
        // The marker starts at (4, -12), away from the floor marker at (0, -7), so the two
        // outcomes cannot be confused.
        CupLevel level({}, {4, -12}, won);
        EXPECT_EQ(level.scene->find("Sphere")->worldPosition(),
                  won ? (eng::Vec3{4, -12, 0}) : (eng::Vec3{0, kFloor, 0}));
        EXPECT_TRUE(fn::kupposizyon::tamamDur);
    }
}

TEST(CupTest, BadSceneDataIsNamedInTheLogAndNeverCrashes) {
    struct Case {
        const char* name;
        Missing missing;
        const char* line;
    };
    const Case cases[] = {
        {"no Sphere", {.sphere = true}, "no shown object \"Sphere\""},
        {"no zeminYer", {.floor = true}, "no floor marker \"zeminYer\""},
        {"no Canvas", {.canvas = true}, "no shown object \"Canvas\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CupLevel level(c.missing);
        // The fixture's cup has no gravity, so once dynamic and at zero velocity it stays still,
        // and 30 frames take it well past the six that bring rest.
        level.body(1).setKinematic(false);
        level.body(1).velocity = {};
        level.frames(30);
        level.tap(level.cup(1));
        EXPECT_TRUE(level.logged(c.line));
        // The log must also name the object by its path, so that the faulty piece can be found in
        // the scene.
        EXPECT_TRUE(level.logged("kup/kup2 ("));
    }
    // A label that lost its number: the rest goes on, the cup stays dynamic.
    CupLevel level;
    level.cup(1).getInChildren<eng::Label>()->text = "bir";
    level.settle(1, {10, kFloor + 1});
    EXPECT_TRUE(level.logged("the cup's label \"bir\" holds no number"));
    // With a readable "1" this would be one of the two bottom cups and would have been made
    // kinematic at rest.
    EXPECT_FALSE(level.body(1).isKinematic());
    EXPECT_EQ(level.count(), 1);
}

} // namespace
