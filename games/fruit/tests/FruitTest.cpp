// The fruit level's rules on a small fixture: three row holders, three slots beside them, three digit
// pieces below, the manager with the real sound board, "devam" and "Panel". The default camera:
// 1280x720, 72 pixels a world unit, world (0, 0) at the window's centre.
#include "games/fruit/meyveYonetici.h"
#include "games/fruit/meyvenoTut.h"
#include "games/fruit/rakamYer.h"
#include "pieces/dragAndDrop.h"
#include "pieces/yertut.h"
#include "tests/GameTestKit.h"

#include "platform/audio/Audio.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"
#include "platform/scene/SceneLoader.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>

namespace {

using eng::Vec2;
using eng::Vec3;
using nlohmann::json;

// Sprite names the fixture turns into "@fruit_" paths. Ten is the most `Layout::kinds` may ask
// for, since the loop in `fixtureObjects` indexes this list directly.
const std::vector<std::string> kKinds = {"elma",  "muz",    "armut",  "portakal", "uzum",
                                         "cilek", "karpuz", "ananas", "kivi",     "erik"};

struct Layout {
    std::vector<Vec2> slots{{7.5f, 3}, {7.5f, 0.5f}, {7.5f, -2}};
    int kinds = 10;
    bool slot2 = true;         // "yer2" is in the scene
    bool labelOnPiece2 = true; // "rakam2" carries its number's label
    bool looks = false;        // the slots carry yerGorunum and its three looks
};

json fixtureObjects(const Layout& l) {
    json kinds = json::array(), objects = json::array();
    for (int k = 0; k < l.kinds; ++k)
        kinds.push_back("@fruit_" + kKinds[k]);
    objects.push_back(
        {{"name", "parcalar"},
         {"template", "sescal"},
         {"components",
          {{{"type", "meyveYonetici"}, {"meyve", {"meyve1", "meyve2", "meyve3"}}, {"meyveSpr", kinds}}}}});
    const float rowY[] = {3, 0.5f, -2};
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        objects.push_back(
            {{"name", "meyve" + n}, {"position", {-8, rowY[i]}}, {"components", {{{"type", "meyvenoTut"}}}}});
        if (i != 1 || l.slot2) {
            json slot = {{"name", "yer" + n},
                         {"position", {l.slots[i].x, l.slots[i].y}},
                         {"components", {{{"type", "yertut"}}}}};
            if (l.looks) {
                slot["components"].push_back({{"type", "yerGorunum"}});
                slot["children"] = {{{"name", "bos"}}, {{"name", "dolu"}}, {{"name", "dogru"}}};
            }
            objects.push_back(slot);
        }
        json piece = {{"name", "rakam" + n},
                      {"position", {-2 + 2 * i, -4}},
                      {"components",
                       {{{"type", "BoxCollider"}, {"size", {1.5, 1.5}}},
                        {{"type", "dragAndDrop"}},
                        {{"type", "rakamYer"}},
                        {{"type", "tasKaldir"}}}}};
        if (i != 1 || l.labelOnPiece2)
            piece["children"] = {{{"name", "yazi"}, {"components", {{{"type", "Label"}}}}}};
        objects.push_back(piece);
    }
    objects.push_back(
        {{"name", "Canvas"},
         {"children", {{{"name", "devam"}, {"shown", false}}, {{"name", "Panel"}, {"shown", false}}}}});
    return objects;
}

