#pragma once
// One row of the item-source window: the source's icon, title, subtitle and
// description, an arrow when it leads somewhere, and for a campaign level that is not
// open yet a "(not open)" note. A touch acts on what the row leads to.

#include "items/core/ItemTableRows.h"
#include "ui/framework/MView.h"

#include <string>

namespace Vek::Module::Inventory {

class ItemSourceItem final : public Engine::CloneableComponent<ItemSourceItem, UI::MView> {
public:
    static constexpr int STR_UN = 501, STR_OPEN = 293;
    static constexpr float kGap = 5.f;

    ItemSourceItem() = default;
    ItemSourceItem(const ItemSourceItem& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "ItemSourceItem"; }

    int Source() const { return source_; }
    void Source(int id);
    void OnClick();
    const Core::PB::ItemSrcCfg* Row() const { return itemSrcCfg_; }

protected:
    void Awake() override;

private:
    void Fill();

    const ItemSrcSet* itemSrc_ = nullptr;
    bool initialized_ = false;
    int source_ = 0;
    const Core::PB::ItemSrcCfg* itemSrcCfg_ = nullptr;
};

} // namespace Vek::Module::Inventory
