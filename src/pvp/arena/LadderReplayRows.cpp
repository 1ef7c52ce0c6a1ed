/*
 * Binds and fills a fixed set of report rows, found by path under a window's root. The handlers
 * are bound once and hold only a row number and a function that returns the current list, so the
 * report is looked up at the click. Drawing and clicking both take row k for report k, so the list
 * drawn last must be the one that `shown` returns.
 */
#include "pvp/arena/LadderReplayRows.h"

#include "battle/core/service/BattleManager.h"
#include "battle/results/ShareReplayView.h"
#include "engine/scene/GameObject.h"
#include "pvp/arena/LadderViewKit.h"
#include "ui/framework/MenuManager.h"
#include "ui/text/StringUtils.h"

#include <any>

namespace Vek::Module::NationWar::LadderView {

namespace {
constexpr int kBattlePointText = 56;
}

std::string RowPath(std::size_t row) { return "list/row" + std::to_string(row); }

void BindReplayRows(Engine::GameObject* root, Engine::Component* owner, std::int32_t shareMessage,
                    std::function<const Reports&()> shown) {
    for (std::size_t row = 0; row < kReplayRows; ++row) {
        OnClick(
            root, RowPath(row) + "/playButton",
            [shown, row] {
                // The list is fetched anew at each click, because it may have changed since the
                // binding; a click on a row past its end does nothing.
                const Reports& reports = shown();
                Battle::BattleManager* battles = Battle::BattleManager::instance;
                if (row < reports.size() && battles) battles->SendReplayRequest(reports[row]->replayId);
            },
            owner, "OnPlayButtonClick");
        OnClick(
            root, RowPath(row) + "/shareButton",
            [shown, row, shareMessage] {
                const Reports& reports = shown();
                UI::MenuManager* menus = UI::MenuManager::instance;
                if (row >= reports.size() || !menus) return;
                const CommonReplayVO& report = *reports[row];
                // The ladder's record is repacked as a battle record from these four fields, and
                // the menu gets that copy after the message number.
                const Battle::CommonReplayVO shared{report.replayId, report.player, report.side,
                                                    report.isWin};
                menus->OpenMenu(Battle::ShareReplayView::kMenuId,
                                std::make_shared<std::vector<std::any>>(
                                    std::vector<std::any>{shareMessage, std::any(shared)}));
            },
            owner, "OnShareButtonClick");
    }
}

void DrawReplayRows(Engine::GameObject* root, const Reports& reports, const ReportLine& line) {
    for (std::size_t row = 0; row < kReplayRows; ++row) {
        Engine::GameObject* at = root ? root->FindChild(RowPath(row)) : nullptr;
        if (!at) continue;
        // With 3 reports, rows 0 to 2 can show and rows 3 to 7 are hidden, which clears what a
        // longer list left behind. A report without a player hides its own row and leaves a gap,
        // since later reports do not move up.
        const bool held = row < reports.size() && reports[row]->player;
        at->SetActive(held);
        if (!held) continue;
        const CommonReplayVO& report = *reports[row];
        SetShown(at, "flagWin", report.isWin);
        SetShown(at, "flagLose", !report.isWin);
        SetLabel(at, "nameLabel", report.player->StepAndName());
        SetLabel(at, "bpLabel",
                 Text(kBattlePointText) +
                     Utils::StringUtils::NumToString(static_cast<std::int64_t>(report.player->battlePoint)));
        SetLabel(at, "timeLabel", Utils::StringUtils::MinutesToString1(report.minutes));
        // The extra line is optional; calling an empty std::function would throw.
        if (line) line(at, report);
    }
}

} // namespace Vek::Module::NationWar::LadderView
