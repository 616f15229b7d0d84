// The pick-the-number panels on a small fixture: panels with their three buttons under a "Canvas"
// with the sound board.
#include "games/quiz/dogrumu.h"
#include "games/quiz/tests/QuizFixture.h"

#include "platform/anim/Animation.h"
#include "platform/render/Label.h"
#include "platform/render/Particles.h"

#include <set>

namespace {

using quiztest::json;

const json kMaterials = {"quizKirmizi", "quizMavi", "quizYesil", "quizTuruncu"};

// Builds answer button `k` of `panel`, with k from 1 to 3 placing it at x = -300, 0 or 300. The
// burst child starts hidden, so a test can tell from its visibility that a right tap has shown it.
json button(const std::string& panel, int k, const std::string& next) {
    json b = {{"name", "Text" + std::to_string(k)},
              {"rect", {{"size", {200, 200}}}},
              {"position", {(k - 2) * 300, -190}},
              {"components",
               {{{"type", "Image"}},
                {{"type", "Label"}},
                {{"type", "dogrumu"}, {"pA", "Canvas/" + panel}},
                {{"type", "Animation"}, {"clips", {"quiz/yanlis"}}}}},
              {"children",
               {{{"name", "Particle System"},
                 {"shown", false},
                 {"components", {{{"type", "Particles"}}, {{"type", "yotket"}}}}}}}};
    // Index 2 is the dogrumu entry, so the component order above must stay. For an empty `next`
    // the key is left out altogether and the button has no panel to go on to.
    if (!next.empty()) b["components"][2]["pB"] = "Canvas/" + next;
    return b;
}

// Builds a panel stretched over its whole parent. Its children are Text1, Text2 and Text3 in that
// order, which the tests that erase one by index depend on.
json panel(const std::string& name, const std::string& next, bool shown = true, json mat = kMaterials) {
    return {{"name", name},
            {"shown", shown},
            {"rect", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"size", {0, 0}}}},
            {"components", {{{"type", "startpanel"}}, {{"type", "randMaterial"}, {"mat", mat}}}},
            {"children", {button(name, 1, next), button(name, 2, next), button(name, 3, next)}}};
}

// The canvas object itself carries the "sescal" template, so the panels' sounds come from there
// and the panels are its direct children.
json canvas(json panels) {
    return json::array({{{"name", "Canvas"},
                         {"template", "sescal"},
                         {"components", {{{"type", "Canvas"}}}},
                         {"children", panels}}});
}

class PanelTest : public ::testing::Test, protected quiztest::QuizFixture {
  protected:
    int numberOn(const std::string& path) const { return at(path).get<fn::dogrumu>()->sayi; }
    // Finds the button by comparing its number, as text, with the panel's name. It throws instead
    // of returning an empty path, so a panel that was never dealt its numbers stops the test here.
    std::string rightButton(const std::string& panel) const {
        for (int k = 1; k <= 3; ++k)
            if (std::to_string(numberOn("Canvas/" + panel + "/Text" + std::to_string(k))) == panel)
                return "Canvas/" + panel + "/Text" + std::to_string(k);
        throw std::runtime_error("panel " + panel + " offers no right number");
    }
    std::string wrongButton(const std::string& panel) const {
        const std::string right = rightButton(panel);
        // The last character of the path is the button's digit. If the right one is Text1, Text2
        // must be wrong; in the other two cases Text1 is.
        return right.back() == '1' ? "Canvas/" + panel + "/Text2" : "Canvas/" + panel + "/Text1";
    }
};

// Panels 1 and 10 cover both ends of the range and 6 the middle. Sixty fixed seeds give 120 wrong
// numbers for each panel, enough for all nine to turn up, and the same run repeats every time.
TEST_F(PanelTest, TheWrongNumbersDifferAndStayWithinOneToTen) {
    struct Case {
        const char* panel;
        std::set<int> others; // every wrong number a panel may offer
    };
    for (const Case& c : {Case{"1", {2, 3, 4, 5, 6, 7, 8, 9, 10}}, Case{"10", {1, 2, 3, 4, 5, 6, 7, 8, 9}},
                          Case{"6", {1, 2, 3, 4, 5, 7, 8, 9, 10}}}) {
        SCOPED_TRACE(c.panel);
        std::set<int> seen;
        std::set<int> places;
        for (std::uint64_t seed = 1; seed <= 60; ++seed) {
            // The seed must be set before build(), which runs the first frame: by the time it
            // returns the panel has already drawn its numbers.
            engine.random.reseed(seed);
            build(canvas({panel(c.panel, "")}));
            // A multiset keeps duplicates, so the count below would show a right number offered
            // twice; the set made from it then shows that all three differ.
            std::multiset<int> offered;
            for (int k = 1; k <= 3; ++k) {
                const std::string path = std::string("Canvas/") + c.panel + "/Text" + std::to_string(k);
                const int n = numberOn(path);
                const auto* label = at(path).get<eng::Label>();
                EXPECT_EQ(label->text, std::to_string(n));
                EXPECT_NE(std::find(kMaterials.begin(), kMaterials.end(), label->material.name),
                          kMaterials.end())
                    << label->material.name;
                offered.insert(n);
                if (std::to_string(n) == c.panel)
                    places.insert(k);
                else
                    seen.insert(n);
            }
            EXPECT_EQ(offered.count(std::stoi(c.panel)), 1u);
            EXPECT_EQ(std::set<int>(offered.begin(), offered.end()).size(), 3u);
        }
        EXPECT_EQ(seen, c.others); // every other number comes up, none outside
        EXPECT_EQ(places, (std::set<int>{1, 2, 3}));
    }
}

