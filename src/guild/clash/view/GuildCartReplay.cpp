/*
 * The window picks one side's records from the cart model and passes them to the list, whose cells
 * draw one record each. Opening it asks the server for newer reports, and a ReportChange signal
 * redraws the tab on show. It also clears the unread mark and signals that, so the cart map drops
 * its red point.
 */
#include "guild/clash/view/GuildCartReplay.h"

#include "battle/core/service/BattleManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UISprite.h"
#include "guild/clash/model/GuildPldService.h"
#include "guild/clash/model/GuildPldSignal.h"
#include "guild/clash/view/GuildPldViewKit.h"
#include "guild/clash/view/GuildPldViews.h"
#include "guild/view/GuildViewKit.h"
#include "net/PacketManager.h"
#include "player/account/UserData.h"
#include "proto/C_GuildClash_Reports_0x4E8.h"
#include "ui/text/StringUtils.h"
#include "widgets/controls/CellNames.h"
#include "widgets/icons/CommonPlayer.h"
#include "widgets/icons/PlayerWidgets.h"

namespace Vek::Module::GuildPlunder {

void GuildCartReplayCell::Awake() {
    if (!views) views = GuildPldViews::current;
    Engine::GameObject* self = GetGameObject();
    Guild::BindClick(
        self, "PlayBtn", [this] { OnPlayButtonClick(); }, this, "OnPlayButtonClick");
    Guild::BindClick(
        self, "ShareBtn", [this] { OnShareBtnClick(); }, this, "OnShareBtnClick");
    OnShow.Add([this] { UpdateView(); });
    MView::Awake();
}

// The cell keeps its own copy of the record, which the play and share buttons read later.
void GuildCartReplayCell::source(const GuildPldCartReplayVO& value) {
    _replayVO = value;
    UpdateView();
}

// Also runs from source(), possibly before Awake, so views is looked up here too.
void GuildCartReplayCell::UpdateView() {
    if (!views) views = GuildPldViews::current;
    const GuildPldCartReplayVO& r = _replayVO;
    Engine::GameObject* self = GetGameObject();
    Guild::SetShown(self, "flagWin", r.isWin == 1);
    Guild::SetShown(self, "flagLose", r.isWin == 0);
    if (auto* icon = self->GetComponentAt<CommonUI::PlayerIcon>("playerIcon")) icon->source(r.player);
    if (auto* flag = self->GetComponentAt<Engine::UISprite>("faction_sp"))
        flag->spriteName = r.player ? kFlagSprite + std::to_string(r.player->faction) : std::string();
    Guild::SetLabel(self, "nameLabel", r.player ? r.player->ServerStepAndName() : std::string());
    Guild::SetLabel(self, "guildLabel",
                    Kit::Caption(kBattlePointText, std::to_string(r.player ? r.player->battlePoint : 0)));
    Guild::SetLabel(self, "timeLabel", Utils::StringUtils::MinutesToString1(r.minutes));
    // Rows are reused for other records, so both outcome labels return to their defaults before
    // the record decides.
    Guild::SetShown(self, "NotLost", false);
    Guild::SetShown(self, "sourceConst", true);
    // A robbery kept off or failed has no resource to show: its outcome replaces the figure.
    const auto outcome = [self](int text) {
        Guild::SetShown(self, "NotLost", true);
        Guild::SetLabel(self, "NotLost", Kit::Text(text));
        Guild::SetShown(self, "sourceConst", false);
    };
    // Side 1 holds robberies suffered and side 0 those made. A win on side 1 means the cart was
    // kept, a loss on side 0 that the attempt failed; both replace the figure with the outcome.
    if (r.side == 1) {
        if (r.isWin != 0)
            outcome(kKeptText);
        else
            Guild::SetLabel(self, "sourceConst", Kit::Text(kLostText));
    } else if (r.side == 0) {
        if (r.isWin == 0)
            outcome(kFailedText);
        else
            Guild::SetLabel(self, "sourceConst", Kit::Text(kWonText));
    }
    // The branches above leave their result in sourceConst's active state, and the value and icon
    // follow it.
    const bool figure =
        Guild::ChildAt(self, "sourceConst") && Guild::ChildAt(self, "sourceConst")->ActiveSelf();
    Guild::SetShown(self, "sourceValue", figure);
    Guild::SetShown(self, "sourseIcon", figure);
    if (figure && views && views->service)
        Guild::SetLabel(self, "sourceValue",
                        Kit::Caption(kLoadText, std::to_string(views->service->LostSource(
                                                    r.cartQulity, 1 - r.isMainGeneral, 1))));
}

void GuildCartReplayCell::OnPlayButtonClick() {
    if (views && views->service && views->service->battleManager)
        views->service->battleManager->SendReplayRequest(_replayVO.replayId);
}

void GuildCartReplayCell::OnShareBtnClick() {
    GuildPldService* service = views ? views->service : nullptr;
    if (!service) return;
    const std::uint32_t own = views->userData ? views->userData->Account.playerId : 0;
    std::shared_ptr<CommonUI::CommonPlayer> self = service->model().GetPlayer(own);
    std::shared_ptr<CommonUI::CommonPlayer> other = _replayVO.player;
    const bool made = _replayVO.side == 0;
    // The robber goes first and the robbed second, so the pair is swapped by side. The arguments
    // travel as std::any, which a reader must unpack with the exact type; hence the explicit
    // std::int32_t.
    service->windows.OpenWith(kShareMenu, "",
                              {std::int32_t{kShareMessage}, made ? self : other, made ? other : self,
                               _replayVO.replayId, _replayVO.isWin == 1});
}

void GuildCartReplayList::UpdateCells() {
    CommonList::UpdateCells();
    Widgets::NameCellsByPlace(cells, "Row");
}

// Draws at once instead of waiting for a later update, so the invalidated mark is cleared first. A
// list that still can't configure itself keeps the records but draws nothing.
void GuildCartReplayList::Show(std::vector<GuildPldCartReplayVO> records) {
    source(std::move(records));
    if (!IsConfigured()) Configure();
    if (!IsConfigured()) return;
    _invalidated = false;
    UpdateCells();
}

void GuildCartReplay::Awake() {
    if (!views) views = GuildPldViews::current;
    Engine::GameObject* self = GetGameObject();
    for (int tab = 0; tab < kTabs; ++tab) {
        const std::string path = "tabList/tab" + std::to_string(tab);
        Guild::BindClick(
            self, path, [this, tab] { OnToggleHandler(tab); }, this, "OnToggleHandler");
    }
    Guild::BindClick(
        self, "CloseButton", [this] { Hide(); }, this, "Hide");
    Window::Awake();
}

GuildCartReplayList* GuildCartReplay::replayList() const {
    return GetGameObject()->GetComponentAt<GuildCartReplayList>("replayList");
}

// Listening starts before the request goes out, so a ReportChange raised from then on redraws the
// window.
void GuildCartReplay::OnEnable() {
    Window::OnEnable();
    reportListener_ = Engine::Subscription(
        &GuildPldSignal::ReportChange, GuildPldSignal::ReportChange.AddListener([this] { UpdateView(); }));
    requestReport();
    OnToggleHandler(0);
    // The flag must be cleared before the dispatch: the cart map's listener reads it right then to
    // show or hide its red point.
    if (views && views->service) views->service->cartModel().isHaveMole = false;
    GuildPldSignal::ReportRedPoint.Dispatch();
}

void GuildCartReplay::OnDisable() {
    reportListener_.Remove();
    Window::OnDisable();
}

void GuildCartReplay::requestReport() {
    GuildPldService* service = views ? views->service : nullptr;
    if (!service || !service->packetManager) return;
    Core::PB::C_GuildClash_Reports_0x4E8 request;
    // Only the low 32 bits of the last report's id are sent: 0x100000005 goes out as 5.
    request.lastReplay = service->cartModel().lastReportId & 0xFFFFFFFFu;
    service->packetManager->Session().Proto(request).Wait({0x4E8}).Exec();
}

void GuildCartReplay::OnToggleHandler(int tab) {
    // The tabs run opposite to the sides: tab 0 shows side 1, the robberies suffered, and tab 1
    // shows side 0.
    side = 1 - tab;
    for (int k = 0; k < kTabs; ++k)
        Guild::SetShown(GetGameObject(), "tabList/tab" + std::to_string(k) + "/selected", k == tab);
    UpdateView();
}

// side indexes the model's two record lists, so a value outside 0 and 1 stops here.
void GuildCartReplay::UpdateView() {
    GuildCartReplayList* list = replayList();
    if (!list || !views || !views->service || side < 0 || side > 1) return;
    list->Show(views->service->cartModel().CartReportVOs[static_cast<std::size_t>(side)]);
}

} // namespace Vek::Module::GuildPlunder
