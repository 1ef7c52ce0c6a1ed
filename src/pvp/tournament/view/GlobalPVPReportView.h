#pragma once
// The stage-1 battle reports (menu 238): two tabs by side (the player attacked, or was
// attacked), one row a fight with its outcome, the other player, the result description,
// its age and the replay and share buttons.

#include "pvp/tournament/view/GlobalPVPGridList.h"
#include "ui/framework/Window.h"

#include <any>
#include <string>
#include <vector>

namespace Vek::Module::NationWar {

// A report handed to the window's share action: the report and the list it came from.
struct ShareBattleVO {
    Battle::CommonReplayVO vo;
    std::int32_t side = 0;
};

class GlobalPVPReportCell : public Engine::CloneableComponent<GlobalPVPReportCell, GlobalPVPBaseCell> {
public:
    GlobalPVPReportCell() = default;
    GlobalPVPReportCell(const GlobalPVPReportCell& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "GlobalPVPReportCell"; }

    static constexpr float kFlagGap = -1.f, kNameGap = 30.f;

    // The result line of a report, from the other player's params3 word.
    static std::string GetContestReplayDescribe(const Battle::CommonReplayVO& replay);

    void UpdataCell(const GlobalPVPBaseInfo& info) override;
    void OnShareClick();
    void OnPlayBattleClick();

    std::optional<Battle::CommonReplayVO> vo;
    std::optional<GlobalPVPBaseInfo> infoCell;

protected:
    void Awake() override;
};

class GlobalPVPReportView : public Engine::CloneableComponent<GlobalPVPReportView, UI::Window> {
public:
    GlobalPVPReportView() = default;
    GlobalPVPReportView(const GlobalPVPReportView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "GlobalPVPReportView"; }

    static constexpr int kMenuId = 238, kShareMenu = 430, kShareMessage = 913;

    std::int32_t side = 1;

    void OnToggleHandler(int tab);
    void OnUpdateReplayList();
    // The five parameters of the share window: the message, the attacker, the defender,
    // the replay and whether the attacker won.
    static std::vector<std::any> ShareParameters(const ShareBattleVO& battle, const PlayerPtr& own);
    void OnGloballPVPShareButtonClick(const ShareBattleVO& battle);
    void OnGloballPVPPlayButtonClick(const Battle::CommonReplayVO& replay);
    void CloseView();

protected:
    void Awake() override;
    void Start() override;
};

} // namespace Vek::Module::NationWar
