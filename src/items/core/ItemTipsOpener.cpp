/*
 * Makes the display item for an id and count through a temporary pair, then opens the tip window
 * and hands it the item from the callback.
 */
#include "items/core/ItemTipsOpener.h"

#include "engine/scene/GameObject.h"
#include "items/core/Item.h"
#include "items/core/ItemTools.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/MenuType.h"
#include "widgets/icons/ItemTipsTarget.h"

namespace Vek::Module::Inventory {

void OpenItemTips(UI::MenuManager& menus, int itemId, int count, Engine::GameObject* anchor, int hideFlag) {
    std::vector<ItemNum> pair{ItemNum::Create(itemId, count)};
    auto shown = ItemTools::ItemNumsToItemList(&pair);
    if (shown.empty()) return;
    Engine::Ref<Engine::GameObject> at(anchor);
    // The callback holds the item by shared pointer, since the pair and the list that made it end
    // with this function.
    menus.OpenMenu(UI::MenuId(UI::MenuType::ItemTipsView),
                   [item = shown.front(), at, hideFlag](UI::Window& window) {
                       // The hide flag is set before ShowTips runs.
                       if (auto* tips = dynamic_cast<CommonUI::IItemTipsTarget*>(&window)) {
                           tips->TipHideFlag(hideFlag);
                           tips->ShowTips(item, at.Get());
                       }
                   });
}

} // namespace Vek::Module::Inventory
