#include "items/core/ItemCommands.h"

#include "engine/inject/Injector.h"
#include "player/ContextSignal.h"

#include <algorithm>

namespace Vek::Module::Inventory {

void PackChangeCommand::Inject(Engine::Injector& injector) {
    updateCurrentPack = Core::ContextSignal<UpdatePackViewSignal>(injector);
}

void PackChangeCommand::Execute() {
    if (updateCurrentPack) updateCurrentPack->Dispatch();
}

void GetItemCommand::Inject(Engine::Injector& injector) {
    if (auto kind = injector.Get<int>()) type = *kind;
    if (auto list = injector.Get<ItemList>()) items = *list;
    showSignal = Core::ContextSignal<ShowGetItemSignal>(injector);
}

void GetItemCommand::Execute() {
    if (!showSignal ||
        std::find(std::begin(kShownKinds), std::end(kShownKinds), type) == std::end(kShownKinds))
        return;
    showSignal->Dispatch(items);
}

} // namespace Vek::Module::Inventory
