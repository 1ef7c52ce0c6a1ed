/*
 * Lays out a row of gained items from a pool of icons copied from one template. Done adds missing
 * icons, then places, fills or hides each one and sizes the background; the pool never shrinks
 * between calls.
 */
#include "items/core/ItemGetPanel.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIWidget.h"
#include "items/core/Item.h"
#include "widgets/icons/ItemIcon.h"

#include <algorithm>

namespace Vek::Module::Inventory {

void ItemGetPanel::Done() {
    // The strip may be laid out before it was ever shown.
    if (!uiw) uiw = GetGameObject()->GetComponent<Engine::UIWidget>();
    // The template is hidden once found, so only its copies show in the row.
    if (!itemIcon && (itemIcon = GetGameObject()->FindChild(kIconTemplate))) itemIcon->SetActive(false);
    const int n = static_cast<int>(itemList.size());
    if (n > 0 && !itemIcon) {
        Core::Debugger::LogWarning("ItemGetPanel: no icon template; the gained items stay hidden");
        return;
    }
    while (static_cast<int>(iconList.size()) < n) {
        Engine::GameObject* icon = Engine::Object::Instantiate(*itemIcon, GetGameObject());
        icon->SetName("Icon" + std::to_string(iconList.size()));
        if (auto* item = icon->GetComponent<CommonUI::ItemIcon>()) item->Resize(kIconSize, kIconSize);
        for (auto* widget : icon->GetComponentsInChildren<Engine::UIWidget>(true))
            widget->depth(widget->depth() + kDepthRaise);
        iconList.emplace_back(icon);
    }
    for (int i = 0; i < static_cast<int>(iconList.size()); ++i) {
        Engine::GameObject* icon = iconList[static_cast<std::size_t>(i)].Get();
        if (!icon) continue;
        const bool shown = i < n;
        icon->SetActive(shown);
        // Surplus icons from a longer earlier list are hidden and wait for reuse.
        if (!shown) continue;
        // Three icons stand at x -116, 0 and 116 on a background 468 wide; a single icon stands at
        // 0 on the minimum width of 300.
        icon->SetLocalPosition({static_cast<float>(IconX(i, n)), static_cast<float>(kIconY), 0.f});
        if (auto* item = icon->GetComponent<CommonUI::ItemIcon>())
            item->MItem(itemList[static_cast<std::size_t>(i)]);
    }
    if (uiw) uiw->width(BackgroundWidth(n));
}

void ItemGetPanel::Close() { GetGameObject()->SetActive(false); }

} // namespace Vek::Module::Inventory
