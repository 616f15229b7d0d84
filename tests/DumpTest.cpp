// The state dump that tools and bug reports read: its keys and what each holds.
#include "platform/scene/Dump.h"
#include "platform/render/Label.h"
#include "tests/EngineTestKit.h"

using namespace testkit;

namespace {

class DumpTest : public EngineTest {};

// Each kind of value in the dump gets a setting that differs from its default, so a field that was
// left out or read from the wrong object shows up as a mismatch.
TEST_F(DumpTest, HoldsTheClockPrefsAdsAndEveryObjectInTreeOrderWithItsFields) {
    auto& parent = add("parent");
    parent.tag = "mark";
    parent.transform.position = {1, 2, 0};
    static_cast<eng::Label&>(parent.addComponent(std::make_unique<eng::Label>())).text = "7";
    auto& kid = add("kid", &parent);
    kid.transform.position = {0, 1, -0.5f};
    kid.setShown(false);
    kid.get<Probe>()->target = eng::ObjectRef(&parent);
    kid.get<Probe>()->value = 5;
    kid.get<Probe>()->enabled = false;
    add("last");
    engine.prefs.setString("dil", "en");
    engine.prefs.setInt("sayac", 3);
    frames(2);
    // Set after the two frames: at rate 0 they would have added no game time, and the dump's time
    // would not be 2/60.
    engine.clock.rate = 0;

    const nlohmann::json doc = eng::dumpState(engine);
    EXPECT_EQ(doc["scene"], "test");
    EXPECT_EQ(doc["frame"], 2);
    EXPECT_NEAR(doc["time"].get<double>(), 2.0 / 60, 1e-6);
    EXPECT_EQ(doc["clockRate"], 0);
    EXPECT_EQ(doc["prefs"], (nlohmann::json{{"dil", "en"}, {"sayac", 3}}));
    EXPECT_TRUE(doc["ads"].is_object());

    const auto& objects = doc["objects"];
    // The list is flat: a child follows its parent with its full path, and the scene's root has no
    // entry of its own.
    ASSERT_EQ(objects.size(), 3u);
    EXPECT_EQ(objects[0]["path"], "parent");
    EXPECT_EQ(objects[0]["tag"], "mark");
    EXPECT_EQ(objects[0]["position"], (nlohmann::json{1, 2, 0}));
    // add() gives the object its Probe before the Label is added, hence the indexes 0 and 1. This
    // Probe's target was never set, which dumps as null.
    EXPECT_EQ(objects[0]["components"][0]["target"], nullptr);
    EXPECT_EQ(objects[0]["components"][1]["type"], "Label");
    EXPECT_EQ(objects[0]["components"][1]["text"], "7");

    const auto& k = objects[1];
    EXPECT_EQ(k["path"], "parent/kid");
    EXPECT_EQ(k["shown"], false);
    EXPECT_EQ(k["shownInScene"], false);
    // Positions are dumped in the world: the parent's (1, 2, 0) plus the kid's own (0, 1, -0.5)
    // gives (1, 3, -0.5).
    EXPECT_EQ(k["position"], (nlohmann::json{1, 3, -0.5}));
    // Comparing the whole object also catches a missing or an extra key. A reference is written as
    // its target's path, and a field still at its default, such as the empty note, is written too.
    EXPECT_EQ(k["components"][0],
              (nlohmann::json{
                  {"type", "Probe"}, {"enabled", false}, {"target", "parent"}, {"value", 5}, {"note", ""}}));
    EXPECT_EQ(objects[2]["path"], "last");
    EXPECT_EQ(objects[2]["shown"], true);
    EXPECT_EQ(objects[2]["shownInScene"], true);
}

} // namespace
