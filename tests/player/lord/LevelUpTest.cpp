// The level-up popup: the numbers it counts, the rows' timing, the close button's
// wait, and an early close that cancels the rest and lets the scenarios go on.

#include "player/lord/LevelUpManager.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "player/account/UserData.h"
#include "player/account/UserSignals.h"
#include "player/lord/LevelUpItem.h"
#include "player/lord/LevelUpView.h"
#include "player/lord/LordPorts.h"
#include "tests/player/lord/LordTestKit.h"
#include "widgets/effects/TextPopup.h"

#include <gtest/gtest.h>

namespace Vek::Module::LevelUp {
namespace {

using LordInfo::LordPorts;

class LevelUpTest : public ::testing::Test, public LordInfo::Testing::SceneClock {
protected:
    LevelUpTest() {
        config = LordInfo::Testing::ConstantConfig(R"([{"id": 123, "value": [6]}])");
        Engine::GameObject* window = Engine::GameObject::Create("LevelUpView");
        Engine::GameObject::Create("Texture", window)->AddComponent<Engine::UIWidget>();
        Engine::GameObject::Create("Button", window)->AddComponent<Engine::UIWidget>();
        Engine::GameObject::Create("MainImage", window)->AddComponent<Engine::UILabel>();
        Engine::GameObject* grid = Engine::GameObject::Create("Grid", window);
        for (const char* name : {"Item0", "Item2", "Item1"}) {
            Engine::GameObject* row = Engine::GameObject::Create(name, grid);
            Engine::GameObject::Create("OldValue", row)->AddComponent<Engine::UILabel>();
            Engine::GameObject* counter = Engine::GameObject::Create("NewValue", row);
            counter->AddComponent<Engine::UILabel>();
            counter->AddComponent<Effects::TextRandomPopup>();
            row->AddComponent<LevelUpItem>();
        }
        user->Account.stamina = 40;
        user->Account.sex = 1;
        view = window->AddComponent<LevelUpView>();
        view->userData = user.get();
        manager.userData = user;
        manager.configManager = config.get();
        manager.openView = [this](std::function<void(UI::Window&)> onShown) {
            view->Show();
            onShown(*view);
        };
        manager.Initialize();
        ports.pauseScenarios = [this] { ++paused; };
        ports.resumeScenarios = [this] { ++resumed; };
        // The palace allows one level per five lord levels.
        ports.mainPalaceConfigLevel = [](int level) { return level / 5; };
    }
    ~LevelUpTest() override { ports = LordPorts{}; }

    LevelUpItem* Row(int id) const {
        for (LevelUpItem* row : view->list())
            if (row->id == id) return row;
        return nullptr;
    }
    std::string Shown(int id) const { return Row(id)->newValue->lable->text(); }

    std::unique_ptr<Core::ConfigManager> config;
    std::shared_ptr<Core::UserData> user = std::make_shared<Core::UserData>();
    LevelUpManager manager;
    LevelUpView* view = nullptr;
    LordPorts& ports = LordPorts::Current();
    int paused = 0, resumed = 0;
};

TEST_F(LevelUpTest, ARiseFromNineToElevenCountsLevelsAndStaminaUpRowByRow) {
    manager.userLevelChangeSignal->Dispatch(9, 11);
    EXPECT_EQ(paused, 1);
    EXPECT_EQ(view->PortraitAsset(), LevelUpView::kFemalePortrait);
    Seconds(0.55);
    ASSERT_TRUE(Row(0)->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Row(0)->oldValue->text(), "9");
    EXPECT_EQ(Row(1)->oldValue->text(), "40");
    // Palace 1 at level 9, 2 at level 11: the row in the second slot shows it.
    EXPECT_EQ(Row(2)->oldValue->text(), "1");
    Seconds(2.5);
    EXPECT_EQ(Shown(0), "11");
    EXPECT_EQ(Shown(2), "2");
    EXPECT_EQ(Shown(1), "52");
}

TEST_F(LevelUpTest, AnUnchangedPalaceRowStaysOffAndKeepsItsSlotInTheTiming) {
    manager.userLevelChangeSignal->Dispatch(11, 12);
    Seconds(0.55);
    EXPECT_FALSE(Row(2)->GetGameObject()->ActiveSelf());
    // The stamina row is third in the template: it starts 1.2 s after the rows began.
    Seconds(1.1);
    EXPECT_FALSE(Row(1)->outAniamtionPlaying);
    Seconds(0.2);
    EXPECT_TRUE(Row(1)->outAniamtionPlaying);
}

TEST_F(LevelUpTest, TheCloseButtonComesAliveAfterOnePointSixSecondsWithThreeRows) {
    manager.userLevelChangeSignal->Dispatch(9, 10);
    Seconds(1.55);
    EXPECT_FALSE(view->ButtonEnabled());
    Seconds(0.1);
    EXPECT_TRUE(view->ButtonEnabled());
}

TEST_F(LevelUpTest, ClosingWithinHalfASecondCancelsTheRowsAndResumesTheScenarios) {
    manager.userLevelChangeSignal->Dispatch(9, 11);
    Seconds(0.3);
    view->OnDeferHide();
    EXPECT_EQ(resumed, 1);
    EXPECT_TRUE(view->timeIds().empty());
    Seconds(3);
    EXPECT_NE(Row(0)->oldValue->text(), "9") << "the rows never started";
}

TEST_F(LevelUpTest, ALevelThatDoesNotRiseOpensNothing) {
    bool opened = false;
    manager.openView = [&](auto) { opened = true; };
    manager.userLevelChangeSignal->Dispatch(12, 12);
    manager.userLevelChangeSignal->Dispatch(12, 8);
    EXPECT_FALSE(opened);
    EXPECT_EQ(paused, 0);
}

} // namespace
} // namespace Vek::Module::LevelUp
