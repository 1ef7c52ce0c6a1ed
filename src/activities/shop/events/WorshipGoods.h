#pragma once
// The goods icons of a stone-worship hero, shared by the stone card and the hero
// selection cells: the item icon of slot i under the area ("item0", "item1", ...) shows
// goods i, as far as there are slots; a slot left without goods (the hero has fewer, or
// the item table does not know one) is hidden, so no other hero's goods stay on show.

#include <vector>

namespace Vek::Engine {
class GameObject;
class UITexture;
class UISprite;
} // namespace Vek::Engine

namespace Vek::Module::Worship {

class WorshipManager;

// Fills the icons and returns the slot objects that got an item.
std::vector<Engine::GameObject*> ShowGoods(Engine::GameObject* area, const std::vector<int>& goods,
                                           WorshipManager& manager);

// Every image and every sprite under the slots, inactive ones included.
struct GoodsLayers {
    std::vector<Engine::UITexture*> ies;
    std::vector<Engine::UISprite*> ses;
};
GoodsLayers GoodsWidgets(const std::vector<Engine::GameObject*>& slots);

} // namespace Vek::Module::Worship
