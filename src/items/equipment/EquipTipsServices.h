#pragma once
// What the equipment and accessory tips read of the items, the heroes' worn sets and the
// account: the set, item, attribute and signet rows of the configuration, the set pieces
// of the item model and the worn sets and signets of the hero equipment set. A missing
// collaborator or table answers no rows, 0 and empty texts.

#include "items/core/ItemTableRows.h"
#include "items/equipment/EquipmentTableRows.h"
#include "widgets/icons/EquipmentTipsContent.h"
#include "widgets/icons/KindTipsContents.h"

#include <memory>

namespace Vek::Core {
class ConfigManager;
class UserData;
} // namespace Vek::Core

namespace Vek::Module::Inventory {

class HeroEquipSet;
class ItemModel;

class EquipTipsServices final : public CommonUI::IEquipTipsServices, public CommonUI::IAccountLevel {
public:
    Core::UserData* userData = nullptr;
    const ItemModel* itemModel = nullptr;
    Core::ConfigManager* cm = nullptr;
    const HeroEquipSet* eqset = nullptr;

    int AccountLevel() const override;
    std::optional<CommonUI::ItemSetRow> ItemSet(int setId) const override;
    std::vector<std::uint32_t> SetItemId(int setId) const override;
    std::uint32_t SetInfo(std::int64_t heroId, int setId) const override;
    std::string ItemName(std::uint32_t itemId) const override;
    std::uint32_t JewelId(std::uint64_t jewelWord) const override;
    std::optional<CommonUI::JewelRowView> JewelRow(std::uint32_t itemId) const override;
    std::optional<CommonUI::SignetRow> Signet(int type, int level, int position) const override;
    int SignetSetInfo(std::int64_t heroId, int type, int level) const override;

private:
    // The table as the configuration holds it now (none without one), so a new edition's
    // bundle takes effect at the next tip.
    template <class K, class T>
    std::shared_ptr<const Core::ConfigSet<K, T>> Table() const;
};

} // namespace Vek::Module::Inventory
