// The city-battle stages are screens of their own: their backgrounds hide the map and the
// city behind them; their figures' names take the colour of the side, and their figures
// step from one waiting place to the next in about a second (a speed the template gives
// that is no positive number keeps the figure's own).

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "nationwar/bfield/BfieldTemplates.h"
#include "nationwar/citybattle/SiegePlaces.h"
#include "nationwar/citybattle/SiegeUnit.h"
#include "tests/ui/ShippedWindows.h"
#include "ui/template/TemplateComponents.h"
#include "ui/util/ColorUtil.h"
#include "widgets/icons/PlayerWidgets.h"
#include "widgets/icons/UIColorLabel.h"

#include <gtest/gtest.h>

namespace Vek::Module::NationWar::Testing {
namespace {

// Builds the two shipped stage windows from their sources and checks what the player would see:
// the background, the name colours and the walking pace. The windows keep the unit template at
// different paths, so the cases carry the path along with the window name. Checks on a figure use
// a copy made in a scene and woken by activating it, while the background is read from the built
// template. The last test needs no window and calls the unit's component factory directly.
TEST(StageScreenTest, BothStagesStandOnAnOpaqueScreenSizedBackground) {
    for (const char* window : {"NationWarSiege", "BfieldSiegeStage"}) {
        SCOPED_TRACE(window);
        std::string error;
        Engine::GameObject* built =
            UI::BuildWindowTemplateFromJson(Vek::Testing::ShippedWindowSource(window), &error);
        ASSERT_NE(built, nullptr) << error;
        const auto* background = built->GetComponentAt<Engine::UIWidget>("Bg");
        ASSERT_NE(background, nullptr);
        // The background may be larger than 1280 by 720 but not smaller, or the map would show at
        // the edges.
        EXPECT_GE(background->width(), 1280);
        EXPECT_GE(background->height(), 720);
        EXPECT_EQ(background->color.a, 1.f) << "what lies behind shows through";
        Engine::Object::DestroyImmediate(built);
    }
}

TEST(StageScreenTest, BothStagesNameTheirFiguresInTheColourOfTheSide) {
    struct Case {
        const char* window;
        const char* unit;
    };
    // Registered before building, since a template names its components by type and the builder
    // has to know them.
    RegisterBfieldTemplateComponents();
    CommonUI::RegisterColorLabelTemplate();
    // The copies wake in a scene, as on the stage.
    Engine::Scene scene;
    for (const Case& c : {Case{"NationWarSiege", "stage/unit"}, Case{"BfieldSiegeStage", "unit"}}) {
        SCOPED_TRACE(c.window);
        std::string error;
        Engine::GameObject* built =
            UI::BuildWindowTemplateFromJson(Vek::Testing::ShippedWindowSource(c.window), &error);
        ASSERT_NE(built, nullptr) << error;
        Engine::GameObject* figure = built->FindChild(c.unit);
        ASSERT_NE(figure, nullptr);
        // The attackers' names in colour 7, the defenders' in colour 4.
        for (const auto& [side, colourId] : {std::pair{0, 7}, std::pair{1, 4}}) {
            SCOPED_TRACE(side);
            Engine::GameObject* copy = Engine::Object::Instantiate(*figure, nullptr);
            // The copy is activated before its side is set, so the label has woken when it takes
            // the colour.
            copy->SetActive(true);
            auto* unit = copy->GetComponent<SiegeUnit>();
            ASSERT_NE(unit, nullptr);
            ASSERT_NE(unit->playerAvatar->nameLabel, nullptr);
            unit->side(side);
            // Compared with the colour table's own entry, so a change to the palette does not
            // break the test.
            EXPECT_EQ(unit->playerAvatar->nameLabel->color,
                      Utils::ColorUtil::COLOR_BY_ID()[std::size_t(colourId)]);
            Engine::Object::DestroyImmediate(copy);
        }
        Engine::Object::DestroyImmediate(built);
    }
}

TEST(StageScreenTest, BothStagesFiguresStepFromTheBackPlaceToTheFrontInAboutASecond) {
    RegisterBfieldTemplateComponents();
    struct Case {
        const char* window;
        const char* stage; // where the unit template and the sides lie
    };
    for (const Case& c : {Case{"NationWarSiege", "stage/"}, Case{"BfieldSiegeStage", ""}}) {
        SCOPED_TRACE(c.window);
        std::string error;
        Engine::GameObject* built =
            UI::BuildWindowTemplateFromJson(Vek::Testing::ShippedWindowSource(c.window), &error);
        ASSERT_NE(built, nullptr) << error;
        const std::string stage = c.stage;
        // The same names serve both windows; the prefix is empty where the unit and the sides lie
        // directly under the root.
        Engine::GameObject* figure = built->FindChild(stage + "unit");
        Engine::GameObject* back = built->FindChild(stage + "side0/row0/anchor2");
        Engine::GameObject* front = built->FindChild(stage + "side0/row0/anchor1");
        ASSERT_TRUE(figure && back && front);
        // The clock is shared by the whole program, so the real one is put back after each window.
        const std::shared_ptr<Engine::VirtualClockSource> clock = Engine::Time::UseVirtualClock();
        {
            // This scene lives in an inner block, so it is gone before the clock is changed back.
            Engine::Scene scene;
            Engine::GameObject* copy = Engine::Object::Instantiate(*figure, nullptr);
            copy->SetActive(true);
            // The walk starts at anchor2, the back place, and ends at anchor1, the front one.
            copy->SetPosition(back->Position());
            auto* unit = copy->GetComponent<SiegeUnit>();
            ASSERT_NE(unit, nullptr);
            unit->StartRoutine(unit->MoveTo(front));
            // 25 frames of 0.1 s allow 2.5 s for a walk of about one, so small changes of pace
            // pass but a crawling figure does not.
            scene.RunFrames(*clock, 25, 0.1);
            EXPECT_FLOAT_EQ(copy->Position().x, front->Position().x) << "still walking after 2.5 s";
            Engine::Object::DestroyImmediate(copy);
        }
        Engine::Time::SetClockSource(std::make_shared<Engine::SystemClockSource>());
        Engine::Object::DestroyImmediate(built);
    }
}

TEST(StageScreenTest, AFigureSpeedThatIsNoPositiveNumberKeepsTheFiguresOwn) {
    RegisterBfieldTemplateComponents();
    const UI::TemplateTextComponentFactory* make =
        UI::FindTemplateTextComponent("Vek.Module.NationWar.SiegeUnit");
    ASSERT_NE(make, nullptr);
    // The cases are a word, a negative number, a number with trailing text and zero. The third
    // shows that the whole text has to be a number: 80 must not be taken from 80x.
    for (const char* speed : {"fast", "-3", "80x", "0"}) {
        SCOPED_TRACE(speed);
        Engine::GameObject* node = Engine::GameObject::Create("unit");
        auto* unit = dynamic_cast<SiegeUnit*>((*make)(*node, {{"speed", speed}}));
        ASSERT_NE(unit, nullptr);
        // 2 is the speed the unit keeps when the template's value is refused.
        EXPECT_EQ(unit->speed, 2.f);
        Engine::Object::DestroyImmediate(node);
    }
}

} // namespace
} // namespace Vek::Module::NationWar::Testing
