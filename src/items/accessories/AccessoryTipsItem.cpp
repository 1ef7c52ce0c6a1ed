/*
 * Presents an accessory to the item tips in the tips' own types. Of wraps an item that proves to
 * be an accessory, and the getters then read the wrapped object and its enhance row on each call,
 * so a tip drawn after a change shows the new state. Attributes become plain rows of name, value
 * text, id and value, and the colour lookup turns such a row back into an attribute for the model.
 */
#include "items/accessories/AccessoryTipsItem.h"

#include "items/accessories/AccessoryItem.h"
#include "items/accessories/AccessoryModel.h"
#include "player/props/Prop.h"
#include "player/props/PropStatic.h"

#include <algorithm>

namespace Vek::Module::Inventory {
namespace {

CommonUI::Prop Row(const Props::Prop& prop) {
    return {prop.Name(), prop.ValueStr(), prop.id(), prop.pvalue()};
}

} // namespace

int AccessoryTipsModel::FindTemperPropColor(const CommonUI::Prop& prop) const {
    // The lock keeps the model alive until the lookup returns.
    const auto service = model.lock();
    if (!service) return 0;
    const auto attribute = Props::Prop::CreateInstance(prop.id, prop.value);
    return service->FindTemperPropColor(attribute.get());
}

AccessoryTipsItem::AccessoryTipsItem(std::shared_ptr<Inventory::AccessoryItem> accessory)
    : TipsItemOf(std::move(accessory)) {}

std::shared_ptr<CommonUI::AccessoryItem> AccessoryTipsItem::Of(const std::shared_ptr<CommonUI::Item>& item) {
    // The cast of a null item is null too, so callers need not check first.
    auto accessory = std::dynamic_pointer_cast<Inventory::AccessoryItem>(item);
    if (!accessory) return nullptr;
    return std::make_shared<AccessoryTipsItem>(std::move(accessory));
}

int AccessoryTipsItem::Enhance() const { return shown_->Enhance(); }

int AccessoryTipsItem::Grade() const {
    const AccessoryConfig* row = shown_->enhanceConfig();
    return row ? row->grade() : 0;
}

std::vector<CommonUI::Prop> AccessoryTipsItem::PropCache() const {
    std::vector<CommonUI::Prop> rows;
    if (const AccessoryConfig* row = shown_->enhanceConfig())
        for (const std::int32_t handle : row->props)
            if (const auto prop = Props::PropStatic::ToProp(handle)) rows.push_back(Row(*prop));
    return rows;
}

int AccessoryTipsItem::EquipSocket() const { return shown_->EquipSocket(); }

std::vector<std::uint64_t> AccessoryTipsItem::JewelDetails() const {
    const auto words = shown_->JewelDetails();
    // A negative socket count is taken as 0, and the list is cut to the sockets: 5 words with 3
    // sockets give the first 3.
    const auto n = std::min(words.size(), static_cast<std::size_t>(std::max(0, EquipSocket())));
    return {words.begin(), words.begin() + static_cast<std::ptrdiff_t>(n)};
}

std::map<int, std::vector<CommonUI::Prop>> AccessoryTipsItem::Refines() const {
    std::map<int, std::vector<CommonUI::Prop>> slots;
    for (const auto& [slot, props] : shown_->RefineProps()) {
        // Indexing creates the slot even when it holds no attributes, so an empty slot still
        // appears in the result.
        std::vector<CommonUI::Prop>& rows = slots[slot];
        for (const auto& prop : props)
            if (prop) rows.push_back(Row(*prop));
    }
    return slots;
}

} // namespace Vek::Module::Inventory
