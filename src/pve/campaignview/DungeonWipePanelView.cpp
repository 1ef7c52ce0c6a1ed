#include "pve/campaignview/DungeonWipePanelView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIWidget.h"
#include "items/core/Item.h"
#include "items/core/ItemFactory.h"
#include "player/account/UserData.h"
#include "pve/campaign/DungeonRules.h"
#include "pve/campaign/DungeonService.h"
#include "pve/campaignview/DungeonViewKit.h"
#include "pve/campaignview/PairedMediator.h"
#include "startup/AppSignals.h"
#include "ui/framework/MenuManager.h"

namespace Vek::Module::Dungeon {
namespace {

constexpr const char* kColumn = "cellContainer";
constexpr const char* kCellTemplate = "ResultCell";

} // namespace

DungeonWipePanelMediator::DungeonWipePanelMediator(DungeonWipePanelView& view) {
    DungeonService* service = Service();
    if (!service) return;
    const auto recount = [&view] {
        if (view.IsHadStarted()) view.UpdateTimes();
    };
    listeners_.emplace_back(service->wipeResultSignal.get(), service->wipeResultSignal->AddListener(recount));
    listeners_.emplace_back(
        service->passDaySignal.get(),
        service->passDaySignal->AddListener([recount](std::vector<std::uint64_t>) { recount(); }));
}

DungeonWipePanelMediator::~DungeonWipePanelMediator() {
    for (Engine::Subscription& subscription : listeners_) subscription.Remove();
}

void DungeonWipePanelView::Awake() {
    SetShown(GetGameObject(), kCellTemplate, false);
    OnClick(
        GetGameObject(), "wipeOneButton", [this] { OnWipeOneButtonClick(); }, this, "OnWipeOneButtonClick");
    OnClick(
        GetGameObject(), "wipeAllButton", [this] { OnWipeAllButtonClick(); }, this, "OnWipeAllButtonClick");
    OnClick(
        GetGameObject(), "closeButton", [this] { Hide(); }, this, "Hide");
    OnDeferShow.Add([this] { InitView(); });
    if (DungeonService* service = Service()) {
        listeners_.emplace_back(service->wipeResultSignal.get(),
                                service->wipeResultSignal->AddListener([this] { OnWipeResult(); }));
        listeners_.emplace_back(&service->wipeRequestEnded, service->wipeRequestEnded.AddListener(
                                                                [this] { OnWipeEndedWithoutResult(); }));
    }
    // After the window's own listeners: a result is laid out before the sweeps are recounted.
    RegisterWithMediators(*this);
    Window::Awake();
}

void DungeonWipePanelView::OnDestroy() {
    RemoveFromMediators(this);
    for (Engine::Subscription& subscription : listeners_) subscription.Remove();
    listeners_.clear();
    Window::OnDestroy();
}

void DungeonWipePanelView::InitView() {
    DungeonService* service = Service();
    const DungeonLevelVO* vo = service ? service->Model().SelectedLevel() : nullptr;
    if (!vo) return;
    UpdateTimes();
    const DungeonModel& model = service->Model();
    SetLabel(GetGameObject(), "levelNameLabel",
             Text(kTitleTexts[0]) + vo->config->name() + Text(kTitleTexts[1]) +
                 service->GradeName(model.level_currentChapterType) + Text(kTitleTexts[2]));
    DestroyChildren(GetGameObject()->FindChild(kColumn));
    totalHeight_ = 0;
    cellCount_ = 0;
}

void DungeonWipePanelView::UpdateTimes() {
    DungeonService* service = Service();
    const DungeonLevelVO* vo = service ? service->Model().SelectedLevel() : nullptr;
    if (!vo) return;
    DungeonModel& model = service->Model();
    const DungeonGrade* grade = model.Grade(model.chapter_chapterType);
    model.wipe_count =
        WipeAllCount(*vo, service->GradeCap(model.chapter_chapterType), grade ? grade->dailychallenge : 0);
    SetLabel(GetGameObject(), "wipeAllButton/wipeAllButtonLabel",
             Text(kWipeAllTexts[0]) + std::to_string(model.wipe_count) + Text(kWipeAllTexts[1]));
}

void DungeonWipePanelView::OnWipeOneButtonClick() { Sweep(DungeonModel::WIPE_ONE); }

void DungeonWipePanelView::OnWipeAllButtonClick() { Sweep(DungeonModel::WIPE_ALL); }

void DungeonWipePanelView::Sweep(std::uint32_t kind) {
    DungeonService* service = Service();
    if (!service || !service->Model().wipe_isWipeFinish) return;
    DungeonModel& model = service->Model();
    const DungeonLevelVO* vo = model.SelectedLevel();
    if (!vo) return;
    const int rounds = kind == DungeonModel::WIPE_ONE ? 1 : model.wipe_count;
    const std::int64_t stamina = service->userData ? service->userData->Account.stamina : 0;
    const TryVerdict verdict = CheckWipe(*vo, model.wipe_count, rounds, model.chapter_chapterType, stamina);
    if (verdict.kind == TryVerdict::Sysmsg) {
        ShowSysmsg(verdict.id);
        return;
    }
    InitView();
    if (verdict.kind == TryVerdict::OpenMenu) {
        if (UI::MenuManager* menus = UI::MenuManager::instance) menus->OpenMenu(verdict.id);
        return;
    }
    Ready(false);
    model.wipe_wipeType = kind;
    service->SendDungeonWipe(
        static_cast<std::uint32_t>(model.level_selectLevelId), DungeonModel::LEVEL_WIPE,
        static_cast<std::uint32_t>(kind == DungeonModel::WIPE_ONE ? 1 : model.wipe_count));
}

void DungeonWipePanelView::Ready(bool ready) {
    if (DungeonService* service = Service()) service->Model().wipe_isWipeFinish = ready;
    SetShown(GetGameObject(), "closeButton", ready);
}

void DungeonWipePanelView::OnWipeEndedWithoutResult() { Ready(true); }

void DungeonWipePanelView::OnWipeResult() {
    DungeonService* service = Service();
    if (!service || !IsHadStarted()) return;
    const DungeonModel& model = service->Model();
    // A result of another level is not shown; the window only becomes ready again.
    if (static_cast<std::uint32_t>(model.level_selectLevelId) == model.wipe_currentLevelId)
        for (std::size_t round = 0; round < model.wipe_wipeItemIds.size(); ++round) AddWipeCell(round);
    Ready(true);
}

void DungeonWipePanelView::AddWipeCell(std::size_t round) {
    Engine::GameObject* column = GetGameObject()->FindChild(kColumn);
    Engine::GameObject* cellTemplate = GetGameObject()->FindChild(kCellTemplate);
    DungeonService* service = Service();
    if (!column || !cellTemplate || !service) return;
    const DungeonModel& model = service->Model();
    Engine::GameObject* cell = Engine::Object::Instantiate(*cellTemplate, column);
    cell->SetActive(true);
    cell->SetName(std::to_string(round));
    cell->SetLocalPosition({6, static_cast<float>(-totalHeight_), 0});
    const std::vector<std::uint32_t>& ids = model.wipe_wipeItemIds[round];
    const std::vector<std::uint32_t>& nums = round < model.wipe_wipeItemNums.size()
                                                 ? model.wipe_wipeItemNums[round]
                                                 : std::vector<std::uint32_t>{};
    // A round without items is the finish line.
    SetShown(cell, "titleLabel", !ids.empty());
    SetShown(cell, "finishLabel", ids.empty());
    SetLabel(cell, "titleLabel", Text(kRoundTexts[0]) + std::to_string(round + 1) + Text(kRoundTexts[1]));
    std::string items;
    auto* factory = Inventory::ItemFactory::instance;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const int count = i < nums.size() ? static_cast<int>(nums[i]) : 0;
        const auto item = factory ? factory->MakeItem(static_cast<int>(ids[i]), count) : nullptr;
        items += (items.empty() ? "" : "  ") + (item ? item->Name() : std::to_string(ids[i])) + " x" +
                 std::to_string(count);
    }
    SetLabel(cell, "itemsLabel", items);
    const auto* widget = cell->GetComponent<Engine::UIWidget>();
    totalHeight_ += (widget ? widget->height() : 0) + kGapY;
    ++cellCount_;
}

} // namespace Vek::Module::Dungeon
