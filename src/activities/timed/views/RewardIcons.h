#pragma once
// The goods of an activity row as item icons: entries "item,count" (an entry with fewer
// than two parts shows no item), the picture of an item id, and one icon per entry laid
// out in a line under a parent.

#include "activities/timed/OpenActConfigManager.h"
#include "items/core/ItemNum.h"

#include <optional>
#include <string>

namespace Vek::Engine {
class GameObject;
}

namespace Vek::Module::Activity {

std::optional<Inventory::ItemNum> EntryOf(const std::string& entry);
std::string AssetOf(int itemId);
// One icon per entry of the row's goods under `parent`, made from `icon`, at
// (x0 + step·i, y) with `scale`; an entry without an item leaves its icon hidden.
void ShowRewards(Engine::GameObject* parent, Engine::GameObject* icon, const OpenActConfigVO& row, float x0,
                 float step, float y, float scale);

} // namespace Vek::Module::Activity
