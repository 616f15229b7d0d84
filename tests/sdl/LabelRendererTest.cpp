// Labels rendered ahead of their frame (a window's first, while its renderer is made).
#include "platform/backend/sdl/LabelRenderer.h"
#include "tests/sdl/SdlTestKit.h"

using namespace sdltest;
using eng::DrawText;

namespace {

DrawText label(const std::string& text, const std::string& font, float x) {
    DrawText t;
    t.text = text;
    t.font = font;
    t.pixelSize = 40;
    t.face = {0.2f, 0.1f, 0.9f, 1};
    t.anchor = {x, 50};
    return t;
}

// Counts lines, not occurrences: a line holding the part twice adds one.
std::size_t linesWith(const eng::Log& log, const std::string& part) {
    std::size_t n = 0;
    for (const std::string& line : log.lines())
        n += line.find(part) != std::string::npos;
    return n;
}

} // namespace

TEST(LabelRenderer, LabelsRenderedAheadAreTheOnesDrawnAndAFontThatCannotBeReadIsStillSaid) {
    QuietEngine q("assets");
    auto list = listOf(300, 100, {1, 1, 1, 1});
    DrawText outlined = label("12", "fonts/Andika-Bold.ttf", 150);
    outlined.outline = {1, 0.8f, 0, 1};
    outlined.outlineWidth = 3;
    // Four items but three different labels, as the last repeats the first. The label whose font
    // cannot be read counts among the three too.
    list.items = {label("7", "fonts/Andika-Bold.ttf", 50), outlined, label("9", "fonts/none.ttf", 250),
                  label("7", "fonts/Andika-Bold.ttf", 50)};
    // The reference frame, painted without a label renderer. It comes before the log is counted,
    // so whatever it says about the font is already in saidBefore and only the growth is compared.
    SoftwareTarget plain(q.engine, 300, 100);
    plain.paint(list);

    eng::LabelRenderer labels(q.engine);
    SoftwareTarget ahead(q.engine, 300, 100, &labels);
    const std::string unreadable = "cannot read the font fonts/none.ttf";
    const std::size_t saidBefore = linesWith(q.engine.log, unreadable);
    labels.renderAhead(list);
    EXPECT_EQ(labels.ahead(), 3u) << "each label once";
    EXPECT_EQ(linesWith(q.engine.log, unreadable), saidBefore + 1) << "said when it is rendered ahead";
    ahead.paint(list);
    EXPECT_EQ(labels.ahead(), 0u) << "every one taken by the frame";
    EXPECT_EQ(linesWith(q.engine.log, unreadable), saidBefore + 1) << "and not said again";
    int differ = 0;
    // A tolerance of 0: labels rendered ahead must match the reference exactly, outline included.
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 300; ++x)
            differ += !near(ahead.pixel(x, y), plain.pixel(x, y), 0);
    EXPECT_EQ(differ, 0);

    // No paint follows this time, so the labels are still waiting and only forgetAhead can bring
    // the count back to zero.
    labels.renderAhead(list);
    labels.forgetAhead();
    EXPECT_EQ(labels.ahead(), 0u);
}
