// Looks the shipped windows must keep: a screen of its own stands on an opaque background
// as large as the screen, so nothing behind it shows through; a dialog over such a screen
// is opaque; and the frames code names a picture for are shipped seen, faint enough to
// leave the portrait under them visible.

#include "TemplateTestSupport.h"

#include "tests/ui/ShippedWindows.h"

namespace Vek::Module::UI::Testing {
namespace {

constexpr int kScreenWidth = 1280, kScreenHeight = 720;

// Builds the shipped template of `window`, or null with a test failure.
Engine::GameObject* BuildShipped(const std::string& window) {
    std::string error;
    Engine::GameObject* built =
        BuildWindowTemplateFromJson(Vek::Testing::ShippedWindowSource(window), &error);
    EXPECT_NE(built, nullptr) << window << ": " << error;
    return built;
}

using ShippedLooksTest = SceneTest;

TEST_F(ShippedLooksTest, ScreensStandOnAnOpaqueScreenSizedBackground) {
    const std::pair<const char*, const char*> screens[] = {
        {"DungeonLevel", "Bg"},      {"NationWarEntry", "screenBg"}, {"DungeonChapter", "screenBg"},
        {"Trial", "screenBg"},       {"Tower", "screenBg"},          {"GlobalPVPView", "screenBg"},
        {"ContestView", "screenBg"}, {"NobilityCity", "screenBg"},   {"GlobalPVPExEntry", "screenBg"},
    };
    for (const auto& [window, path] : screens) {
        Engine::GameObject* built = BuildShipped(window);
        if (!built) continue;
        const auto* background = built->GetComponentAt<Engine::UIWidget>(path);
        EXPECT_NE(background, nullptr) << window << "/" << path;
        if (background) {
            EXPECT_GE(background->width(), kScreenWidth) << window;
            EXPECT_GE(background->height(), kScreenHeight) << window;
            EXPECT_EQ(background->color.a, 1.f) << window << ": what lies behind shows through";
            // Below every other drawn widget of its panel, so it hides nothing of the window's own.
            const auto* panel = background->GetGameObject()->GetComponentInParent<Engine::UIPanel>();
            for (const Engine::UIWidget* widget : built->GetComponentsInChildren<Engine::UIWidget>(true)) {
                // Plain widgets draw nothing.
                if (widget == background || widget->kind() == Engine::UIWidget::Kind::Widget ||
                    widget->GetGameObject()->GetComponentInParent<Engine::UIPanel>() != panel)
                    continue;
                EXPECT_GE(widget->depth(), background->depth())
                    << window << ": " << widget->GetGameObject()->Name();
            }
        }
        Engine::Object::DestroyImmediate(built);
    }
}

// Dialogs opened over a screen of their own hide the part of it they cover: the campaign
// map's level cells must not show through the level, sweep and gift dialogs.
TEST_F(ShippedLooksTest, DialogsOverAScreenHideWhatTheyCover) {
    const std::pair<const char*, const char*> dialogs[] = {
        {"DungeonInfo", "Bg"},
        {"DungeonWipe", "backImage"},
        {"DungeonComWipe", "backImage"},
        {"DungeonReward", "Bg"},
    };
    for (const auto& [window, path] : dialogs) {
        Engine::GameObject* built = BuildShipped(window);
        if (!built) continue;
        const auto* background = built->GetComponentAt<Engine::UISprite>(path);
        EXPECT_NE(background, nullptr) << window << "/" << path;
        if (background) {
            EXPECT_EQ(background->color.a, 1.f) << window << ": what lies behind shows through";
        }
        Engine::Object::DestroyImmediate(built);
    }
}

// Quality frames the code shows with a sprite name that no atlas holds: they draw as their
// flat colour over the portrait, so a transparent one is never seen and an opaque one
// would hide the portrait.
TEST_F(ShippedLooksTest, FramesCodeShowsOverAPortraitAreSeenAndLeaveItVisible) {
    const std::tuple<const char*, const char*, int> frames[] = {
        {"SuccorSealect", "Border", 7}, // main heroes and the assisting heroes' cell
        {"NationWar", "violetGoldFixSprite", 1},
        {"NationWarSiege", "violetGoldFixSprite", 1},
    };
    for (const auto& [window, name, count] : frames) {
        Engine::GameObject* built = BuildShipped(window);
        if (!built) continue;
        int seen = 0;
        for (const Engine::UISprite* sprite : built->GetComponentsInChildren<Engine::UISprite>(true)) {
            if (sprite->GetGameObject()->Name() != name) continue;
            ++seen;
            EXPECT_GT(sprite->color.a, 0.f) << window << "/" << name << " is never seen";
            EXPECT_LT(sprite->color.a, 1.f) << window << "/" << name << " hides the portrait";
        }
        EXPECT_EQ(seen, count) << window << "/" << name;
        Engine::Object::DestroyImmediate(built);
    }
}

} // namespace
} // namespace Vek::Module::UI::Testing
