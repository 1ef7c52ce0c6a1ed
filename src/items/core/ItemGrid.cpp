/*
 * Shows an item list of any length through a fixed pool of icons in a scrolling clip area.
 * MakePool creates the icons; UpdateGridPred stores the list, sizes the container and forces a
 * redraw through OnClipMove, which finds the first row in view and points the pool at the items
 * from there. The items and selected lists run in parallel. cachedFrom is the first row last
 * drawn, or -1 for none, and translates between pool slots and list indexes.
 */
#include "items/core/ItemGrid.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UIWidget.h"
#include "items/core/Item.h"
#include "widgets/controls/ListSupport.h"
#include "widgets/icons/ItemIcon.h"

#include <algorithm>
#include <cmath>

namespace Vek::Module::Inventory {

ItemGrid* ItemGrid::Build(Engine::GameObject* clip, CommonUI::ItemIcon* iconTemplate) {
    return Build(clip, iconTemplate, [](Engine::GameObject& node) { return node.AddComponent<ItemGrid>(); });
}

ItemGrid* ItemGrid::Build(Engine::GameObject* clip, CommonUI::ItemIcon* iconTemplate, AddGrid add) {
    if (!clip || !iconTemplate) return nullptr;
    iconTemplate->GetGameObject()->SetActive(false);
    Engine::GameObject* node = Engine::GameObject::Create("Items", clip);
    // Kept inactive until the template, panel and scroll view are set, because Awake reads them to
    // hook the clip and make the pool.
    node->SetActive(false);
    node->SetLayer(clip->Layer());
    ItemGrid* grid = add(*node);
    grid->icontemp = iconTemplate;
    grid->panel = clip->GetComponent<Engine::UIPanel>();
    grid->scrollview = clip->GetComponent<Engine::UIScrollView>();
    node->SetActive(true);
    return grid;
}

void ItemGrid::NameIcons() {
    // The number is the pool slot, not the list index, so a name stays put while the icon's item
    // changes.
    for (std::size_t i = 0; i < icons.size(); ++i)
        icons[i]->GetGameObject()->SetName("Icon" + std::to_string(i));
}

void ItemGrid::Awake() {
    if (scrollview) scrollview->disableDragIfFits = true;
    if (panel) panel->onClipMove = {[this](Engine::UIPanel*) { OnClipMove(); }, this, "OnClipMove"};
    MakePool();
}

Engine::GameObject* ItemGrid::IconContain() {
    if (!iconContain) {
        iconContain = Engine::GameObject::Create("IconContain", GetGameObject());
        auto* widget = iconContain->AddComponent<Engine::UIWidget>();
        // With the top left as origin, cells run to the right in positive x and down in negative
        // y.
        widget->pivot(Engine::Pivot::TopLeft);
        iconContain->SetLocalPosition({0.f, 0.f, 0.f});
    }
    return iconContain;
}

Engine::Vector3 ItemGrid::GetItemPosition(int index) const {
    // No columns lays every cell in one row.
    const int column = columns == 0 ? index : index % columns;
    const int row = columns == 0 ? 0 : index / columns;
    // Gives the cell's centre: with size 90, paddings 10, no margins and 5 columns, index 7 is
    // column 2, row 1 and lies at (245, -145).
    const int x = marginX + size / 2 + (size + paddingX) * column;
    const int y = -marginY - (paddingY + size) * row - size / 2;
    return {static_cast<float>(x), static_cast<float>(y), 0.f};
}

void ItemGrid::MakePool() {
    // An existing pool is kept; RebuildPool has to empty the list first to get a new one.
    if (!icontemp || !icons.empty()) return;
    Engine::GameObject* contain = IconContain();
    // One row beyond minRows, so a clip that is minRows high stays covered when it stands between
    // two rows: 5 columns and 4 rows make 25 icons.
    const int pool = columns * (minRows + 1);
    for (int i = 0; i < pool; ++i) {
        Engine::GameObject* node = Engine::Object::Instantiate(*icontemp->GetGameObject(), contain);
        auto* icon = node->GetComponent<CommonUI::ItemIcon>();
        if (!icon) continue;
        icon->Resize(size, size);
        icon->SetSelectStyle(selectStyle);
        icon->SetLayer(GetGameObject()->Layer());
        icon->AutoRefresh(true);
        icon->SetMouseEnable(true);
        Widgets::DragScrollOnto(node, scrollview);
        icon->ToolTipsEnable(tooltipsEnable);
        icon->AddClickHandler([this](CommonUI::ItemIcon* clicked) {
            // OnClickItem is looked up at the click, so it may be set or changed after the pool is
            // made.
            if (OnClickItem) OnClickItem(clicked);
        });
        node->SetLocalPosition(GetItemPosition(i));
        icons.push_back(icon);
    }
    iconDisp = columns * minRows;
}

void ItemGrid::RebuildPool() {
    // These plain pointers refer to children of the container, so they are dropped before it is
    // destroyed.
    icons.clear();
    // The icons go with their container.
    if (iconContain) Engine::Object::DestroyImmediate(iconContain);
    iconContain = nullptr;
    // Makes the next OnClipMove fill the new icons even if the first row is unchanged.
    cachedFrom = -1;
    MakePool();
    NameIcons();
}

void ItemGrid::UpdateGrid(const std::vector<ItemPtr>& list, const Item* chosen) {
    // Matches by address, so an equal but separate item is not selected, and a null choice selects
    // nothing.
    UpdateGridPred(list, [chosen](const Item& item) { return &item == chosen; });
}

void ItemGrid::UpdateGridPred(const std::vector<ItemPtr>& list, const Predicate& predicate) {
    Engine::GameObject* contain = IconContain();
    if (!contain) return;
    const int n = static_cast<int>(list.size());
    if (auto* widget = contain->GetComponent<Engine::UIWidget>()) {
        widget->width(paddingX * (columns - 1) + 2 * marginX + columns * size);
        // Rounds up to whole rows, 11 items in 5 columns giving 3, and never goes below minRows.
        const int rows = std::max((n + columns - 1) / columns, minRows);
        widget->height(paddingY * (rows - 1) + 2 * marginY + rows * size);
    }
    // Cells below this index show an icon even without an item. The number is rounded up to a
    // multiple of 4, so 25 becomes 28.
    iconDisp = (std::max(columns * minRows, n) + 3) / 4 * 4;
    items = list;
    selected.assign(items.size(), false);
    for (std::size_t i = 0; i < items.size(); ++i)
        selected[i] = items[i] && predicate && predicate(*items[i]);
    // The first row may be the same although the list has changed; without this reset OnClipMove
    // would return early and leave the old items on the icons.
    cachedFrom = -1;
    OnClipMove();
}

void ItemGrid::OnClipMove() {
    int first = 0;
    if (panel) {
        const Engine::Vector4 clip = panel->finalClipRegion();
        // Turns the clip's top edge into a row: with no margin, size 90 and padding 10, a top edge
        // at -250 gives row 2. Scrolling above the start is held at row 0.
        first = std::max(0, static_cast<int>(std::floor((marginY - (clip.y + clip.w * 0.5f)) /
                                                        static_cast<float>(size + paddingY))));
    }
    // Movement within a row needs no work; the icons are refilled only when the first row changes.
    if (first == cachedFrom) return;
    const int n = static_cast<int>(items.size());
    for (std::size_t i = 0; i < icons.size(); ++i) {
        CommonUI::ItemIcon* icon = icons[i];
        const int index = static_cast<int>(i) + first * columns;
        const bool shows = index < n;
        // Slots past the end of the list are given null, so a reused icon drops its former item.
        icon->MItem(shows ? items[static_cast<std::size_t>(index)] : nullptr);
        icon->IsSelected(shows && selected[static_cast<std::size_t>(index)]);
        const int row = first + static_cast<int>(i) / columns;
        const int x = marginX + size / 2 + (size + paddingX) * (static_cast<int>(i) % columns);
        // Uses the absolute row, so the pool's icons move down the container together with the
        // rows they show.
        const int y = -marginY - size / 2 - row * (size + paddingY);
        icon->GetGameObject()->SetLocalPosition({static_cast<float>(x), static_cast<float>(y), 0.f});
        icon->GetGameObject()->SetActive(index < iconDisp);
    }
    cachedFrom = first;
}

void ItemGrid::SelectItem(const Item* item) {
    // Flags the whole list, including items out of view; their icons pick the flag up in
    // OnClipMove when they scroll in.
    for (std::size_t i = 0; i < items.size(); ++i) selected[i] = items[i].get() == item;
    RefreshSelect();
}

void ItemGrid::SelectItemPred(const Predicate& predicate) {
    for (std::size_t i = 0; i < items.size(); ++i) selected[i] = items[i] && predicate(*items[i]);
    RefreshSelect();
}

void ItemGrid::ClearSelect() {
    std::fill(selected.begin(), selected.end(), false);
    for (CommonUI::ItemIcon* icon : icons) icon->IsSelected(false);
}

void ItemGrid::RefreshSelect() {
    // Nothing has been drawn yet, so the slots have no list index; the next OnClipMove applies the
    // flags.
    if (cachedFrom < 0) return;
    for (std::size_t i = 0; i < icons.size(); ++i) {
        const std::size_t index = i + static_cast<std::size_t>(cachedFrom * columns);
        icons[i]->IsSelected(index < selected.size() && selected[index]);
    }
}

bool ItemGrid::CheckSelect(const Item& item) const {
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].get() == &item) return selected[i];
    return false;
}

