// The number puzzle's rules on a small fixture: a board with the real sound board, its start point,
// twelve places in a row with their uncover objects, the pieces, and a panel.
#include "games/puzzle/puzzleParca.h"
#include "games/puzzle/puzzleStart.h"
#include "tests/GameTestKit.h"

#include "pieces/dragAndDrop.h"
#include "platform/audio/Audio.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneLoader.h"

#include <algorithm>
#include <functional>
#include <set>

namespace {

using nlohmann::json;

// The loops and size checks follow this count, but the random-order test spells out 1 to 12 and
// other tests name pieces such as "12", so a change here must reach those too.
constexpr int kPieces = 12;
const eng::Vec2 kStart{6, -4};

// Place 1 is at x -6 and place 12 at x 5, one unit apart, so the catch zones of neighbours
// overlap. The row lies 8 units above kStart, which keeps the start point outside them all.
eng::Vec2 placeOf(int n) { return {-6.0f + float(n - 1), 4}; }

// The fixture's board; `edit` changes its json before it is loaded (a fault to show, a setting).
json boardJson(const std::function<void(json&)>& edit = {}) {
    // The start point comes first, then a place, an uncover object and a piece for each number.
    // The pieces get no position here; the tests expect the dealt one to be moved onto the start
    // point.
    json children = json::array({{{"name", "referans"}, {"position", {kStart.x, kStart.y}}}});
    for (int n = 1; n <= kPieces; ++n) {
        const std::string name = std::to_string(n);
        const eng::Vec2 at = placeOf(n);
        children.push_back({{"name", "y" + name}, {"position", {at.x, at.y}}});
        children.push_back({{"name", "t" + name}, {"tag", "numaralarText"}, {"position", {at.x, at.y, 5}}});
        children.push_back({{"name", name},
                            {"tag", "numaralar"},
                            {"components",
                             {{{"type", "BoxCollider"}, {"size", {0.8, 0.8}}},
                              {{"type", "dragAndDrop"}},
                              {{"type", "puzzleParca"}}}}});
    }
    json board = {{"name", "tahta"},
                  {"template", "sescal"},
                  {"components", {{{"type", "puzzleStart"}}}},
                  {"children", children}};
    // The edit runs last, on the finished board, so it can remove or rename children as well as
    // set fields. The puzzleStart component it configures is components[0].
    if (edit) edit(board);
    return board;
}

// Removes the board's child `name` from the json.
void drop(json& board, const std::string& name) {
    auto& c = board["children"];
    // Names must match in full, so dropping "t7" leaves "7" and "y7" in place. A name that is not
    // there changes nothing.
    c.erase(std::remove_if(c.begin(), c.end(), [&](const json& o) { return o["name"] == name; }), c.end());
}

// A running game with the fixture's board, one frame in when the constructor returns. Tests either
// place a piece directly with letGoAt(), which skips the input, or send pointer events through
// drag(), then read the scene and the sound log.
class PuzzleBoard : public testkit::GameEngine {
  public:
    explicit PuzzleBoard(const std::function<void(json&)>& edit = {}, std::uint64_t seed = 1) {
        // Seeding comes before the scene is installed, so a deal drawn from this generator in the
        // first frame depends on the seed alone.
        engine.random.reseed(seed);
        // A half height of 8 keeps both the row at y 4 and the start point at y -4 in view for
        // real drags. The panel starts hidden, so a shown panel means the level has ended.
        const json objects =
            json::array({{{"name", "Main Camera"}, {"components", {{{"type", "Camera"}, {"halfHeight", 8}}}}},
                         boardJson(edit),
                         {{"name", "Canvas"}, {"children", {{{"name", "Panel"}, {"shown", false}}}}}});
        scene = &testkit::installScene(engine, objects);
        // The log is opened before the first frame, so index 0 covers whatever that frame plays.
        engine.audio().openSoundLog(home.file("sounds.log"));
        frames(1);
    }
    // Each step is a sixtieth of a second, so 30 frames make half a second of game time.
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.runFrame(1.0f / 60);
    }
    fn::puzzleStart& board() const { return *scene->byPath("tahta")->get<fn::puzzleStart>(); }
    // The path must exist, as the result is dereferenced unchecked; dealt() looks the pieces up
    // itself because one faulty board has no piece "12".
    eng::SceneObject& piece(int n) const { return *scene->byPath("tahta/" + std::to_string(n)); }
    bool shown(const std::string& path) const { return scene->byPath(path)->shownInScene(); }
    // The one piece dealt and not yet laid; 0 when there is none.
    int dealt() const {
        // A piece is free when it is shown and its puzzleParca is enabled: waiting pieces are
        // hidden, laid ones are disabled. The loop does not stop at the first hit, so that a
        // second free piece is reported.
        int found = 0;
        for (int n = 1; n <= kPieces; ++n)
            if (auto* p = scene->byPath("tahta/" + std::to_string(n));
                p && p->shownInScene() && p->get<fn::puzzleParca>()->enabled) {
                EXPECT_EQ(found, 0) << "two pieces are free at once";
                found = n;
            }
        return found;
    }
    // Where the dealt piece is let go, as a release leaves it, and the frame that judges it.
    void letGoAt(int n, eng::Vec2 at) {
        piece(n).setWorldPosition({at.x, at.y, 0});
        frames(1);
    }
    eng::Vec2 px(eng::Vec2 world) { return eng::WorldView::of(engine).worldToScreen(world); }
    // A real drag: press on the piece, twelve moves, release. Tells whether the piece was held.
    bool drag(int n, eng::Vec2 to) {
        // Both ends are turned into screen points once, before the press, so the path stays
        // straight even though the piece moves along it.
        const auto w = piece(n).worldPosition();
        const eng::Vec2 from = px({w.x, w.y}), end = px(to);
        // The press gets a frame of its own, so it is handled before the first move arrives.
        engine.input().queue({eng::PointerType::Down, from.x, from.y});
        frames(1);
        for (int i = 1; i <= 12; ++i) {
            // The last step has t = 1, so the pointer is exactly at the end point before it is
            // released there.
            const float t = float(i) / 12;
            engine.input().queue(
                {eng::PointerType::Move, from.x + (end.x - from.x) * t, from.y + (end.y - from.y) * t});
            frames(1);
        }
        // This is read before the release is queued, because the flag is expected to be false
        // again afterwards.
        const bool held = piece(n).get<fn::dragAndDrop>()->isDragging;
        engine.input().queue({eng::PointerType::Up, end.x, end.y});
        frames(1);
        return held;
    }
    std::vector<std::string> clipsFrom(std::size_t from) {
        return testkit::clipsPlayed(engine.audio(), from);
    }
    // Lays every remaining piece at its place and returns the numbers in the order they were dealt.
    std::vector<int> layAll() {
        std::vector<int> order;
        // The size limit ends the loop after at most 13 entries, so a piece that is dealt again
        // and again gives a wrong list instead of a test that hangs.
        for (int n = dealt(); n != 0 && order.size() <= kPieces; n = dealt()) {
            order.push_back(n);
            letGoAt(n, placeOf(n));
            frames(1); // the next piece starts
        }
        return order;
    }

