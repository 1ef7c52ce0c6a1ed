#include "guild/cart/view/CartReportPanel.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UIGrid.h"
#include "guild/cart/model/CartService.h"
#include "guild/cart/view/CartViewKit.h"
#include "guild/view/GuildViewKit.h"
#include "ui/text/StringUtils.h"
#include "widgets/icons/CommonPlayer.h"

namespace Vek::Module::Cart {

namespace {

constexpr const char* kRowTemplate = "list/row";
constexpr const char* kGrid = "list/grid";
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

void CartReportCell::SendUp(const char* message) const {
    for (Engine::GameObject* at = GetGameObject()->Parent(); at; at = at->Parent())
        if (at->SendMessage(message, std::any(report_)) > 0) return;
}

void CartReportCell::Report(const CartReportVO& report) {
    report_ = report;
    Engine::GameObject* self = GetGameObject();
    Guild::SetShown(self, "flagWin", report.isWin);
    Guild::SetShown(self, "flagLose", !report.isWin);
    const CommonUI::CommonPlayer* player = report.player.get();
    Guild::SetLabel(self, "faction/nameLabel", player ? player->name : std::string());
    const auto& factions = CommonUI::CommonPlayer::FactionName();
    Guild::SetLabel(self, "faction/factionLabel",
                    player && player->faction < factions.size() ? factions[player->faction] : std::string());
    Guild::SetLabel(self, "bpLabel",
                    Text(kBattlePointText) + std::to_string(player ? player->battlePoint : 0));
    Guild::SetLabel(self, "timeLabel", Utils::StringUtils::MinutesToString1(report.minutes));
    CartService* service = CartService::instance;
    const auto& itemName = service ? service->ports.itemName : nullptr;
    Guild::SetLabel(self, "describe",
                    service ? service->Model().GetCartReplayDescribe(report, itemName) : "");
}

// ---- panel ----

void CartReportPanel::Awake() {
    Engine::UIEventListener::BindClicks(GetGameObject(), this, {{"closeButton", [this] { Hide(); }}});
    const auto reportOf = [](const std::any& argument) { return std::any_cast<CartReportVO>(&argument); };
    RegisterMessage(kShareMessageName, [this, reportOf](const std::any& argument) {
        if (const CartReportVO* report = reportOf(argument)) OnShareButtonClick(*report);
    });
    RegisterMessage(kPlayMessageName, [this, reportOf](const std::any& argument) {
        if (const CartReportVO* report = reportOf(argument)) OnPlayButtonClick(*report);
    });
    if (Engine::GameObject* row = GetGameObject()->FindChild(kRowTemplate)) row->SetActive(false);
}

void CartReportPanel::SetModel(CartModel* cartModel) {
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
    RefreshList();
    if (CartService* service = Service()) service->SendReports();
    model_->hasNewReport = false;
    model_->NewReportChange.Dispatch();
}

void CartReportPanel::Hide() { GetGameObject()->SetActive(false); }

void CartReportPanel::RefreshList() {
    Engine::GameObject* grid = GetGameObject()->FindChild(kGrid);
    Engine::GameObject* prefab = GetGameObject()->FindChild(kRowTemplate);
    if (!grid || !prefab || !model_) return;
    const auto& reports = model_->CartReportVOs;
    while (cells_.size() < reports.size()) {
        Engine::GameObject* copy = Engine::Object::Instantiate(*prefab, grid);
        copy->SetName("row" + std::to_string(cells_.size()));
        copy->SetActive(true);
        auto* cell = copy->GetComponent<CartReportCell>();
        if (!cell) return;
        cells_.push_back(cell);
    }
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        cells_[i]->GetGameObject()->SetActive(i < reports.size());
        if (i < reports.size()) cells_[i]->Report(reports[i]);
    }
    if (auto* layout = grid->GetComponent<Engine::UIGrid>()) layout->Reposition();
}

void CartReportPanel::OnShareButtonClick(const CartReportVO& report) {
    if (const auto& open = CartViewPorts::Current().openMenuWith)
        open(kShareMenu, {std::any(std::int32_t{kShareMessage}),
                          std::any(static_cast<const Battle::CommonReplayVO&>(report))});
}

void CartReportPanel::OnPlayButtonClick(const CartReportVO& report) {
    if (const auto& play = CartViewPorts::Current().playReplay) play(report.replayId);
}

} // namespace Vek::Module::Cart
