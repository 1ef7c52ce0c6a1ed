/*
 * Builds the reward rows of the chosen tab and fills them with rank sprites and item icons.
 * Choosing a tab sets `_side` and calls createCell, which reads the rows and the war type through
 * the shared ports, copies the "cell" template for each row whose id equals `_side`, and hands the
 * row to the copy's setData. In the union war the first tab shows the ready-made cells under
 * "UnionWinOrLose" instead, filled from the rows of list 3. Every build starts over, so `made_`
 * refers to the last one's cells.
 */
#include "nationwar/rank/NationWarRewardPanelView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "items/core/Item.h"
#include "items/core/ItemNum.h"
#include "widgets/controls/TabMarks.h"
#include "widgets/icons/ItemIcon.h"

#include <string>

namespace Vek::Module::NationWar {
namespace {

constexpr float kCellX = 43, kCellTop = 158, kCellStep = 132, kItemLeft = -140, kItemStep = 70,
                kItemScale = 0.8f;
constexpr int kUnionList = 3;

} // namespace

RewardPanelPorts& RewardPanelPorts::Current() {
    // One set of hooks, built on the first call and shared by all callers, so a hook set here
    // reaches every window.
    static RewardPanelPorts ports;
    return ports;
}

void NationWarRewardCell::ShowItems(const NationWarRewardRow::Items& items) {
    Engine::GameObject* parent = GetGameObject()->FindChild("itemParent");
    const Engine::GameObject* itemTemplate = parent ? parent->FindChild("item") : nullptr;
    if (!itemTemplate) return;
    // Icons of an earlier fill go first; the template must stay, as it is the source of the copies
    // below.
    for (Engine::GameObject* child : parent->Children())
        if (child != itemTemplate) Engine::Object::Destroy(child);
    for (std::size_t i = 0; i < items.size(); ++i) {
        Engine::GameObject* icon = Engine::Object::Instantiate(*itemTemplate, parent);
        icon->SetName("item" + std::to_string(i));
        // Icons run rightwards from -140 in steps of 70: three items stand at x = -140, -70 and 0.
        icon->SetLocalPosition({kItemLeft + kItemStep * static_cast<float>(i), 0, 0});
        icon->SetLocalScale({kItemScale, kItemScale, 1});
        // The callers switch the template off, so its copy has to be switched on.
        icon->SetActive(true);
        if (auto* itemIcon = icon->GetComponent<CommonUI::ItemIcon>()) {
            itemIcon->ToolTipsEnable(true);
            itemIcon->MItem(Inventory::ItemNum::Create(items[i].first, items[i].second).item());
        }
    }
}

void NationWarRewardCell::setData(const NationWarRewardRow& row, int warType) {
    if (Engine::GameObject* itemTemplate = GetGameObject()->FindChild("itemParent/item"))
        itemTemplate->SetActive(false);
    sprites.Make(GetGameObject(), row.first, row.last);
    // The hidden cell still keeps its place in the list, because createCell has counted it before
    // this call.
    if (warType == kUnionWar && row.unionGoods.empty()) {
        GetGameObject()->SetActive(false);
        return;
    }
    // Any war type other than the union and thousand-people wars falls back to the normal goods.
    ShowItems(warType == kUnionWar ? row.unionGoods : warType == kThpWar ? row.thpGoods : row.goods);
}

void NationWarRewardCell::SetWinData(const NationWarRewardRow& row) {
    if (Engine::GameObject* itemTemplate = GetGameObject()->FindChild("itemParent/item"))
        itemTemplate->SetActive(false);
    ShowItems(row.unionGoods);
}

void NationWarRewardPanelView::Awake() {
    Engine::GameObject* self = GetGameObject();
    Engine::UIEventListener::BindClicks(self, this,
                                        {{"tabs/Tab0", [this] { OnToggleHandler(0); }},
                                         {"tabs/Tab1", [this] { OnToggleHandler(1); }},
                                         {"tabs/Tab2", [this] { OnToggleHandler(2); }},
                                         {"CloseButton", [this] { Hide(); }}});
    // The cell is only a pattern for createCell and must not show itself.
    if (Engine::GameObject* cell = self->FindChild("cell")) cell->SetActive(false);
    Window::Awake();
}

void NationWarRewardPanelView::Start() {
    Window::Start();
    OnToggleHandler(0);
}

void NationWarRewardPanelView::OnToggleHandler(int tab) {
    // Must be set before createCell, which picks its rows by this value; tab 0 shows the rows with
    // id 1.
    _side = tab + 1;
    Widgets::MarkSelectedTab(GetGameObject()->FindChild("tabs"), tab);
    if (auto* scroll = GetGameObject()->GetComponentAt<Engine::UIScrollView>("scrollView"))
        scroll->ResetPosition();
    createCell();
}

std::vector<NationWarRewardCell*> NationWarRewardPanelView::Cells() const {
    std::vector<NationWarRewardCell*> cells;
    for (const Engine::Ref<Engine::GameObject>& made : made_)
        if (Engine::GameObject* object = made.Get())
            if (auto* cell = object->GetComponent<NationWarRewardCell>()) cells.push_back(cell);
    return cells;
}

std::vector<NationWarRewardCell*> NationWarRewardPanelView::winOrLoseList() const {
    std::vector<NationWarRewardCell*> cells;
    // Stops at the first index without a cell, so the names must run from 0 without gaps: with
    // cell0, cell1 and cell3 only two are returned.
    for (int i = 0;; ++i) {
        auto* cell =
            GetGameObject()->GetComponentAt<NationWarRewardCell>("UnionWinOrLose/cell" + std::to_string(i));
        if (!cell) return cells;
        cells.push_back(cell);
    }
}

void NationWarRewardPanelView::createCell() {
    Engine::GameObject* self = GetGameObject();
    Engine::GameObject* panel = self->FindChild("scrollView/scrollPanel");
    const Engine::GameObject* cellTemplate = self->FindChild("cell");
    if (!panel || !cellTemplate) return;
    for (Engine::GameObject* child : panel->Children()) Engine::Object::Destroy(child);
    made_.clear();
    const RewardPanelPorts& ports = RewardPanelPorts::Current();
    // An unset hook gives no rows, and an unset war type counts as 0, the nation war.
    const std::vector<NationWarRewardRow> rows =
        ports.rows ? ports.rows() : std::vector<NationWarRewardRow>{};
    const int warType = ports.warType ? ports.warType() : 0;
    Engine::GameObject* scroll = self->FindChild("scrollView");
    Engine::GameObject* winOrLose = self->FindChild("UnionWinOrLose");
    // The scroll view and the union block take the same place, so exactly one of them is switched
    // on.
    const auto showUnion = [scroll, winOrLose](bool shown) {
        if (scroll) scroll->SetActive(!shown);
        if (winOrLose) winOrLose->SetActive(shown);
    };
    const std::vector<NationWarRewardCell*> unionCells = winOrLoseList();
    std::size_t made = 0, unionFilled = 0;
    for (const NationWarRewardRow& row : rows) {
        if (row.id == _side) {
            showUnion(false);
            Engine::GameObject* copy = Engine::Object::Instantiate(*cellTemplate, panel);
            copy->SetName("cell" + std::to_string(made));
            // `made` counts the copies, not the rows read: the first three stand at y = 158, 26
            // and -106.
            copy->SetLocalPosition({kCellX, kCellTop - kCellStep * static_cast<float>(made), 1});
            copy->SetActive(true);
            made_.emplace_back(copy);
            ++made;
            if (auto* cell = copy->GetComponent<NationWarRewardCell>()) cell->setData(row, warType);
        }
        // Rows of list 1 switch the scroll view on and rows of list 3 switch it off again, so the
        // last matching row decides. This relies on the rows coming in key order.
        if (warType == NationWarRewardCell::kUnionWar && _side == 1 && row.id == kUnionList) {
            showUnion(true);
            // The n-th row of list 3 fills the n-th union cell; rows beyond the cells present are
            // passed over.
            if (unionFilled < unionCells.size()) unionCells[unionFilled]->SetWinData(row);
            ++unionFilled;
        }
    }
}

} // namespace Vek::Module::NationWar
