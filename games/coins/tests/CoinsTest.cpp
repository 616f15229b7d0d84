// The coin level's rules on a small fixture: five slot markers two units apart, the heap origin to
// their left, the one scene coin, the manager with the real sound board, and a panel. Coins move
// only through real pointer drags.
#include "games/coins/para.h"
#include "games/coins/paraYonetici.h"
#include "tests/GameTestKit.h"

#include "pieces/dragAndDrop.h"
#include "pieces/yertut.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"
#include "platform/scene/SceneLoader.h"

#include <algorithm>
#include <functional>
#include <map>
#include <numeric>

namespace {

using eng::Vec2;
using eng::Vec3;
using nlohmann::json;

constexpr float kStep = 1.146f;
const Vec3 kRefe{-10, -4, 0};

// Builds the level as scene data. The order of the top-level objects matters: the bad-data test
// edits the manager as entry 4 and the coin as entry 5, and the coin's components by index too,
// with para as number 2.
json fixtureObjects() {
    json markers = json::array(), labels = json::array(), markerRefs = json::array(),
         labelRefs = json::array();
    // Slot k stands at x = 2k and y = -5, so the markers run from 0 to 8; markerStart() repeats
    // these numbers. The names count from 1, the indices from 0.
    for (int k = 0; k < 5; ++k) {
        const std::string n = std::to_string(k + 1);
        markers.push_back(
            {{"name", "yer" + n}, {"position", {2 * k, -5}}, {"components", {{{"type", "yertut"}}}}});
        labels.push_back({{"name", "e" + n},
                          {"position", {2 * k, -6.5}},
                          {"components",
                           {{{"type", "Label"}},
                            {{"type", "BoxCollider"}, {"size", {1.8, 1.2}}},
                            {{"type", "sayiyiSoyle"}, {"ses", "yonetici"}}}}});
        markerRefs.push_back("yerler/yer" + n);
        labelRefs.push_back("etiketler/e" + n);
    }
    // The scene coin starts 1/7 below the heap origin, one heap row under the first copy, and
    // carries the tag by which coins() finds it.
    return json::array(
        {{{"name", "Main Camera"}, {"components", {{{"type", "Camera"}, {"halfHeight", 7.5}}}}},
         {{"name", "yerler"}, {"children", markers}},
         {{"name", "etiketler"}, {"children", labels}},
         {{"name", "refe"}, {"position", {kRefe.x, kRefe.y}}},
         {{"name", "yonetici"},
          {"template", "sescal"},
          {"components",
           {{{"type", "paraYonetici"},
             {"text", labelRefs},
             {"refe", "refe"},
             {"coin", "para"},
             {"yer", markerRefs}}}}},
         {{"name", "para"},
          {"tag", "coin"},
          {"position", {kRefe.x, kRefe.y - 1.0 / 7}},
          {"components",
           {{{"type", "BoxCollider"}, {"size", {1.5, 1.0}}},
            {{"type", "dragAndDrop"}},
            {{"type", "para"},
             {"yer", markerRefs},
             {"refe", "refe"},
             {"coin", "para"},
             {"yonet", "yonetici"}}}}},
         {{"name", "Canvas"}, {"children", {{{"name", "Panel"}, {"shown", false}}}}}});
}

class CoinsTest : public ::testing::Test, protected testkit::GameEngine {
  protected:
    // Loads the fixture (changed by `edit`) with the given seed and runs its first frames.
    void load(std::uint64_t seed, const std::function<void(json&)>& edit = {}) {
        json objects = fixtureObjects();
        if (edit) edit(objects);
        engine.random.reseed(seed);
        scene = &testkit::installScene(engine, objects);
        engine.audio().openSoundLog(home.file("sounds.log"));
        frames(2); // the manager deals; the copies start
        manager = scene->find("yonetici")->get<fn::paraYonetici>();
    }
    // The first seed whose targets pass `want`.
    std::uint64_t seedWhere(const std::function<bool(const std::vector<int>&)>& want) {
        for (std::uint64_t seed = 1; seed < 2000; ++seed) {
            load(seed);
            if (want(manager->num)) return seed_ = seed;
        }
        ADD_FAILURE() << "no seed deals such targets";
        return 1;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.runFrame(1.0f / 60);
    }
    Vec2 px(Vec3 world) { return eng::WorldView::of(engine).worldToScreen({world.x, world.y}); }
    void pointer(eng::PointerType type, Vec2 at) {
        engine.input().queue({type, at.x, at.y});
        frames(1);
    }
    // Press at `from`, ten moves to `to`, and (unless `hold`) the release there.
    void drag(Vec3 from, Vec3 to, bool hold = false) {
        pointer(eng::PointerType::Down, px(from));
        for (int i = 1; i <= 10; ++i)
            pointer(eng::PointerType::Move, px(eng::lerp(from, to, i / 10.0f)));
        if (!hold) release(to);
    }
    void release(Vec3 at) {
        pointer(eng::PointerType::Up, px(at));
        frames(1);
    }

