#include "pve/campaignview/DungeonComWipeView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIWidget.h"
#include "items/core/Item.h"
#include "items/core/ItemFactory.h"
#include "pve/campaign/DungeonService.h"
#include "pve/campaign/DungeonSignals.h"
#include "pve/campaignview/DungeonViewKit.h"

namespace Vek::Module::Dungeon {
namespace {

constexpr const char* kColumn = "cellContainer";
constexpr const char* kCellTemplate = "ResultCell";
constexpr int kRoundTexts[2] = {116, 138};

} // namespace

void DungeonComWipeView::Awake() {
    SetShown(GetGameObject(), kCellTemplate, false);
    OnClick(
        GetGameObject(), "wipeButton", [this] { OnWipeButtonClick(); }, this, "OnWipeButtonClick");
    OnClick(
        GetGameObject(), "closeButton", [this] { Hide(); }, this, "Hide");
    OnDeferShow.Add([this] { ResetCellContainer(); });
    resultListener_ = DungeonSignal::dungeonComWipeResult.AddListener(
        [this](Rounds ids, Rounds nums) { OnWipeResult(ids, nums); });
    Window::Awake();
}

void DungeonComWipeView::OnDestroy() {
    DungeonSignal::dungeonComWipeResult.RemoveListener(resultListener_);
    Window::OnDestroy();
}

void DungeonComWipeView::ResetCellContainer() {
    DestroyChildren(GetGameObject()->FindChild(kColumn));
    cellList_.clear();
    widgetList_.clear();
    totalHeight_ = 0;
}

void DungeonComWipeView::OnWipeButtonClick() {
    if (DungeonService* service = Service()) service->SendDungeonWipeAll();
}

void DungeonComWipeView::OnWipeResult(const Rounds& ids, const Rounds& nums) {
    if (ids.size() != nums.size()) return;
    ResetCellContainer();
    ids_ = ids;
    nums_ = nums;
    for (std::size_t round = 0; round < ids_.size(); ++round) addWipeCell(round);
}

void DungeonComWipeView::addWipeCell(std::size_t round) {
    Engine::GameObject* column = GetGameObject()->FindChild(kColumn);
    Engine::GameObject* cellTemplate = GetGameObject()->FindChild(kCellTemplate);
    if (!column || !cellTemplate) return;
    Engine::GameObject* cell = nullptr;
    if (cellList_.size() < maxCellCount) {
        cell = Engine::Object::Instantiate(*cellTemplate, column);
        cell->SetActive(true);
    } else {
        cell = cellList_.front();
        cellList_.erase(cellList_.begin());
    }
    cellList_.push_back(cell);
    cell->SetLocalPosition({6, static_cast<float>(-totalHeight_), 0});
    Bind(*cell, round);
    const auto* widget = cell->GetComponent<Engine::UIWidget>();
    Engine::GameObject* holder = Engine::GameObject::Create("Widget-" + std::to_string(round));
    holder->SetParent(column);
    holder->SetLayer(cell->Layer());
    holder->SetLocalPosition(cell->LocalPosition());
    auto* placeholder = holder->AddComponent<Engine::UIWidget>();
    placeholder->width(widget ? widget->width() : 0);
    placeholder->height(widget ? widget->height() : 0);
    widgetList_.push_back(holder);
    totalHeight_ += (widget ? widget->height() : 0) + gapY;
}

void DungeonComWipeView::Bind(Engine::GameObject& cell, std::size_t round) {
    cell.SetName("Round" + std::to_string(round));
    const std::vector<std::uint32_t>& ids = ids_[round];
    SetShown(&cell, "titleLabel", !ids.empty());
    SetShown(&cell, "finishLabel", ids.empty());
    SetLabel(&cell, "titleLabel", Text(kRoundTexts[0]) + std::to_string(round + 1) + Text(kRoundTexts[1]));
    std::string items;
    auto* factory = Inventory::ItemFactory::instance;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const int count = i < nums_[round].size() ? static_cast<int>(nums_[round][i]) : 0;
        const auto item = factory ? factory->MakeItem(static_cast<int>(ids[i]), count) : nullptr;
        items += (items.empty() ? "" : "  ") + (item ? item->Name() : std::to_string(ids[i])) + " x" +
                 std::to_string(count);
    }
    SetLabel(&cell, "itemsLabel", items);
}

void DungeonComWipeView::OnScrollPanelMove(const std::vector<int>& visibleRounds) {
    for (std::size_t k = 0; k < cellList_.size(); ++k) {
        Engine::GameObject* cell = cellList_[k];
        if (k >= visibleRounds.size() || visibleRounds[k] < 0 ||
            static_cast<std::size_t>(visibleRounds[k]) >= widgetList_.size()) {
            cell->SetActive(false);
            continue;
        }
        const auto round = static_cast<std::size_t>(visibleRounds[k]);
        cell->SetActive(true);
        cell->SetLocalPosition(widgetList_[round]->LocalPosition());
        Bind(*cell, round);
    }
}

} // namespace Vek::Module::Dungeon
