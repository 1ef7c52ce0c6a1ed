#pragma once
// An accessory as the item tips read it: its grade, enhancement, the attributes of its
// enhance row, its sockets with their jewel words and its refined slots, taken from the
// accessory and its rows when the tip is drawn; and the accessory service's colour rule
// of refine attributes as the tips ask it, by attribute id and value.

#include "items/core/TipsItemOf.h"
#include "widgets/icons/AccessoryTipsContent.h"
#include "widgets/icons/ItemModel.h"

#include <memory>

namespace Vek::Module {
class AccessoryModel;
}

namespace Vek::Module::Inventory {

class AccessoryTipsModel final : public CommonUI::IAccessoryModel {
public:
    std::weak_ptr<Module::AccessoryModel> model;
    // 0 without the service.
    int FindTemperPropColor(const CommonUI::Prop& prop) const override;
};

class AccessoryItem;

class AccessoryTipsItem final : public TipsItemOf<CommonUI::AccessoryItem, Inventory::AccessoryItem> {
public:
    explicit AccessoryTipsItem(std::shared_ptr<Inventory::AccessoryItem> accessory);

    // The accessory's tip view, or null when the item is no accessory.
    static std::shared_ptr<CommonUI::AccessoryItem> Of(const std::shared_ptr<CommonUI::Item>& item);

    int Enhance() const override;
    int Grade() const override;
    std::vector<CommonUI::Prop> PropCache() const override;
    int EquipSocket() const override;
    std::vector<std::uint64_t> JewelDetails() const override;
    std::map<int, std::vector<CommonUI::Prop>> Refines() const override;
};

} // namespace Vek::Module::Inventory
