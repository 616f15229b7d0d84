// The find-the-number quiz on a small fixture: the quiz with its sound board, the row, three answer
// buttons, the burst and the end panel under a "Canvas".
#include "games/quiz/sayiBul.h"
#include "games/quiz/sayiBulDogrumu.h"
#include "games/quiz/tests/QuizFixture.h"

#include "platform/anim/Animation.h"
#include "platform/render/Label.h"
#include "platform/render/Layout.h"
#include "platform/render/Particles.h"

#include <set>

namespace {

using quiztest::json;

// Builds answer button `k` with two separate clip players: the button has "scale2" and "basari",
// its label "yanlis". That is what lets a wrong tap shake the label while the button stays still.
// The three buttons share one burst object, "Parilti".
json answer(int k) {
    const std::string me = "Canvas/Soru/Cevap" + std::to_string(k);
    return {{"name", "Cevap" + std::to_string(k)},
            {"rect", {{"size", {190, 190}}}},
            {"position", {(k - 2) * 300, -200}},
            {"components",
             {{{"type", "Image"}},
              {{"type", "sayiBulDogrumu"},
               {"particle", "Canvas/Soru/Parilti"},
               {"labelObject", me + "/Text"},
               {"mscript", "Canvas/Soru"}},
              {{"type", "Animation"}, {"clips", {"quiz/scale2", "quiz/basari"}}}}},
            {"children",
             {{{"name", "Text"},
               {"rect", {{"size", {190, 190}}}},
               {"components", {{{"type", "Label"}}, {{"type", "Animation"}, {"clips", {"quiz/yanlis"}}}}}}}}};
}

// Builds the whole quiz scene around the given materials. The quiz reaches its row through u1 to
// u3 and the answer labels through a1 to a3, so the paths written here must match the names of the
// children added below.
json fixture(json mat) {
    json quiz = {{"type", "sayiBul"}, {"mat", mat}};
    json children = json::array();
    for (int k = 1; k <= 3; ++k) {
        quiz["u" + std::to_string(k)] = "Canvas/Soru/u" + std::to_string(k);
        quiz["a" + std::to_string(k)] = "Canvas/Soru/Cevap" + std::to_string(k) + "/Text";
        children.push_back(
            {{"name", "u" + std::to_string(k)},
             {"rect", {{"size", {200, 200}}}},
             {"position", {(k - 2) * 250, 140}},
             {"components", {{{"type", "Label"}}, {{"type", "Animation"}, {"clips", {"quiz/ScaleAnim"}}}}}});
    }
    for (int k = 1; k <= 3; ++k)
        children.push_back(answer(k));
    children.push_back(
        {{"name", "Parilti"}, {"rect", {{"size", {10, 10}}}}, {"components", {{{"type", "Particles"}}}}});
    // "Soru" holds both the quiz and the sound board, which is why the buttons' mscript points to
    // it. "Panel" is its hidden sibling, so it can show independently of the quiz.
    return json::array({{{"name", "Canvas"},
                         {"components", {{{"type", "Canvas"}}}},
                         {"children",
                          {{{"name", "Soru"},
                            {"template", "sescal"},
                            {"rect", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"size", {0, 0}}}},
                            {"components", {quiz}},
                            {"children", children}},
                           {{"name", "Panel"}, {"shown", false}}}}}});
}

class QuizTest : public ::testing::Test, protected quiztest::QuizFixture {
  protected:
    fn::sayiBul& quiz() const { return *at("Canvas/Soru").get<fn::sayiBul>(); }
    const eng::Label& label(const std::string& path) const { return *at(path).get<eng::Label>(); }
    const eng::Label& row(int k) const { return label("Canvas/Soru/u" + std::to_string(k)); }
    const eng::Label& offered(int k) const {
        return label("Canvas/Soru/Cevap" + std::to_string(k) + "/Text");
    }
    // Returns the first button whose label does, or does not, match the current number. The answer
    // is valid for the current question only, so tests ask again after a change.
    std::string button(bool right) const {
        for (int k = 1; k <= 3; ++k)
            if ((offered(k).text == std::to_string(quiz().sayino)) == right)
                return "Canvas/Soru/Cevap" + std::to_string(k);
        throw std::runtime_error("no such answer");
    }
};

