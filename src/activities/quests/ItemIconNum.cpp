/*
 * Fills a reward cell with an item's picture and its count.
 */
#include "activities/quests/ItemIconNum.h"

#include "activities/quests/RowViewKit.h"
#include "engine/scene/GameObject.h"
#include "items/core/Item.h"
#include "ui/text/Localized.h"
#include "widgets/icons/UIImage.h"

namespace Vek::Module::Activity {

void ItemIconNum::SetData(Inventory::ItemNum itemNum) {
    Engine::GameObject* self = GetGameObject();
    // The picture changes only if the child, its image component and the item are all found; the
    // label is written in every case, so 5 items give localized text 87 followed by "5".
    if (Engine::GameObject* image = RowView::Find(self, "Image"))
        if (auto* picture = image->GetComponent<CommonUI::UIImage>())
            if (auto item = itemNum.item()) picture->AssetName(item->AssetName());
    RowView::SetText(self, "Label",
                     Utils::Localized::Instance().Replace(kTimesText) + std::to_string(itemNum.num));
}

} // namespace Vek::Module::Activity
