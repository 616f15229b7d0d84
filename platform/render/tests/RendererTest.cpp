/*
 * Builds small scenes, runs frames and compares the resulting draw list with positions worked out
 * by hand. A test typically adds objects and components, sets the window where its shape matters,
 * calls frames() to rebuild the list, then reads it through drawn<T>() or engine.drawList(); a
 * later change to a component shows only after another frames(). The expected numbers rest on a
 * camera box 10 units high and 16:9 wide, which gives 72 pixels per unit at 1280x720, and on a UI
 * reference area of 1280x720. Window y runs downwards while world and UI y run upwards.
 */
#include "platform/ads/AdService.h"
#include "platform/core/PictureSize.h"
#include "platform/render/Canvas.h"
#include "platform/render/Image.h"
#include "platform/render/Label.h"
#include "platform/render/Line.h"
#include "platform/render/Sprite.h"
#include "platform/render/tests/RenderTest.h"
#include "tests/fixtures/components/FixtureComponents.h"

namespace rendertest {

using namespace eng;

namespace {
// True when all four values agree to within a hundredth of a pixel, so float rounding in the
// camera maths does not fail a test.
bool sameFill(const DrawFill& f, float x, float y, float w, float h) {
    return std::fabs(f.x - x) < 0.01f && std::fabs(f.y - y) < 0.01f && std::fabs(f.w - w) < 0.01f &&
           std::fabs(f.h - h) < 0.01f;
}
} // namespace

// The camera stands at (1, 0) and the 2x1 sprite at (3, 1), so its bottom left is (1, 0.5) from
// the camera. At 72 pixels per unit that is 640 + 72 = 712 across and 360 - 36 = 324 down. At
// 1024x768 the width limits the view: 1024 / 1280 = 0.8 gives 57.6 pixels per unit, a view 576
// high and (768 - 576) / 2 = 96 pixels of bar above and below.
TEST_F(RenderTest, SpriteLandsThroughTheCameraWithBarsOutsideItsView) {
    struct Case {
        int w, h;
        float vx, vy, vw, vh; // the camera's view in the window
        Vec2 bottomLeft, topRight;
        // Each bar is x, y, width and height in window pixels; an empty list means that the view
        // fills the window.
        std::vector<std::array<float, 4>> bars;
    };
    const Case cases[] = {
        {1280, 720, 0, 0, 1280, 720, {712, 324}, {856, 252}, {}},
        {1600, 720, 160, 0, 1280, 720, {872, 324}, {1016, 252}, {{0, 0, 160, 720}, {1440, 0, 160, 720}}},
        {1024,
         768,
         0,
         96,
         1024,
         576,
         {569.6f, 355.2f},
         {684.8f, 297.6f},
         {{0, 0, 1024, 96}, {0, 672, 1024, 96}}},
    };
    camera->transform.position = {1, 0, 0};
    camera->get<Camera>()->background = {0.2f, 0.4f, 0.6f, 1};
    auto& box = add("box", nullptr, false);
    box.transform.position = {3, 1, 0};
    auto& s = put<Sprite>(box);
    s.sprite.path = "sprites/square.svg";
    s.size = {2, 1};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        window(c.w, c.h);
        frames();
        const DrawList& list = engine.drawList();
        EXPECT_EQ(list.width, c.w);
        // The background has to be the first item, because anything before it would be painted
        // over.
        ASSERT_TRUE(std::holds_alternative<DrawFill>(list.items.front()));
        const auto& bg = std::get<DrawFill>(list.items.front());
        EXPECT_TRUE(sameFill(bg, c.vx, c.vy, c.vw, c.vh));
        EXPECT_EQ(bg.color, (Color{0.2f, 0.4f, 0.6f, 1}));
        const auto images = drawn<DrawImage>();
        // Asserted rather than expected: the indexing below would run past the end of a shorter
        // list.
        ASSERT_EQ(images.size(), 1u);
        expectAt(images[0].quad.p[0], c.bottomLeft);
        expectAt(images[0].quad.p[2], c.topRight);
        const auto fills = drawn<DrawFill>();
        // One fill is the background and the others are the bars, so the bars start at index 1.
        ASSERT_EQ(fills.size(), 1 + c.bars.size());
        for (std::size_t i = 0; i < c.bars.size(); ++i) {
            const auto& b = c.bars[i];
            EXPECT_TRUE(sameFill(fills[1 + i], b[0], b[1], b[2], b[3])) << "bar " << i;
            EXPECT_EQ(fills[1 + i].color, (Color{0, 0, 0, 1}));
        }
        if (!c.bars.empty()) { // bars cover the world, so they come after the sprite
            const auto& items = list.items;
            // Index 0 is the background and index 1 the sprite, which leaves the bars behind them
            // in the list.
            EXPECT_TRUE(std::holds_alternative<DrawImage>(items[1]));
        }
    }
}

