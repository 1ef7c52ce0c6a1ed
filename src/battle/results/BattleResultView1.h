#pragma once
// The result window of a shown battle (menu 52): it activates the panel that fits the
// battle type's result type and the outcome, hands it the battle and ends the battle
// when the panel closes. Panels are children "Win<type>" and "Fail<type>".

#include "core/Hook.h"
#include "ui/framework/Window.h"

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace Vek::Core::PB {
class BattleTypeConfig;
}

namespace Vek::Module::Battle {

class BattleResultPanel;
class BattleVO;
class BattleWorld;
using BattleTypeConfig = Core::PB::BattleTypeConfig;

class BattleResultView1 : public Engine::CloneableComponent<BattleResultView1, UI::Window> {
public:
    BattleResultView1() = default;
    // A copy (an instance of the template) takes no state: it finds its parts when it wakes.
    BattleResultView1(const BattleResultView1& other) : CloneableComponent(other) {}

    static constexpr int kMenuId = 52;
    static constexpr int kBattleDataMenuId = 1105;
    static constexpr const char* kWinPrefix = "Win";
    static constexpr const char* kFailPrefix = "Fail";
    static constexpr const char* kDataPath = "Data";
    static constexpr const char* kClosePath = "Close";

    // Clears the battle statistics once the battle has ended.
    static Core::Hook<void()> resetRecordData;
    // The experience a lord level needs.
    static Core::Hook<std::optional<double>(int)> levelExp;
    // Plays a sound by name.
    static Core::Hook<void(const char*)> playSound;

    const BattleTypeConfig* config = nullptr;
    BattleResultPanel* panel = nullptr;
    std::vector<BattleResultPanel*> winPanels;
    std::vector<BattleResultPanel*> failPanels;
    BattleWorld* battleSchedular = nullptr;
    BattleVO* vo = nullptr;

    void NewCreatUIText(BattleVO& battle);
    void PlayStarAnimation();
    void OpenBattleResultData();
    void CloseResultPanel();
    BattleResultPanel* SelectResultPanel();
    void OnCompeletHide();
    // The close control: the panel closes, which ends the battle; without a panel the
    // battle ends here, so a result type without a panel cannot hold the player.
    void CloseClick();
    std::string_view TypeName() const override { return "BattleResultView1"; }

protected:
    void Awake() override;

private:
    Engine::GameObject* dataBtn_ = nullptr;
};

} // namespace Vek::Module::Battle