class FruitTest : public ::testing::Test, protected testkit::GameEngine {
  protected:
    void build(const Layout& l = {}) {
        scene = &testkit::installScene(engine, fixtureObjects(l));
        engine.audio().openSoundLog(home.file("sounds.log"));
        frames(2);
        manager = scene->find("parcalar")->get<fn::meyveYonetici>();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.runFrame(1.0f / 60);
    }
    Vec2 px(Vec2 world) { return eng::WorldView::of(engine).worldToScreen(world); }
    // A real drag: pressed a little off the piece's centre, ten moves, released at `to` (the point
    // the piece's centre should reach).
    void drag(eng::SceneObject& piece, Vec2 to) {
        const Vec2 grab{0.3f, -0.2f};
        const Vec3 from = piece.worldPosition();
        engine.input().queue({eng::PointerType::Down, px(from.xy() + grab).x, px(from.xy() + grab).y});
        frames(1);
        for (int i = 1; i <= 10; ++i) {
            const Vec2 at =
                px(eng::Vec2{eng::lerp(from.x, to.x, i / 10.0f), eng::lerp(from.y, to.y, i / 10.0f)} + grab);
            engine.input().queue({eng::PointerType::Move, at.x, at.y});
            frames(1);
        }
        engine.input().queue({eng::PointerType::Up, px(to + grab).x, px(to + grab).y});
        frames(2);
    }
    eng::SceneObject& piece(int i) const { return *scene->find("rakam" + std::to_string(i + 1)); }
    fn::rakamYer& digit(int i) const { return *piece(i).get<fn::rakamYer>(); }
    fn::yertut& slot(int i) const { return *scene->find("yer" + std::to_string(i + 1))->get<fn::yertut>(); }
    Vec2 slotAt(int i) const { return slot(i).object().worldPosition().xy(); }
    Vec3 start(int i) const { return digit(i).ilkyer; }
    // Rows and pieces set to known numbers, as a round would deal them.
    void deal(std::array<int, 3> rows, std::array<int, 3> pieces) {
        for (int i = 0; i < 3; ++i) {
            scene->find("meyve" + std::to_string(i + 1))->get<fn::meyvenoTut>()->no = rows[i];
            digit(i).rakam = pieces[i];
        }
    }
    std::vector<std::string> sounds(std::size_t from = 0) {
        return testkit::clipsPlayed(engine.audio(), from);
    }
    std::size_t heard() { return engine.audio().soundLog().size(); }
    bool shown(const std::string& path) const { return scene->byPath(path)->shownInScene(); }
    // Fruit pictures in the scene by row height, and every fruit's sprite.
    static long rowKey(const eng::SceneObject& o) { return std::lround(o.worldPosition().y * 100); }
    std::map<long, std::vector<float>> fruitByRow(std::set<std::string>* kinds = nullptr) const {
        std::map<long, std::vector<float>> rows;
        for (eng::SceneObject* o : scene->findAllWithTag("klon"))
            if (const auto* s = o->get<eng::Sprite>()) {
                rows[rowKey(*o)].push_back(o->worldPosition().x);
                if (kinds) kinds->insert(s->sprite.path);
            }
        return rows;
    }
    long klonCount() const {
        long n = 0;
        const_cast<eng::SceneObject&>(scene->root()).visit([&](eng::SceneObject& o) {
            n += o.tag == "klon";
        });
        return n;
    }

    eng::Scene* scene = nullptr;
    fn::meyveYonetici* manager = nullptr;
};

TEST_F(FruitTest, TenRoundsDealEveryCountThreeTimesOneKindARoundAndLeaveNoOldFruit) {
    build();
    std::map<int, int> dealt;
    std::set<std::string> kindsSeen;
    // Round one comes from `build`, so `basla` runs nine times here.
    for (int round = 1; round <= 10; ++round) {
        SCOPED_TRACE(round);
        if (round > 1) {
            manager->basla();
            frames(1); // last round's fruit are destroyed at the end of the frame
        }
        std::set<std::string> kinds;
        const auto rows = fruitByRow(&kinds);
        EXPECT_EQ(kinds.size(), 1u);
        kindsSeen.insert(kinds.begin(), kinds.end());
        std::multiset<int> counts, numbers;
        long expectedKlon = 0;
        for (int i = 0; i < 3; ++i) {
            const auto* holder = scene->find("meyve" + std::to_string(i + 1));
            const int n = holder->get<fn::meyvenoTut>()->no;
            // `at` throws if the row has no fruit, which fails the test at once instead of adding
            // an empty row.
            const auto& xs = rows.at(rowKey(*holder));
            ASSERT_EQ(int(xs.size()), n);
            // Fruit are expected left to right in the order the scene finds them: the fourth, j =
            // 3, at -8 + 4.8 = -3.2.
            for (int j = 0; j < n; ++j)
                EXPECT_NEAR(xs[j], -8 + 1.6f * j, 1e-4f); // the tenth lies 14.4 right of the holder
            counts.insert(n);
            ++dealt[n];
            // Rows of 1, 4 and 10 would add 1 + 7 + 19 = 27.
            expectedKlon += 2 * n - 1; // the holder's fruit, and each copy with its fruit
            numbers.insert(digit(i).rakam);
            EXPECT_EQ(piece(i).getInChildren<eng::Label>()->text, std::to_string(digit(i).rakam));
        }
        // Multisets, because two rows may share a count and the pieces may carry the numbers in
        // any order.
        EXPECT_EQ(numbers, counts);
        EXPECT_EQ(klonCount(), expectedKlon);
    }
    // Ten rounds of three rows make thirty deals, three for each number from 1 to 10.
    for (int n = 1; n <= 10; ++n)
        EXPECT_EQ(dealt[n], 3) << n;
    EXPECT_EQ(kindsSeen.size(), 10u);
    EXPECT_TRUE(manager->sayilar().empty());
    EXPECT_TRUE(manager->meyveSpr.empty());

    manager->basla(); // nothing left to deal: the round stays as it is
    EXPECT_TRUE(engine.log.contains("dealt all ten rounds"));
    frames(1);
    // All three rows still have fruit, so the refused call did not clear the board.
    EXPECT_EQ(fruitByRow().size(), 3u);
}