// With fill on, the 16:9 box is still shown whole and the spare window space shows more world. The
// anchor divides that space: 1280x800 leaves 80 spare pixels, 40 above and 40 below at anchor 0.5.
// At 1600x720 an anchor x of 0 puts the box at the left edge and all 320 spare pixels on its
// right.
TEST_F(RenderTest, AFillingCameraShowsItsWholeBoxAndMoreWorldWithNoBars) {
    struct Case {
        int w, h;
        Vec2 anchor;
        Vec2 boxTopLeft, boxBottomRight; // window pixels of the 16:9 box around the camera
    };
    const Case cases[] = {
        {1280, 720, {0.5f, 0.5f}, {0, 0}, {1280, 720}},  {1024, 768, {0.5f, 0.5f}, {0, 96}, {1024, 672}},
        {1024, 768, {0.5f, 1}, {0, 0}, {1024, 576}}, // kept at the top: the extra world is below
        {1280, 800, {0.5f, 0.5f}, {0, 40}, {1280, 760}}, {1600, 720, {0.5f, 0.5f}, {160, 0}, {1440, 720}},
        {1600, 720, {0, 0.5f}, {0, 0}, {1280, 720}},
    };
    auto& cam = *camera->get<Camera>();
    cam.fill = true;
    camera->transform.position = {1, 2, 0};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        cam.fillAnchor = c.anchor;
        window(c.w, c.h);
        frames();
        const auto fills = drawn<DrawFill>();
        ASSERT_EQ(fills.size(), 1u); // the background over the whole window, no bars
        EXPECT_TRUE(sameFill(fills[0], 0, 0, float(c.w), float(c.h)));
        const WorldView view = WorldView::of(engine);
        // The box is 10 units high, so half its width is 5 * 16 / 9, about 8.89 units.
        const float halfWidth = 5 * 16.0f / 9;
        // The box's corners are taken around the camera at (1, 2): the top left is 5 units up,
        // which is the smaller y in the window.
        expectAt(view.worldToScreen({1 - halfWidth, 2 + 5}), c.boxTopLeft, 0.05f);
        expectAt(view.worldToScreen({1 + halfWidth, 2 - 5}), c.boxBottomRight, 0.05f);
        // Going to the screen and back must return the same world point, so both directions have
        // to use the same scale and offset.
        expectAt(view.screenToWorld(view.worldToScreen({3, -1})), {3, -1});
    }
}