// Plays all ten questions for 25 seeds with each set of materials. Two materials are the smallest
// set that works: one for the "?" and one for the other numbers.
TEST_F(QuizTest, EveryQuestionHoldsOneRightAnswerTwoDistinctWrongOnesAndACountingRow) {
    struct Case {
        const char* what;
        json mat;
    };
    for (const Case& c : {Case{"two materials", {"quizKirmizi", "quizMavi"}},
                          Case{"four materials", {"quizKirmizi", "quizMavi", "quizYesil", "quizMor"}}}) {
        SCOPED_TRACE(c.what);
        std::set<int> rightPlaces, gapPlacesForOne;
        for (std::uint64_t seed = 1; seed <= 25; ++seed) {
            // Seeding comes before build() because the first question is drawn while the scene is
            // being built.
            engine.random.reseed(seed);
            build(fixture(c.mat));
            std::set<int> asked;
            for (int question = 0; question < fn::sayiBul::kQuestions; ++question) {
                // build() has already asked question 0, so only the later nine need a call;
                // calling it each time would run past the tenth question.
                if (question > 0) quiz().sayiyap();
                const int n = quiz().sayino;
                asked.insert(n);
                // A multiset keeps equal answers apart, so count(n) would reveal the right number
                // on two buttons; the set below reveals two equal wrong ones.
                std::multiset<int> answers;
                for (int k = 1; k <= 3; ++k) {
                    const int a = std::stoi(offered(k).text);
                    answers.insert(a);
                    if (a == n) rightPlaces.insert(k);
                    EXPECT_GE(a, 0);
                    EXPECT_LE(a, 10);
                }
                EXPECT_EQ(answers.count(n), 1u) << "n = " << n;
                EXPECT_EQ(std::set<int>(answers.begin(), answers.end()).size(), 3u) << "n = " << n;

                // Buttons and row places count from 1, so 0 means that no "?" was found.
                int gap = 0;
                for (int k = 1; k <= 3; ++k)
                    if (row(k).text == "?") gap = k;
                ASSERT_NE(gap, 0);
                for (int k = 1; k <= 3; ++k) {
                    // The row counts up by one through the gap: for n = 5 with the gap at 2 it
                    // reads 4, "?", 6.
                    const std::string expected = k == gap ? "?" : std::to_string(n + k - gap);
                    EXPECT_EQ(row(k).text, expected) << "n = " << n;
                    // For n = 1 a gap at 3 would begin the row with 1 + 1 - 3 = -1, so that place
                    // must not be drawn.
                    EXPECT_NE(row(k).text, "-1");
                    // The "?" in its own material; every other number shares one other.
                    if (k != gap) {
                        EXPECT_NE(row(k).material, row(gap).material);
                        EXPECT_EQ(row(k).material, offered(1).material);
                    }
                    EXPECT_EQ(offered(k).material, offered(1).material);
                }
                if (n == 1) gapPlacesForOne.insert(gap);
            }
            // Ten different numbers in ten questions, and none left over: each question takes its
            // number out of the pool.
            EXPECT_EQ(asked.size(), 10u);
            EXPECT_TRUE(quiz().sayilar().empty());
        }
        EXPECT_EQ(rightPlaces, (std::set<int>{1, 2, 3}));
        EXPECT_EQ(gapPlacesForOne, (std::set<int>{1, 2})); // "?", 2, 3 or 0, "?", 2
    }
}