TEST_F(PanelTest, TheRightNumberCheersOnceAndTheNextPanelComesFiveSecondsLater) {
    // Panel 4 is built hidden, so it can only come up through the right tap on panel 3.
    build(canvas({panel("3", "4"), panel("4", "", false)}));
    const std::string wrong = wrongButton("3");
    tap(wrong);
    EXPECT_TRUE(at(wrong).get<eng::Animation>()->isPlaying("yanlis"));
    EXPECT_TRUE(sounds().empty());

    const std::string right = rightButton("3");
    tap(right);
    tap(right); // a second right tap changes nothing
    EXPECT_EQ(count("sounds/fx/alkis.ogg"), 1);
    eng::SceneObject& burst = at(right + "/Particle System");
    EXPECT_TRUE(burst.shownInScene());
    EXPECT_TRUE(burst.get<eng::Particles>()->isPlaying());
    // An ObjectRef is kept for the last check because the burst object is expected to be gone by
    // then, when the plain reference can no longer be used.
    const eng::ObjectRef burstRef(&burst);

    frames(60);
    tap(wrong); // a wrong tap after the right one still shakes, and the change still comes
    EXPECT_TRUE(at(wrong).get<eng::Animation>()->isPlaying("yanlis"));
    // Together with the 60 frames above this makes 290 frames, about 4.8 seconds, just short of
    // the change. The next 20 pass the 300 frames that five seconds take.
    frames(4 * 60 - 10);
    EXPECT_TRUE(at("Canvas/3").shownInScene());
    frames(20);
    EXPECT_FALSE(at("Canvas/3").shownSelf());
    EXPECT_TRUE(at("Canvas/4").shownInScene());
    EXPECT_NE(numberOn("Canvas/4/Text1"), 0); // set up when it first showed
    EXPECT_EQ(count("sounds/fx/alkis.ogg"), 1);

    // The burst was a child of a button on panel 3, which is hidden by now, so its removal must
    // not depend on that panel still being shown.
    frames(13 * 60); // the shown burst goes away with time, so bursts do not pile up
    EXPECT_FALSE(burstRef);
}

TEST_F(PanelTest, AnEmptyNextPanelOnlyHidesThePanel) {
    // Panel 10 is the last number and gets no next panel: the five-second change must still hide
    // it and must not report the empty reference as a fault.
    build(canvas({panel("10", "")}));
    tap(rightButton("10"));
    frames(5 * 60 + 5);
    EXPECT_FALSE(at("Canvas/10").shownSelf());
    // rfind with position 0 matches only at the start of the line, so this rejects lines that
    // begin with "scene: ", the prefix of component faults.
    for (const auto& l : engine.log.lines())
        EXPECT_NE(l.rfind("scene: ", 0), 0u) << l;
}

TEST_F(PanelTest, BadPanelsAreNamedInTheLogAndNeverCrash) {
    json noText2 = panel("5", "");
    // Child 1 is Text2; erasing child 0 further down removes Text1 in the same way.
    noText2["children"].erase(1);
    json noText1 = panel("2", "");
    noText1["children"].erase(0);
    struct Case {
        const char* what;
        json panel;
        std::vector<std::string> lines;
    };
    // Two components look for the buttons, so a missing Text2 is expected to be named by both.
    // Only a missing Text1 adds the bare "NULLLL" line.
    const std::vector<Case> cases = {
        {"a panel named x",
         panel("x", ""),
         {"scene: Canvas/x (startpanel): needs a panel named by a number from 1 to 10, not \"x\""}},
        {"a panel named 11",
         panel("11", ""),
         {"scene: Canvas/11 (startpanel): needs a panel named by a number from 1 to 10, not \"11\""}},
        {"no Text2",
         noText2,
         {"scene: Canvas/5 (startpanel): no \"Text2\" under \"Canvas/5\"",
          "scene: Canvas/5 (randMaterial): no button \"Text2\" with a text label"}},
        {"no Text1", noText1, {"NULLLL", "scene: Canvas/2 (startpanel): no \"Text1\" under \"Canvas/2\""}},
        {"an empty mat",
         panel("7", "", true, json::array()),
         {"scene: Canvas/7 (randMaterial): no materials in mat"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        build(canvas({c.panel}));
        for (const auto& line : c.lines)
            EXPECT_TRUE(engine.log.contains(line)) << line;
        // Its buttons still take taps without harm.
        for (int k = 1; k <= 3; ++k)
            if (eng::SceneObject* b = scene->byPath("Canvas/" + c.panel["name"].get<std::string>() + "/Text" +
                                                    std::to_string(k)))
                tap(b->path());
        // Six seconds outlast the five-second change, so whatever a tap set going also runs to its
        // end on the faulty panel.
        frames(6 * 60);
    }
}

} // namespace