TEST_F(FruitTest, AWrongSlotSendsBackOnlyItsPieceWithTheFailSoundThenARightAnswerFreezesAll) {
    build();
    // Two pieces fit their rows and the third, 7 against 6, does not, so the answer is wrong in
    // one place.
    deal({2, 4, 6}, {2, 4, 7});
    drag(piece(0), slotAt(0));
    drag(piece(1), slotAt(1));
    EXPECT_EQ(piece(0).worldPosition().xy(), slotAt(0));
    EXPECT_FALSE(slot(0).bos);
    EXPECT_EQ(slot(0).rakam, 2);
    // Taken after the first two drops, so the list below holds the third drop alone.
    std::size_t before = heard();
    drag(piece(2), slotAt(2));
    // The number is spoken at pick-up, the judgement sounds on the drop, and the lock comes last.
    EXPECT_EQ(sounds(before),
              (std::vector<std::string>{"sounds/tr/7.ogg", "sounds/fx/fail.ogg", "sounds/fx/locked.ogg"}));
    EXPECT_EQ(piece(2).worldPosition(), start(2));
    // -1 stands for "in no slot" on the piece and "no number" on the slot; both must be reset or
    // the slot would still look answered.
    EXPECT_EQ(digit(2).sirano, -1);
    EXPECT_TRUE(slot(2).bos);
    EXPECT_EQ(slot(2).rakam, -1);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(piece(i).worldPosition().xy(), slotAt(i));
        // The right pieces stay movable while the round is unsolved.
        EXPECT_TRUE(piece(i).get<fn::dragAndDrop>()->enabled);
    }
    EXPECT_FALSE(shown("Canvas/devam"));

    // Turns the same piece into the right answer without dealing again, so the two correct slots
    // remain filled.
    digit(2).rakam = 6;
    before = heard();
    drag(piece(2), slotAt(2));
    EXPECT_EQ(sounds(before),
              (std::vector<std::string>{"sounds/tr/6.ogg", "sounds/fx/rise05.ogg", "sounds/fx/locked.ogg"}));
    EXPECT_TRUE(shown("Canvas/devam"));
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(digit(i).enabled);
        EXPECT_FALSE(piece(i).get<fn::dragAndDrop>()->enabled);
    }
    drag(piece(0), {0, 0}); // frozen: it stays in its slot
    EXPECT_EQ(piece(0).worldPosition().xy(), slotAt(0));

    manager->basla(); // "devam": a new round sends every piece home, free again
    frames(1);
    EXPECT_FALSE(shown("Canvas/devam"));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(piece(i).worldPosition(), start(i));
        EXPECT_TRUE(digit(i).enabled);
        EXPECT_TRUE(slot(i).bos);
    }
}

