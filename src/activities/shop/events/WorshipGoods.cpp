#include "activities/shop/events/WorshipGoods.h"

#include "activities/shop/events/WorshipManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

namespace Vek::Module::Worship {

std::vector<Engine::GameObject*> ShowGoods(Engine::GameObject* area, const std::vector<int>& goods,
                                           WorshipManager& manager) {
    std::vector<Engine::GameObject*> filled;
    if (!area) return filled;
    for (std::size_t i = 0; i < goods.size(); ++i) {
        Engine::GameObject* slot = area->FindChild("item" + std::to_string(i));
        if (!slot) break;
        const std::optional<WorshipGoods> item = manager.makeGoods(goods[i]);
        if (!item) continue;
        slot->SetActive(true);
        if (auto* icon = slot->GetComponent<Engine::UISprite>()) icon->spriteName = item->icon;
        if (auto* name = slot->GetComponentInChildren<Engine::UILabel>(true)) name->text(item->name);
        filled.push_back(slot);
    }
    return filled;
}

std::vector<Engine::UIWidget*> GoodsWidgets(const std::vector<Engine::GameObject*>& slots) {
    std::vector<Engine::UIWidget*> widgets;
    for (Engine::GameObject* slot : slots)
        for (Engine::UIWidget* widget : slot->GetComponentsInChildren<Engine::UIWidget>(true))
            widgets.push_back(widget);
    return widgets;
}

} // namespace Vek::Module::Worship
