#pragma once
// The tournament's player tip (menu 239): the tapped player's portrait, name, battle
// points and, in stage 1, the score line; the support and challenge buttons with the
// tournament's rules for them.

#include "engine/inject/Signal.h"
#include "ui/framework/Window.h"

#include <functional>
#include <memory>
#include <optional>

namespace Vek::Module::CommonUI {
class CommonPlayer;
}

namespace Vek::Module::NationWar {

class GlobalPVPModel;

class GlobalPVPPlayerTip : public Engine::CloneableComponent<GlobalPVPPlayerTip, UI::Window> {
public:
    GlobalPVPPlayerTip() = default;
    GlobalPVPPlayerTip(const GlobalPVPPlayerTip& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "GlobalPVPPlayerTip"; }

    static constexpr int kMenuId = 239;
    static constexpr long long kNameText = 321, kBattlePointText = 110;
    static constexpr const char* kNameColour = "ffe11a";
    static constexpr int kStage2CoolDownMessage = 800, kNoChallengeMessage = 460, kSupportClosedMessage = 803,
                         kSupportFullMessage = 801, kSupportConfirmMessage = 807;
    static constexpr int kIndexScoreConst = 526;
    static constexpr double kClickGuardSeconds = 1.0;

    std::shared_ptr<CommonUI::CommonPlayer> _player;
    int _index = 0;
    bool isShowBtn = true;
    bool isHideAllBtn = false;
    std::function<void(int)> challageAction;
    std::function<void()> closePlayerTip;
    std::optional<double> lastBtClickTime;

    void SetParameters(UI::Parameters values) override;
    void SetUpdateView(std::shared_ptr<CommonUI::CommonPlayer> player, int index);
    void UpdateView();
    void ClearPlayer();
    void ClickChallage();
    void OnSupportBtnClick();
    void OnSupportChange();
    // The close button: the stage-1 scene hears of it first.
    void HideTip();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowSupport(const GlobalPVPModel* model);
    Engine::Subscription supportListener_;
};

} // namespace Vek::Module::NationWar
