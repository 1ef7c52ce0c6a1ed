/*
 * Shows item costs as a picture with a count. An ItemNum turns its id into a display item, the
 * cell takes that item and draws it, and the list hands its entries to a row of cells. A cell in
 * pack mode also subscribes to its item's change signal and reads the count from the item model at
 * each redraw. The list works lazily: setting entries marks it, and the next LateUpdate makes,
 * fills and hides cells.
 */
#include "widgets/icons/ItemCost.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/TextureAsset.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "ui/text/Localized.h"
#include "widgets/icons/AssetLoad.h"

namespace Vek::Module::CommonUI {

std::shared_ptr<Item> ItemNum::item(ItemFactory* factory) {
    // The amount is written to the display item at each call, so a changed num reaches it without
    // a new item being made.
    if ((!cached || cached->Key() != id) && factory) cached = factory->MakeItem(id);
    if (cached) cached->SetCount(num);
    return cached;
}

// Cost cell --------------------------------------------------------------------------

ItemCostCell::ItemCostCell() : symbolStr(Utils::Localized::Instance().Replace(STR_MULTI_SIGN)) {}

// The copy leaves out the item, the amount, the asset name and the subscription. It therefore
// loads its own picture and subscribes for itself once it is given an item.
ItemCostCell::ItemCostCell(const ItemCostCell& other)
    : CloneableComponent(other),
      itemModel(other.itemModel),
      itemTools(other.itemTools),
      icon(other.icon),
      countLabel(other.countLabel),
      hintLabel(other.hintLabel),
      isAutoSetAsset(other.isAutoSetAsset),
      symbolStr(other.symbolStr),
      isUpdateCountFromPack(other.isUpdateCountFromPack) {}

void ItemCostCell::RemapReferences(const Engine::CloneMap& map) {
    UI::MView::RemapReferences(map);
    icon = map.Map(icon);
    countLabel = map.Map(countLabel);
    hintLabel = map.Map(hintLabel);
}

void ItemCostCell::Follow() {
    if (!mItem) return;
    Engine::Ref<ItemCostCell> self(this);
    subscription_ = mItem->OnItemChange.Add([self] {
        if (auto* cell = self.Get()) cell->UpdateView();
    });
}

void ItemCostCell::Unfollow() {
    if (mItem && subscription_ != 0) mItem->OnItemChange.Remove(subscription_);
    subscription_ = 0;
}

// Unfollow has to run while mItem is still the old item, since it removes the subscription from
// that one. The pack flag is read here, so set it before the item.
void ItemCostCell::MItem(std::shared_ptr<Item> value) {
    if (value == mItem) return;
    if (isUpdateCountFromPack) Unfollow();
    mItem = std::move(value);
    if (isUpdateCountFromPack) Follow();
    UpdateView();
}

void ItemCostCell::item(std::shared_ptr<ItemNum> value) {
    _item = std::move(value);
    MItem(_item ? _item->item(itemTools) : nullptr);
}

void ItemCostCell::UpdateView() {
    if (!mItem) return;
    if (isAutoSetAsset && mItem->AssetName() != assetName) {
        // Stored before the load starts, so redraws during the load don't request the same picture
        // again.
        assetName = mItem->AssetName();
        Engine::Ref<ItemCostCell> self(this);
        LoadWidgetAsset(assetName, false, [self](const std::string& name, Engine::AssetPtr object) {
            ItemCostCell* cell = self.Get();
            // The item may have changed during the load: a picture asked for item A is dropped
            // once the cell shows B with another asset.
            if (cell == nullptr || cell->icon == nullptr || !cell->mItem || name != cell->mItem->AssetName())
                return;
            if (const auto* picture = dynamic_cast<const Engine::TextureAsset*>(object.get()))
                cell->icon->mainTexture = picture->texture();
        });
    }
    if (isUpdateCountFromPack) {
        if (countLabel == nullptr) return;
        auto packed = itemModel ? itemModel->GetItemOrMake(mItem->Key()) : nullptr;
        countLabel->text(symbolStr + std::to_string(packed ? packed->Count() : 0));
    } else if (countLabel) {
        countLabel->text(symbolStr + std::to_string(_item ? _item->num : mItem->Count()));
    }
}

void ItemCostCell::OnDestroy() {
    Unfollow();
    _item.reset();
    UI::MView::OnDestroy();
}

// Cost list --------------------------------------------------------------------------

void ItemCostList::RemapReferences(const Engine::CloneMap& map) {
    cellTemplate = map.Map(cellTemplate);
    grid = map.Map(grid);
}

void ItemCostList::items(std::vector<std::shared_ptr<ItemNum>> value) {
    _items = std::move(value);
    _invalidated = true;
}

void ItemCostList::Start() {
    if (cells.empty()) cells = GetGameObject()->GetComponentsInChildren<ItemCostCell>(true);
    if (grid == nullptr) grid = GetComponent<Engine::UIGrid>();
}

void ItemCostList::LateUpdate() {
    if (!_invalidated) return;
    _invalidated = false;
    while (cellTemplate && cells.size() < _items.size()) {
        auto* copy = Engine::Object::Instantiate(*cellTemplate, GetGameObject());
        copy->SetLocalScale(Engine::Vector3::One());
        auto* cell = copy->GetComponent<ItemCostCell>();
        // A template without a cell would never make cells grow, and this loop would not end.
        if (cell == nullptr) break;
        cells.push_back(cell);
    }
    // Surplus cells are hidden and kept: after 5 entries, a list of 2 leaves 3 inactive cells for
    // later use.
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const bool used = i < _items.size();
        cells[i]->GetGameObject()->SetActive(used);
        if (used) cells[i]->item(_items[i]);
    }
    if (grid) grid->Reposition();
}

} // namespace Vek::Module::CommonUI