    eng::Scene* scene = nullptr;
};

// Depth is left out, so a position can be compared with the two-dimensional start point.
eng::Vec2 xy(const eng::SceneObject& o) { return {o.worldPosition().x, o.worldPosition().y}; }

TEST(PuzzleTest, AtLoadOnlyOnePieceIsOutOnTheStartPointAndItSpeaksHalfASecondLater) {
    PuzzleBoard b;
    const int n = b.dealt();
    ASSERT_NE(n, 0);
    EXPECT_EQ(xy(b.piece(n)), kStart);
    // Eleven numbers are left: the dealt one is taken off the list when it is dealt, not when it
    // is laid.
    EXPECT_EQ(b.board().sayilar.size(), std::size_t(kPieces - 1));
    for (int k = 1; k <= kPieces; ++k) {
        EXPECT_FALSE(b.shown("tahta/t" + std::to_string(k)));
        EXPECT_EQ(b.shown("tahta/" + std::to_string(k)), k == n);
    }
    b.frames(30); // its first frame is the one after the deal; half a second is 30 frames from there
    EXPECT_TRUE(b.clipsFrom(0).empty());
    b.frames(1);
    EXPECT_EQ(b.clipsFrom(0), std::vector<std::string>{"sounds/tr/" + std::to_string(n) + ".ogg"});
}

