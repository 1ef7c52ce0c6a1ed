#pragma once
// Costs and amounts: one cell shows an item's picture and a count (fixed, or the live
// count in the player's pack); a list shows a row of such cells.

#include "ui/framework/MView.h"
#include "widgets/icons/ItemModel.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Vek::Engine {
class UIGrid;
class UILabel;
class UITexture;
} // namespace Vek::Engine

namespace Vek::Module::CommonUI {

// What the cost views read of the item model.
class ICostItemModel {
public:
    virtual ~ICostItemModel() = default;
    // The store's item of that id, made with count 0 when missing.
    virtual std::shared_ptr<Item> GetItemOrMake(std::uint32_t id) = 0;
    // How many of that item the pack holds.
    virtual std::int64_t GetItemCountByID(std::uint32_t id) {
        auto item = GetItemOrMake(id);
        return item ? item->Count() : 0;
    }
};

// An item id and an amount; the display item is remade when the id changes.
struct ItemNum {
    std::uint32_t id = 0;
    std::int64_t num = 0;
    std::shared_ptr<Item> cached;
    std::shared_ptr<Item> item(ItemFactory* factory);
};

class ItemCostCell : public Engine::CloneableComponent<ItemCostCell, UI::MView> {
public:
    static constexpr long long STR_MULTI_SIGN = 87;

    ItemCostCell();
    ItemCostCell(const ItemCostCell& other);
    std::string_view TypeName() const override { return "ItemCostCell"; }

    ICostItemModel* itemModel = nullptr; // injected
    ItemFactory* itemTools = nullptr;    // injected: makes the item of an id
    Engine::UITexture* icon = nullptr;
    Engine::UILabel* countLabel = nullptr;
    Engine::UILabel* hintLabel = nullptr; // the caption in front of the count
    bool isAutoSetAsset = true;
    std::string symbolStr;
    bool isUpdateCountFromPack = false;

    const std::shared_ptr<Item>& MItem() const { return mItem; }
    void MItem(std::shared_ptr<Item> value);
    const std::shared_ptr<ItemNum>& item() const { return _item; }
    void item(std::shared_ptr<ItemNum> value);
    void UpdateView();

    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void OnDestroy() override;

private:
    void Follow();
    void Unfollow();
    std::shared_ptr<Item> mItem;
    std::shared_ptr<ItemNum> _item;
    std::string assetName;
    int subscription_ = 0;
};

class ItemCostList : public Engine::CloneableComponent<ItemCostList> {
public:
    std::string_view TypeName() const override { return "ItemCostList"; }

    Engine::GameObject* cellTemplate = nullptr;
    Engine::UIGrid* grid = nullptr;

    const std::vector<std::shared_ptr<ItemNum>>& items() const { return _items; }
    void items(std::vector<std::shared_ptr<ItemNum>> value);
    const std::vector<ItemCostCell*>& Cells() const { return cells; }

    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    std::vector<ItemCostCell*> cells;
    std::vector<std::shared_ptr<ItemNum>> _items;
    bool _invalidated = false;
};

} // namespace Vek::Module::CommonUI
