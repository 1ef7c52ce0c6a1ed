#pragma once
// The battle screen (menu 48), laid over a shown battle: the hero heads and the lord's
// gauge and skill buttons, the auto-play switch, the exit control, the timer, the wave,
// copper and chest counters, the pop-up texts and the loot tray. Every frame it mirrors
// the simulation into the heads and the lord's gauge; after the frame it turns the
// player's presses into casts, so a cast never starts inside a battle step; it opens
// the pause dialog, and when the battle is complete the result window.

#include "core/Hook.h"
#include "engine/scene/Object.h"
#include "ui/framework/Hook.h"
#include "ui/framework/Window.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Vek::Engine {
class GameObject;
class UILabel;
class UISprite;
struct Vector3;
} // namespace Vek::Engine

namespace Vek::Module::UI {
class MenuManager;
}

namespace Vek::Module::Battle {

class BattleAutoPalyerControl;
class BattleHeadControl;
class BattleHelperController;
class StopBattle;
class BattleVO;
class BattleWorld;
class FullscreenText;
class HeroAI;
class Legion;
class PopUpTextContainer;
class SetITemAnimation;
enum class BattleTextChannel : int;
enum class FullTextStyle : int;

class BattleUIPanelView : public Engine::CloneableComponent<BattleUIPanelView, UI::Window> {
public:
    BattleUIPanelView() = default;
    // A copy (an instance of the template) takes no state: it finds its parts when it wakes.
    BattleUIPanelView(const BattleUIPanelView& other) : CloneableComponent(other) {}

    static constexpr int kMenuId = 48;
    static constexpr int kBattleStopMenuId = 121;
    static constexpr int kBattleResultMenuId = 52;
    // The battle screen's own pause (BattlePauseType.BattleUIPause).
    static constexpr int kUIPause = 1;
    static constexpr int kQuickFrames = 18000;
    static constexpr int kChapterType = 50;
    static constexpr int kReplayType = 100;
    static constexpr float kResultDelay = 0.5f;
    static constexpr const char* kWavePath = "Wave";
    static constexpr const char* kTimerPath = "TimerBox";
    static constexpr const char* kTimerLabelPath = "TimerBox/Label";
    static constexpr const char* kExitPath = "Exit";
    static constexpr const char* kCopperPath = "Copper";
    static constexpr const char* kChestPath = "Chest";
    // The full-screen touch area under the window's controls.
    static constexpr const char* kScreenTouchPath = "ScreenTouch";
    // The full-screen text: its dark mask and one template per style, by the style's name.
    // The pop-up text container and the full-screen text are made from their templates,
    // and the copies take the templates' names without the suffix.
    static constexpr const char* kPopTextTemplatePath = "PopTextTemplate";
    static constexpr const char* kFullScreenTextTemplatePath = "FullScreenTextTemplate";
    static constexpr const char* kPopTextPath = "PopText";
    static constexpr const char* kFullScreenTextPath = "FullScreenText";
    static constexpr const char* kFullScreenMaskPath = "Mask";
    static constexpr const char* kFullScreenStylePaths[] = {"Relief", "EnemyRelief"};
    static constexpr float kFullScreenTextSeconds = 1.5f;
    static constexpr const char* kFastForwardSprite = "T_CommonUI_FastForwardBtn1";
    static constexpr const char* kCloseSprite = "T_CommonUI_CloseBtn3";

    BattleWorld* world = nullptr;
    Engine::UILabel* ratText = nullptr;
    Engine::UILabel* battleTimerLabel = nullptr;
    Engine::GameObject* battleTimerContainer = nullptr;
    Engine::GameObject* exitBtn = nullptr;
    Engine::UILabel* copperCount = nullptr;
    Engine::UILabel* chestCount = nullptr;
    BattleHeadControl* heroHeadControl = nullptr;
    BattleAutoPalyerControl* autoBtn = nullptr;
    BattleHelperController* helper = nullptr;
    PopUpTextContainer* popText = nullptr;
    FullscreenText* fullScreenText = nullptr;
    SetITemAnimation* flyItemAnimation = nullptr;
    Engine::Ref<StopBattle> stopBattle;
    UI::MenuManager* menuManager = nullptr;
    // A touch on the battle screen beside the window's controls.
    UI::Hook OnClickScreenEvent;
    // The account's battle-guide steps for the skill hint: done, and marking done.
    static Core::Hook<bool(int)> guideStepDone;
    static Core::Hook<void(int)> markGuideStep;

    BattleVO* battleVO() const { return _vo; }
    void battleVO(BattleVO* record);
    void UpDateBattleTimer();
    void InitHeroList(const Legion* sideA);
    void Reinforcements(HeroAI* hero, bool atEnd);
    void SetHudText(const std::string& name, BattleTextChannel channel, Engine::Vector3 position,
                    const std::string& text);
    // Shows the style's full-screen text; the completion runs once it has gone (at once
    // without the text).
    void PlayFullScreenStyle(FullTextStyle style, std::function<void()> completion);
    // A touch on the screen beside its controls.
    void OnClickScreenCompelet();
    void FlySchedularItem(const std::vector<std::int64_t>& items, Engine::Vector3 position);
    void FinishFlyAnimation();
    void ClearnFlyAnimation();
    void GetCopperAction(int amount);
    void GetChestAction();
    void ShowPausePanel();
    void OnOpenPausePanel(UI::Window& window);
    void HidePausePanel();
    void ContinueBattle();
    void QuickBattle();
    void ExitBattle();
    void OnPauseRoll();
    void OnResumeRoll();
    void ShowResultPanel() { _CoShowResultPanel(); }
    void _CoShowResultPanel();
    void OnOpenResultPanel(UI::Window& window);
    void UpdateHeroCells();
    // The after-frame input tests of the heads and of the lord buttons.
    void CheckUserInput();
    void CheckUserMasterInput();
    void OnClickAutoBtn();
    void ClearUI();
    std::string_view TypeName() const override { return "BattleUIPanelView"; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    Engine::GameObject* propText_profab = nullptr;
    Engine::GameObject* fullScreenText_profabe = nullptr;
    BattleVO* _vo = nullptr;
    // A shown copy of a template under the screen, on its layer, at its origin.
    Engine::GameObject* MakeFromTemplate(const Engine::GameObject& source, const char* name);
    void OpenResultPanel();
    bool Is(int type) const;
    void UpdateHelperShown(bool shown);
};

} // namespace Vek::Module::Battle