TEST(PuzzleTest, TheCatchZoneIsASquareOfHalfSide2Point1WithItsBoundsOutside) {
    struct Case {
        float dx, dy;
        bool snaps;
    };
    // The corner cases at (2, 2) are about 2.83 from the centre and still snap, which a circle of
    // radius 2.1 would refuse. An offset of 2.1 on one axis alone is already outside.
    for (const Case c : {Case{2.0f, 2.0f, true}, Case{-2.0f, -2.0f, true}, Case{2.0f, -2.0f, true},
                         Case{0, 0, true}, Case{2.1f, 0, false}, Case{0, 2.1f, false}, Case{-2.1f, 0, false},
                         Case{0, -2.1f, false}, Case{2.1f, 2.1f, false}, Case{3, 1, false}}) {
        SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy);
        // Dealing in order makes piece 1 the first one, so each case knows which piece to let go.
        // Every case has a fresh board because a snap changes its state.
        PuzzleBoard b([](json& j) { j["components"][0]["sirayla"] = true; });
        b.frames(1);
        const eng::Vec2 place = placeOf(1);
        b.letGoAt(1, {place.x + c.dx, place.y + c.dy});
        const auto at = b.piece(1).worldPosition();
        if (c.snaps) {
            // Depth 10 marks a laid piece; a refused one goes back to the start point at depth 0.
            EXPECT_EQ(at, (eng::Vec3{place.x, place.y, 10}));
            EXPECT_FALSE(b.piece(1).get<fn::puzzleParca>()->enabled);
            EXPECT_FALSE(b.piece(1).get<fn::dragAndDrop>()->enabled);
            EXPECT_TRUE(b.shown("tahta/t1"));
            EXPECT_TRUE(b.shown("tahta/2")); // the next one is dealt at once
        } else {
            EXPECT_EQ(at, (eng::Vec3{kStart.x, kStart.y, 0}));
            EXPECT_TRUE(b.piece(1).get<fn::puzzleParca>()->enabled);
            EXPECT_FALSE(b.shown("tahta/t1"));
            EXPECT_FALSE(b.shown("tahta/2"));
        }
    }
}

TEST(PuzzleTest, ARealDragOntoThePlaceLocksThePieceAndElsewhereSendsItBack) {
    PuzzleBoard b([](json& j) { j["components"][0]["sirayla"] = true; });
    b.frames(1);
    // The point (0, 0) is 4 below the row, more than the 2.1 a place reaches, so the piece must
    // return.
    b.drag(1, {0, 0});
    EXPECT_EQ(xy(b.piece(1)), kStart);
    const auto before = b.engine.audio().soundLog().size();
    b.drag(1, {placeOf(1).x + 0.4f, placeOf(1).y - 0.3f});
    EXPECT_EQ(b.piece(1).worldPosition(), (eng::Vec3{placeOf(1).x, placeOf(1).y, 10}));
    // A drag takes 14 frames, so with the extra frame above the piece is laid 29 frames after the
    // deal. It would speak on the 31st, so the lock sound is the only clip expected.
    EXPECT_EQ(b.clipsFrom(before), std::vector<std::string>{"sounds/fx/locked.ogg"});
    EXPECT_EQ(b.dealt(), 2);

    // A laid piece no longer follows the finger, and laying it is not counted twice.
    const auto left = b.board().sayilar;
    const auto after = b.engine.audio().soundLog().size();
    EXPECT_TRUE(b.drag(1, {0, 0})); // the press reaches it
    EXPECT_EQ(b.piece(1).worldPosition(), (eng::Vec3{placeOf(1).x, placeOf(1).y, 10}));
    EXPECT_FALSE(b.piece(1).get<fn::dragAndDrop>()->isDragging);
    EXPECT_EQ(b.board().sayilar, left);
    EXPECT_EQ(b.dealt(), 2);
    const auto clips = b.clipsFrom(after);
    // Only the lock sound is counted, so other clips from this drag do not matter.
    EXPECT_EQ(std::count(clips.begin(), clips.end(), "sounds/fx/locked.ogg"), 0);
}

TEST(PuzzleTest, InOrderThePiecesComeAsListedAndAtRandomEachComesOnce) {
    PuzzleBoard ordered([](json& j) {
        j["components"][0]["sirayla"] = true;
        // A list of four leaves the other eight pieces undealt, and layAll() ends when no free
        // piece is left.
        j["components"][0]["sayilar"] = {3, 1, 12, 2};
    });
    EXPECT_EQ(ordered.layAll(), (std::vector<int>{3, 1, 12, 2}));

    std::set<std::vector<int>> orders;
    for (const std::uint64_t seed : {1u, 2u, 3u}) {
        PuzzleBoard b({}, seed);
        const auto order = b.layAll();
        std::vector<int> sorted = order;
        std::sort(sorted.begin(), sorted.end());
        // The sorted order equals 1 to 12 only if no number is missing or repeated.
        EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
        EXPECT_TRUE(b.board().sayilar.empty());
        orders.insert(order);
    }
    // Equal orders collapse in the set, so a size above 1 means the seeds did not all give the
    // same deal.
    EXPECT_GT(orders.size(), 1u);
}

