/*
 * Derives an accessory's mount and upgrade marks from its sockets.
 */
#include "items/equipment/AccessoryState.h"

#include "items/core/Item.h"
#include "items/jewels/IJewel.h"
#include "items/jewels/JewelDetail.h"
#include "items/jewels/SubSysJewel.h"

namespace Vek::Module::Inventory {

// The marks are cleared first, so an empty slot, an accessory that can't hold jewels or a missing
// jewels pointer leaves both false. Listeners are told in each of these cases too.
void AccessoryState::Update(const std::shared_ptr<Inventory::Item>& accessory) {
    mountable_ = false;
    upgradable_ = false;
    auto* host = dynamic_cast<IJewel*>(accessory.get());
    if (host && jewels) {
        const std::int64_t position = accessory->Position();
        const SocketMarks marks =
            UpdateSockets(jestates_, *host, jewels->GetAccessoryJewels(position), *jewels,
                          lordLevel ? lordLevel() : 0, JewelPosition::Accessory(position, 0), 1 << 3);
        mountable_ = marks.mountable;
        upgradable_ = marks.upgradable;
    }
    OnChange.Dispatch();
}

// A socket out of range gives null.
const JewelState* AccessoryState::Item(int socket) const {
    return socket >= 0 && socket < static_cast<int>(jestates_.size())
               ? &jestates_[static_cast<std::size_t>(socket)]
               : nullptr;
}

} // namespace Vek::Module::Inventory
