#pragma once
// The stage-2 group window (menu 233): the players of one group on the round's map in
// rank order, the own rank and challenges, the battle cool-down, buying challenges, and
// the support, ranking, report and formation buttons. A won fight's rank swap plays the
// swap effect on both players' slots.

#include "engine/inject/Signal.h"
#include "engine/scene/Component.h"
#include "pvp/tournament/model/GlobalPVPModel.h"
#include "pvp/tournament/view/TournamentAvatars.h"
#include "ui/framework/Window.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Vek::Engine {
class Texture2D;
}
namespace Vek::Module::CommonUI {
class MasterUIAvatar;
}

namespace Vek::Module::NationWar {

// One player slot on a group map.
class GlobalPVPStage2Player : public Engine::CloneableComponent<GlobalPVPStage2Player> {
public:
    GlobalPVPStage2Player() = default;
    GlobalPVPStage2Player(const GlobalPVPStage2Player& other)
        : CloneableComponent(other), isBack(other.isBack), flip(other.flip) {}
    std::string_view TypeName() const override { return "GlobalPVPStage2Player"; }

    static constexpr int kTipMenu = 239;
    static constexpr float kEffectSeconds = 1.f;

    bool isBack = false;
    int flip = 0;                                   // Nothing 0, Horizontally 1, Vertically 2, Both 3
    Engine::Ref<CommonUI::MasterUIAvatar> GPAvatar; // the figure may go first when the window is torn down
    PlayerPtr GPPlayer;
    int Idx = 0;

    void UpdateView();
    void PlayAvatarEffect();
    void HideAvatarEffect();
    void ClearView();
    void OnAvatarClick();
    bool EffectShown() const;

protected:
    void OnDisable() override { ClearView(); }

private:
    int clickHook_ = 0;
    int hideCall_ = 0;
};

class GlobalPVPStage2RoundView : public Engine::CloneableComponent<GlobalPVPStage2RoundView, UI::Window> {
public:
    GlobalPVPStage2RoundView() = default;
    GlobalPVPStage2RoundView(const GlobalPVPStage2RoundView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "GlobalPVPStage2RoundView"; }

    static constexpr int kMenuId = 233, kPlayerListMenu = 236, kFormationMenu = 55;
    static constexpr long long kRankText = 174, kCountText = 115, kRankTitleText = 176;
    static constexpr int kPurchaseLimitConst = 525, kPriceConst = 520;
    static constexpr const char* kRound1Map = "T_DungeonLevel_Map4";
    static constexpr const char* kRound2Map = "T_DungeonLevel_Map23";
    static constexpr float kNotchAnchor = 54.f, kNotchInfoX = -60.f;

    int rankChange1 = -1, rankChange2 = -1;

    void InitView();
    void ClearView();
    void Hide() override;
    void OnPlayerRankChange(int a, int b);
    void OnCDCounter();
    void OnAddBtnClick();
    void OnSupportBtnClick();
    void OnRankBtnClick();
    void OnBattleBtnClick();
    void OnFormationBtnClick();
    // The map picture of `round` arrived (none: nothing changes).
    void OnMapLoaded(std::uint32_t round, const std::shared_ptr<Engine::Texture2D>& picture);

    std::vector<GlobalPVPStage2Player*> Slots(std::uint32_t round) const;
    const std::vector<CommonUI::MasterUIAvatar*>& Avatars();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Listen(bool on);
    void PlaceButtons(bool running);
    void PlaceMap(const GlobalPVPStage2Player* own);
    std::vector<Engine::Subscription> listeners_;
    SecondHook cdHook_;
    std::vector<CommonUI::MasterUIAvatar*> avatars_;
};

} // namespace Vek::Module::NationWar
