// The city-battle stages are screens of their own: their backgrounds hide the map and the
// city behind them.

#include "engine/ui/UIWidget.h"
#include "tests/ui/ShippedWindows.h"

#include <gtest/gtest.h>

namespace Vek::Module::NationWar::Testing {
namespace {

TEST(StageScreenTest, BothStagesStandOnAnOpaqueScreenSizedBackground) {
    for (const char* window : {"NationWarSiege", "BfieldSiegeStage"}) {
        SCOPED_TRACE(window);
        std::string error;
        Engine::GameObject* built =
            UI::BuildWindowTemplateFromJson(Vek::Testing::ShippedWindowSource(window), &error);
        ASSERT_NE(built, nullptr) << error;
        const auto* background = built->GetComponentAt<Engine::UIWidget>("Bg");
        ASSERT_NE(background, nullptr);
        EXPECT_GE(background->width(), 1280);
        EXPECT_GE(background->height(), 720);
        EXPECT_EQ(background->color.a, 1.f) << "what lies behind shows through";
        Engine::Object::DestroyImmediate(built);
    }
}

} // namespace
} // namespace Vek::Module::NationWar::Testing
