/*
 * Draws the player's cart fights as rows and answers the rows' replay and share buttons. The
 * model's ReportChange signal leads to RefreshList, which passes the reports to the list; its
 * proxies make rows from a template, and a row draws what source() gives it. Clicks travel the
 * other way: a row sends a named message with its report up the tree, and the panel's registered
 * handlers pass it to the view ports. SetModel must come before Show for the panel to fill.
 */
#include "guild/cart/view/CartReportPanel.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "guild/cart/model/CartService.h"
#include "guild/cart/view/CartViewKit.h"
#include "guild/view/GuildPlayerWidgets.h"
#include "guild/view/GuildViewKit.h"
#include "net/PacketManager.h"
#include "proto/C_Cart_Reports_0x1A9.h"
#include "ui/text/StringUtils.h"
#include "widgets/controls/CellNames.h"
#include "widgets/icons/CommonPlayer.h"
#include "widgets/icons/PlayerWidgets.h"

namespace Vek::Module::Cart {

namespace {

constexpr const char* kList = "list";
constexpr const char* kRowTemplate = "itemTemplate";
constexpr const char* kShareMessageName = "OnShareButtonClick";
constexpr const char* kPlayMessageName = "OnPlayButtonClick";

} // namespace

// ---- row ----

void CartReportCell::Awake() {
    Engine::UIEventListener::BindClicks(GetGameObject(), this,
                                        {{"shareButton", [this] { SendUp(kShareMessageName); }},
                                         {"playButton", [this] { SendUp(kPlayMessageName); }}});
    MView::Awake();
}

// Starts at the parent and climbs until SendMessage reports at least one receiver, so a row needs
// no pointer to its panel. With no receiver up to the root the click has no effect.
void CartReportCell::SendUp(const char* message) const {
    for (Engine::GameObject* at = GetGameObject()->Parent(); at; at = at->Parent())
        if (at->SendMessage(message, std::any(report_)) > 0) return;
}

void CartReportCell::source(const CartReportVO& report) {
    report_ = report;
    Engine::GameObject* self = GetGameObject();
    Guild::SetShown(self, "flagWin", report.isWin);
    Guild::SetShown(self, "flagLose", !report.isWin);
    const CommonUI::CommonPlayer* player = report.player.get();
    if (auto* icon = Guild::PlayerIconAt(self->FindChild("playerIcon"))) icon->source(report.player);
    if (auto* faction = Guild::NameAndFactionAt(self->FindChild("faction"))) faction->source(report.player);
    // A report without a player shows 0 battle points.
    Guild::SetLabel(self, "bpLabel",
                    Text(kBattlePointText) + std::to_string(player ? player->battlePoint : 0));
    Guild::SetLabel(self, "timeLabel", Utils::StringUtils::MinutesToString1(report.minutes));
    CartService* service = CartService::instance;
    const std::function<std::string(int)> itemName = service ? service->ports.itemName.Plugged() : nullptr;
    Guild::SetLabel(self, "describe",
                    service ? service->Model().GetCartReplayDescribe(report, itemName) : "");
}

// ---- panel ----

void CartReportPanel::Awake() {
    Engine::UIEventListener::BindClicks(GetGameObject(), this, {{"closeButton", [this] { Hide(); }}});
    // The pointer form of any_cast yields null for another payload type, so such a message is
    // ignored instead of throwing.
    const auto reportOf = [](const std::any& argument) { return std::any_cast<CartReportVO>(&argument); };
    RegisterMessage(kShareMessageName, [this, reportOf](const std::any& argument) {
        if (const CartReportVO* report = reportOf(argument)) OnShareButtonClick(*report);
    });
    RegisterMessage(kPlayMessageName, [this, reportOf](const std::any& argument) {
        if (const CartReportVO* report = reportOf(argument)) OnPlayButtonClick(*report);
    });
}

void CartReprotList::Configure() {
    Engine::GameObject* item = GetGameObject()->FindChild(kRowTemplate);
    if (item) item->SetActive(false);
    ProxyList::Configure();
    // The proxies clone their rows from the hidden template, so it is handed over on the proxy
    // prefab.
    if (auto* proxy = cellPrefab ? cellPrefab->GetComponent<CartReportCellProxy>() : nullptr)
        proxy->cellPrefab = item;
}

void CartReprotList::UpdateCells() {
    ProxyList::UpdateCells();
    Widgets::NameCellsByPlace(cells, "Row");
}

void CartReportPanel::SetModel(CartModel* cartModel) {
    // Dropped before the model changes, so the old model can no longer redraw this list.
    reportListener_.Remove();
    model_ = cartModel;
    if (!model_) return;
    reportListener_ = Engine::Subscription(&model_->ReportChange,
                                           model_->ReportChange.AddListener([this] { RefreshList(); }));
}

void CartReportPanel::Clean() {
    reportListener_.Remove();
    model_ = nullptr;
}

void CartReportPanel::Show() {
    GetGameObject()->SetActive(true);
    if (!model_) return;
    // Reports already held are drawn at once; later ones arrive through ReportChange.
    RefreshList();
    if (packet) {
        Core::PB::C_Cart_Reports_0x1A9 request;
        request.lastReplay = model_->lastReportId;
        packet->Session().Proto(request).Wait({0x1A9}).Exec();
    }
    // The flag is cleared before the dispatch because listeners such as CartView::refreshNew read
    // it to show or hide the mark.
    model_->hasNewReport = false;
    model_->NewReportChange.Dispatch();
}

void CartReportPanel::Hide() { GetGameObject()->SetActive(false); }

CartReprotList* CartReportPanel::reprotList() const {
    return GetGameObject()->GetComponentAt<CartReprotList>(kList);
}

void CartReportPanel::RefreshList() {
    if (CartReprotList* list = reprotList(); list && model_) list->source(model_->CartReportVOs);
}

void CartReportPanel::OnShareButtonClick(const CartReportVO& report) {
    // The cast makes std::any hold a copy of the CommonReplayVO part alone, so the receiver must
    // ask for that type and not for CartReportVO.
    if (const auto& open = CartViewPorts::Current().openMenuWith)
        open(kShareMenu, {std::any(std::int32_t{kShareMessage}),
                          std::any(static_cast<const Battle::CommonReplayVO&>(report))});
}

void CartReportPanel::OnPlayButtonClick(const CartReportVO& report) {
    if (const auto& play = CartViewPorts::Current().playReplay) play(report.replayId);
}

} // namespace Vek::Module::Cart