// Searches the pool only, so an item scrolled out of it gives null even though it is in the list.
CommonUI::ItemIcon* ItemGrid::GetIcon(const Item& item) const {
    for (CommonUI::ItemIcon* icon : icons)
        if (icon->MItem().get() == static_cast<const CommonUI::Item*>(&item)) return icon;
    return nullptr;
}

CommonUI::ItemIcon* ItemGrid::GetIcon(int index) const {
    if (cachedFrom < 0) return nullptr;
    // With 5 columns and first row 2, index 12 is slot 2, while index 9 gives -1 and so null.
    const int at = index - cachedFrom * columns;
    if (at < 0 || at >= static_cast<int>(icons.size())) return nullptr;
    return icons[static_cast<std::size_t>(at)];
}

void ItemGrid::TooltipsEnable(bool value) {
    if (value == tooltipsEnable) return;
    tooltipsEnable = value;
    for (CommonUI::ItemIcon* icon : icons) icon->ToolTipsEnable(value);
}

void ItemGrid::ResetSelctStyle() {
    // The pool takes the style when it is made, so a later change to selectStyle reaches the
    // existing icons through this call.
    for (CommonUI::ItemIcon* icon : icons) icon->SetSelectStyle(selectStyle);
}

void ItemGrid::ResetPosition() {
    if (scrollview) scrollview->ResetPosition();
}

} // namespace Vek::Module::Inventory
