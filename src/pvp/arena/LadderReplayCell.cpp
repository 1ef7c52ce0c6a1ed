/*
 * Draws one battle report into a row and answers its play and share buttons. Storing a report
 * redraws the row at once. The click handlers read the stored report when they are pressed, so a
 * row that is given another record acts on the new one without being bound again. A derived kind
 * adds its message number and one more line through virtual calls.
 */
#include "pvp/arena/LadderReplayCell.h"

#include "battle/core/service/BattleManager.h"
#include "battle/results/ShareReplayView.h"
#include "engine/scene/GameObject.h"
#include "pvp/arena/LadderViewKit.h"
#include "ui/framework/MenuManager.h"
#include "ui/text/StringUtils.h"
#include "widgets/icons/CommonPlayer.h"
#include "widgets/icons/PlayerWidgets.h"

#include <any>

namespace Vek::Module::NationWar {

namespace LV = LadderView;

namespace {
constexpr int kBattlePointText = 56;
}

void LadderReplayCell::Awake() {
    Engine::GameObject* self = GetGameObject();
    LV::OnClick(
        self, "playButton", [this] { OnPlayButtonClick(); }, this, "OnPlayButtonClick");
    LV::OnClick(
        self, "shareButton", [this] { OnShareButtonClick(); }, this, "OnShareButtonClick");
    MView::Awake();
}

void LadderReplayCell::source(const ReportRecord& report) {
    report_ = report;
    UpdateView();
}

void LadderReplayCell::UpdateView() {
    Engine::GameObject* at = GetGameObject();
    // Without a report or an opponent this returns before any widget is touched, so the row keeps
    // what it drew last; below this line both pointers can be dereferenced.
    if (!at || !report_ || !report_->player) return;
    const Battle::CommonReplayVO& report = *report_;
    LV::SetShown(at, "flagWin", report.isWin);
    LV::SetShown(at, "flagLose", !report.isWin);
    if (auto* icon = at->GetComponentAt<CommonUI::PlayerIcon>("playerIcon")) icon->source(report.player);
    LV::SetLabel(at, "nameLabel", NameOf(*report.player));
    LV::SetSprite(at, "factionFlag", "T_CommonUI_SmallCountryFlag" + std::to_string(report.player->faction));
    LV::SetLabel(at, "bpLabel",
                 LV::Text(kBattlePointText) +
                     Utils::StringUtils::NumToString(static_cast<std::int64_t>(report.player->battlePoint)));
    LV::SetLabel(at, "timeLabel", Utils::StringUtils::MinutesToString1(report.minutes));
    DrawLine(report);
}

std::string LadderReplayCell::NameOf(CommonUI::CommonPlayer& player) const { return player.StepAndName(); }

void LadderReplayCell::OnPlayButtonClick() {
    Battle::BattleManager* battles = Battle::BattleManager::instance;
    if (report_ && battles) battles->SendReplayRequest(report_->replayId);
}

void LadderReplayCell::OnShareButtonClick() {
    UI::MenuManager* menus = UI::MenuManager::instance;
    if (!report_ || !menus) return;
    // The window reads its arguments by position: the message number, then the report. The report
    // goes in as a copy of the record, not as the shared pointer, so giving this row another
    // report later does not change what is being shared.
    menus->OpenMenu(
        Battle::ShareReplayView::kMenuId,
        std::make_shared<std::vector<std::any>>(std::vector<std::any>{ShareMessage(), std::any(*report_)}));
}

} // namespace Vek::Module::NationWar
