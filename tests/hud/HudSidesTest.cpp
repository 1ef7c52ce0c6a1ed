// The HUD's boards keep to the screen's sides on a screen wider than the template, and clear
// of the notch on a notched one.

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UITweener.h"
#include "engine/ui/UIWidget.h"
#include "hud/HudSides.h"

#include <gtest/gtest.h>

namespace Vek::Module::MainUI {
namespace {

using Engine::GameObject;

// The shift is (width - 1280) / 2 - notch, outwards on both sides. At 1560 with a notch of 60 it
// is 140 - 60 = 80, so -520 becomes -600 and 635 becomes 715. At 1280 with the same notch it is
// -60, which moves the boards inwards to -460 and 575.
TEST(HudSidesTest, TheBoardsOfEachSideMoveByHalfTheExtraWidthLessTheNotchsMargin) {
    const struct {
        const char* screen;
        float width, notch;
        float lordX, rightX, foldedX; // foldedX: the right area's folded place
    } cases[] = {
        {"the template's own screen", 1280.f, 0.f, -520.f, 635.f, 755.f},
        {"a wide notched phone", 1560.f, 60.f, -600.f, 715.f, 835.f},
        {"a wide screen without a notch", 1560.f, 0.f, -660.f, 775.f, 895.f},
        {"a notched screen as wide as the template", 1280.f, 60.f, -460.f, 575.f, 695.f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        // A new scene for each case starts from the template's positions again, so one case's
        // shift never adds to the next.
        Engine::Scene scene;
        scene.MakeActive();
        GameObject* hud = GameObject::Create("MainUI");
        GameObject* container = GameObject::Create("Container", hud);
        container->AddComponent<Engine::UIWidget>()->SetDimensions(1280, 720);
        GameObject* lord = GameObject::Create("UserBoard", container);
        lord->SetLocalPosition({-520.f, 310.f, 0.f});
        GameObject* board = GameObject::Create("MenuBoard", container);
        GameObject* right = GameObject::Create("Right", board);
        right->SetLocalPosition({635.f, -190.f, 0.f});
        // Both ends of the fold have to move with the area and stay 120 apart, or folding would
        // throw it back to the template's place.
        auto* fold = right->AddComponent<Engine::TweenPosition>();
        fold->from = {635.f, -190.f, 0.f};
        fold->to = {755.f, -190.f, 0.f};
        GameObject* middle = GameObject::Create("Middle", board);

        // Only the HUD's root is passed in; the boards are found in the tree below it.
        KeepToScreenSides(*hud, c.width, c.notch);
        EXPECT_EQ(lord->LocalPosition().x, c.lordX);
        EXPECT_EQ(lord->LocalPosition().y, 310.f) << "only across";
        EXPECT_EQ(right->LocalPosition().x, c.rightX);
        EXPECT_EQ(fold->from.x, c.rightX) << "the fold starts where the area stands";
        EXPECT_EQ(fold->to.x, c.foldedX);
        EXPECT_EQ(middle->LocalPosition().x, 0.f) << "what keeps to no side stays";
    }
}

} // namespace
} // namespace Vek::Module::MainUI