TEST_F(RenderTest, SpriteFollowsParentTurnFlipTiltAndPictureAspect) {
    auto& parent = add("parent", nullptr, false);
    parent.transform.rotation = {0, 0, 90};
    auto& child = add("child", &parent, false);
    child.transform.position = {1, 0, 0}; // world (0, 1)
    auto& s = put<Sprite>(child);
    s.sprite.path = "sprites/wide.svg";
    s.size = {2, 0}; // 2:1 picture: 1 unit tall
    s.flipX = true;
    frames();
    auto img = drawn<DrawImage>().at(0);
    // Picture's bottom left sits at local (+1, -0.5) when mirrored, turned a quarter: world (0.5, 2).
    expectAt(img.quad.p[0], {640 + 36, 360 - 144});
    // The picture's top right is at local (-1, 0.5) when mirrored. A quarter turn makes that
    // (-0.5, -1), and the child's world position (0, 1) brings it to (-0.5, 0).
    expectAt(img.quad.p[2], {640 - 36, 360});
    EXPECT_NEAR(img.pixelHeight, 72, 0.01f); // the picture's own height, whichever way it turns
    EXPECT_EQ(img.texture, "sprites/wide.svg");
    const Bounds b = s.bounds();
    // The turned picture is 1 unit wide and 2 high around (0, 1), hence the box from (-0.5, 0) to
    // (0.5, 2).
    expectAt(b.min, {-0.5f, 0});
    expectAt(b.max, {0.5f, 2});

    // Tilting about y narrows the picture; scale widens it back.
    parent.transform.rotation = {};
    // A tilt of 60 degrees about y halves the width, as cos 60 is 0.5, and the x scale of 2
    // doubles it again: 2 * 2 * 0.5 = 2 units, or 144 pixels.
    child.transform.rotation = {0, 60, 0};
    child.transform.scale = {2, 1, 1};
    s.flipX = false;
    frames();
    img = drawn<DrawImage>().at(0);
    EXPECT_NEAR(img.quad.p[1].x - img.quad.p[0].x, 2 * 72, 0.05f);
}