TEST_F(QuizTest, AWrongTapShakesOnlyItsLabelAndTheRightOneCelebratesOnce) {
    engine.prefs.setString("dil", "en");
    engine.random.reseed(4);
    build(fixture({"quizKirmizi", "quizMavi"}));
    frames(30); // the buttons pop in
    // Kept from before the taps, since the quiz's own number moves on with the next question.
    const int n = quiz().sayino;
    const std::string wrong = button(false);
    tap(wrong);
    EXPECT_TRUE(at(wrong + "/Text").get<eng::Animation>()->isPlaying("yanlis"));
    EXPECT_TRUE(sounds().empty());
    EXPECT_EQ(quiz().sayino, n);

    const std::string right = button(true);
    tap(right);
    tap(right); // ignored during the celebration
    // Comparing the whole list shows two things at once: the wrong tap was silent and the second
    // right tap added no sound.
    EXPECT_EQ(sounds(), std::vector<std::string>{"sounds/fx/upmid.ogg"});
    EXPECT_TRUE(at(right).get<eng::Animation>()->isPlaying("basari"));
    // The burst plays at the button.
    eng::Quad q;
    ASSERT_TRUE(eng::uiQuad(engine, at(right), q));
    eng::Quad burst;
    ASSERT_TRUE(eng::uiQuad(engine, at("Canvas/Soru/Parilti"), burst));
    // Corners 0 and 2 lie opposite each other, so their midpoint is the centre of the quad.
    // Comparing centres works although the button and the burst differ in size.
    const eng::Vec2 a = (q.p[0] + q.p[2]) * 0.5f, b = (burst.p[0] + burst.p[2]) * 0.5f;
    EXPECT_NEAR(a.x, b.x, 0.5f);
    EXPECT_NEAR(a.y, b.y, 0.5f);
    EXPECT_TRUE(at("Canvas/Soru/Parilti").get<eng::Particles>()->isPlaying());

    // At 60 frames a second the 0.6 seconds are 36 frames: after 30 only the effect has been
    // heard, and after 38 the number has followed.
    frames(30); // the number comes 0.6 seconds after the tap
    EXPECT_EQ(sounds().size(), 1u);
    frames(8);
    EXPECT_EQ(sounds().back(), "sounds/en/" + std::to_string(n) + ".ogg");

    // 30 + 8 + 255 = 293 frames, about 4.9 seconds, still show the old question; ten more pass the
    // 300 that make five seconds.
    frames(5 * 60 - 45);
    EXPECT_EQ(quiz().sayino, n);
    frames(10);
    // A number is not asked twice, so a new question is sure to have a different one.
    EXPECT_NE(quiz().sayino, n); // the next question
    // Two of the ten numbers are used up: the first question's and this one's.
    EXPECT_EQ(quiz().sayilar().size(), 8u);
    EXPECT_TRUE(at(right).get<eng::Animation>()->isPlaying("scale2"));
    // The buttons pop in again with the new question, so the tap waits half a second as it did at
    // the start.
    frames(30);
    tap(button(true)); // answering again works
    EXPECT_EQ(count("sounds/fx/upmid.ogg"), 2);
}

TEST_F(QuizTest, AfterTheTenthQuestionTheEndPanelComesWithApplause) {
    build(fixture({"quizKirmizi", "quizMavi"}));
    // The first question came with build(), so nine calls lead to the tenth.
    for (int i = 0; i < 9; ++i)
        quiz().sayiyap();
    frames(30);
    EXPECT_FALSE(at("Canvas/Panel").shownSelf());
    tap(button(true));
    // Five frames more than the five-second wait, enough for the end to come in place of an
    // eleventh question.
    frames(5 * 60 + 5);
    EXPECT_TRUE(at("Canvas/Panel").shownInScene());
    EXPECT_EQ(count("sounds/fx/alkis.ogg"), 1);
    // A call after the end must not bring the applause again.
    quiz().sayiyap(); // once only
    EXPECT_EQ(count("sounds/fx/alkis.ogg"), 1);
}

// Each case breaks one piece of data and expects a log line with the path of the component
// concerned, while the quiz goes on running.
TEST_F(QuizTest, BadQuizDataIsNamedInTheLogAndNeverCrashes) {
    build(fixture(json::array()));
    EXPECT_TRUE(engine.log.contains("scene: Canvas/Soru (sayiBul): needs two materials in mat"));
    EXPECT_NE(row(1).text, ""); // the question is still asked
    frames(30);
    // Overwrites the label after the question was set, as the button reads its number from that
    // text when tapped.
    at("Canvas/Soru/Cevap2/Text").get<eng::Label>()->text = "?";
    tap("Canvas/Soru/Cevap2");
    EXPECT_TRUE(engine.log.contains("scene: Canvas/Soru/Cevap2 (sayiBulDogrumu): the answer label "
                                    "\"Canvas/Soru/Cevap2/Text\" holds no number (\"?\")"));
    at("Canvas/Soru/Cevap3/Text").get<eng::Label>()->text = "";
    tap("Canvas/Soru/Cevap3");
    EXPECT_TRUE(engine.log.contains("scene: Canvas/Soru/Cevap3 (sayiBulDogrumu): the answer label "
                                    "\"Canvas/Soru/Cevap3/Text\" holds no number (\"\")"));
    // An unreadable label counts neither as right nor as number 0, so none of these taps starts
    // the celebration.
    EXPECT_TRUE(sounds().empty());
}

} // namespace