TEST_F(FruitTest, AFilledSlotLooksNeutralUntilJudgedAndOnlyARightRowLooksRight) {
    build({.looks = true});
    deal({8, 4, 6}, {3, 4, 7});
    // The look each slot shows, "bos", "dolu" or "dogru".
    const auto looks = [&] {
        std::vector<std::string> out;
        for (int i = 0; i < 3; ++i)
            for (const char* look : {"bos", "dolu", "dogru"})
                if (shown("yer" + std::to_string(i + 1) + "/" + look)) out.push_back(look);
        return out;
    };
    EXPECT_EQ(looks(), (std::vector<std::string>{"bos", "bos", "bos"}));
    drag(piece(0), slotAt(0)); // a "3" beside eight
    drag(piece(1), slotAt(1));
    EXPECT_EQ(looks(), (std::vector<std::string>{"dolu", "dolu", "bos"}));
    drag(piece(2), slotAt(2)); // judged: two wrong go home, the right row shows it is right
    EXPECT_EQ(looks(), (std::vector<std::string>{"bos", "dogru", "bos"}));

    // Lifted out and put back, the right piece is not judged again until the row is full.
    drag(piece(1), slotAt(1) + Vec2{0.2f, 0.1f});
    EXPECT_EQ(looks(), (std::vector<std::string>{"bos", "dolu", "bos"}));

    digit(0).rakam = 8;
    digit(2).rakam = 6;
    drag(piece(0), slotAt(0));
    drag(piece(2), slotAt(2));
    EXPECT_EQ(looks(), (std::vector<std::string>{"dogru", "dogru", "dogru"}));
    manager->basla();
    frames(1);
    EXPECT_EQ(looks(), (std::vector<std::string>{"bos", "bos", "bos"}));
}

TEST_F(FruitTest, EqualRowsTakeEitherOfTheirEqualPieces) {
    build();
    // Rows one and three both want 5. The pieces with 5 are laid crosswise, which passes only if
    // numbers are compared and not indices.
    deal({5, 2, 5}, {5, 5, 2});
    drag(piece(1), slotAt(0));
    drag(piece(2), slotAt(1));
    const std::size_t before = heard();
    drag(piece(0), slotAt(2));
    EXPECT_EQ(sounds(before),
              (std::vector<std::string>{"sounds/tr/5.ogg", "sounds/fx/rise05.ogg", "sounds/fx/locked.ogg"}));
    EXPECT_TRUE(shown("Canvas/devam"));
}

TEST_F(FruitTest, APieceRestsHomeInTheFirstNearFreeSlotOrWhereItLastRested) {
    // "yer3" lies 0.5 above the pieces' start, "yer1" and "yer2" 0.8 apart.
    build({.slots = {{4, 1}, {4, 1.8f}, {2, -3.5f}}});
    // No number repeats, so a slot's `rakam` tells which piece lies in it: 4 is the first piece, 5
    // the second.
    deal({1, 2, 3}, {4, 5, 6});

    drag(piece(0), slotAt(2)); // over a free slot, yet too low: home
    EXPECT_EQ(piece(0).worldPosition(), start(0));
    EXPECT_TRUE(slot(2).bos);

    drag(piece(0), {4, 1.4f}); // within reach of both: the lower index wins, and it stays there
    // Extra frames would show the piece hopping on to the other slot, also just 0.4 away.
    frames(5);
    EXPECT_EQ(piece(0).worldPosition().xy(), slotAt(0));
    EXPECT_EQ(digit(0).sirano, 0);
    EXPECT_TRUE(slot(1).bos);

    drag(piece(1), slotAt(1));
    drag(piece(2), slotAt(0)); // taken, and so is the near one: back home, where it last rested
    EXPECT_EQ(piece(2).worldPosition(), start(2));
    EXPECT_EQ(slot(0).rakam, 4);
    EXPECT_EQ(slot(1).rakam, 5);

    // Lifted out of its slot, the slot reads empty while held; let go far from any free slot, the
    // piece goes back to it and locks again.
    const Vec2 s0 = px(slotAt(0));
    // Raw input instead of `drag`, because the checks below look at the slot while the piece is
    // still held.
    engine.input().queue({eng::PointerType::Down, s0.x, s0.y});
    frames(1);
    const Vec2 away = px({0, 3});
    engine.input().queue({eng::PointerType::Move, away.x, away.y});
    frames(1);
    EXPECT_TRUE(slot(0).bos);
    EXPECT_EQ(slot(0).rakam, -1);
    // Counted after the pick-up, which keeps the spoken number out of the list and leaves the
    // lock.
    std::size_t before = heard();
    engine.input().queue({eng::PointerType::Up, away.x, away.y});
    frames(3);
    EXPECT_EQ(piece(0).worldPosition().xy(), slotAt(0));
    EXPECT_FALSE(slot(0).bos);
    EXPECT_EQ(sounds(before), std::vector<std::string>{"sounds/fx/locked.ogg"});

    // Held a long while, the number is spoken once; picked up again, once more.
    before = heard();
    const Vec2 p2 = px(start(2).xy());
    engine.input().queue({eng::PointerType::Down, p2.x, p2.y});
    // Half a second of holding, long enough for a sound repeated per frame to show up in the log.
    frames(30);
    EXPECT_FLOAT_EQ(piece(2).transform.scale.x, 1.15f); // held, it looks picked up
    engine.input().queue({eng::PointerType::Up, p2.x, p2.y});
    frames(1);
    EXPECT_FLOAT_EQ(piece(2).transform.scale.x, 1.0f);
    engine.input().queue({eng::PointerType::Down, p2.x, p2.y});
    frames(1);
    engine.input().queue({eng::PointerType::Up, p2.x, p2.y});
    frames(1);
    // Neither release adds a lock sound, as the piece comes to rest at home and not in a slot.
    EXPECT_EQ(sounds(before), (std::vector<std::string>{"sounds/tr/6.ogg", "sounds/tr/6.ogg"}));
}

