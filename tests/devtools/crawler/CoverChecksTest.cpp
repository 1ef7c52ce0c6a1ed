// The walk's checks of what covers what a player needs: a tap at the middle of what shows
// of each touch target, texts under other widgets, and texts of fixed controls cut by the
// screen, its notch or their panel.

#include "devtools/crawler/CoverChecks.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Texture2D.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Vek::Module::DevTools {
namespace {

using Engine::GameObject;

// A 1280 x 720 screen, one unit a pixel, with a window and the HUD above it.
class CoverChecksTest : public ::testing::Test {
protected:
    void SetUp() override {
        screen = Engine::UIRoot::ScreenSize();
        Engine::UIRoot::SetScreenSize({1280.f, 720.f});
        scene.MakeActive();
        root = GameObject::Create("UIRoot-Mix");
        root->AddComponent<Engine::UIRoot>()->manualHeight = 720;
        root->AddComponent<Engine::UIPanel>();
        window = Window("City", 10);
        hud = Window("Hud", 100);
    }
    void TearDown() override { Engine::UIRoot::SetScreenSize(screen); }

    GameObject* Window(const std::string& name, int depth) {
        GameObject* object = GameObject::Create(name, root);
        object->AddComponent<Engine::UIPanel>()->depth(depth);
        return object;
    }
    GameObject* Button(const std::string& name, GameObject* parent, float x, float y, int width = 100,
                       int height = 60) {
        GameObject* object = Sprite(name, parent, x, y, width, height);
        object->AddComponent<Engine::UICollider>();
        object->AddComponent<Engine::UIEventListener>();
        return object;
    }
    GameObject* Sprite(const std::string& name, GameObject* parent, float x, float y, int width, int height,
                       int depth = 1) {
        GameObject* object = GameObject::Create(name, parent);
        object->SetLocalPosition({x, y, 0.f});
        auto* sprite = object->AddComponent<Engine::UISprite>();
        sprite->SetDimensions(width, height);
        sprite->depth(depth);
        return object;
    }
    Engine::UILabel* Label(const std::string& name, GameObject* parent, const std::string& text, float x,
                           float y, int depth = 5) {
        GameObject* object = GameObject::Create(name, parent);
        object->SetLocalPosition({x, y, 0.f});
        auto* label = object->AddComponent<Engine::UILabel>();
        label->SetDimensions(160, 30);
        label->text(text);
        label->depth(depth);
        return label;
    }
    // A list whose panel clips to a box 300 wide and 200 high around (x, y).
    GameObject* List(float x, float y) {
        GameObject* list = GameObject::Create("List", window);
        list->SetLocalPosition({x, y, 0.f});
        auto* panel = list->AddComponent<Engine::UIPanel>();
        panel->depth(11);
        panel->clipping = Engine::UIPanel::Clipping::SoftClip;
        panel->baseClipRegion = {0.f, 0.f, 300.f, 200.f};
        list->AddComponent<Engine::UIScrollView>()->movement = Engine::UIScrollView::Movement::Vertical;
        return list;
    }
    static bool Names(const std::vector<std::string>& found, const std::string& what) {
        for (const std::string& line : found)
            if (line.find(what) != std::string::npos) return true;
        return false;
    }

