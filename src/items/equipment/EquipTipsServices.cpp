/*
 * Answers the tips' questions by looking rows up in the configuration tables and turning them into
 * plain view structs, with attribute handles resolved to name and value texts. Set pieces come
 * from the item model, and the worn set and signet answers come from the hero equipment set. The
 * object keeps no results of its own, so each call reads its collaborators again, and any of them
 * may be null.
 */
#include "items/equipment/EquipTipsServices.h"

#include "data/config/ConfigManager.h"
#include "items/core/ItemModel.h"
#include "items/equipment/HeroEquipSet.h"
#include "items/jewels/JewelDetail.h"
#include "player/account/UserData.h"
#include "player/props/Prop.h"
#include "player/props/PropStatic.h"

#include <algorithm>

namespace Vek::Module::Inventory {
namespace {

// Keeps the order of the handles but drops those that resolve to no attribute, so the result can
// be shorter than the input and its index is not the handle's index.
std::vector<CommonUI::Prop> PropRows(const std::vector<std::int32_t>& handles) {
    std::vector<CommonUI::Prop> rows;
    for (const std::int32_t handle : handles)
        if (const auto prop = Props::PropStatic::ToProp(handle))
            rows.push_back({prop->Name(), prop->ValueStr()});
    return rows;
}

} // namespace

// Callers keep the returned shared pointer in a local while they read a row, because the row is a
// bare pointer that does not hold the table itself.
template <class K, class T>
std::shared_ptr<const Core::ConfigSet<K, T>> EquipTipsServices::Table() const {
    return cm ? cm->GetConfig<K, T>() : nullptr;
}

int EquipTipsServices::AccountLevel() const { return userData ? userData->Account.level : 0; }

std::optional<CommonUI::ItemSetRow> EquipTipsServices::ItemSet(int setId) const {
    const auto itemSets = Table<std::int32_t, Core::PB::ItemSetConfig>();
    const Core::PB::ItemSetConfig* row = itemSets ? (*itemSets)[setId] : nullptr;
    if (!row) return std::nullopt;
    CommonUI::ItemSetRow set{row->id(), row->name(), row->items, {}};
    const std::vector<std::int32_t>* columns[] = {&row->props0, &row->props1, &row->props2, &row->props3};
    // A tier names its pieces and its attributes; the row has four attribute columns.
    const std::size_t tiers = std::min(set.items.size(), std::size(columns));
    // Items and Props must end up equally long, as they are paired by index. Six items are cut to
    // four tiers, while two items stay two and leave the last two columns unread. A tier whose
    // column is empty still gets its own empty entry.
    set.items.resize(tiers);
    for (std::size_t k = 0; k < tiers; ++k) set.Props.push_back(PropRows(*columns[k]));
    return set;
}

std::vector<std::uint32_t> EquipTipsServices::SetItemId(int setId) const {
    const auto* pieces = itemModel ? itemModel->SetItemId(setId) : nullptr;
    if (!pieces) return {};
    return {pieces->begin(), pieces->end()};
}

// The hero id arrives as 64 bits but the equipment set is asked with the low 32 only.
std::uint32_t EquipTipsServices::SetInfo(std::int64_t heroId, int setId) const {
    return eqset ? static_cast<std::uint32_t>(eqset->SetInfo(static_cast<std::uint32_t>(heroId), setId)) : 0u;
}

std::string EquipTipsServices::ItemName(std::uint32_t itemId) const {
    const auto itemConfig = Table<std::uint32_t, Core::PB::ItemConfig>();
    const Core::PB::ItemConfig* row = itemConfig ? (*itemConfig)[itemId] : nullptr;
    return row ? row->name() : std::string();
}

// Only the low half of the word goes to GetId: 0x0000000500000007 is passed on as 7.
std::uint32_t EquipTipsServices::JewelId(std::uint64_t jewelWord) const {
    return JewelDetail::GetId(static_cast<std::uint32_t>(jewelWord));
}

std::optional<CommonUI::JewelRowView> EquipTipsServices::JewelRow(std::uint32_t itemId) const {
    const auto itemConfig = Table<std::uint32_t, Core::PB::ItemConfig>();
    const auto propConfig = Table<std::int32_t, Core::PB::ItemProp>();
    const Core::PB::ItemConfig* row = itemConfig ? (*itemConfig)[itemId] : nullptr;
    if (!row) return std::nullopt;
    CommonUI::JewelRowView jewel{row->icon(), row->name(), row->color(), std::nullopt};
    // The attribute row is keyed by item id and level 0. Without it the jewel is still shown with
    // icon, name and colour, just without a first attribute; only a missing item row gives no
    // answer.
    const Core::PB::ItemProp* itemProp =
        propConfig ? (*propConfig)[ToKey(static_cast<std::int32_t>(itemId), 0)] : nullptr;
    if (itemProp)
        if (auto props = PropRows(itemProp->props); !props.empty()) jewel.firstProp = props.front();
    return jewel;
}

std::optional<CommonUI::SignetRow> EquipTipsServices::Signet(int type, int level, int position) const {
    const auto signetConfig = Table<std::int32_t, SignetConfig>();
    // The position must equal the row's position as FindSignet hands it over.
    const SignetConfig* row = FindSignet(signetConfig.get(), type, level,
                                         [position](int rowPosition) { return rowPosition == position; });
    if (!row) return std::nullopt;
    return CommonUI::SignetRow{PropRows(row->props), row->description()};
}

int EquipTipsServices::SignetSetInfo(std::int64_t heroId, int type, int level) const {
    return eqset ? eqset->SignetSetInfo(static_cast<std::uint32_t>(heroId), type, level) : 0;
}

} // namespace Vek::Module::Inventory
