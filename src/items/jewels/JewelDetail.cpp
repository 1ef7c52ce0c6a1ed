/*
 * Turns a packed jewel word back into a jewel item; the factory result is cast, so an id of
 * another item kind gives null.
 */
#include "items/jewels/JewelDetail.h"

#include "items/core/ItemFactory.h"
#include "items/jewels/JewelItem.h"

namespace Vek::Module::Inventory {

std::shared_ptr<JewelItem> JewelDetail::GetJewelItem(std::uint32_t word, ItemFactory& factory) {
    if (word == 0) return nullptr;
    auto jewel = std::dynamic_pointer_cast<JewelItem>(factory.Make(GetId(word)));
    if (!jewel) return nullptr;
    jewel->CraftLevel(GetCraftlevel(word));
    jewel->DecodePromotedPropAndLevel(GetPromotedProp(word));
    return jewel;
}

} // namespace Vek::Module::Inventory