TEST_F(FruitTest, TheTenthRightAnswerPlaysTheApplauseShowsThePanelAndStopsTheClock) {
    // Chosen before the scene is built, and checked by the "sounds/en/" clip below.
    engine.prefs.setString("dil", "en");
    build();
    // `basla` does not wait for an answer, so nine calls in a row reach round ten.
    for (int round = 2; round <= 10; ++round)
        manager->basla();
    frames(1);
    // The rows as really dealt. Giving the pieces the same numbers in the same order makes piece i
    // right for slot i.
    const std::array<int, 3> rows = {scene->find("meyve1")->get<fn::meyvenoTut>()->no,
                                     scene->find("meyve2")->get<fn::meyvenoTut>()->no,
                                     scene->find("meyve3")->get<fn::meyvenoTut>()->no};
    deal(rows, rows);
    drag(piece(0), slotAt(0));
    drag(piece(1), slotAt(1));
    const std::size_t before = heard();
    drag(piece(2), slotAt(2));
    EXPECT_EQ(sounds(before), (std::vector<std::string>{"sounds/en/" + std::to_string(rows[2]) + ".ogg",
                                                        "sounds/fx/alkis.ogg", "sounds/fx/locked.ogg"}));
    EXPECT_TRUE(shown("Canvas/Panel"));
    // After the last round the end panel takes the place of "devam", as there is no further round
    // to go on to.
    EXPECT_FALSE(shown("Canvas/devam"));
    EXPECT_EQ(engine.clock.rate, 0.0f);
}

TEST_F(FruitTest, BadSceneDataIsLoggedByNameAndThePlayGoesOn) {
    struct Case {
        const char* what;
        Layout layout;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"seven fruit kinds",
         {.kinds = 7},
         {"scene: parcalar (meyveYonetici): has 7 fruit templates in meyveSpr; ten rounds need ten",
          "scene: parcalar (meyveYonetici): has no fruit kind left in meyveSpr"}},
        {"no yer2", {.slot2 = false}, {"BOS cikti yer2"}},
        {"a piece without a label",
         {.labelOnPiece2 = false},
         {"scene: parcalar (meyveYonetici): the digit piece \"rakam2\" has no text label to show its "
          "number"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto from = long(engine.log.lines().size());
        build(c.layout);
        for (int round = 2; round <= 10; ++round) {
            manager->basla();
            frames(1);
            const Vec2 slotPlace = c.layout.slots[round % 3];
            drag(piece(round % 3), slotPlace);
        }
        const auto& log = engine.log.lines();
        for (const auto& line : c.lines)
            EXPECT_NE(std::find(log.begin() + from, log.end(), line), log.end()) << line;
    }
}

} // namespace
