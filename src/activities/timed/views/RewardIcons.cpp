#include "activities/timed/views/RewardIcons.h"

#include "activities/quests/ItemIconNum.h"
#include "engine/scene/GameObject.h"
#include "items/core/Item.h"
#include "ui/text/StringUtils.h"

namespace Vek::Module::Activity {

std::optional<Inventory::ItemNum> EntryOf(const std::string& entry) {
    const std::size_t comma = entry.find(',');
    if (comma == std::string::npos) return std::nullopt;
    return Inventory::ItemNum::Create(Utils::StringUtils::ToInt32(entry.substr(0, comma)),
                                      Utils::StringUtils::ToInt32(entry.substr(comma + 1)));
}

std::string AssetOf(int itemId) {
    const auto item = Inventory::ItemNum::Create(itemId, 0).item();
    return item ? item->AssetName() : std::string();
}

void ShowRewards(Engine::GameObject* parent, Engine::GameObject* icon, const OpenActConfigVO& row, float x0,
                 float step, float y, float scale) {
    if (!parent || !icon || !row.row) return;
    for (Engine::GameObject* child : parent->Children()) Engine::Object::DestroyImmediate(child);
    for (std::size_t i = 0; i < row.row->goods_info.size(); ++i) {
        Engine::GameObject* copy = Engine::Object::Instantiate(*icon, parent);
        copy->SetActive(true);
        copy->SetLocalPosition({x0 + step * static_cast<float>(i), y, 0.f});
        copy->SetLocalScale({scale, scale, scale});
        const auto entry = EntryOf(row.row->goods_info[i]);
        if (auto* cell = copy->GetComponent<ItemIconNum>(); cell && entry) cell->SetData(*entry);
        copy->SetActive(entry.has_value());
    }
}

} // namespace Vek::Module::Activity