    std::vector<eng::SceneObject*> coins() const { return scene->findAllWithTag("coin"); }
    static fn::para& of(eng::SceneObject* c) { return *c->get<fn::para>(); }
    // The coin on top of the heap: the copies are made bottom to top, column by column.
    eng::SceneObject* heapTop() const {
        const auto all = coins();
        const auto it = std::find_if(all.rbegin(), all.rend(), [](auto* c) {
            const auto* p = c->template get<fn::para>();
            return p && p->no == -1 && c->worldPosition() == p->ilkpos;
        });
        return it == all.rend() ? nullptr : *it;
    }
    eng::SceneObject& marker(int k) const { return *scene->byPath("yerler/yer" + std::to_string(k + 1)); }
    // Drags the top heap coin onto slot k's next-coin place.
    eng::SceneObject* addCoin(int k) {
        eng::SceneObject* c = heapTop();
        if (c) drag(c->worldPosition(), marker(k).worldPosition());
        return c;
    }
    std::vector<std::string> clips(std::size_t from) { return testkit::clipsPlayed(engine.audio(), from); }
    // Every coin lying in the heap lies in one of the lowest places of its column, so none floats.
    void expectHeapSettled() {
        std::map<float, std::vector<float>> places, lying; // by column: first places, heap coins now
        for (auto* c : coins()) {
            places[of(c).firstHeapPlace().x].push_back(of(c).firstHeapPlace().y);
            if (of(c).no == -1 && !c->get<fn::dragAndDrop>()->isDragging)
                lying[c->worldPosition().x].push_back(c->worldPosition().y);
        }
        for (auto& [x, ys] : lying) {
            SCOPED_TRACE(x);
            std::vector<float>& all = places[x];
            std::sort(all.begin(), all.end());
            std::sort(ys.begin(), ys.end());
            EXPECT_EQ(ys, std::vector<float>(all.begin(), all.begin() + long(ys.size())));
        }
    }
    long played(const std::string& clip, std::size_t from) {
        const auto all = testkit::soundsPlayed(engine.audio(), from);
        return std::count_if(all.begin(), all.end(), [&](const auto& p) { return p.clip == clip; });
    }
    Vec3 markerStart(int k) const { return {2.0f * k, -5, 0}; }
    static void expectNear(Vec3 a, Vec3 b) {
        EXPECT_NEAR(a.x, b.x, 1e-4f);
        EXPECT_NEAR(a.y, b.y, 1e-4f);
        EXPECT_NEAR(a.z, b.z, 1e-4f);
    }

