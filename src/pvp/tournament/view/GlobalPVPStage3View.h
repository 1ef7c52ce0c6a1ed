#pragma once
// The tournament's final (menu 234): the finalists' figures in pairs, the round and its
// time left, the attack with its cool-down, and the register, formation, report and
// support buttons. An attack walks the own figure half-way to its partner's, then asks
// for the fight; the last finalist of an odd count has no partner and cannot attack.

#include "engine/inject/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/Vector.h"
#include "pvp/tournament/model/GlobalPVPModel.h"
#include "pvp/tournament/view/TournamentAvatars.h"
#include "ui/framework/Window.h"

#include <optional>
#include <vector>

namespace Vek::Module::CommonUI {
class MasterUIAvatar;
}

namespace Vek::Module::NationWar {

class GlobalPVPStage3Player : public Engine::CloneableComponent<GlobalPVPStage3Player> {
public:
    GlobalPVPStage3Player() = default;
    GlobalPVPStage3Player(const GlobalPVPStage3Player& other)
        : CloneableComponent(other), isBack(other.isBack), flip(other.flip) {}
    std::string_view TypeName() const override { return "GlobalPVPStage3Player"; }

    static constexpr int kTipMenu = 239;
    static constexpr float kWalkSeconds = 1.2f;

    bool isBack = false;
    int flip = 0;
    Engine::Ref<CommonUI::MasterUIAvatar> GPAvatar; // the figure may go first when the window is torn down
    PlayerPtr GPPlayer;
    int Idx = 0;
    std::uint32_t Score = 0;
    int targetIdx = -1;

    void UpdateView();
    void ClearView();
    // Walks the figure to `meeting` (in the slots' space), then fights `partner`.
    void BattleTo(Engine::Vector3 meeting, int partner);
    void OnTweenComplete();
    void OnAvatarClick();

protected:
    void OnDisable() override { ClearView(); }

private:
    int clickHook_ = 0;
};

class GlobalPVPStage3View : public Engine::CloneableComponent<GlobalPVPStage3View, UI::Window> {
public:
    GlobalPVPStage3View() = default;
    GlobalPVPStage3View(const GlobalPVPStage3View& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "GlobalPVPStage3View"; }

    static constexpr int kMenuId = 234, kRegisterMenu = 242, kResultMenu = 243, kFormationMenu = 55;
    static constexpr int kNoAttackMessage = 802;
    static constexpr double kAttackGuardSeconds = 1.2;
    static constexpr long long kChampionText = 189, kRound0Text = 190, kRound1Text = 191, kRound2Text = 192,
                               kCoolDownText = 193;
    static constexpr float kNotchAnchor = 58.f, kNotchBgX = -60.f;

    bool isSelfIn = false;
    int selfIdx = -1;
    int targetIdx = -1;
    std::optional<double> lastBtnClickTime;

    void InitView();
    void ClearView();
    void OnBattleResult(std::uint32_t result);
    void OnOpenTimeLabelChange();
    void OnCDTimeLableChange();
    void OnAttackBtnClick();
    void OnRegisterBtnClick();
    void OnFormationBtnClick();
    void OnVideoBtnClick();
    void OnSupportBtnClick();

    // The slots of the layout: round 1 (eight places) or round 2.
    std::vector<GlobalPVPStage3Player*> Slots(std::uint32_t round) const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Listen(bool on);
    void ShowAttack(const GlobalPVPModel& model);
    const std::vector<CommonUI::MasterUIAvatar*>& Avatars();
    std::vector<Engine::Subscription> listeners_;
    Engine::Subscription resultListener_;
    SecondHook openHook_, cdHook_;
    std::vector<CommonUI::MasterUIAvatar*> avatars_;
};

} // namespace Vek::Module::NationWar
