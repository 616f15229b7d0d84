// A component's scene faults and look-ups: one line prefixed with its object's path and its type,
// the once-only form, and what a missing look-up names.
#include "tests/EngineTestKit.h"

#include "platform/render/Sprite.h"

using namespace testkit;

namespace {

class ComponentFaultsTest : public EngineTest {
  protected:
    std::vector<std::string> faults() const {
        std::vector<std::string> out;
        for (const auto& l : engine.log.lines())
            if (l.rfind("scene: ", 0) == 0) out.push_back(l);
        return out;
    }
    Probe& probeOn(eng::SceneObject& o) { return *o.get<Probe>(); }
};

TEST_F(ComponentFaultsTest, AFaultNamesThePathAndTheTypeAndFaultOnceLogsATextOnce) {
    auto& panel = add("panel", &add("Canvas"));
    Probe& p = probeOn(panel);
    p.fault("no sound");
    p.fault("no sound"); // a plain fault repeats
    p.faultOnce("no label");
    p.faultOnce("no label");
    p.faultOnce("no image");
    EXPECT_EQ(faults(), (std::vector<std::string>{"scene: Canvas/panel (Probe): no sound",
                                                  "scene: Canvas/panel (Probe): no sound",
                                                  "scene: Canvas/panel (Probe): no label",
                                                  "scene: Canvas/panel (Probe): no image"}));
    // Once is per component: another probe logs the same text again.
    probeOn(add("other")).faultOnce("no label");
    EXPECT_EQ(faults().back(), "scene: other (Probe): no label");
}

TEST_F(ComponentFaultsTest, LookUpsFindWhatIsThereAndNameWhatIsMissingOnce) {
    auto& canvas = add("Canvas");
    auto& hidden = add("Panel", &canvas);
    auto& deep = add("Tebrik", &hidden);
    hidden.setShown(false);
    Probe& p = probeOn(add("me"));

    EXPECT_EQ(p.require("Canvas"), &canvas);
    EXPECT_EQ(p.require<Probe>("Canvas"), canvas.get<Probe>());
    EXPECT_EQ(p.requireChild(&canvas, "Panel"), &hidden); // a hidden child is found by path
    EXPECT_EQ(p.requireChild(&canvas, "Panel/Tebrik"), &deep);
    EXPECT_EQ(p.requireChild(p.require("none"), "Panel"), nullptr); // only the missing parent is named
    EXPECT_EQ(faults(), std::vector<std::string>{"scene: me (Probe): no shown object \"none\""});

    struct Case {
        std::function<bool()> missing;
        std::string fault;
    };
    const std::vector<Case> cases = {
        {[&] { return !p.require("Panel"); }, "scene: me (Probe): no shown object \"Panel\""},
        {[&] { return !p.require<eng::Sprite>("Canvas"); },
         "scene: me (Probe): \"Canvas\" carries no Sprite"},
        {[&] { return !p.require<Probe>("gone"); }, "scene: me (Probe): no shown object \"gone\""},
        {[&] { return !p.requireChild(&canvas, "Panel/TekrarDene"); },
         "scene: me (Probe): no \"Panel/TekrarDene\" under \"Canvas\""},
    };
    for (const auto& c : cases) {
        const std::size_t before = faults().size();
        EXPECT_TRUE(c.missing()) << c.fault;
        EXPECT_TRUE(c.missing()) << c.fault; // looked up every frame, logged once
        ASSERT_EQ(faults().size(), before + 1) << c.fault;
        EXPECT_EQ(faults().back(), c.fault);
    }
}

} // namespace