TEST_F(RenderTest, PictureSizeFromSvgOrPngHeader) {
    // The length is passed because the literal contains zero bytes, at which the one-argument
    // constructor would stop.
    const std::string png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\1\0\0\0\0\x80", 24);
    const struct {
        std::string bytes;
        // The cases cover width and height attributes, a viewBox alone, percentages that give no
        // size and fall back to the viewBox, and a stroke-width that must not be taken for the
        // width.
        float aspect; // 0: no size
    } cases[] = {
        {R"(<?xml version="1.0"?><svg width="300" height="100">)", 3},
        {R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 50 100">)", 0.5f},
        {R"(<svg width="100%" height="100%" viewBox="0,0,40,20">)", 2},
        {R"(<svg stroke-width="3" width="10" height="20">)", 0.5f},
        {png, 2},
        {"<svg>", 0},
        {"not a picture", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        const auto size = pictureSize(c.bytes);
        // Some size must come back exactly when the case has an aspect; this is asserted so that
        // the division below has a value to work on.
        ASSERT_EQ(bool(size), c.aspect > 0);
        if (size) {
            EXPECT_NEAR(size->x / size->y, c.aspect, 1e-5f);
        }
    }
    // An unreadable picture draws square and says so once.
    engine.log.setEcho(false);
    EXPECT_EQ(engine.assets().pictureAspect("sprites/missing.svg"), 1);
    // The second request must give the same answer without a second log line, which the count
    // below checks.
    EXPECT_EQ(engine.assets().pictureAspect("sprites/missing.svg"), 1);
    EXPECT_EQ(engine.assets().pictureAspect("sprites/wide.svg"), 2);
    int lines = 0;
    for (const auto& l : engine.log.lines())
        lines += l.find("sprites/missing.svg") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

// The line has order -1 and comes first. Among the sprites of order 0, 0.2 and 0.4 share a depth
// and keep tree order, and 0.3 at z -1 is nearer and goes over them. Then come 0.1 with order 1
// and the label with order 2.
TEST_F(RenderTest, WorldDrawsBySortingOrderThenDepthThenTreeOrder) {
    // Each item's colour red channel names it.
    auto sprite = [&](float id, int order, float z) {
        auto& o = add("s", nullptr, false);
        o.transform.position.z = z;
        auto& s = put<Sprite>(o);
        s.sprite.path = "sprites/square.svg";
        s.tint = {id, 0, 0, 1};
        s.sortingOrder = order;
    };
    sprite(0.1f, 1, 0);
    sprite(0.2f, 0, 0);
    sprite(0.3f, 0, -1); // nearer
    sprite(0.4f, 0, 0);  // ties with 0.2, later in the tree
    auto& label = put<Label>(add("label", nullptr, false));
    label.text = "7";
    label.sortingOrder = 2;
    auto& line = put<Line>(add("line", nullptr, false));
    line.points = {{0, 0, 0}, {1, 0, 0}};
    line.sortingOrder = -1;
    frames();
    std::vector<std::string> order;
    for (const auto& item : engine.drawList().items) {
        // The red channel becomes a digit again, with 0.5 added so that truncation rounds: 0.3
        // gives 3.5 and then "3". Other items, such as the background fill, add nothing to the
        // order.
        if (const auto* d = std::get_if<DrawImage>(&item))
            order.push_back(std::to_string(int(d->tint.r * 10 + 0.5f)));
        if (std::holds_alternative<DrawText>(item)) order.push_back("label");
        if (std::holds_alternative<DrawLine>(item)) order.push_back("line");
    }
    EXPECT_EQ(order, (std::vector<std::string>{"line", "2", "4", "3", "1", "label"}));
}

// Hiding an object takes its children out of the picture too, in the world and in a canvas, while
// disabling a component affects that component alone.
TEST_F(RenderTest, HiddenObjectsAndDisabledComponentsAreNotDrawn) {
    auto& hidden = add("hidden", nullptr, false);
    put<Sprite>(add("child", &hidden, false)).sprite.path = "sprites/square.svg";
    hidden.setShown(false);
    auto& off = put<Sprite>(add("off", nullptr, false));
    off.sprite.path = "sprites/square.svg";
    off.enabled = false;
    put<Sprite>(add("on", nullptr, false)).sprite.path = "sprites/square.svg";
    auto& canvas = add("Canvas", nullptr, false);
    put<Canvas>(canvas);
    auto& ui = add("ui", &canvas, false);
    ui.rect = std::make_unique<RectLayout>();
    put<Image>(ui).enabled = false;
    auto& hiddenCanvas = add("Canvas2", nullptr, false);
    put<Canvas>(hiddenCanvas);
    auto& ui2 = add("ui2", &hiddenCanvas, false);
    ui2.rect = std::make_unique<RectLayout>();
    put<Image>(ui2);
    hiddenCanvas.setShown(false);
    frames();
    // Only "on" is left: one sprite has a hidden parent, one is disabled, and the two images are
    // disabled or under a hidden canvas.
    EXPECT_EQ(drawn<DrawImage>().size(), 1u);
    hidden.setShown(true);
    off.enabled = true;
    frames();
    // The two restored sprites join "on". The images stay out, since neither the disabled one nor
    // the hidden canvas was changed.
    EXPECT_EQ(drawn<DrawImage>().size(), 3u);
}

TEST_F(RenderTest, CornerImagesStayInTheirCornersOnAnyWindowShape) {
    auto& canvas = add("Canvas", nullptr, false); // no rect of its own: the canvas gives it one
    auto& scaler = put<Canvas>(canvas);
    scaler.sortingOrder = 1;
    // Using one point for both anchors and the pivot pins the 120x120 rectangle to that corner of
    // the canvas, and the position then moves it inwards.
    auto corner = [&](const char* name, Vec2 anchor, Vec3 at) -> Image& {
        auto& o = add(name, &canvas, false);
        o.rect = std::make_unique<RectLayout>(RectLayout{anchor, anchor, anchor, {120, 120}});
        o.transform.position = at;
        return put<Image>(o);
    };
    auto& topLeft = corner("topLeft", {0, 1}, {20, -20, 0});
    topLeft.color = {1, 0, 0, 1};
    corner("bottomRight", {1, 0}, {-20, 20, 0});
    // A canvas sorted lower draws first, though it comes later in the tree.
    auto& back = add("Back", nullptr, false);
    put<Canvas>(back).sortingOrder = 0;
    auto& full = add("full", &back, false);
    // Anchors at opposite corners with a size of 0 stretch the rectangle over the whole canvas.
    full.rect = std::make_unique<RectLayout>(RectLayout{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}});
    put<Image>(full).color = {0, 0, 1, 0.5f};

    // Without fit the scale is the geometric mean of the two window ratios: 2560x720 gives sqrt(2
    // * 1), and 720x1280 gives sqrt(0.5625 * 1.778) = 1. With fit it is the smaller ratio:
    // 1024x768 gives min(0.8, 1.067) = 0.8.
    const struct {
        int w, h;
        bool fit; // the whole reference area on the screen
        float scale;
    } cases[] = {{1280, 720, false, 1},     {2560, 720, false, std::sqrt(2.0f)},
                 {720, 1280, false, 1},     {640, 360, false, 0.5f},
                 {1024, 768, true, 0.8f},   {2560, 720, true, 1},
                 {720, 1280, true, 0.5625f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + (c.fit ? " fit" : ""));
        scaler.fitReference = c.fit;
        window(c.w, c.h);
        frames();
        const auto images = drawn<DrawImage>();
        ASSERT_EQ(images.size(), 3u);
        // Quad corners run bottom left, bottom right, top right, top left, so p[0] and p[2] span
        // the image; the bottom edge is at the window's full height.
        expectAt(images[0].quad.p[0], {0, float(c.h)}); // the full-window image first
        expectAt(images[0].quad.p[2], {float(c.w), 0});
        EXPECT_TRUE(images[1].texture.empty()); // no sprite: a solid quad of its colour
        EXPECT_EQ(images[1].tint, (Color{1, 0, 0, 1}));
        // The margin of 20 and the size of 120 scale together, so the far corner is at 140 times
        // the scale.
        expectAt(images[1].quad.p[3], {20 * c.scale, 20 * c.scale});
        expectAt(images[1].quad.p[1], {140 * c.scale, 140 * c.scale});
        expectAt(images[2].quad.p[1], {c.w - 20 * c.scale, c.h - 20 * c.scale});
    }

    // Keeping the picture's aspect centres it in the rectangle.
    scaler.fitReference = false;
    window(1280, 720);
    topLeft.sprite.path = "sprites/wide.svg";
    // The 2:1 picture becomes 120x60 in the 120x120 rectangle, and the 60 spare pixels are split
    // evenly: y runs from 20 + 30 = 50 to 110.
    topLeft.preserveAspect = true;
    frames();
    // Index 1, as the full-window image of the lower canvas still comes first.
    const auto img = drawn<DrawImage>().at(1);
    expectAt(img.quad.p[3], {20, 50});
    expectAt(img.quad.p[1], {140, 110});
    EXPECT_NEAR(img.pixelHeight, 60, 0.01f);
    // Covering it instead keeps the aspect and spills over the sides.
    topLeft.cover = true;
    frames();
    const auto covering = drawn<DrawImage>().at(1);
    expectAt(covering.quad.p[3], {-40, 20});
    expectAt(covering.quad.p[1], {200, 140});
}

TEST_F(RenderTest, PlainObjectsInsideAUiTreeDrawWithTheirCanvasInReferencePixels) {
    auto& canvas = add("Canvas", nullptr, false);
    put<Canvas>(canvas);
    auto& button = add("button", &canvas, false);
    button.rect = std::make_unique<RectLayout>(RectLayout{{1, 1}, {1, 1}, {1, 1}, {200, 100}});
    auto& effect = add("effect", &button, false); // no rect: the button's own frame, pivot at its top right
    // The pivot is the button's top right, so (-100, -50) is the centre of the 200x100 button.
    effect.transform.position = {-100, -50, 0};
    auto& s = put<Sprite>(effect);
    s.sprite.path = "sprites/square.svg";
    s.size = {40, 40};
    s.sortingOrder = -100; // sorting is for the world; inside a canvas, tree order rules
    put<Sprite>(add("world", nullptr, false)).sprite.path = "sprites/square.svg";
    window(2560, 720);
    frames();
    const auto images = drawn<DrawImage>();
    // The world sprite comes first although it was added last, because canvases are drawn after
    // the world; the effect is therefore images[1].
    ASSERT_EQ(images.size(), 2u);
    // The canvas scale at 2560x720 is sqrt(2 * 1). It applies to the effect's offset and to its
    // size, so 40 reference pixels become about 56.6.
    const float k = std::sqrt(2.0f);
    expectAt((images[1].quad.p[0] + images[1].quad.p[2]) * 0.5f, {2560 - 100 * k, 50 * k});
    EXPECT_NEAR(images[1].pixelHeight, 40 * k, 0.01f);
}

TEST_F(RenderTest, LabelSizeAnchorAndMaterial) {
    assets.write("fonts/round.ttf", "font bytes");
    assets.write("materials.json", R"({"gold": {"font": "fonts/round.ttf", "color": "#ffcc00",
        "outlineColor": [0, 0, 1], "outlineWidth": 0.1}, "broken": {"color": "gold"}})");
    engine.assets().setRoot(assets.path().string());

    auto& number = add("number", nullptr, false);
    number.transform.position = {1, -1, 0};
    // Scale and rotation are set to show that both reach the text: the size doubles to 0.5 * 2 *
    // 72 = 72 pixels, and the 30 degree turn is passed on as an angle.
    number.transform.scale = {2, 2, 1};
    number.transform.rotation = {0, 0, 30};
    auto& world = put<Label>(number);
    world.text = "3";
    world.fontSize = 0.5f;
    world.align = {0, 0};

    auto& canvas = add("Canvas", nullptr, false);
    put<Canvas>(canvas);
    auto& title = add("title", &canvas, false);
    title.rect = std::make_unique<RectLayout>(RectLayout{{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {600, 90}});
    auto& ui = put<Label>(title);
    ui.text = "Merhaba";
    ui.fontSize = 40;
    ui.align = {0, 1};
    ui.material.name = "gold";

    window(2560, 720);
    frames();
    // The UI text scales with the canvas, by sqrt(2) here, while the world text follows the window
    // height: 720 pixels over 10 units.
    const float s = std::sqrt(2.0f), ppu = 72;
    auto texts = drawn<DrawText>();
    ASSERT_EQ(texts.size(), 2u);
    const DrawText& w = texts[0];
    EXPECT_NEAR(w.pixelSize, 0.5f * 2 * ppu, 0.01f);
    expectAt(w.anchor, {1280 + ppu, 360 + ppu});
    // The label counts align y upwards and the draw list counts it downwards, so 0 becomes 1 here
    // and 1 becomes 0 for the title.
    expectAt(w.align, {0, 1}); // bottom left of the text on the object
    EXPECT_NEAR(w.rotation, 30, 0.01f);
    EXPECT_EQ(w.face, world.color);
    // A label without a rectangle has no width to keep to, which the draw list states as 0.
    EXPECT_EQ(w.maxWidth, 0);

    const DrawText& u = texts[1];
    EXPECT_NEAR(u.pixelSize, 40 * s, 0.01f);
    // The rectangle gives the limit: 600 reference pixels at the canvas scale. Half of that, left
    // of the window's centre, is the anchor's x.
    EXPECT_NEAR(u.maxWidth, 600 * s, 0.01f);
    expectAt(u.anchor, {1280 - 300 * s, 0}); // the rectangle's top left
    expectAt(u.align, {0, 0});
    EXPECT_EQ(u.font, "fonts/round.ttf");
    // The colours and font come from the "gold" material and replace the label's own.
    EXPECT_EQ(u.face, (Color{1, 204 / 255.0f, 0, 1}));
    EXPECT_EQ(u.outline, (Color{0, 0, 1, 1}));
    // The material gives the outline as a fraction of the font size; the draw list holds pixels:
    // 0.1 * 40 = 4 reference pixels, times the canvas scale.
    EXPECT_NEAR(u.outlineWidth, 0.1f * 40 * s, 0.01f);

    // A broken material keeps the label's own look and is reported once.
    ui.material.name = "broken";
    // Two frames, because a message repeated on every frame would not show after one.
    frames(2);
    // The new value replaces the vector's contents, so w and u must not be used from here on.
    texts = drawn<DrawText>();
    EXPECT_EQ(texts[1].face, ui.color);
    EXPECT_EQ(texts[1].font, ui.font.path);
    int lines = 0;
    for (const auto& l : engine.log.lines())
        lines += l.find("materials.json: /broken/color") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

// Points are world positions at first, so the object's own position (1, 1) is ignored and (2, 0)
// lands 144 pixels right of the centre. With useWorldSpace off the position is added: (3, 1) lands
// 216 pixels right and 72 up.
TEST_F(RenderTest, LineWidthsInPixelsAndPointsInEitherSpace) {
    auto& o = add("ink", nullptr, false);
    o.transform.position = {1, 1, 0};
    auto& line = put<Line>(o);
    line.points = {{0, 0, 0}, {2, 0, 0}, {2, 1, 0}};
    line.startWidth = 0.5f;
    line.endWidth = 0.1f;
    line.color = {0, 1, 0, 1};
    frames();
    auto d = drawn<DrawLine>().at(0);
    ASSERT_EQ(d.points.size(), 3u);
    expectAt(d.points[1], {640 + 144, 360});
    // Widths are world units turned into pixels: 0.5 * 72 = 36 at the start and 0.1 * 72 = 7.2 at
    // the end.
    EXPECT_NEAR(d.startWidth, 36, 0.01f);
    EXPECT_NEAR(d.endWidth, 7.2f, 0.01f);
    EXPECT_EQ(d.color, line.color);
    line.useWorldSpace = false;
    frames();
    d = drawn<DrawLine>().at(0);
    expectAt(d.points[1], {640 + 216, 360 - 72});
    line.setPositionCount(1); // a single point draws nothing
    frames();
    EXPECT_TRUE(drawn<DrawLine>().empty());
}

TEST_F(RenderTest, AdsDrawOverEverything) {
    // An ad service that only appends one fill in its own colour, so that its item can be told
    // from the background and bars.
    struct Banner : AdService {
        void update(float) override {}
        bool coversGame() const override { return false; }
        void pointer(const PointerInput&) override {}
        void draw(DrawList& list) override {
            const DrawFill mark{0, 0, 10, 10, {1, 0, 1, 1}};
            list.items.emplace_back(mark);
        }
        nlohmann::json record() const override { return {}; }
    };
    engine.setAds(std::make_unique<Banner>());
    auto& canvas = add("Canvas", nullptr, false);
    put<Canvas>(canvas);
    auto& ui = add("ui", &canvas, false);
    ui.rect = std::make_unique<RectLayout>();
    put<Image>(ui);
    frames();
    const auto& items = engine.drawList().items;
    ASSERT_TRUE(std::holds_alternative<DrawFill>(items.back()));
    EXPECT_EQ(std::get<DrawFill>(items.back()).color, (Color{1, 0, 1, 1}));
    // The canvas image comes just before the ad's mark, so the ads are added after the last
    // canvas.
    EXPECT_TRUE(std::holds_alternative<DrawImage>(items[items.size() - 2]));
}

TEST_F(RenderTest, FixtureSceneFileDrawsItsWorldAndItsCanvas) {
    // The types must be registered before the scene is loaded, since the loader refuses a
    // component type that the registry cannot create.
    fixtures::registerFixtureComponents(engine.registry);
    engine.assets().setRoot(std::string(FN_SOURCE_DIR) + "/tests/fixtures");
    ASSERT_TRUE(engine.loadSceneNow("contract"));
    frames();
    const auto texts = drawn<DrawText>();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "0"); // the ball's count, over the ball
    EXPECT_EQ(texts[1].text, "Contract");
    expectAt(texts[1].anchor, {640, 10 + 45}); // centred in its rectangle under the top edge
    EXPECT_EQ(drawn<DrawLine>().size(), 1u);
    const auto images = drawn<DrawImage>();
    // The last image belongs to the canvas, which is drawn after the world's sprites and sparkles.
    const DrawImage& corner = images.back();
    EXPECT_EQ(corner.texture, "sprites/circle.svg");
    expectAt(corner.quad.p[0], {20, 700});
    // A lower limit, so the scene may draw more than the four named pictures and 20 sparkles
    // without failing here.
    EXPECT_GE(images.size(), 4u + 20); // ground, ball, button, corner and the sparkles' burst
}

} // namespace rendertest
