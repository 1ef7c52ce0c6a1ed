/*
 * Draws a small 400 x 300 window stack through the UI renderer and checks the pictures pixel by
 * pixel. The fixture makes a new scene and stack for each test; a test changes or adds objects
 * under the root, renders to a texture or a PNG file, and compares sampled pixels with colours
 * worked out from the layout. Object positions count from the middle of the screen with y upward,
 * while pixels count from the top left with y downward, so an object at (-150, 100) lies at pixel
 * (50, 50). Probe points depend on the sizes, positions and depths set in the stack builder, so a
 * change there moves the expected values here.
 */
#include "WindowStackFixture.h"

#include "engine/render/UIRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Material.h"
#include "engine/ui/Renderer.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/UIScrollView.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Vek::Engine {
namespace {

using Testing::AddSprite;
using Testing::kBackground;
using Testing::kYellow;

::testing::AssertionResult Near(Color got, Color want, float tolerance = 0.02f) {
    // Alpha takes no part in the comparison, so a pixel with the right colour but another alpha
    // still matches. The default tolerance of 0.02 is about five steps of an 8-bit channel, which
    // leaves room for rounding when colours are stored and blended.
    if (std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
        std::abs(got.b - want.b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << got.r << ", " << got.g << ", " << got.b << ") want ("
                                         << want.r << ", " << want.g << ", " << want.b << ")";
}

// Both ranges are half-open: x1 and y1 are not counted, and an empty range gives 0. The predicate
// is a plain function pointer, so a lambda passed here can't capture anything. The caller keeps
// the range inside the image.
int CountPixels(const Texture2D& image, int x0, int x1, int y0, int y1, bool (*match)(Color)) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) n += match(image.GetPixel(x, y)) ? 1 : 0;
    return n;
}

class UIRendererTest : public ::testing::Test {
protected:
    // The order matters: the stack's root is created without naming a scene, so the new scene has
    // to be the active one before the builder runs.
    void SetUp() override {
        scene = std::make_unique<Scene>();
        scene->MakeActive();
        root = Testing::BuildWindowStack();
    }
    void TearDown() override {
        scene.reset();
        // The screen size is static and the stack builder set it to 400 x 300. Setting it here
        // keeps that small size from reaching tests that run later in the same process.
        UIRoot::SetScreenSize({1136.f, 640.f});
    }
    std::unique_ptr<Scene> scene;
    // A plain pointer that the fixture doesn't delete. It is meant for use between SetUp and
    // TearDown, while the scene exists.
    GameObject* root = nullptr;
};

TEST_F(UIRendererTest, WindowStackPngShowsPanelsByDepthClipsAndAlpha) {
    // This test goes through a file on purpose: writing the picture and reading it back checks the
    // PNG path as well as the drawing. The checks on the result use ASSERT because the lines after
    // them dereference the image.
    std::string path = std::string(VEK_BINARY_DIR) + "/tests/engine/render/window_stack.png";
    std::string error;
    ASSERT_TRUE(RenderToPng(*root, path, {}, &error)) << error;
    std::shared_ptr<Texture2D> image = ReadPng(path, &error);
    ASSERT_TRUE(image) << error;
    ASSERT_EQ(image->width(), 400);
    ASSERT_EQ(image->height(), 300);

    struct Sample {
        int x, y;
        Color want;
        const char* what;
    };
    // The expected values follow from the layout. The popup frame is 200 x 150 about the centre,
    // so it covers x 100..300 and y 75..225 and changes from red to green at y = 150. The clip
    // region is 80 wide about x = 60, so it covers 20..100 and x = 10 falls outside, though the
    // 300-wide bar reaches there. The badge is white at half alpha over (0.1, 0.2, 0.5), which
    // gives (0.55, 0.6, 0.75).
    const Sample samples[] = {
        {10, 10, kBackground, "full-screen background"},
        {200, 100, {1.f, 0.f, 0.f, 1.f}, "popup frame, top half of its atlas sprite"},
        {200, 200, {0.f, 1.f, 0.f, 1.f}, "popup frame, bottom half"},
        {250, 120, {1.f, 0.f, 0.f, 1.f}, "a deep widget of a lower panel stays under the popup"},
        {60, 150, kYellow, "bar inside the clip region"},
        {10, 150, kBackground, "bar cut off outside the clip region"},
        {360, 40, {0.55f, 0.6f, 0.75f, 1.f}, "half-transparent stick badge over the background"},
    };
    for (const Sample& s : samples) EXPECT_TRUE(Near(image->GetPixel(s.x, s.y), s.want)) << s.what;

    // The title's markup colours: red glyphs on its left part, green on its right.
    auto reddish = [](Color c) { return c.r > 0.6f && c.g < 0.35f && c.b < 0.35f; };
    // Both predicates also put a limit on blue, and the background's blue of 0.5 is above it, so
    // bare background counts as neither colour.
    auto greenish = [](Color c) { return c.g > 0.6f && c.r < 0.35f && c.b < 0.35f; };
    // Glyph edges are blended, so the test counts clearly coloured pixels rather than probing
    // single points. Columns 180 to 184 belong to neither range, which leaves some play where the
    // red word ends and the green one begins. The zero counts show that each colour stops at its
    // closing tag.
    EXPECT_GT(CountPixels(*image, 130, 180, 255, 286, reddish), 30);
    EXPECT_EQ(CountPixels(*image, 130, 180, 255, 286, greenish), 0);
    EXPECT_GT(CountPixels(*image, 185, 268, 255, 286, greenish), 30);
    EXPECT_EQ(CountPixels(*image, 185, 268, 255, 286, reddish), 0);
}

TEST_F(UIRendererTest, InactiveWindowsAndMissingSpritesAreHandled) {
    root->FindChild("Popup")->SetActive(false);
    // The lookup by path has to find the frame although its parent has just been made inactive;
    // the result is dereferenced without a check.
    auto* frame = root->FindChild("Popup/frame")->GetComponent<UISprite>();
    frame->spriteName = "missing"; // drawn as its flat colour once shown again
    std::shared_ptr<Texture2D> hidden = RenderToTexture(*root);
    EXPECT_TRUE(Near(hidden->GetPixel(200, 100), kBackground));
    root->FindChild("Popup")->SetActive(true);
    std::shared_ptr<Texture2D> shown = RenderToTexture(*root);
    // The frame's own colour is white, so white here tells the flat fallback apart from both the
    // red and green of the atlas picture and the dark background.
    EXPECT_TRUE(Near(shown->GetPixel(200, 100), Color::White()));
}

TEST_F(UIRendererTest, AWidgetsMaterialShadesItsPixels) {
    auto* frame = root->FindChild("Popup/frame")->GetComponent<UISprite>();
    frame->material = std::make_shared<Material>("Unlit/Transparent Grayscale");
    std::shared_ptr<Texture2D> grey = RenderToTexture(*root);
    // Grey is the weighted sum of the channels, so pure red gives its weight 0.299 and pure green
    // gives 0.587. The two different values show that the channels are weighted and not averaged,
    // which would give 0.333 for both.
    EXPECT_TRUE(Near(grey->GetPixel(200, 100), {0.299f, 0.299f, 0.299f, 1.f})); // red half
    EXPECT_TRUE(Near(grey->GetPixel(200, 200), {0.587f, 0.587f, 0.587f, 1.f})); // green half

    // Fading the left edge lets the background show through the frame's first texel
    // column (centre at u = 0.125 of a fifth-wide band: alpha 0.625).
    frame->material = std::make_shared<Material>("Unlit/Transparent Hollowed Masked");
    frame->material->SetColor("_MaskColor", {1.f, 0.f, 0.f, 0.f});
    std::shared_ptr<Texture2D> hollowed = RenderToTexture(*root);
    // The frame starts at x = 100 and stretches 4 texels over 200 pixels, so pixel 101 lies in the
    // first 50-pixel column and takes that texel's centre, u = 0.125. With a band 0.2 wide, 0.125
    // / 0.2 = 0.625, and the red channel comes to 0.1 + 0.9 * 0.625 = 0.6625.
    EXPECT_TRUE(Near(hollowed->GetPixel(101, 100), Lerp(kBackground, {1.f, 0.f, 0.f, 1.f}, 0.625f)));
    // Pixel 200 is past the faded band, so the frame keeps its full red there.
    EXPECT_TRUE(Near(hollowed->GetPixel(200, 100), {1.f, 0.f, 0.f, 1.f}));

    // A shader nobody registered draws like no material at all.
    frame->material = std::make_shared<Material>("Missing/Shader");
    std::shared_ptr<Texture2D> plain = RenderToTexture(*root);
    EXPECT_TRUE(Near(plain->GetPixel(200, 100), {1.f, 0.f, 0.f, 1.f}));
}

TEST_F(UIRendererTest, AMaterialsOffsetsScrollOrSlideThePictureUnderItsWidget) {
    const Color red{1.f, 0.f, 0.f, 1.f}, green{0.f, 1.f, 0.f, 1.f};
    auto* frame = root->FindChild("Popup/frame")->GetComponent<UISprite>();
    struct Case {
        const char* what;
        // The two kinds of offset differ at the picture's edge. The main texture offset wraps
        // round, so a shift by half swaps the halves; the gate offsets don't wrap, so the part
        // shifted in from outside stays clear and shows the background.
        Vector2 mainOffset;
        float gateX, gateY;
        Color topLeft, topRight, bottomLeft;
    } const cases[] = {
        {"no offset", {}, 0.f, 0.f, red, red, green},
        {"half up: the red top lands at the bottom, the top is left clear",
         {},
         0.f,
         0.5f,
         kBackground,
         kBackground,
         red},
        {"half right: the right half is left clear", {}, 0.5f, 0.f, red, kBackground, green},
        {"the main offset scrolls the picture round: the halves swap",
         {0.f, 0.5f},
         0.f,
         0.f,
         green,
         green,
         red},
    };
    for (const Case& c : cases) {
        // Each case gets a new material, so no offset carries over from the case before.
        frame->material = std::make_shared<Material>();
        frame->material->mainTextureOffset = c.mainOffset;
        frame->material->SetFloat("_texOffX", c.gateX);
        frame->material->SetFloat("_texOffY", c.gateY);
        // The frame covers x 100..300 and y 75..225 of the screen.
        std::shared_ptr<Texture2D> image = RenderToTexture(*root);
        // Where the frame is left clear, the lower window shows through, and with it that window's
        // magenta "hidden" sprite at x 240..260, y 110..130. The probes stay clear of that area,
        // otherwise a clear frame would not read as background.
        EXPECT_TRUE(Near(image->GetPixel(150, 100), c.topLeft)) << c.what;
        EXPECT_TRUE(Near(image->GetPixel(285, 90), c.topRight)) << c.what;
        EXPECT_TRUE(Near(image->GetPixel(150, 200), c.bottomLeft)) << c.what;
    }
}

TEST_F(UIRendererTest, ATextureWidgetShowsThePartOfItsPictureThatItsRectangleNames) {
    const Color colours[] = {{1.f, 0.f, 0.f, 1.f}, {0.f, 1.f, 0.f, 1.f}, {0.f, 0.f, 1.f, 1.f}, kYellow};
    auto strip = std::make_shared<Texture2D>(4, 1);
    for (int x = 0; x < 4; ++x) strip->SetPixel(x, 0, colours[x]);
    GameObject* object = GameObject::Create("strip", root->FindChild("Popup"));
    auto* texture = object->AddComponent<UITexture>();
    texture->mainTexture = strip;
    texture->SetDimensions(100, 40); // screen x 150..250, y 130..170
    // The popup frame has depth 1, so depth 2 puts the strip on top of it.
    texture->depth(2);
    // The rectangle is x, y, width, height in parts of the picture: starting at 0.5 with width 0.5
    // it takes columns two and three, counted from zero. Each then fills 50 pixels, so x = 170 is
    // blue and x = 230 is yellow.
    texture->uvRect = {0.5f, 0.f, 0.5f, 1.f};
    std::shared_ptr<Texture2D> image = RenderToTexture(*root);
    EXPECT_TRUE(Near(image->GetPixel(170, 150), colours[2])) << "the third column fills the left half";
    EXPECT_TRUE(Near(image->GetPixel(230, 150), colours[3]));
    texture->uvRect = {0.f, 0.f, 1.f, 1.f};
    image = RenderToTexture(*root);
    // With the whole picture shown, each column is 25 pixels wide: the first covers x 150..175 and
    // the last 225..250, which is why the probes move outward to 160 and 240.
    EXPECT_TRUE(Near(image->GetPixel(160, 150), colours[0])) << "the whole picture by default";
    EXPECT_TRUE(Near(image->GetPixel(240, 150), colours[3]));
}

TEST_F(UIRendererTest, AMeshRendererDrawsItsPictureAsAQuadWithinItsPanelsOrder) {
    const Color magenta{1.f, 0.f, 1.f, 1.f};
    auto addQuad = [&](const char* name, Vector3 at, Vector3 turn, bool textured) {
        GameObject* quad = GameObject::Create(name, root->FindChild("FullWindow"));
        quad->SetLocalPosition(at);
        quad->SetLocalEulerAngles(turn);
        // The quad is one unit wide before scaling, so a scale of 40 reaches 20 pixels to each
        // side of its position. The flag at x = 50 covers 30..70, and the probe at 75 lies just
        // past its edge.
        quad->SetLocalScale({40.f, 40.f, 40.f});
        auto material = std::make_shared<Material>();
        if (textured) material->mainTexture(std::make_shared<Texture2D>(2, 2, magenta));
        quad->AddComponent<Renderer>()->material(material);
    };
    addQuad("flag", {-150.f, 100.f, 0.f}, {}, true);                 // screen (50, 50)
    addQuad("covered", {0.f, 0.f, 0.f}, {}, true);                   // under the popup
    addQuad("edgeOn", {150.f, -100.f, 0.f}, {0.f, 90.f, 0.f}, true); // screen (350, 250)
    addQuad("bare", {-150.f, -100.f, 0.f}, {}, false);               // screen (50, 250)
    std::shared_ptr<Texture2D> image = RenderToTexture(*root);
    struct Sample {
        int x, y;
        Color want;
        const char* what;
    } const samples[] = {
        {50, 50, magenta, "the flag's picture over its window's background"},
        {75, 50, kBackground, "the quad ends at half its scale"},
        {200, 100, {1.f, 0.f, 0.f, 1.f}, "a higher panel covers a quad of a lower one"},
        {350, 250, kBackground, "a quad seen edge-on draws nothing"},
        {50, 250, kBackground, "a renderer without a picture draws nothing"},
    };
    for (const Sample& s : samples) EXPECT_TRUE(Near(image->GetPixel(s.x, s.y), s.want)) << s.what;
}

// An effect shrunk to nothing (a glow at the end of its flash) covers no pixels and leaves
// everything drawn after it in the frame as it is.
TEST_F(UIRendererTest, AFlattenedWidgetOrClippingPanelDrawsNothingAndHidesNothingAfterIt) {
    const Color blue{0.f, 0.f, 1.f, 1.f};
    GameObject* popup = root->FindChild("Popup");
    // This sprite has depth 3 and the shrunk one below has depth 2, so in the widget cases it is
    // drawn after the flattened widget in the same panel. If the flattened one upset the drawing
    // that follows, the blue would be lost.
    AddSprite(popup, "above", 40, 40, 3, blue); // screen (180..220, 130..170)
    struct Case {
        const char* what;
        Vector3 scale, turn;
        bool clippingPanel;
    } const cases[] = {
        {"a widget scaled to nothing across", {0.f, 1.f, 1.f}, {}, false},
        {"a widget scaled to nothing upward", {1.f, 0.f, 1.f}, {}, false},
        {"a widget seen edge-on", {1.f, 1.f, 1.f}, {0.f, 90.f, 0.f}, false},
        {"a clipping panel scaled to nothing", {0.f, 0.f, 1.f}, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* flat = GameObject::Create("flat", popup);
        flat->SetLocalScale(c.scale);
        flat->SetLocalEulerAngles(c.turn);
        GameObject* holder = flat;
        if (c.clippingPanel) {
            UIPanel* panel = flat->AddComponent<UIPanel>();
            // Depth 202 puts the clipping panel straight above the popup's 201 and below the stick
            // window's 401. A white sprite that escaped the collapsed clip would tint the blue
            // probe, and a clip left in force would cut away the badge.
            panel->depth(202);
            panel->clipping = UIPanel::Clipping::SoftClip;
            holder = GameObject::Create("inside", flat);
        }
        AddSprite(holder, "shrunk", 90, 90, 2, {1.f, 1.f, 1.f, 0.5f});
        std::shared_ptr<Texture2D> image = RenderToTexture(*root);
        EXPECT_TRUE(Near(image->GetPixel(200, 150), blue)) << "a deeper widget of the same panel";
        EXPECT_TRUE(Near(image->GetPixel(360, 40), {0.55f, 0.6f, 0.75f, 1.f})) << "a later panel";
        // Switching the object off leaves the next case with only its own flattened object in the
        // picture.
        flat->SetActive(false);
    }
}

TEST_F(UIRendererTest, AFigureInAWindowDrawsUprightAmongItsPanelsWidgetsByItsSortingOrder) {
    const Color magenta{1.f, 0.f, 1.f, 1.f}, cyan{0.f, 1.f, 1.f, 1.f};
    // A 4 x 8 frame: magenta left half, cyan right half.
    auto sheet = std::make_shared<UIAtlas>();
    // The sheet starts out all cyan and the loop paints its two left columns magenta. Halves of
    // different colours make a mirrored figure visible.
    sheet->texture = std::make_shared<Texture2D>(4, 8, cyan);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 2; ++x) sheet->texture->SetPixel(x, y, magenta);
    sheet->AddSprite({"frame", 0, 0, 4, 8});
    GameObject* window = root->FindChild("FullWindow");
    auto addFigure = [&](const char* name, Vector3 at, int order, bool flip, Vector3 turn = {}) {
        GameObject* figure = GameObject::Create(name, window);
        figure->SetLocalPosition(at);
        figure->SetLocalEulerAngles(turn);
        // The frame is 4 x 8 pixels at one pixel per unit, so a scale of 5 makes it 20 x 40. It
        // stands on its position: feet at (50, 50) mean it covers x 40..60 and y 10..50, and the
        // probe at y = 8 is just above its head.
        figure->SetLocalScale({5.f, 5.f, 5.f}); // 20 x 40 window units
        auto* sprite = figure->AddComponent<SpriteRenderer>();
        sprite->atlas = sheet;
        sprite->sprite = "frame";
        sprite->pixelsPerUnit = 1.f;
        sprite->sortingOrder = order;
        sprite->flipX = flip;
        // The sprite is returned so that a caller can change it further, as the "hidden" figure
        // does to switch off its rendering.
        return sprite;
    };
    addFigure("standing", {-150.f, 100.f, 0.f}, 1, false);                        // feet at screen (50, 50)
    addFigure("mirrored", {-50.f, 100.f, 0.f}, 1, true, {0.f, 90.f, 0.f});        // turned: still upright
    addFigure("behind", {50.f, 100.f, 0.f}, -1, false);                           // under the background
    addFigure("turnedRound", {-110.f, -100.f, 0.f}, 1, false, {0.f, 180.f, 0.f}); // half round, upright
    // Upright drawing is what puts this figure above its feet at (130, 250). Had the half turn
    // about the view axis been applied, it would hang down over y 250..290 and the probes at y =
    // 240 would find background.
    addFigure("spun", {-70.f, -100.f, 0.f}, 1, false, {0.f, 0.f, 180.f});         // about the view axis
    // Order 50 is far above the popup frame's depth of 1, yet the popup still covers the figure:
    // sorting orders compare with widget depths only inside one panel, and the panel's depth is
    // decided first.
    addFigure("underPopup", {0.f, 0.f, 0.f}, 50, false);                          // a higher panel covers it
    addFigure("hidden", {-150.f, -100.f, 0.f}, 1, false)->enabledRendering = false;
    // The cover's depth 2 is compared with the standing figure's sorting order 1, so the widget
    // wins; the background at depth 0 loses to the figure by the same rule.
    Testing::AddSprite(window, "cover", 10, 10, 2, kYellow, {-145.f, 120.f, 0.f}); // screen (55, 30)
    std::shared_ptr<Texture2D> image = RenderToTexture(*root);
    struct Sample {
        int x, y;
        Color want;
        const char* what;
    } const samples[] = {
        {45, 40, magenta, "the frame's left half, over the background of a lower depth"},
        {57, 45, cyan, "its right half"},
        {55, 30, kYellow, "a widget of a higher depth covers the figure"},
        {50, 8, kBackground, "the frame stands on its pivot at the feet: 40 pixels up"},
        {145, 40, cyan, "a mirrored frame shows its right half on the left, unturned"},
        {155, 40, magenta, "and its left half on the right"},
        {250, 40, kBackground, "a figure ordered below the background is covered"},
        {85, 240, cyan, "a frame turned half round its upright axis shows its back: mirrored"},
        {95, 240, magenta, "its left half on the right"},
        {125, 240, magenta, "a turn about the view axis mirrors nothing"},
        {135, 240, cyan, "its right half stays right"},
        {200, 140, {1.f, 0.f, 0.f, 1.f}, "the popup's panel covers a figure of a lower panel"},
        {50, 240, kBackground, "a figure not rendering draws nothing"},
    };
    for (const Sample& s : samples) EXPECT_TRUE(Near(image->GetPixel(s.x, s.y), s.want)) << s.what;
}

// A filled sprite draws the part its fill amount reaches, grown the way its direction
// names; other sprite types draw whole whatever their fill amount.
TEST_F(UIRendererTest, AFilledSpriteDrawsThePartItsFillReachesInItsDirection) {
    using Fill = UISprite::FillDirection;
    const Color red{1.f, 0.f, 0.f, 1.f};
    // With the popup gone, the lower window's magenta sprite at x 240..260, y 110..130 is
    // uncovered too. The probes keep out of it: the upper right one stops at x = 235.
    root->FindChild("Popup")->SetActive(false); // the background shows where the bar does not
    // Depth 500 is above all the panels of the stack, so nothing else covers the bar.
    UIPanel* panel = Testing::AddPanel(root, "Fill", 500);
    UISprite* bar =
        Testing::AddSprite(panel->GetGameObject(), "bar", 100, 100, 0, red); // x 150..250, y 100..200
    // Probes in the sprite's screen rectangle.
    constexpr std::pair<int, int> kLeft{160, 150}, kRight{240, 150}, kTop{200, 110}, kBottom{200, 190},
        kTopRight{235, 115}, kTopLeft{165, 115}, kBottomRight{235, 185}, kUpperSteep{160, 110},
        kLowerFlat{240, 190};
    struct Probe {
        std::pair<int, int> at;
        bool drawn;
    };
    // Probes lie well to one side of the cut. For the quarter turn about the bottom left corner
    // (150, 200), the upper probe is 10 across and 90 up, about 6 degrees from the left edge,
    // while the lower one is 90 across and 10 up, about 84 degrees. A fill of 0.5 reaches 45
    // degrees, so only the first is drawn, and inverting swaps them.
    struct Case {
        const char* what;
        UISprite::Type type;
        Fill direction;
        bool invert;
        float fill;
        std::vector<Probe> probes;
    } const cases[] = {
        {"a bar grows from the left",
         UISprite::Type::Filled,
         Fill::Horizontal,
         false,
         0.5f,
         {{kLeft, true}, {kRight, false}}},
        {"inverted, from the right",
         UISprite::Type::Filled,
         Fill::Horizontal,
         true,
         0.5f,
         {{kLeft, false}, {kRight, true}}},
        {"upright, from the bottom",
         UISprite::Type::Filled,
         Fill::Vertical,
         false,
         0.5f,
         {{kBottom, true}, {kTop, false}}},
        {"upright inverted, from the top",
         UISprite::Type::Filled,
         Fill::Vertical,
         true,
         0.5f,
         {{kBottom, false}, {kTop, true}}},
        {"a full turn goes clockwise from the top",
         UISprite::Type::Filled,
         Fill::Radial360,
         false,
         0.25f,
         {{kTopRight, true}, {kTopLeft, false}, {kBottomRight, false}}},
        {"inverted, anticlockwise",
         UISprite::Type::Filled,
         Fill::Radial360,
         true,
         0.25f,
         {{kTopRight, false}, {kTopLeft, true}, {kBottomRight, false}}},
        {"a half turn about the bottom middle starts on the left",
         UISprite::Type::Filled,
         Fill::Radial180,
         false,
         0.5f,
         {{kLeft, true}, {kRight, false}}},
        {"inverted, on the right",
         UISprite::Type::Filled,
         Fill::Radial180,
         true,
         0.5f,
         {{kLeft, false}, {kRight, true}}},
        {"a quarter turn about the bottom left starts at the left edge",
         UISprite::Type::Filled,
         Fill::Radial90,
         false,
         0.5f,
         {{kUpperSteep, true}, {kLowerFlat, false}}},
        {"inverted, at the bottom edge",
         UISprite::Type::Filled,
         Fill::Radial90,
         true,
         0.5f,
         {{kUpperSteep, false}, {kLowerFlat, true}}},
        {"an empty fill draws nothing",
         UISprite::Type::Filled,
         Fill::Radial360,
         false,
         0.f,
         {{kLeft, false}, {kRight, false}, {kTop, false}}},
        {"a fill past one draws all",
         UISprite::Type::Filled,
         Fill::Horizontal,
         false,
         1.5f,
         {{kLeft, true}, {kRight, true}}},
        {"a simple sprite ignores its fill",
         UISprite::Type::Simple,
         Fill::Horizontal,
         false,
         0.2f,
         {{kLeft, true}, {kRight, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The one bar serves all the cases, so each case sets all four fields; a field left out
        // would keep its value from the case before.
        bar->type = c.type;
        bar->fillDirection = c.direction;
        bar->invert = c.invert;
        bar->fillAmount = c.fill;
        const std::shared_ptr<Texture2D> image = RenderToTexture(*root);
        for (const Probe& probe : c.probes) {
            const Color got = image->GetPixel(probe.at.first, probe.at.second);
            EXPECT_TRUE(Near(got, probe.drawn ? red : kBackground))
                << "at " << probe.at.first << ", " << probe.at.second;
        }
    }

    // An atlas picture is cut the same way: the popup frame's red top half, filled to
    // its lower half, shows its green bottom only.
    bar->GetGameObject()->SetActive(false);
    // The bar was switched off on the line above because its panel lies over the popup and would
    // cover the frame being checked now.
    root->FindChild("Popup")->SetActive(true);
    auto* frame = root->FindChild("Popup/frame")->GetComponent<UISprite>();
    frame->type = UISprite::Type::Filled;
    frame->fillDirection = Fill::Vertical;
    // A vertical fill grows from the bottom, so one half keeps y 150..225, the green part. The
    // picture is cut and not squeezed: squeezing would bring red into the lower half.
    frame->fillAmount = 0.5f;
    const std::shared_ptr<Texture2D> image = RenderToTexture(*root);
    EXPECT_TRUE(Near(image->GetPixel(200, 200), {0.f, 1.f, 0.f, 1.f}));
    EXPECT_TRUE(Near(image->GetPixel(200, 100), kBackground));
}

// A scroll view moves its content under its clip: the clip stays where it is drawn, a row
// scrolled out of it is cut away and one scrolled into it shows.
TEST_F(UIRendererTest, AScrolledListKeepsItsClipInPlaceWhileItsRowsMoveUnderIt) {
    GameObject* clip = root->FindChild("Clip"); // its 80 x 80 clip covers screen x 20..100, y 110..190
    // The stack's own bar is yellow and wider than the clip, so it would fill the whole clip and
    // hide what the rows do.
    clip->FindChild("bar")->SetActive(false);
    root->FindChild("Popup")->SetActive(false); // the background shows around the clip
    auto* view = clip->AddComponent<UIScrollView>();
    const Color red{1.f, 0.f, 0.f, 1.f};
    Testing::AddSprite(clip, "first", 30, 30, 1, kYellow);                // screen x 45..75
    Testing::AddSprite(clip, "second", 30, 30, 1, red, {60.f, 0.f, 0.f}); // screen x 105..135
    std::shared_ptr<Texture2D> image = RenderToTexture(*root);
    EXPECT_TRUE(Near(image->GetPixel(60, 150), kYellow));
    EXPECT_TRUE(Near(image->GetPixel(120, 150), kBackground)) << "the second row lies past the clip";

    // Moving by -60 takes the second row from x 105..135 to 45..75, inside the clip, and the first
    // to -15..15, outside it. If the clip had moved along, it would cover -40..40: the probe at 60
    // would lose its red row and the probe at 10 would show yellow.
    view->MoveRelative({-60.f, 0.f, 0.f});
    image = RenderToTexture(*root);
    EXPECT_TRUE(Near(image->GetPixel(60, 150), red)) << "the second row scrolled into the clip";
    EXPECT_TRUE(Near(image->GetPixel(10, 150), kBackground))
        << "the first, scrolled past its left edge, is cut";
    EXPECT_TRUE(Near(image->GetPixel(120, 150), kBackground)) << "the clip has not moved with the rows";
}

TEST_F(UIRendererTest, ChineseTextIsDrawnWithTheCjkFace) {
    GameObject* labelObject = GameObject::Create("cjk", root->FindChild("Stick"));
    labelObject->SetLocalPosition({-100.f, 100.f, 0.f});
    auto* label = labelObject->AddComponent<UILabel>();
    label->SetDimensions(120, 40);
    label->fontSize = 30;
    label->color = Color::White();
    label->text("中文");
    std::shared_ptr<Texture2D> image = RenderToTexture(*root);
    // Screen rectangle of the label: x 40..160, y 30..70; the stick panel halves alpha.
    auto lit = [](Color c) { return c.r > 0.4f && c.g > 0.45f; };
    // White at the panel's half alpha turns the background into (0.55, 0.6, 0.75) at best. The red
    // limit of 0.4 is met from about two thirds glyph coverage (0.1 + 0.9 * 0.5 * 0.67), so faint
    // glyph edges don't count and bare background never does.
    EXPECT_GT(CountPixels(*image, 40, 160, 30, 70, lit), 80);
}

// What text drawing kept is let go between pictures and loaded again for the next: the
// same labels draw the same pixels before, after and again after a release.
TEST_F(UIRendererTest, TextDrawsTheSameAfterItsCachesAreReleased) {
    for (const char* text : {"中文", "Gold 1,250", "[b]Bold[/b]"}) {
        GameObject* labelObject = GameObject::Create(text, root->FindChild("Stick"));
        labelObject->SetLocalPosition({-100.f, 100.f, 0.f});
        auto* label = labelObject->AddComponent<UILabel>();
        label->SetDimensions(160, 40);
        label->fontSize = 24;
        label->color = Color::White();
        label->text(text);
        SCOPED_TRACE(text);
        const std::shared_ptr<Texture2D> before = RenderToTexture(*root);
        ReleaseTextCaches();
        const std::shared_ptr<Texture2D> after = RenderToTexture(*root);
        ReleaseTextCaches();
        // The second release finds the caches already empty and has to be harmless.
        ReleaseTextCaches(); // twice over, with nothing drawn between
        const std::shared_ptr<Texture2D> again = RenderToTexture(*root);
        // The pictures are compared byte for byte with no tolerance, so reloaded glyphs must come
        // out exactly as they did before the release.
        EXPECT_EQ(after->Rgba(), before->Rgba());
        EXPECT_EQ(again->Rgba(), before->Rgba());
        auto lit = [](Color c) { return c.r > 0.4f && c.g > 0.45f; };
        // Two pictures without any text would also be equal, so this count is what proves that the
        // label was drawn at all.
        EXPECT_GT(CountPixels(*again, 40, 200, 30, 70, lit), 40) << "the label was drawn";
        // The label goes at once, since the next one is placed at the same spot and would be drawn
        // together with it.
        Object::DestroyImmediate(labelObject);
    }
}

TEST_F(UIRendererTest, UnwritablePathIsAnErrorNotACrash) {
    std::string error;
    EXPECT_FALSE(RenderToPng(*root, "/nonexistent-folder/x.png", {}, &error));
    // The error text has to name the path, so that whoever reads it can tell which file failed.
    EXPECT_NE(error.find("/nonexistent-folder/x.png"), std::string::npos);
    // Reading a file that isn't there gives a null picture, which is why the PNG test above checks
    // its image before using it.
    EXPECT_EQ(ReadPng("/nonexistent-folder/x.png", &error), nullptr);
}

} // namespace
} // namespace Vek::Engine
