// The interface walk's paths to buttons, its checks of an open window and its contact sheet.

#include "devtools/crawler/ContactSheet.h"
#include "devtools/crawler/InterfaceWalk.h"
#include "devtools/crawler/WindowChecks.h"
#include "engine/render/UIRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"
#include "engine/ui/PathTween.h"
#include "engine/ui/Texture2D.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UITweener.h"
#include "ui/framework/Window.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <utility>

namespace Vek::Module::DevTools {
namespace {

using Engine::GameObject;

// Every test gets a fresh scene with one window below a UI root. The root and the window each
// carry a panel of their own, so labels put into the window are drawn by the window's panel and
// not the root's.
class WalkChecksTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The scene is made active before anything is created, because GameObject::Create is given
        // no scene and the later scene.RunFrame() calls must reach these objects.
        scene.MakeActive();
        root = GameObject::Create("UIRoot-Mix");
        root->AddComponent<Engine::UIRoot>();
        root->AddComponent<Engine::UIPanel>();
        window = GameObject::Create("Window", root);
        window->AddComponent<Engine::UIPanel>();
    }

    // Puts a text at a chosen place in the window. The default box of 200 by 30 is far larger than
    // the small offsets used below, so labels at (0, 0) and (10, 2) overlap, while one at y = 200
    // lies well clear.
    Engine::UILabel* Label(const std::string& name, const std::string& text, float x, float y,
                           int width = 200, int height = 30) {
        GameObject* object = GameObject::Create(name, window);
        object->SetLocalPosition({x, y, 0.f});
        auto* label = object->AddComponent<Engine::UILabel>();
        label->SetDimensions(width, height);
        label->text(text);
        return label;
    }

    Engine::Scene scene;
    // Both pointers are only borrowed: the fixture deletes neither object.
    GameObject* root = nullptr;
    GameObject* window = nullptr;
};

