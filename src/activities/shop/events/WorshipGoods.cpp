/*
 * Fills a row of item slots from a list of goods and gathers the widgets drawn in them. The slots
 * that ShowGoods filled can be handed to GoodsWidgets, which splits their images and sprites into
 * two lists.
 */
#include "activities/shop/events/WorshipGoods.h"

#include "activities/shop/events/WorshipManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UISprite.h"
#include "widgets/icons/ItemIcon.h"

namespace Vek::Module::Worship {

std::vector<Engine::GameObject*> ShowGoods(Engine::GameObject* area, const std::vector<int>& goods,
                                           WorshipManager& manager) {
    std::vector<Engine::GameObject*> filled;
    if (!area) return filled;
    for (std::size_t i = 0;; ++i) {
        Engine::GameObject* slot = area->FindChild("item" + std::to_string(i));
        // The numbering must have no gap: with item0, item1 and item3, item3 is not reached.
        if (!slot) break;
        auto* icon = slot->GetComponent<CommonUI::ItemIcon>();
        std::shared_ptr<CommonUI::Item> item =
            icon && i < goods.size() ? manager.makeItem(goods[i]) : nullptr;
        // Slots beyond the goods are hidden: with four slots and two goods, item2 and item3 go
        // off.
        slot->SetActive(item != nullptr);
        if (!item) continue;
        icon->MItem(std::move(item));
        filled.push_back(slot);
    }
    return filled;
}

GoodsLayers GoodsWidgets(const std::vector<Engine::GameObject*>& slots) {
    GoodsLayers layers;
    for (Engine::GameObject* slot : slots) {
        for (Engine::UITexture* image : slot->GetComponentsInChildren<Engine::UITexture>(true))
            layers.ies.push_back(image);
        for (Engine::UISprite* sprite : slot->GetComponentsInChildren<Engine::UISprite>(true))
            layers.ses.push_back(sprite);
    }
    return layers;
}

} // namespace Vek::Module::Worship
