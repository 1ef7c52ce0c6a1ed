#pragma once
// The goods icons of a stone-worship hero, shared by the stone card and the hero
// selection cells: slot i under the area ("item0", "item1", ...) shows goods i, as far
// as there are slots; slots without goods keep what they showed.

#include <string>
#include <vector>

namespace Vek::Engine {
class GameObject;
class UIWidget;
} // namespace Vek::Engine

namespace Vek::Module::Worship {

class WorshipManager;

// An item as a goods slot shows it.
struct WorshipGoods {
    std::string name;
    std::string icon;
};

// Fills the slots and returns the slot objects that got an item.
std::vector<Engine::GameObject*> ShowGoods(Engine::GameObject* area, const std::vector<int>& goods,
                                           WorshipManager& manager);

// Every widget under the slots, inactive ones included.
std::vector<Engine::UIWidget*> GoodsWidgets(const std::vector<Engine::GameObject*>& slots);

} // namespace Vek::Module::Worship