TEST_F(WalkChecksTest, APathNamesSiblingsOfOneNameByTheirPlaceAndLeadsBackToTheObject) {
    GameObject* list = GameObject::Create("List", window);
    GameObject* first = GameObject::Create("Cell", list);
    GameObject* other = GameObject::Create("Other", list);
    GameObject* third = GameObject::Create("Cell", list);
    GameObject* inner = GameObject::Create("Button", third);
    // The first of several siblings with one name keeps the bare name and later ones get #1, #2
    // and so on. Only siblings of the same name are counted: the second "Cell" is the third child
    // of the list, yet it is "Cell#1", since "Other" does not count. The path leaves out the
    // root's own name.
    const struct {
        GameObject* object;
        const char* path;
    } cases[] = {{first, "Window/List/Cell"},
                 {other, "Window/List/Other"},
                 {third, "Window/List/Cell#1"},
                 {inner, "Window/List/Cell#1/Button"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(InterfaceWalk::PathUnder(*root, *c.object), c.path);
        EXPECT_EQ(InterfaceWalk::Resolve(*root, c.path), c.object);
    }
    // A place past the last sibling of that name gives null and does not fall back to the nearest
    // one: with two cells, #0 and #1, there is no #2.
    EXPECT_EQ(InterfaceWalk::Resolve(*root, "Window/List/Cell#2"), nullptr);
    EXPECT_EQ(InterfaceWalk::Resolve(*root, "Window/Missing/Cell"), nullptr);
}

// A replay turns a switch on again only for a button of the switch's own window.
TEST(WalkPathsTest, TwoPathsAreOfOneWindowByTheirFirstPlace) {
    // The first place is compared as a whole and not as a prefix, so "Tower" and "TowerSelect"
    // differ. A path without a slash is its own first place, as "MainUI" is. Two empty paths name
    // no window and so do not match, although they are equal.
    const struct {
        const char* path;
        const char* other;
        bool one;
    } cases[] = {{"RedHeroEntryPanel/turn", "RedHeroEntryPanel/enterButton", true},
                 {"RedHeroEntryPanel/enterButton", "RedHeroGrowUpPanel/ui/gift", false},
                 {"Tower/panel/attackBtn", "TowerSelect/container/cell0", false},
                 {"MainUI/Container/MenuBoard/TopRight/Menu36", "MainUI", true},
                 {"", "", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " | " + c.other);
        EXPECT_EQ(InterfaceWalk::InOneWindow(c.path, c.other), c.one);
    }
}

// The walk waits for a window whose figure runs in before it taps the window's buttons.
TEST_F(WalkChecksTest, AFigureOnItsPathRunsUntilItArrivesAndAHiddenOneRunsNot) {
    const auto clock = Engine::Time::UseVirtualClock();
    GameObject* scene3d = GameObject::Create("Scene", window);
    GameObject* figure = GameObject::Create("Figure", scene3d);
    EXPECT_FALSE(InterfaceWalk::RunsAlongAPath(*window)) << "no path begun";
    Engine::PathTween::Begin(figure, {{0, 0, 0}, {2, 0, 0}}, 4.f, false, nullptr, "");
    EXPECT_TRUE(InterfaceWalk::RunsAlongAPath(*window));
    // The figure's parent is switched off, not the figure, so the check has to heed the state of
    // the objects above it.
    scene3d->SetActive(false);
    EXPECT_FALSE(InterfaceWalk::RunsAlongAPath(*window)) << "a hidden figure keeps no one waiting";
    scene3d->SetActive(true);
    // The path is 2 long at a speed of 4, so it takes 0.5 seconds. Three frames of 0.25 make 0.75
    // seconds, which leaves a frame to spare after the arrival.
    for (int frame = 0; frame < 3; ++frame) {
        clock->Advance(0.25);
        scene.RunFrame();
    }
    EXPECT_FALSE(InterfaceWalk::RunsAlongAPath(*window)) << "arrived after half a second";
}

// The final's finalist walks to his partner before the fight starts; a pointer that swings
// to and fro for ever keeps no one waiting.
TEST_F(WalkChecksTest, AFigureWalkingToAPlaceRunsUntilItArrivesAndASwingingOneRunsNot) {
    const auto clock = Engine::Time::UseVirtualClock();
    GameObject* pointer = GameObject::Create("Pointer", window);
    // The style is set before the first check, because a position tween that plays once does count
    // as a walk, as the figure below shows.
    Engine::TweenPosition::Begin(pointer, 0.5f, {0, 10, 0})->style = Engine::UITweener::Style::PingPong;
    EXPECT_FALSE(InterfaceWalk::RunsAlongAPath(*window)) << "a swinging pointer";
    GameObject* figure = GameObject::Create("Figure", window);
    Engine::TweenPosition::Begin(figure, 1.2f, {100, 0, 0});
    EXPECT_TRUE(InterfaceWalk::RunsAlongAPath(*window));
    // Six frames of 0.25 make 1.5 seconds, past the walk's 1.2. The pointer is still swinging by
    // then, so the last check also shows that it does not hold up the answer once the figure
    // stands.
    for (int frame = 0; frame < 6; ++frame) {
        clock->Advance(0.25);
        scene.RunFrame();
    }
    EXPECT_FALSE(InterfaceWalk::RunsAlongAPath(*window)) << "arrived after 1.2 seconds";
}

TEST_F(WalkChecksTest, TextsDrawnOverEachOtherAreFoundAndTextsApartAreNot) {
    Label("Attack", "Attack", 0.f, 0.f);
    Label("Stars", "★★★★★", 10.f, 2.f);
    Label("Name", "Liu Bei", 0.f, 200.f);
    // An overlapping pair gives one finding, not one for each of its texts. The finding quotes a
    // text and adds its object's name in brackets, so both names are looked for in the same line.
    const std::vector<std::string> found = OverlappingTexts(*window);
    // This has to be an ASSERT: with an empty list the lines below would read found[0] out of
    // range.
    ASSERT_EQ(found.size(), 1u);
    EXPECT_NE(found[0].find("\"Attack\" (Attack)"), std::string::npos) << found[0];
    EXPECT_NE(found[0].find("(Stars)"), std::string::npos) << found[0];
}

TEST_F(WalkChecksTest, AHiddenOrFadedTextOverlapsNothing) {
    Label("Attack", "Attack", 0.f, 0.f);
    // All three labels share one place, so only the alpha of 0 and the inactive object keep them
    // from being reported.
    Label("Faded", "Defence", 0.f, 0.f)->alpha(0.f);
    Label("Hidden", "Speed", 0.f, 0.f)->GetGameObject()->SetActive(false);
    EXPECT_TRUE(OverlappingTexts(*window).empty());
}

TEST_F(WalkChecksTest, AClampedTextThatDropsLinesIsCutOff) {
    // Eight words cannot fit a box of 60 by 24. The same box with one word shows that clamping
    // alone is no finding; some of the text must really be lost.
    Engine::UILabel* clamped = Label("Clamped", "one two three four five six seven eight", 0.f, 0.f, 60, 24);
    clamped->overflowMethod = Engine::UILabel::Overflow::ClampContent;
    Engine::UILabel* fits = Label("Fits", "one", 0.f, 100.f, 60, 24);
    fits->overflowMethod = Engine::UILabel::Overflow::ClampContent;
    // This label has the long text and the small box too, but keeps the overflow method it was
    // created with, and so must not be reported.
    Label("Shrinks", "one two three four five six seven eight", 0.f, 200.f, 60, 24);
    const std::vector<std::string> found = CutOffTexts(*window);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_NE(found[0].find("(Clamped)"), std::string::npos) << found[0];
}

TEST(WalkAssetNameTest, NamesOfAssetsAreToldFromWords) {
    // The near misses matter most here: an underscore alone makes no asset name ("HP_MAX"), nor
    // does a slash between numbers ("118/150"), nor a dot ("Lv.30"). An empty text is no asset
    // name either.
    const struct {
        const char* text;
        bool asset;
    } cases[] = {
        {"T_CommonUI_BG10", true},
        {"Hero_FullBody_hero_201", true},
        {"UI/Hero/HeroMain", true},
        {"icon_gold.png", true},
        {"Liu Bei", false},
        {"118/150", false},
        {"HP_MAX", false},
        {"Attack", false},
        {"离开 14:59", false},
        {"Lv.30", false},
        {"", false},
        {"3/5", false},
    };
    for (const auto& c : cases) EXPECT_EQ(LooksLikeAssetName(c.text), c.asset) << c.text;
}

TEST_F(WalkChecksTest, AWindowBelowAShownPanelOfAnotherIsDrawnUnderIt) {
    auto* below = window->AddComponent<UI::Window>();
    GameObject* hud = GameObject::Create("Hud", root);
    auto* above = hud->AddComponent<UI::Window>();
    // The panels' depths, 100 against 50, decide which window is on top. Both windows also get a
    // text, so each has something to draw.
    hud->AddComponent<Engine::UIPanel>()->depth(100);
    window->GetComponent<Engine::UIPanel>()->depth(50);
    Label("Text", "Gold", 0.f, 0.f);
    GameObject::Create("HudText", hud)->AddComponent<Engine::UILabel>()->text("Menu");
    EXPECT_TRUE(DrawnUnder(*below, *above));
    EXPECT_FALSE(DrawnUnder(*above, *below));
    // The depths stay as they were; hiding the upper window is enough to end the covering.
    hud->SetActive(false);
    EXPECT_FALSE(DrawnUnder(*below, *above));
}

TEST(WalkContactSheetTest, TheSheetHoldsAThumbnailOfEveryShotAndTheIndexListsTheTaps) {
    const std::filesystem::path folder =
        std::filesystem::path(VEK_BINARY_DIR) / "tests/devtools/crawler/sheet";
    // Files left by an earlier run are removed first, or an old contact.png could satisfy the
    // checks below even if nothing was written.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    Engine::Texture2D shot(100, 50, Engine::Color{1.f, 0.f, 0.f, 1.f});
    ASSERT_TRUE(Engine::WritePng(shot, (folder / "001-menu-4.png").string()));
    ASSERT_TRUE(Engine::WritePng(shot, (folder / "002-menu-92.png").string()));
    // The third window has no screenshot but must still take up a cell, and its path holds angle
    // brackets to test the escaping in the index.
    const std::vector<ReachedWindow> windows = {
        {"menu 4", 4, "MainUI", {}, "001-menu-4.png", ""},
        {"menu 92", 92, "LordInfo", {"MainUI/Head"}, "002-menu-92.png", "base"},
        {"menu 93", 93, "LevelUp", {"MainUI/Head", "LordInfo/<Up>"}, "", "menu 92"},
    };
    const std::vector<WalkFinding> findings = {{"menu 92", "\"Gold\" (Text) is cut off by its widget"}};
    std::string error;
    ASSERT_TRUE(WriteContactSheet(folder.string(), windows, findings, error)) << error;

    const auto sheet = Engine::ReadPng((folder / "contact.png").string());
    ASSERT_TRUE(sheet);
    // Thumbnails are a fifth of the shot, so 100 by 50 becomes 20 by 10, with a gap of 4 around
    // each. Three cells in a row give 3 * 24 + 4 = 76 across and 10 + 8 = 18 down.
    EXPECT_EQ(sheet->width(), 3 * (20 + 4) + 4);
    EXPECT_EQ(sheet->height(), 10 + 2 * 4);
    // The pixel (33, 9) lies in the second cell, which spans x from 28 to 47 and y from 4 to 13,
    // so red there shows that the second shot was drawn in its own place.
    EXPECT_EQ(sheet->GetPixel(4 + 24 + 5, 4 + 5), (Engine::Color{1.f, 0.f, 0.f, 1.f}));

    std::ifstream in(folder / "index.html");
    std::stringstream html;
    html << in.rdbuf();
    // The path comes from object names, so its angle brackets must reach the page as entities;
    // written raw, a browser would take <Up> for a tag.
    EXPECT_NE(html.str().find("<li>LordInfo/&lt;Up&gt;</li>"), std::string::npos);
    EXPECT_NE(html.str().find("is cut off by its widget"), std::string::npos);
    EXPECT_NE(html.str().find("open at play"), std::string::npos);
}

// The cells are sized from the screenshots' headers before any is decoded: the largest
// width and the largest height set them, each shot sits at its cell's corner, and a shot
// that cannot be read leaves its cell as empty as a window without one.
TEST(WalkContactSheetTest, CellsFitTheLargestShotAndAnUnreadableShotLeavesItsCellEmpty) {
    const std::filesystem::path folder =
        std::filesystem::path(VEK_BINARY_DIR) / "tests/devtools/crawler/sheet-sizes";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const Engine::Color red{1.f, 0.f, 0.f, 1.f}, green{0.f, 1.f, 0.f, 1.f};
    ASSERT_TRUE(Engine::WritePng(Engine::Texture2D(100, 50, red), (folder / "wide.png").string()));
    ASSERT_TRUE(Engine::WritePng(Engine::Texture2D(60, 80, green), (folder / "tall.png").string()));
    // This file holds only the eight bytes of the PNG signature: it begins like a picture but ends
    // before the header that gives the size. The next one is long enough for a header but holds no
    // signature.
    std::ofstream(folder / "cut.png", std::ios::binary) << "\x89PNG\r\n\x1a\n";
    std::ofstream(folder / "text.png") << "no picture in here, only words that run past its header";
    const std::vector<ReachedWindow> windows = {
        {"menu 1", 1, "Wide", {}, "wide.png", ""},    {"menu 2", 2, "Tall", {}, "tall.png", ""},
        {"menu 3", 3, "Cut", {}, "cut.png", ""},      {"menu 4", 4, "Text", {}, "text.png", ""},
        {"menu 5", 5, "Missing", {}, "gone.png", ""},
    };
    std::string error;
    ASSERT_TRUE(WriteContactSheet(folder.string(), windows, {}, error)) << error;

    const auto sheet = Engine::ReadPng((folder / "contact.png").string());
    ASSERT_TRUE(sheet);
    // The two sizes come from different shots: the width from the wide one, the height from the
    // tall one. Neither shot fills its cell as a result.
    constexpr int kCellWidth = 20, kCellHeight = 16; // 100 / 5 wide, 80 / 5 tall
    ASSERT_EQ(sheet->width(), 5 * (kCellWidth + 4) + 4);
    ASSERT_EQ(sheet->height(), kCellHeight + 2 * 4);
    // Turns a place within a cell into a place on the sheet. For example, cell(1, 11, 15) is x = 4
    // + 24 + 11 = 39 and y = 4 + 15 = 19.
    const auto cell = [](int index, int x, int y) {
        return std::pair{4 + index * (kCellWidth + 4) + x, 4 + y};
    };
    // The wide thumbnail is 20 by 10, so (19, 9) is its last pixel and row 12 is already below it.
    // The tall one is 12 by 16, so (11, 15) is its last pixel and column 15 lies beside it.
    // Testing the far corners shows that the shots were neither stretched nor centred.
    const struct {
        const char* where;
        std::pair<int, int> at;
        std::optional<Engine::Color> shows; // none: the sheet's own grey
    } cases[] = {
        {"the wide shot", cell(0, 19, 9), red},
        {"below the wide shot", cell(0, 5, 12), std::nullopt},
        {"the tall shot", cell(1, 11, 15), green},
        {"beside the tall shot", cell(1, 15, 5), std::nullopt},
        {"the cut-off file", cell(2, 5, 5), std::nullopt},
        {"the file of words", cell(3, 5, 5), std::nullopt},
        {"the missing file", cell(4, 5, 5), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        const Engine::Color pixel = sheet->GetPixel(c.at.first, c.at.second);
        if (c.shows)
            EXPECT_EQ(pixel, *c.shows);
        else
            EXPECT_NEAR(pixel.r, 0.15f, 0.01f) << pixel.g << " " << pixel.b;
    }
}

} // namespace
} // namespace Vek::Module::DevTools
