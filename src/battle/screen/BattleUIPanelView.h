#pragma once
// The battle screen (menu 48), as small as the battle session needs it until the battle
// presentation comes: the wave label, the shown timer and the exit button, and the
// operations the session calls (show side A's heroes, finish the loot flight, the pause
// panel, the result routine, the clear). The result routine has no result window yet:
// it exits the battle at once, as the result window does when it closes.

#include "ui/framework/Window.h"

#include <string_view>

namespace Vek::Engine {
class GameObject;
class UILabel;
} // namespace Vek::Engine

namespace Vek::Module::UI {
class MenuManager;
}

namespace Vek::Module::Battle {

class BattleVO;
class BattleWorld;
class Legion;

class BattleUIPanelView : public Engine::CloneableComponent<BattleUIPanelView, UI::Window> {
public:
    static constexpr int kMenuId = 48;
    static constexpr int kBattleStopMenuId = 121;
    // The battle screen's own pause (BattlePauseType.BattleUIPause).
    static constexpr int kUIPause = 1;
    static constexpr const char* kWavePath = "Wave";
    static constexpr const char* kTimerPath = "Timer";
    static constexpr const char* kExitPath = "Exit";

    BattleWorld* world = nullptr;
    BattleVO* battleVO = nullptr;
    Engine::UILabel* ratText = nullptr;
    Engine::UILabel* timerText = nullptr;
    Engine::GameObject* exitBtn = nullptr;
    // Opens the battle stop window.
    UI::MenuManager* menuManager = nullptr;

    void InitHeroList(const Legion* sideA);
    void FinishFlyAnimation() {}
    // Pauses the battle under the screen's pause and opens the battle stop window.
    void ShowPausePanel();
    void _CoShowResultPanel();
    void ClearUI();
    // The exit button: the player gives up, the battle is lost at once and reported.
    void OnExitClick();
    std::string_view TypeName() const override { return "BattleUIPanelView"; }

protected:
    void Awake() override;
    void Update() override;

private:
    int shownTime_ = -1;
};

} // namespace Vek::Module::Battle
