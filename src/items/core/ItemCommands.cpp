/*
 * Relays inventory signals to the views. Inject must run before Execute: it takes the signal's
 * values from the injector by type and fetches the view signal from the context. A value that is
 * not bound leaves the member's default, and a missing view signal makes Execute do nothing.
 */
#include "items/core/ItemCommands.h"

#include "engine/inject/Injector.h"
#include "player/ContextSignal.h"

#include <algorithm>

namespace Vek::Module::Inventory {

void CurrencyChangeCommand::Inject(Engine::Injector& injector) {
    if (auto type = injector.Get<Core::CurrencyType>()) currencyType = *type;
    if (auto value = injector.Get<int>()) currencyValue = *value;
}

void PackChangeCommand::Inject(Engine::Injector& injector) {
    updateCurrentPack = Core::ContextSignal<UpdatePackViewSignal>(injector);
}

void PackChangeCommand::Execute() {
    if (updateCurrentPack) updateCurrentPack->Dispatch();
}

void GetItemCommand::Inject(Engine::Injector& injector) {
    // The only int bound here is read as the kind of gain, and the list is found by its own type.
    if (auto kind = injector.Get<int>()) type = *kind;
    if (auto list = injector.Get<ItemList>()) items = *list;
    showSignal = Core::ContextSignal<ShowGetItemSignal>(injector);
}

void GetItemCommand::Execute() {
    // Kind 2 passes the list on, while kind 1 is dropped without a dispatch.
    if (!showSignal ||
        std::find(std::begin(kShownKinds), std::end(kShownKinds), type) == std::end(kShownKinds))
        return;
    showSignal->Dispatch(items);
}

void HeroEquipChangeCommand::Inject(Engine::Injector& injector) {
    if (auto uid = injector.Get<std::uint32_t>()) itemuid = *uid;
    updateEquipView = Core::ContextSignal<UpdateEquipViewSignal>(injector);
}

void HeroEquipChangeCommand::Execute() {
    if (updateEquipView) updateEquipView->Dispatch(itemuid);
}

void JewelChangeCommand::Inject(Engine::Injector& injector) {
    updateJewelView = Core::ContextSignal<UpdateJewelViewSignal>(injector);
}

void JewelChangeCommand::Execute() {
    if (updateJewelView) updateJewelView->Dispatch();
}

} // namespace Vek::Module::Inventory