    Engine::Vector2 screen;
    Engine::Scene scene;
    GameObject* root = nullptr;
    GameObject* window = nullptr;
    GameObject* hud = nullptr;
};

// The home city's arena under the HUD's top row: the tap at its middle opens the HUD's
// button, and says which; a structure in the open takes its tap.
TEST_F(CoverChecksTest, ATargetWhoseMiddleAnotherWindowsButtonTakesIsFoundWithTheTaker) {
    Button("Arena", window, -560.f, 240.f, 160, 110);
    Button("Palace", window, 0.f, 0.f, 160, 110);
    Button("Daily", hud, -560.f, 240.f, 80, 80);
    const std::vector<std::string> found = UntakenTouches(*window, {hud}, 0.f);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_NE(found[0].find("Arena is not taken"), std::string::npos) << found[0];
    EXPECT_NE(found[0].find("Hud/Daily takes it"), std::string::npos) << found[0];
}

// A pop-up that opened with the window, or after it, covers it by design.
TEST_F(CoverChecksTest, WhatAWindowOpenedLaterCoversCountsNot) {
    Button("Arena", window, -560.f, 240.f, 160, 110);
    GameObject* popup = Window("Popup", 200);
    Button("Ok", popup, -560.f, 240.f);
    EXPECT_TRUE(UntakenTouches(*window, {}, 0.f).empty());
    Label("Name", window, "Arena", -560.f, 240.f);
    Sprite("Frame", popup, -560.f, 240.f, 200, 100);
    EXPECT_TRUE(CoveredTexts(*window, {}).empty());
    EXPECT_FALSE(CoveredTexts(*window, {popup}).empty()) << "the same frame of a window open before counts";
}

// A cell that its list cuts is tapped at the middle of what shows of it, not at the middle
// of its whole rectangle, which lies outside the list where another button stands.
TEST_F(CoverChecksTest, ACellCutByItsListIsTappedWhereItShows) {
    GameObject* list = List(0.f, 0.f);
    // The list shows y -100 to 100; the cell runs from 60 to 180, its middle at 120.
    Button("Cell", list, 0.f, 120.f, 200, 120);
    Button("Title", window, 0.f, 130.f, 300, 40);
    EXPECT_TRUE(UntakenTouches(*window, {}, 0.f).empty());
    Button("Shade", list, 0.f, 80.f, 200, 40)->GetComponent<Engine::UISprite>()->depth(4);
    EXPECT_TRUE(Names(UntakenTouches(*window, {}, 0.f), "List/Cell is not taken"));
}

TEST_F(CoverChecksTest, ATextUnderAStrongWidgetDrawnAfterItIsFound) {
    const struct {
        const char* what;
        int coverDepth;
        float coverAlpha;
        float coverX; // the text's block runs from about -40 to 40
        bool found;
    } cases[] = {
        {"a plate drawn over the text", 9, 1.f, 0.f, true},
        {"a background drawn under it", 2, 1.f, 0.f, false},
        {"a faint shade over it", 9, 0.3f, 0.f, false},
        {"a mark on the text's corner", 9, 1.f, 70.f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* cell = GameObject::Create("Cell", window);
        Label("Level", cell, "Lv 30", 0.f, 0.f);
        Sprite("Cover", cell, c.coverX, 0.f, 60, 40, c.coverDepth)
            ->GetComponent<Engine::UISprite>()
            ->alpha(c.coverAlpha);
        const std::vector<std::string> found = CoveredTexts(*window, {hud});
        EXPECT_EQ(!found.empty(), c.found) << (found.empty() ? "" : found[0]);
        GameObject::DestroyImmediate(cell);
    }
}

// A selection frame drawn over an icon's count hides nothing through its hollow middle; a
// card kept faded behind the front one of a ring may lie under it.
TEST_F(CoverChecksTest, AFramesHollowMiddleAndAFadedCardsTextAreNotCovered) {
    auto frame = std::make_shared<Engine::UIAtlas>();
    frame->texture = std::make_shared<Engine::Texture2D>(10, 10, Engine::Color{1.f, 1.f, 0.f, 1.f});
    for (int y = 2; y < 8; ++y)
        for (int x = 2; x < 8; ++x) frame->texture->SetPixel(x, y, Engine::Color::Clear());
    frame->spriteList.push_back({"Frame", 0, 0, 10, 10});
    GameObject* icon = GameObject::Create("Icon", window);
    Label("Count", icon, "12", 0.f, 0.f);
    auto* ring = Sprite("Frame", icon, 0.f, 0.f, 100, 100, 9)->GetComponent<Engine::UISprite>();
    ring->atlas = frame;
    ring->spriteName = "Frame";
    EXPECT_TRUE(CoveredTexts(*window, {}).empty()) << CoveredTexts(*window, {}).front();
    frame->texture->Fill(Engine::Color{1.f, 1.f, 0.f, 1.f});
    EXPECT_FALSE(CoveredTexts(*window, {}).empty()) << "the same frame filled";

    GameObject* back = GameObject::Create("Back", window);
    back->AddComponent<Engine::UIWidget>()->alpha(0.6f);
    Label("Name", back, "Stone", 300.f, 0.f);
    Sprite("Front", window, 300.f, 0.f, 100, 100, 9);
    for (const std::string& line : CoveredTexts(*window, {}))
        EXPECT_EQ(line.find("Stone"), std::string::npos) << line;
}

// The lord's level under the HUD's top row is found however low the row's depth: the HUD's
// panel draws over the window's.
TEST_F(CoverChecksTest, ATextUnderTheHudIsFoundByTheHudsPanel) {
    Label("Level", window, "30", -600.f, 300.f, 50);
    Button("Daily", hud, -600.f, 300.f, 80, 80)->GetComponent<Engine::UISprite>()->depth(1);
    const std::vector<std::string> found = CoveredTexts(*window, {hud});
    ASSERT_EQ(found.size(), 1u);
    EXPECT_NE(found[0].find("\"30\" (Level) lies under Hud/Daily"), std::string::npos) << found[0];
}

TEST_F(CoverChecksTest, TheTextOfAFixedControlCutByTheScreenItsNotchOrItsPanelIsFound) {
    const struct {
        const char* what;
        float x, y;
        bool inList;
        float notch;
        const char* found; // empty: nothing
    } cases[] = {
        {"a caption in the open", 0.f, 0.f, false, 0.f, ""},
        {"a caption half off the right edge", 640.f, 0.f, false, 0.f, "is cut by the screen"},
        {"a caption half into the notch's band", 585.f, 0.f, false, 60.f, "is cut by the screen's notch"},
        {"the same caption on a screen without a notch", 585.f, 0.f, false, 0.f, ""},
        {"a caption over the fixed panel's edge", 150.f, 0.f, true, 0.f, ""},
        {"a caption wholly off the screen", 900.f, 0.f, false, 0.f, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* holder = c.inList ? List(0.f, 0.f) : window;
        Engine::UILabel* label = Label("Caption", holder, "Recruit", c.x, c.y);
        const std::vector<std::string> found = ScreenCutTexts(*window, c.notch);
        if (*c.found)
            EXPECT_TRUE(Names(found, c.found)) << (found.empty() ? "nothing" : found[0]);
        else
            EXPECT_TRUE(found.empty()) << found[0];
        GameObject::DestroyImmediate(c.inList ? holder : label->GetGameObject());
    }
}

// A fixed panel that clips, unlike a list, may not cut the text of its controls.
TEST_F(CoverChecksTest, AClippingPanelThatDoesNotScrollCutsItsText) {
    GameObject* frame = GameObject::Create("Frame", window);
    auto* panel = frame->AddComponent<Engine::UIPanel>();
    panel->clipping = Engine::UIPanel::Clipping::SoftClip;
    panel->baseClipRegion = {0.f, 0.f, 300.f, 200.f};
    Label("Caption", frame, "Recruit", 150.f, 0.f);
    EXPECT_TRUE(Names(ScreenCutTexts(*window, 0.f), "\"Recruit\" (Frame/Caption) is cut by its panel"));
}

} // namespace
} // namespace Vek::Module::DevTools
