/*
 * Carries the panels' actions out to the network, the menus and the message windows through hooks
 * that may be unset. An action whose hook is empty does nothing, apart from PickHero, which logs a
 * warning. SellChecked puts a confirmation in front of Sell, and PickHero hands the window a
 * selection whose callback sends the collapse.
 */
#include "items/bag/BagServices.h"

#include "core/Debugger.h"
#include "items/bag/BagRules.h"
#include "items/core/Item.h"
#include "items/core/ItemModel.h"
#include "net/PacketManager.h"
#include "proto/C_Item_Assemble_0x39.h"
#include "proto/C_Item_Exchange_0x3B.h"
#include "proto/C_Item_Sell_0x36.h"
#include "ui/framework/MenuManager.h"

#include <any>

namespace Vek::Module::Inventory {

namespace {
constexpr int kSellConfirmMessage = 902;
}

void BagServices::Message(int id) const {
    if (showMessage) showMessage(id);
}

void BagServices::Confirm(int id, std::function<void()> onConfirm, std::vector<std::string> args) const {
    if (confirm) confirm(id, std::move(args), std::move(onConfirm));
}

void BagServices::Sell(std::uint32_t key, std::optional<std::uint32_t> count) const {
    if (!packets) return;
    Core::PB::C_Item_Sell_0x36 request;
    request.item = key;
    // Without a count the field is left unset rather than sent as 0.
    if (count) request.count(*count);
    // Waits on the item change message's number, not on the request's own as Exchange and Assemble
    // do.
    packets->Session().Proto(request).Wait({0x31}).Exec();
}

void BagServices::Exchange(std::uint64_t word) const {
    if (!packets) return;
    Core::PB::C_Item_Exchange_0x3B request;
    request.item.push_back(word);
    packets->Session().Proto(request).Wait({0x3B}).Exec();
}

void BagServices::Assemble(std::uint32_t key) const {
    if (!packets) return;
    Core::PB::C_Item_Assemble_0x39 request;
    request.item.push_back(key);
    packets->Session().Proto(request).Wait({0x39}).Exec();
}

void BagServices::OpenMenu(int menu) const {
    if (menus) menus->OpenMenu(menu);
}

// Reads entries 0, 2, 4 and so on, taking the collapse base off each, and adds the base back when
// a hero is chosen. A box without a row gives an empty list.
HeroSelection BagServices::HeroesOf(const Item& box, int count, ItemModel* items) {
    HeroSelection selection;
    if (const auto* row = box.Config())
        for (std::size_t i = 0; i < row->infos.size(); i += 2)
            selection.heroIds.push_back(row->infos[i] - ItemModel::kCollapseTargetHeroBase);
    const int itemId = static_cast<int>(box.ItemId());
    // Holds the item id and count by value, so the box may be gone when the choice is made. The
    // model is a plain pointer and must still exist then.
    selection.onChosen = [items, itemId, count](int heroId) {
        if (items) items->SendCollapse(itemId, count, heroId + ItemModel::kCollapseTargetHeroBase);
    };
    return selection;
}

void BagServices::PickHero(const Item& box, int count) const {
    if (!openHeroSelect) {
        Core::Debugger::LogWarning("BagServices: no hero selection window to pick a hero of box " +
                                   std::to_string(box.ItemId()));
        return;
    }
    openHeroSelect(HeroesOf(box, count, items), count);
}

void BagServices::PickCandidate(const ItemPtr& box, int count) const {
    if (!menus) return;
    // The window gets its arguments by position and type: the ItemPtr first, then an int. Its
    // reader has to cast to exactly those types.
    menus->OpenMenu(kMagicBoxMenu,
                    std::make_shared<std::vector<std::any>>(std::vector<std::any>{box, count}));
}

void BagServices::SellChecked(const Item& item, std::optional<std::uint32_t> count,
                              std::function<void()> after) const {
    // The key is copied out because the confirmation can come later, when the item reference may
    // no longer be valid.
    const std::uint32_t key = item.Key();
    auto send = [this, key, count, after = std::move(after)] {
        Sell(key, count);
        // Runs once Sell returns, so it does not mean that the server has accepted the sale.
        if (after) after();
    };
    if (BagRules::SellNeedsConfirm(item.Color()))
        Confirm(kSellConfirmMessage, std::move(send));
    else
        send();
}

} // namespace Vek::Module::Inventory
