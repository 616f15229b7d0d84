// The language choice: the panel on a first run, the stored choice and the button's picture.
#include "shell/startDil.h"
#include "shell/tests/ShellTestKit.h"

#include <algorithm>

namespace {

// Each test fills the stored preferences first and then calls buildScene, whose closing frame lets
// the component act on them. Rebuilding the scene stands in for a restart of the program.
class startDilTest : public shelltest::ShellTest {
  protected:
    // The menu's part that the language choice needs: "Canvas/Panel" hidden, a language button.
    void buildScene(bool withButton = true) {
        newScene("menu");
        eng::SceneObject& canvas = add("Canvas");
        // Hidden from the outset, so a shown panel in a test can only be the component's doing.
        add("Panel", &canvas).setShown(false);
        eng::SceneObject& dil = add("Dil", &canvas);
        attach<eng::Image>(dil);
        eng::SceneObject& menu = add("Menu");
        // Each call points dil_ at the component of the newest scene, so a test that builds twice
        // must use dil_ afresh after the second call.
        dil_ = &attach<fn::startDil>(menu);
        dil_->tr = {"sprites/menu/flag_tr.svg"};
        dil_->en = {"sprites/menu/flag_en.svg"};
        // Without the reference the "Dil" object and its image still exist, so picture() can be
        // read and shows that nobody set it.
        if (withButton) dil_->button = eng::ObjectRef(&dil);
        frames(1);
    }
    // Both look-ups are dereferenced unchecked, so these helpers hold only after buildScene; the
    // "bare" scene of the last test has neither path.
    bool panelShown() { return scene->byPath("Canvas/Panel")->shownSelf(); }
    std::string picture() { return scene->byPath("Canvas/Dil")->get<eng::Image>()->sprite.path; }

    testkit::TempDir home;
    fn::startDil* dil_ = nullptr;
};

TEST_F(startDilTest, FirstRunOpensThePanelAndTheChoiceSurvivesARestart) {
    engine.prefs.open(home.file("prefs.json"));
    buildScene();
    EXPECT_TRUE(panelShown());
    EXPECT_EQ(picture(), "sprites/menu/flag_tr.svg");
    dil_->setEnglish();
    EXPECT_FALSE(panelShown());
    EXPECT_EQ(picture(), "sprites/menu/flag_en.svg");

    engine.prefs.open(home.file("prefs.json")); // a new run reads the file
    EXPECT_EQ(engine.prefs.getString("dil"), "en");
    buildScene();
    EXPECT_FALSE(panelShown());
    EXPECT_EQ(picture(), "sprites/menu/flag_en.svg");

    // A stored choice keeps the panel away at start, so this call is the way back to it for
    // changing the language.
    dil_->panelGoster();
    EXPECT_TRUE(panelShown());
    dil_->setTurkce();
    EXPECT_FALSE(panelShown());
    EXPECT_EQ(picture(), "sprites/menu/flag_tr.svg");
    EXPECT_EQ(engine.prefs.getString("dil"), "tr");
}

TEST_F(startDilTest, AnyStoredValueCountsAsAChoiceAndOnlyEnShowsEnglish) {
    struct Case {
        const char* stored;
        const char* picture;
    };
    // The stored text is compared exactly: "de" and "EN" both leave the panel hidden, yet show the
    // Turkish flag.
    for (const Case& c :
         {Case{"tr", "tr"}, Case{"en", "en"}, Case{"de", "tr"}, Case{"", "tr"}, Case{"EN", "tr"}}) {
        SCOPED_TRACE(c.stored);
        engine.prefs.open("");
        engine.prefs.setString("dil", c.stored);
        buildScene();
        EXPECT_FALSE(panelShown());
        EXPECT_EQ(picture(), std::string("sprites/menu/flag_") + c.picture + ".svg");
    }
    // A value of another kind under "dil", as another version may write, is no choice: the panel
    // asks again, and the log says why once.
    for (const char* stored : {"7", "1.5", "true", "null", "[]"}) {
        SCOPED_TRACE(stored);
        // Counts matching lines instead of asking for one, because the log keeps growing over the
        // five rounds and an earlier round's complaint would satisfy a plain search.
        const auto complaints = [&] {
            const auto& lines = engine.log.lines();
            return std::count_if(lines.begin(), lines.end(), [](const std::string& l) {
                return l.rfind("prefs: \"dil\" holds ", 0) == 0;
            });
        };
        const auto before = complaints();
        // setString could store only text, so the number, boolean, null or array is placed under
        // the key as parsed JSON.
        engine.prefs.openInMemory(nlohmann::json{{"dil", nlohmann::json::parse(stored)}});
        buildScene();
        EXPECT_TRUE(panelShown());
        EXPECT_EQ(complaints(), before + 1);
        EXPECT_EQ(picture(), "sprites/menu/flag_tr.svg");
    }
}

TEST_F(startDilTest, ChoosingTheSameLanguageAgainRewritesItAndHidesThePanel) {
    engine.prefs.open("");
    engine.prefs.setString("dil", "en");
    buildScene();
    // The stored "en" left the panel hidden; without opening it here, the check below would pass
    // even if setEnglish hid nothing.
    dil_->panelGoster();
    dil_->setEnglish();
    EXPECT_FALSE(panelShown());
    EXPECT_EQ(engine.prefs.getString("dil"), "en");
}

TEST_F(startDilTest, WithoutAButtonThePanelStillOpensAndChoicesStillCount) {
    engine.prefs.open("");
    buildScene(false);
    EXPECT_TRUE(panelShown());
    EXPECT_EQ(picture(), "");
    dil_->setEnglish();
    EXPECT_EQ(engine.prefs.getString("dil"), "en");
    EXPECT_FALSE(panelShown());
    EXPECT_TRUE(logged("(startDil): no language button"));
}

TEST_F(startDilTest, AMissingPanelIsASceneFault) {
    engine.prefs.open("");
    newScene("bare");
    // The choice is made before a frame has run and with no panel to hide; it must still be
    // stored, as the last check shows.
    attach<fn::startDil>(add("Menu")).setTurkce();
    frames(2);
    EXPECT_TRUE(logged("scene: Menu (startDil): no shown object \"Canvas\""));
    EXPECT_EQ(engine.prefs.getString("dil"), "tr");
}

} // namespace
