#pragma once
// A horse: a separate item that one hero rides. The server describes it by attribute
// words: two words of four 8-bit attribute keys and an optional third word, the
// second-skill type. The factory attaches its rows; the awakening row of its own id
// gives its hole count and awakening attributes.

#include "data/config/ConstVars.h"
#include "items/core/Item.h"
#include "items/horses/HorseTableRows.h"
#include "proto/ItemAssembleConfig.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Vek::Module::Props {
class Prop;
}

namespace Vek::Module::Horse {

using PropPtr = std::shared_ptr<Props::Prop>;

struct HorseItemData {
    std::uint32_t uid = 0;
    std::uint32_t itemId = 0;
    std::int64_t position = 0;
    std::uint32_t stamp = 0;
};

class HorseItem final : public Inventory::Item {
public:
    const Core::ConstVarsTable* constVars = nullptr;
    const HorseSecondSkillSet* hsConfig = nullptr;
    const HorsePropSet* horsePropConfigSet = nullptr;
    const HorseInfoConfig* horseInfoConfig = nullptr;
    const HorseIdentitfyConfig* horseIdentifyConfig = nullptr;
    const HorseAwakeConfig* horseAwakeConfig = nullptr;
    const HorseSecondSkillConfig* horseSecSkillConfig = nullptr;
    const Core::PB::ItemAssembleConfig* itemUseConfig = nullptr;
    HorseItemData data;
    std::vector<PropPtr> props;
    // Copies of the awakening row's attributes; empty when it has none.
    std::vector<PropPtr> propsEx;
    int hole = 0;

    std::uint32_t Key() const override { return data.uid; }
    std::uint32_t ItemId() const override { return data.itemId; }
    std::uint32_t UniqueId() const override { return data.uid; }
    void UniqueId(std::uint32_t uid) override { data.uid = uid; }
    std::int64_t Count() const override { return 1; }
    std::int64_t Position() const override { return data.position; }
    std::uint32_t TimeStamp() const override { return data.stamp; }
    int SecSkill() const { return secSkill_; }
    int Stars() const { return props.empty() ? 0 : static_cast<int>(props.size()) - 1; }
    bool HasAssembleRow(int) const override { return itemUseConfig != nullptr; }

    void ApplyAttrs(const std::vector<std::uint32_t>& attrs) override;
    void AlterItem(const Core::PB::ItemConfig* row) override;

protected:
    void StorePosition(std::int64_t position) override { data.position = position; }
    void StoreTimeStamp(std::uint32_t stamp) override { data.stamp = stamp; }
    void PrioGen() override;

private:
    int secSkill_ = 0;
};

// Copies of the attributes of attribute handles; handle 0 and unknown handles give none.
std::vector<PropPtr> PropsOfHandles(const std::vector<std::int32_t>& handles);

} // namespace Vek::Module::Horse
