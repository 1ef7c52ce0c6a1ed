/*
 * Shows a camp's battle reports and keeps them current while the window is open. setData stores
 * the camp, asks the server for newer reports, draws what the model's replayDic already holds,
 * then listens to replaySignal to draw again. Each draw hands the reports to the list, which gives
 * every filled row its camp; that last step makes the row decode its report and write its
 * sentence. A row's play button passes the decoded replay id to the views' requestReplay callback.
 */
#include "guild/war/view/GWReplayPanelView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIGrid.h"
#include "guild/view/GuildViewKit.h"
#include "guild/war/model/GWSignal.h"
#include "guild/war/model/GuildWarService.h"
#include "guild/war/view/GuildWarViews.h"
#include "player/account/UserData.h"
#include "proto/CommonPlayerInfo.h"
#include "ui/text/Localized.h"
#include "ui/text/StringLangUtil.h"
#include "widgets/icons/CommonPlayer.h"

#include <any>

namespace Vek::Module::GuildWar {
namespace {

using Guild::ChildAt;
using Guild::SetLabel;
using Guild::SetShown;

// Wraps text in the label's inline colour tags: "10afea" and "Lost" give "[10afea]Lost[-]".
std::string Coloured(const char* colour, const std::string& text) {
    return std::string("[") + colour + "]" + text + "[-]";
}

} // namespace

void GWReplayCell::Awake() {
    if (!views) views = GuildWarViews::current;
    Guild::BindClick(
        GetGameObject(), "playButton", [this] { OnPlayButtonClick(); }, this, "OnPlayButtonClick");
    MView::Awake();
}

// Setting the camp is what draws the row, as source() only stores the report. The report must
// therefore be set first, and a new report shows only after this is called again, even with the
// same camp.
void GWReplayCell::campVO(std::shared_ptr<GWCampVO> camp) {
    campVO_ = std::move(camp);
    UpdateView();
}

void GWReplayCell::UpdateView() {
    const Core::UserData* user = views ? views->userData : nullptr;
    if (!playerInfo_ || !user || !campVO_ || !views->service) return;
    const Core::PB::CommonPlayerInfo& report = *playerInfo_;
    // With info 0xD00000, bits 20, 22 and 23 are set: bit 20 gives a win, and shifting by 22
    // leaves 3, the attacked position.
    isWin_ = ((report.info >> 20) & 1) != 0;
    pos_ = static_cast<int>((report.info >> 22) & 0xF);
    replayId_ = report.params2();
    Engine::GameObject* self = GetGameObject();
    SetShown(self, "flagWin", isWin_);
    SetShown(self, "flagLose", !isWin_);
    SetShown(self, "playButton", replayId_ != 0);
    const auto attacker = CommonUI::CommonPlayer::ParsePlayerInfo(report, nullptr, false);
    std::string defender;
    // The report gives only the position, so the name comes from the camp's slots; it stays empty
    // when no slot with a player matches.
    for (const auto& slot : campVO_->playerList)
        if (slot->pos == pos_ && slot->player) defender = slot->player->name;
    const std::string& ownServer = user->Account.serverName_;
    std::string defenderServer = ownServer;
    // The two sides are on opposite halves: an attacker from the player's own server means the
    // defender is the enemy's, otherwise the defender's server is the player's own. The enemy's
    // server is the part of enemyGuild before '%', so "S2%Wolves" gives "S2"; without a '%' the
    // whole string is used.
    if (attacker->serverName == ownServer) {
        const std::string& enemy = views->service->Model().enemyGuild;
        defenderServer = enemy.substr(0, enemy.find('%'));
    }
    const auto& lang = Utils::StringLangUtil::Instance();
    SetLabel(self, "battleDesc",
             Coloured("ffe11a", attacker->serverName + "." + attacker->name) +
                 Coloured("d7bd70", lang.STR_HAD_ATTACKED()) +
                 Coloured("ffe11a", defenderServer + "." + defender +
                                        Utils::Localized::Instance().Replace(kDefenderSuffixText)) +
                 (isWin_ ? Coloured("e88d21", lang.STR_BATTLE_WIN())
                         : Coloured("10afea", lang.STR_BATTLE_LOSE())));
}

void GWReplayCell::OnPlayButtonClick() {
    if (replayId_ != 0 && views && views->requestReplay) views->requestReplay(replayId_);
}

void GWRepalyList::UpdateCells() {
    CommonList::UpdateCells();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        GWReplayCell* cell = cells[i];
        if (!cell) continue;
        cell->GetGameObject()->SetName("Row" + std::to_string(i));
        // Surplus rows get no camp, so they are not redrawn.
        if (i < _items.size()) cell->campVO(campVO);
    }
}

// The camp is set before the rows update because UpdateCells hands it to them. If the list still
// cannot configure itself, the camp and reports stay stored and no row is touched.
void GWRepalyList::Show(std::vector<GWReport> reports, std::shared_ptr<GWCampVO> camp) {
    campVO = std::move(camp);
    source(std::move(reports));
    if (!IsConfigured()) Configure();
    if (!IsConfigured()) return;
    _invalidated = false;
    UpdateCells();
}

void GWReplayPanelView::Awake() {
    if (!views) views = GuildWarViews::current;
    Guild::BindClick(
        GetGameObject(), "CloseButton", [this] { Hide(); }, this, "Hide");
    RegisterOperation("setData", [this](const UI::Parameters& args) {
        if (!args || args->empty()) return;
        if (const auto* camp = std::any_cast<std::shared_ptr<GWCampVO>>(&(*args)[0])) setData(*camp);
    });
    // Hiding ends the subscription, so a hidden window does not redraw; the next setData
    // subscribes again.
    OnDeferHide.Add([this] { replayListener_.Remove(); });
    Window::Awake();
}

void GWReplayPanelView::OnDestroy() {
    replayListener_.Remove();
    Window::OnDestroy();
}

GWRepalyList* GWReplayPanelView::replayList() const {
    Engine::GameObject* list = ChildAt(GetGameObject(), "list");
    return list ? list->GetComponent<GWRepalyList>() : nullptr;
}

void GWReplayPanelView::setData(std::shared_ptr<GWCampVO> vo) {
    if (!vo || !views || !views->service) return;
    vo_ = std::move(vo);
    campId_ = vo_->campId;
    Opened();
}

void GWReplayPanelView::Opened() {
    GuildWarService* service = views->service;
    const auto& stored = service->Model().replayDic;
    const auto found = stored.find(campId_);
    // The replay id of the last report held marks where the request continues; 0 means none is
    // held yet.
    const std::uint64_t last =
        found != stored.end() && !found->second.empty() ? found->second.back()->params2() : 0;
    service->sendRequsetReplay(campId_, static_cast<int>(last));
    UpdateView();
    // setData can run again while the window is open, so the old listener goes first and one
    // signal causes one redraw.
    replayListener_.Remove();
    replayListener_ = Engine::Subscription(&GWSignal::replaySignal,
                                           GWSignal::replaySignal.AddListener([this] { UpdateView(); }));
}

void GWReplayPanelView::UpdateView() {
    if (!views || !views->service || !vo_) return;
    const auto& stored = views->service->Model().replayDic;
    const auto found = stored.find(campId_);
    if (found == stored.end()) return;
    if (GWRepalyList* list = replayList()) list->Show(found->second, vo_);
}

} // namespace Vek::Module::GuildWar