    eng::Scene* scene = nullptr;
    fn::paraYonetici* manager = nullptr;
    std::uint64_t seed_ = 1; // the last one seedWhere found
};

TEST_F(CoinsTest, TheHeapOf23CoinsHas22CopiesInColumnsOfTenTenAndTwo) {
    seedWhere([](const std::vector<int>& num) { return std::accumulate(num.begin(), num.end(), 0) == 23; });
    for (int k = 0; k < 5; ++k) {
        EXPECT_GE(manager->num[k], 1);
        EXPECT_LE(manager->num[k], 10);
        EXPECT_EQ(scene->byPath("etiketler/e" + std::to_string(k + 1))->get<eng::Label>()->text,
                  std::to_string(manager->num[k]));
    }
    const auto all = coins();
    ASSERT_EQ(all.size(), 23u);
    EXPECT_EQ(all.front(), scene->find("para"));
    const fn::para& original = of(all.front());
    std::map<int, int> perColumn;
    for (std::size_t i = 1; i < all.size(); ++i) {
        // n numbers the copies from 0 and leaves out the scene coin. Copy 21 belongs in column 21
        // / 10 = 2 and row 21 % 10 = 1, so at x = -6 and y = -4 + 1/7.
        const int n = int(i) - 1;
        SCOPED_TRACE(n);
        expectNear(all[i]->worldPosition(), {kRefe.x + 2.0f * (n / 10), kRefe.y + (n % 10) / 7.0f, 0});
        // Rounded to whole numbers so that float noise can't split a column into two keys.
        ++perColumn[int(std::lround(all[i]->worldPosition().x))];
        const fn::para& copy = of(all[i]);
        EXPECT_EQ(copy.no, -1);
        EXPECT_EQ(copy.yer, original.yer);
        EXPECT_EQ(copy.yonet, original.yonet);
        // A copy's home must be its own place in the heap, not the scene coin's, or a coin judged
        // wrong would go back to the wrong spot.
        expectNear(copy.ilkpos, all[i]->worldPosition());
        expectNear(copy.refpos, copy.ilkpos);
    }
    EXPECT_EQ(perColumn, (std::map<int, int>{{-10, 10}, {-8, 10}, {-6, 2}}));
}

TEST_F(CoinsTest, EachCoinPutInSaysTheSlotsNewCountAndASlotHoldingTenRefusesTheEleventh) {
    engine.prefs.setString("dil", "en");
    seedWhere([](const std::vector<int>& num) { return std::accumulate(num.begin(), num.end(), 0) > 11; });
    std::vector<std::string> heard, counted;
    for (int i = 0; i < 10; ++i) {
        const auto from = engine.audio().soundLog().size();
        addCoin(0);
        for (const auto& clip : clips(from))
            heard.push_back(clip);
        counted.push_back("sounds/fx/coin2.ogg");
        counted.push_back("sounds/en/" + std::to_string(i + 1) + ".ogg");
    }
    EXPECT_EQ(heard, counted);
    EXPECT_EQ(manager->parasayisi(0), 10);
    expectNear(marker(0).worldPosition(), markerStart(0) + Vec3{0, 10 * kStep, 0});

    const auto before = engine.audio().soundLog().size();
    eng::SceneObject* eleventh = addCoin(0);
    ASSERT_TRUE(eleventh);
    expectNear(eleventh->worldPosition(), of(eleventh).ilkpos);
    EXPECT_EQ(of(eleventh).no, -1);
    EXPECT_EQ(manager->parasayisi(0), 10);
    expectNear(marker(0).worldPosition(), markerStart(0) + Vec3{0, 10 * kStep, 0});
    EXPECT_EQ(clips(before), std::vector<std::string>{}); // refused, it says nothing
}

TEST_F(CoinsTest, ALowerCoinLocksInPlaceAndTakingTheTopCoinLowersTheMarker) {
    seedWhere([](const std::vector<int>& num) { return std::accumulate(num.begin(), num.end(), 0) > 4; });
    const auto before = engine.audio().soundLog().size();
    eng::SceneObject* lower = addCoin(1);
    eng::SceneObject* upper = addCoin(1);
    EXPECT_EQ(played("sounds/fx/coin2.ogg", before), 2);
    expectNear(lower->worldPosition(), markerStart(1));
    expectNear(upper->worldPosition(), markerStart(1) + Vec3{0, kStep, 0});

    // The coin under another stays put, locked, and still counts.
    const Vec3 lowerAt = lower->worldPosition();
    drag(lowerAt, lowerAt + Vec3{-3, 2, 0});
    expectNear(lower->worldPosition(), lowerAt);
    EXPECT_FALSE(lower->get<fn::dragAndDrop>()->enabled);
    EXPECT_EQ(of(lower).no, 1);
    EXPECT_EQ(manager->parasayisi(1), 2);

    // Lifting the top coin takes it out of the slot and lowers the marker to where it lay.
    const Vec3 upperAt = upper->worldPosition();
    drag(upperAt, upperAt + Vec3{-3, 3, 0}, true);
    EXPECT_EQ(of(upper).no, -1);
    EXPECT_EQ(manager->parasayisi(1), 1);
    expectNear(marker(1).worldPosition(), upperAt);
    pointer(eng::PointerType::Move, px(marker(2).worldPosition()));
    release(marker(2).worldPosition());
    EXPECT_EQ(of(upper).no, 2);
    expectNear(upper->worldPosition(), markerStart(2));

    // The next coin dropped on the slot lies where the taken one lay; the locked one stays locked.
    eng::SceneObject* next = addCoin(1);
    expectNear(next->worldPosition(), upperAt);
    EXPECT_FALSE(lower->get<fn::dragAndDrop>()->enabled);

    // Let go away from every marker, a lifted coin goes back where it rested and stacks again,
    // with the coin sound but no count: the slot holds what it held.
    const auto back = engine.audio().soundLog().size();
    drag(next->worldPosition(), {-4, 4, 0});
    expectNear(next->worldPosition(), upperAt);
    frames(1);
    EXPECT_EQ(of(next).no, 1);
    expectNear(marker(1).worldPosition(), upperAt + Vec3{0, kStep, 0});
    EXPECT_EQ(clips(back), std::vector<std::string>{"sounds/fx/coin2.ogg"});
}

TEST_F(CoinsTest, APressWhereTwoStackedCoinsOverlapTakesTheUpperOneDrawnInFront) {
    // Coins as the level draws them: taller than the step of a stack, so stacked coins overlap.
    seedWhere([](const std::vector<int>& num) { return num[1] > 2; });
    load(seed_, [](json& o) {
        json& parts = o[5]["components"];
        parts[0]["size"] = {2.0, 1.35};
        parts.push_back({{"type", "Sprite"}, {"size", {2.1, 1.45}}, {"sortingOrder", 5}});
        parts.push_back({{"type", "tasinanUstte"}});
    });
    eng::SceneObject* lower = addCoin(1);
    eng::SceneObject* upper = addCoin(1); // earlier in the scene than the lower one
    const auto order = [](eng::SceneObject* c) { return c->get<eng::Sprite>()->sortingOrder; };
    EXPECT_GT(order(upper), order(lower));

    const Vec3 overlap = upper->worldPosition() - Vec3{0, 0.6f, 0};
    drag(overlap, overlap + Vec3{-3, 3, 0}, true);
    EXPECT_TRUE(upper->get<fn::dragAndDrop>()->isDragging);
    EXPECT_EQ(of(upper).no, -1);
    EXPECT_GT(order(upper), order(coins().back()) + 200); // held, above every coin at rest
    EXPECT_TRUE(lower->get<fn::dragAndDrop>()->enabled);
    EXPECT_EQ(of(lower).no, 1);
}

TEST_F(CoinsTest, TheHeapSettlesSoNoCoinFloatsAndACoinComingHomeLiesBetweenItsNeighbours) {
    seedWhere([](const std::vector<int>& num) {
        return num[0] < 10 && std::accumulate(num.begin(), num.end(), 0) > 25;
    });
    // The scene's own coin lies at the bottom of the first column, under ten copies; pressed at its
    // lowest edge, which no other coin covers, it goes into a slot.
    eng::SceneObject* bottom = scene->find("para");
    const Vec3 bottomAt = bottom->worldPosition();
    drag(bottomAt - Vec3{0, 0.45f, 0}, marker(0).worldPosition() - Vec3{0, 0.45f, 0});
    ASSERT_EQ(of(bottom).no, 0);
    expectHeapSettled();
    expectNear(coins()[10]->worldPosition(), of(coins()[9]).firstHeapPlace()); // the column's top, one down

    // Held, a coin from the middle of the second column lets the coins above it drop at once; let
    // go away from every slot it goes back to its place, and they rise again.
    std::vector<eng::SceneObject*> second;
    for (auto* c : coins())
        if (of(c).firstHeapPlace().x == kRefe.x + 2) second.push_back(c);
    ASSERT_EQ(second.size(), 10u);
    const Vec3 middle = second[4]->worldPosition(), above = second[5]->worldPosition();
    drag(middle - Vec3{0, 0.45f, 0}, {0, 4, 0}, true);
    ASSERT_TRUE(second[4]->get<fn::dragAndDrop>()->isDragging);
    expectNear(second[5]->worldPosition(), middle);
    expectHeapSettled();
    release({0, 4, 0});
    expectNear(second[4]->worldPosition(), middle);
    expectNear(second[5]->worldPosition(), above);
    expectHeapSettled();

    // Coins sent home by a wrong judgement settle into the heap too: put every other coin in the
    // slots, one too many in slot 0.
    const std::vector<int> target = manager->num;
    while (played("sounds/fx/coin3.ogg", 0) == 0) {
        eng::SceneObject* c = heapTop();
        ASSERT_TRUE(c);
        int k = 0;
        while (k < 4 && manager->parasayisi(k) >= target[k] + (k == 0 ? 1 : 0))
            ++k;
        drag(c->worldPosition(), marker(k).worldPosition());
    }
    EXPECT_EQ(manager->parasayisi(0), 0);
    expectHeapSettled();
}

TEST_F(CoinsTest, TheLastCoinJudgesTwoWrongSlotsHomeThenFiveRightSlotsEndTheLevel) {
    // Slot 0 needs room for one coin too many, and a slot holds ten at most, so its target must be
    // below ten.
    seedWhere([](const std::vector<int>& num) { return num[0] < 10 && num[0] > 1; });
    const std::vector<int> target = manager->num;
    const int total = std::accumulate(target.begin(), target.end(), 0);
    // One too many in slot 0 (its bottom coin locked), the others right, the last slot one short.
    addCoin(0);
    addCoin(0);
    const Vec3 bottom = markerStart(0);
    eng::SceneObject* locked = nullptr;
    for (auto* c : coins())
        if (of(c).no == 0 && c->worldPosition() == bottom) locked = c;
    ASSERT_TRUE(locked);
    // Trying to drag the covered coin shows that it is locked, so that its release after the
    // judging is tested as well.
    drag(bottom, bottom + Vec3{-2, 2, 0});
    ASSERT_FALSE(locked->get<fn::dragAndDrop>()->enabled);
    // Two coins are in already, so counting from 2 up to the target ends one above it: target 4
    // adds three more and makes five.
    for (int i = 2; i <= target[0]; ++i)
        addCoin(0);
    // The extra coin in slot 0 is missing at the end. With targets 4, 3, 2, 5 and 6 the total is
    // 20, so 15 are left; slots 1 to 3 take 10 and slot 4 gets 5 of its 6.
    int left = total - (target[0] + 1);
    for (int k = 1; k < 5; ++k)
        for (int i = 0; i < target[k] && left > 0; ++i, --left)
            addCoin(k);
    EXPECT_EQ(played("sounds/fx/coin3.ogg", 0), 2);

    std::vector<int> counts;
    for (int k = 0; k < 5; ++k)
        counts.push_back(manager->parasayisi(k));
    EXPECT_EQ(counts, (std::vector<int>{0, target[1], target[2], target[3], 0}));
    for (int k : {0, 4})
        expectNear(marker(k).worldPosition(), markerStart(k));
    for (int k : {1, 2, 3})
        expectNear(marker(k).worldPosition(), markerStart(k) + Vec3{0, target[k] * kStep, 0});
    int home = 0;
    for (auto* c : coins())
        if (of(c).no == -1) {
            ++home;
            expectNear(c->worldPosition(), of(c).ilkpos);
            expectNear(of(c).refpos, of(c).ilkpos);
            // Holds for the coin locked earlier too: going home must enable dragging again.
            EXPECT_TRUE(c->get<fn::dragAndDrop>()->enabled);
        }
    // One more than target[0] and one fewer than target[4] came home, which adds up to the two
    // targets: 5 + 5 = 4 + 6.
    EXPECT_EQ(home, target[0] + target[4]);
    EXPECT_FALSE(manager->bitti);
    EXPECT_FALSE(scene->byPath("Canvas/Panel")->shownSelf());
    EXPECT_EQ(engine.clock.rate, 1.0f);

    // The locked coin is free again; filled right, the slots end the level.
    const auto before = engine.audio().soundLog().size();
    // Only the two emptied slots are filled; the home coins are exactly enough, so the last drop
    // empties the heap and sets off the second judging.
    for (int k : {0, 4})
        for (int i = 0; i < target[k]; ++i)
            addCoin(k);
    EXPECT_EQ(manager->parasayisi(0) + manager->parasayisi(4), target[0] + target[4]);
    EXPECT_EQ(int(coins().size()), total);
    EXPECT_TRUE(manager->bitti);
    EXPECT_EQ(played("sounds/fx/coin3.ogg", before), 0);
    EXPECT_EQ(played("sounds/fx/alkis.ogg", before), 1);
    EXPECT_TRUE(scene->byPath("Canvas/Panel")->shownInScene());
    EXPECT_EQ(engine.clock.rate, 0.0f);
}

TEST_F(CoinsTest, ATappedTagSaysItsTargetInTheChosenLanguage) {
    engine.prefs.setString("dil", "en");
    load(3);
    for (int k : {0, 4}) {
        const auto before = engine.audio().soundLog().size();
        testkit::tapAt(engine, px(scene->byPath("etiketler/e" + std::to_string(k + 1))->worldPosition()));
        const auto heard = testkit::soundsPlayed(engine.audio(), before);
        ASSERT_EQ(heard.size(), 1u);
        // The clip's name carries the number itself, so this also catches an index that is off by
        // one.
        EXPECT_EQ(heard[0].clip, "sounds/en/" + std::to_string(manager->num[k]) + ".ogg");
    }
}

TEST_F(CoinsTest, BadCoinDataIsNamedInTheLogAndNeverCrashes) {
    struct Case {
        const char* what;
        std::function<void(json&)> edit;
        std::vector<std::string> lines;
    };
    const auto coinComponents = [](json& objects) -> json& { return objects[5]["components"]; };
    const std::vector<Case> cases = {
        {"a coin without para",
         [&](json& o) { coinComponents(o).erase(2); },
         {"yonetici (paraYonetici): coin \"para\" has no para",
          "(paraYonetici): 1 objects tagged \"coin\" have no para and are never counted, the first "
          "\"para\""}},
        {"four slot markers in the coin, five in the manager",
         [&](json& o) { coinComponents(o)[2]["yer"].erase(4); },
         {"coin \"para\": para has 4 slot markers in yer, paraYonetici 5",
          "(paraYonetici): the heap is not laid out"}},
        {"four labels for five targets",
         [](json& o) { o[4]["components"][0]["text"].erase(4); },
         {"(paraYonetici): has 5 targets in num, 4 labels in text and 5 slot markers in yer"}},
        {"a coin with no manager to report to",
         [&](json& o) { coinComponents(o)[2].erase("yonet"); },
         {"coin \"para\": para's yonet names no object with paraYonetici"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::size_t from = engine.log.lines().size();
        load(3, c.edit);
        const std::vector<std::string> logged(engine.log.lines().begin() + from, engine.log.lines().end());
        for (const auto& line : c.lines)
            EXPECT_TRUE(std::any_of(logged.begin(), logged.end(), [&](const std::string& l) {
                return l.find(line) != std::string::npos;
            })) << line;
        // The coins that are there can still be dragged onto every marker.
        for (int k = 0; k < 5; ++k)
            if (auto* coin = heapTop())
                drag(coin->worldPosition(), marker(k).worldPosition());
            else if (auto* any = scene->find("para"))
                drag(any->worldPosition(), marker(k).worldPosition());
        frames(5);
    }
}

} // namespace
