/*
 * Lists the battle reports of one side at a time and lets each be shared or replayed. The panel
 * turns a tab into a side, takes that side's reports from the siege model and hands them to the
 * list, which clones its template once per report and gives each clone its record. Cells keep
 * their own copy of the record, so their buttons work without the model's list. The panel repaints
 * when a tab is chosen and when the service signals that the lists changed, so reports requested
 * on opening appear once they arrive.
 */
#include "pvp/siege/view/SiegeReplayPanelView.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/UIEvents.h"
#include "guild/view/GuildViewKit.h"
#include "pvp/siege/model/SiegeManager.h"
#include "pvp/siege/model/SiegeSignal.h"
#include "pvp/siege/model/SiegeWords.h"
#include "pvp/siege/view/SiegeViewKit.h"
#include "ui/text/StringUtils.h"
#include "widgets/icons/CommonPlayer.h"
#include "widgets/icons/PlayerWidgets.h"

namespace Vek::Module::NationWar {

namespace {

// Side 1 (robbed) and side 0 (robbing): the loot text and colour, and the text without loot.
constexpr int kLootText[] = {73, 76}, kLootColour[] = {2, 4}, kNoLootText[] = {74, 75};
constexpr int kNoLootColour = 5;

} // namespace

// Unpacks the loot from the opponent's params3 and chooses the line by side. With item 7, amount
// 50 and multiplier 10, a side-1 report gives text 76, amount 500 and colour 4; a side-0 report
// gives text 73 and colour 2.
SiegeReplayCell::Describe SiegeReplayCell::DescribeOf(const Battle::CommonReplayVO& report, int multiplier) {
    // Values other than 1 count as 0, which keeps the index inside the two-element tables.
    const std::size_t side = report.side == 1 ? 1 : 0;
    const ReportLoot loot = ReportLoot::Of(report.player ? report.player->params3 : 0);
    if (loot.amount == 0 || loot.itemId == 0) return {kNoLootText[side], 0, 0, kNoLootColour};
    // The amount is widened before the multiplication, so 2000000000 times 2 gives 4000000000
    // rather than a 32-bit overflow.
    return {kLootText[side], loot.itemId, static_cast<std::int64_t>(loot.amount) * multiplier,
            kLootColour[side]};
}

void SiegeReplayCell::Awake() {
    Engine::UIEventListener::BindClicks(
        GetGameObject(), this,
        {{"shareButton", [this] { OnShareButtonClick(); }}, {"playButton", [this] { OnPlayButtonClick(); }}});
    OnShow.Add([this] { UpdateView(); });
    MView::Awake();
}

void SiegeReplayCell::source(Battle::CommonReplayVO report) {
    _replayVO = std::move(report);
    UpdateView();
}

void SiegeReplayCell::UpdateView() {
    SiegeManager* service = Service();
    // A cell can be shown before it has a report; there is nothing to paint until source supplies
    // one.
    if (!_replayVO || !service) return;
    const Battle::CommonReplayVO& report = *_replayVO;
    Engine::GameObject* self = GetGameObject();
    Guild::SetShown(self, "flagWin", report.isWin);
    Guild::SetShown(self, "flagLose", !report.isWin);
    if (auto* icon = self->GetComponentAt<CommonUI::PlayerIcon>("playerIcon")) icon->source(report.player);
    SetSprite(self, "faction_sp",
              "T_CommonUI_SmallCountryFlag" + std::to_string(report.player ? report.player->faction : 0));
    Guild::SetLabel(self, "nameLabel", report.player ? report.player->ServerStepAndName() : std::string());
    Guild::SetLabel(self, "bpLabel",
                    Text(kBattlePointText) + std::to_string(report.player ? report.player->battlePoint : 0));
    Guild::SetLabel(self, "timeLabel", Utils::StringUtils::MinutesToString1(report.minutes));
    // The multiplier is read from the model at each repaint and is not stored with the report.
    const Describe line = DescribeOf(report, service->Model().sourceMuti);
    const std::string text = line.amount == 0
                                 ? Text(line.text)
                                 : Text(line.text) + service->getItemName(static_cast<int>(line.itemId)) +
                                       Text(kColonText) + std::to_string(line.amount);
    Guild::SetLabel(self, "descLabel", Utils::StringUtils::AddColor(text, line.colour));
}

void SiegeReplayCell::OnShareButtonClick() {
    if (!_replayVO) return;
    const auto& open = SiegeViewPorts::Current().openMenuWith;
    // std::any keeps the exact type, hence the explicit std::int32_t: the receiver has to ask for
    // that type first and the report second.
    if (open) open(kShareMenu, {std::int32_t{kShareMessage}, *_replayVO});
}

void SiegeReplayCell::OnPlayButtonClick() {
    const auto& play = SiegeViewPorts::Current().playReplay;
    if (_replayVO && play) play(_replayVO->replayId);
}

void SiegeReplayList::SetData(const std::vector<Battle::CommonReplayVO>& reports) {
    Engine::GameObject* self = GetGameObject();
    Engine::GameObject* item = self->FindChild("item");
    Engine::GameObject* grid = self->FindChild("grid");
    // The template must lie outside the grid, because the grid's children are destroyed before the
    // template is copied.
    if (!item || !grid) return;
    for (Engine::GameObject* child : grid->Children()) Engine::Object::Destroy(child);
    rows_ = 0;
    for (const Battle::CommonReplayVO& report : reports) {
        Engine::GameObject* copy = Engine::Object::Instantiate(*item, grid);
        copy->SetName("Row" + std::to_string(rows_));
        copy->SetActive(true);
        // Rows go downwards from the top: row 0 at y 0, row 2 at y -192. The same counter names
        // the rows, so it restarts with each call.
        copy->SetLocalPosition({0.f, -kRowHeight * static_cast<float>(rows_), 0.f});
        if (auto* row = copy->GetComponent<SiegeReplayCell>()) row->source(report);
        ++rows_;
    }
}

void SiegeReplayPanelView::Awake() {
    Window::Awake();
    Engine::GameObject* self = GetGameObject();
    for (int tab = 0; tab < kTabs; ++tab)
        Guild::BindClick(
            self, "tabList/tab" + std::to_string(tab), [this, tab] { OnToggleHandler(tab); }, this,
            "OnToggleHandler");
    Guild::BindClick(
        self, "closeBtn", [this] { Hide(); }, this, "Hide");
    // Reports arrive after the request, so this subscription is what fills an already open window.
    if (SiegeManager* service = Service())
        listListener_ = Engine::Subscription(&service->ReplayListChange,
                                             service->ReplayListChange.AddListener([this] { UpdateView(); }));
    OnDeferShow.Add([this] { openPanel(); });
}

void SiegeReplayPanelView::openPanel() {
    // Tab 0 is painted first from the reports already in the model.
    OnToggleHandler(0);
    SiegeManager* service = Service();
    if (!service || service->Model().replayState != 1) return;
    service->on_CS_Siege_Reports(1);
    // The mark is cleared before the signal, so listeners that read it find 0.
    service->Model().replayState = 0;
    SiegeSignal::replaySignal.Dispatch();
}

void SiegeReplayPanelView::OnDestroy() {
    // The listener captures this panel and must be gone before the panel is.
    listListener_.Remove();
    Window::OnDestroy();
}

void SiegeReplayPanelView::OnToggleHandler(int tab) {
    // Tab 0 shows side 1 and tab 1 shows side 0.
    _side = 1 - tab;
    for (int k = 0; k < kTabs; ++k)
        Guild::SetShown(GetGameObject(), "tabList/tab" + std::to_string(k) + "/selected", k == tab);
    UpdateView();
}

void SiegeReplayPanelView::UpdateView() {
    SiegeManager* service = Service();
    auto* list = GetGameObject()->GetComponentAt<SiegeReplayList>("replayList");
    // The side indexes the model's pair of lists, so a value outside 0 and 1 is turned away here.
    if (!service || !list || _side < 0 || _side > 1) return;
    list->SetData(service->Model().ReportVOs[static_cast<std::size_t>(_side)]);
}

} // namespace Vek::Module::NationWar