TEST(PuzzleTest, AfterTheLastPieceTheApplauseTheLockAndThePanelAndTheClockRuns) {
    PuzzleBoard b([](json& j) {
        j["components"][0]["sirayla"] = true;
        // Two numbers are enough to tell a piece that is not the last, after which the panel stays
        // hidden, from the last one.
        j["components"][0]["sayilar"] = {5, 9};
    });
    b.frames(1);
    b.letGoAt(5, placeOf(5));
    b.frames(1);
    EXPECT_FALSE(b.shown("Canvas/Panel"));
    const auto before = b.engine.audio().soundLog().size();
    b.letGoAt(9, placeOf(9));
    EXPECT_TRUE(b.shown("Canvas/Panel"));
    EXPECT_TRUE(b.shown("tahta/t9"));
    // The list must match exactly, so a spoken number or a second applause would fail here.
    EXPECT_EQ(b.clipsFrom(before), (std::vector<std::string>{"sounds/fx/alkis.ogg", "sounds/fx/locked.ogg"}));
    // A rate of 1 shows that game time is not halted behind the panel.
    EXPECT_EQ(b.engine.clock.rate, 1.0f);
    EXPECT_EQ(b.dealt(), 0);
}

// The place is moved to (7.5, -6), which is 1.5 and 2.0 from the start point and so within 2.1 on
// both axes. The piece is then laid without any drag.
TEST(PuzzleTest, APlaceWithinTheStartPointsCatchZoneTakesThePieceOnItsFirstFrame) {
    PuzzleBoard b([](json& j) {
        j["components"][0]["sirayla"] = true;
        for (auto& c : j["children"])
            if (c["name"] == "y1") c["position"] = {kStart.x + 1.5, kStart.y - 2.0};
    });
    b.frames(1);
    EXPECT_EQ(b.piece(1).worldPosition(), (eng::Vec3{kStart.x + 1.5f, kStart.y - 2.0f, 10}));
    EXPECT_TRUE(b.shown("tahta/t1"));
    EXPECT_EQ(b.dealt(), 2);
}

TEST(PuzzleTest, BadBoardsNameWhatIsMissingAndTheGameGoesOn) {
    struct Case {
        const char* what;
        std::function<void(json&)> edit;
        std::string line; // the fault line names it
        int laid;         // pieces that reach their place
    };
    // A piece without a usable name or without its place cannot be laid, which leaves 11. Without
    // an uncover object or the start point all 12 still reach their places.
    const std::vector<Case> cases = {
        {"a piece named x",
         [](json& j) {
             for (auto& c : j["children"])
                 if (c["name"] == "12") c["name"] = "x";
         },
         "\"x\"", 11},
        {"no place y7", [](json& j) { drop(j, "y7"); }, "\"y7\"", 11},
        {"no uncover object t7", [](json& j) { drop(j, "t7"); }, "\"t7\"", 12},
        {"no start point", [](json& j) { drop(j, "referans"); }, "\"referans\"", 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PuzzleBoard b([&](json& j) {
            // The order is set before the case's own edit, so that edit has the last word.
            j["components"][0]["sirayla"] = true;
            c.edit(j);
        });
        const auto order = b.layAll();
        int laid = 0;
        // The lookup may give null, as the board with the renamed piece has no "12". Depth 10
        // tells laid pieces from those merely shown.
        for (int n = 1; n <= kPieces; ++n)
            if (auto* p = b.scene->byPath("tahta/" + std::to_string(n));
                p && p->shownInScene() && p->worldPosition().z == 10)
                ++laid;
        EXPECT_EQ(laid, c.laid);
        EXPECT_TRUE(b.shown("Canvas/Panel"));
        const auto& lines = b.engine.log.lines();
        // One line has to meet both conditions: rfind with position 0 tests that it begins with
        // "scene: ", and find looks for the quoted name in it.
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
            return l.rfind("scene: ", 0) == 0 && l.find(c.line) != std::string::npos;
        })) << c.line;
    }
}

} // namespace
