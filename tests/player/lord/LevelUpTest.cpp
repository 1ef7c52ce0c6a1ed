// The level-up popup: the numbers it counts, the rows' timing, the close button's
// wait, and an early close that cancels the rest and lets the scenarios go on.

#include "player/lord/LevelUpManager.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Animation.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "player/account/UserData.h"
#include "player/account/UserSignals.h"
#include "player/lord/LevelUpItem.h"
#include "player/lord/LevelUpView.h"
#include "player/lord/LordPorts.h"
#include "tests/player/lord/LordTestKit.h"
#include "widgets/effects/TextPopup.h"
#include "widgets/icons/UIImage.h"

#include <gtest/gtest.h>

namespace Vek::Module::LevelUp {
namespace {

using LordInfo::LordPorts;

// The scene clock is a base class, so its scene is active before the constructor builds the window
// in it. Time passes only in Seconds(), in frames of 1/60 s, and the checks stand a few frames to
// either side of the moment they test.
class LevelUpTest : public ::testing::Test, public LordInfo::Testing::SceneClock {
protected:
    LevelUpTest() {
        // The 6 is the stamina gained per level: from 9 to 11 it goes from 40 to 40 + 2 * 6 = 52.
        config = LordInfo::Testing::ConstantConfig(R"([{"id": 123, "value": [6]}])");
        Engine::GameObject* window = Engine::GameObject::Create("LevelUpView");
        Engine::GameObject::Create("Texture", window)->AddComponent<Engine::UIWidget>();
        Engine::GameObject::Create("Button", window)->AddComponent<Engine::UIWidget>();
        Engine::GameObject::Create("MainImage", window)->AddComponent<CommonUI::UIImage>();
        Clips(window, {{LevelUpView::kLevelClip, 0.5f}, {LevelUpView::kButtonClip, 0.5f}});
        Engine::GameObject* grid = Engine::GameObject::Create("Grid", window);
        // The order of creation is the order of the slots, so id 2, the palace row, stands second
        // and id 1, the stamina row, third. Start times follow the slot, while the tests look rows
        // up by id.
        for (const char* name : {"Item0", "Item2", "Item1"}) {
            Engine::GameObject* row = Engine::GameObject::Create(name, grid);
            Clips(row, {{LevelUpItem::kClip, 0.4f}});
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
        // Shows the window and calls back within the same call, so the window is set up when
        // Dispatch returns.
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
    // The ports are reached through Current() and outlive the fixture, while their lambdas capture
    // it. Left in place, they would let a later test call into a destroyed object.
    ~LevelUpTest() override { ports = LordPorts{}; }

    // An animation holding `clips` (name and length), started by code only.
    static void Clips(Engine::GameObject* object,
                      std::initializer_list<std::pair<const char*, float>> clips) {
        auto* animation = object->AddComponent<Engine::Animation>();
        animation->playAutomatically = false;
        for (const auto& [name, length] : clips) animation->clips[name] = length;
    }
    // The clip the window's animation plays now, empty when it plays none.
    std::string WindowClip() const {
        return view->levelAnimation->isPlaying() ? view->levelAnimation->clipName : std::string();
    }

    // Gives null for an unknown id, which Shown and the tests dereference unchecked, so the grid
    // must hold all three rows.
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
    EXPECT_EQ(view->GetGameObject()->GetComponentAt<CommonUI::UIImage>("MainImage")->LoadAssetName(),
              LevelUpView::kFemalePortrait)
        << "the portrait is a picture";
    EXPECT_EQ(WindowClip(), "");
    Seconds(0.15);
    EXPECT_TRUE(view->BannerShown());
    EXPECT_EQ(WindowClip(), LevelUpView::kLevelClip);
    Seconds(0.4);
    ASSERT_TRUE(Row(0)->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Row(0)->oldValue->text(), "9");
    EXPECT_EQ(Row(1)->oldValue->text(), "40");
    // Palace 1 at level 9, 2 at level 11: the row in the second slot shows it.
    EXPECT_EQ(Row(2)->oldValue->text(), "1");
    // By now 3.05 s have passed. The last row starts at 1.7 s, so its counter has had time to
    // settle on the final value.
    Seconds(2.5);
    EXPECT_EQ(Shown(0), "11");
    EXPECT_EQ(Shown(2), "2");
    EXPECT_EQ(Shown(1), "52");
}

TEST_F(LevelUpTest, AnUnchangedPalaceRowStaysOffAndKeepsItsSlotInTheTiming) {
    // 11 / 5 and 12 / 5 are both 2, so the palace row has nothing to show. Its slot still takes
    // its 0.6 s: the rows begin at 0.5 s and the third at 0.5 + 2 * 0.6 = 1.7 s, between the
    // checks at 1.65 and 1.85 s.
    manager.userLevelChangeSignal->Dispatch(11, 12);
    Seconds(0.55);
    EXPECT_FALSE(Row(2)->GetGameObject()->ActiveSelf());
    // The stamina row is third in the template: it starts 1.2 s after the rows began.
    Seconds(1.1);
    EXPECT_FALSE(Row(1)->outAniamtion->isPlaying());
    Seconds(0.2);
    EXPECT_TRUE(Row(1)->outAniamtion->isPlaying());
    EXPECT_EQ(Row(1)->outAniamtion->clipName, LevelUpItem::kClip);
    EXPECT_EQ(Row(2)->GetGameObject()->Parent(), Row(1)->GetGameObject()->Parent())
        << "the row that shows nothing is back in the grid with the others";
}

TEST_F(LevelUpTest, TheCloseButtonComesAliveAfterOnePointSixSecondsWithThreeRows) {
    // The palace goes from 1 to 2 here, so all three rows take part. The checks fall on frames 93
    // and 99, around frame 96, which is 1.6 s.
    manager.userLevelChangeSignal->Dispatch(9, 10);
    Seconds(1.55);
    EXPECT_FALSE(view->ButtonEnabled());
    Seconds(0.1);
    EXPECT_TRUE(view->ButtonEnabled());
    EXPECT_EQ(WindowClip(), LevelUpView::kButtonClip);
}

TEST_F(LevelUpTest, ClosingWithinHalfASecondCancelsTheRowsAndResumesTheScenarios) {
    manager.userLevelChangeSignal->Dispatch(9, 11);
    // At 0.3 s the banner is playing and the rows, due at 0.5 s, are still only timers. Closing
    // has to drop those timers, or they would go on to fill a window that is already closed.
    Seconds(0.3);
    view->OnDeferHide();
    EXPECT_EQ(resumed, 1);
    EXPECT_EQ(WindowClip(), "") << "the banner's clip is rewound and stopped";
    EXPECT_TRUE(view->timeIds().empty());
    // Runs past the start of the last row, so a timer that survived the close would have written
    // the "9" by now.
    Seconds(3);
    EXPECT_NE(Row(0)->oldValue->text(), "9") << "the rows never started";
}

TEST_F(LevelUpTest, ALevelThatDoesNotRiseOpensNothing) {
    bool opened = false;
    // The refusal has to come before the pause as well as before the opening: with no window to
    // close, nothing would resume the scenarios.
    manager.openView = [&](auto) { opened = true; };
    manager.userLevelChangeSignal->Dispatch(12, 12);
    manager.userLevelChangeSignal->Dispatch(12, 8);
    EXPECT_FALSE(opened);
    EXPECT_EQ(paused, 0);
}

} // namespace
} // namespace Vek::Module::LevelUp
