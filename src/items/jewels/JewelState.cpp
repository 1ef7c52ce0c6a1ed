/*
 * Works out what each socket of a host can show and sums the opened sockets up into two marks.
 * UpdateSockets hands each state its jewel or null, and the state then asks the jewel sub-system
 * for pooled experience or for a jewel that could be mounted.
 */
#include "items/jewels/JewelState.h"

#include "items/jewels/IJewel.h"
#include "items/jewels/JewelItem.h"
#include "items/jewels/SubSysJewel.h"

namespace Vek::Module::Inventory {

void JewelState::Update(IJewel& host, const JewelItem* jewel, const SubSysJewel& jewels, int lordLevel) {
    if (jewel) {
        mountable_ = false;
        isEmpty_ = false;
        // A span of 0 means there is no next level to reach, so the pool isn't even asked.
        const int span = jewel->LevelExp();
        if (span == 0) {
            upgradable_ = false;
        } else {
            const int type = jewel->itemTypeConfig ? jewel->itemTypeConfig->info() : 0;
            // Only the missing part has to come from the pool: with a span of 100 and 30 already
            // gained, 70 is enough.
            upgradable_ = jewels.PoolExp(type) >= span - jewel->Exp();
            // The next level may wait for the lord's level.
            if (upgradable_ && jewel->confinecfg) {
                // The two lists are read in pairs: a jewel at level 4 with param 5 and level 30
                // stays blocked while the lord is at 29.
                const auto& levels = jewel->confinecfg->levelseq;
                const auto& params = jewel->confinecfg->paramseq;
                for (std::size_t i = 0; i < levels.size() && i < params.size(); ++i)
                    if (jewel->Level() + 1 >= params[i] && lordLevel < levels[i]) upgradable_ = false;
            }
        }
    } else {
        upgradable_ = false;
        isEmpty_ = true;
        mountable_ = jewels.HasJewelAvail(host);
    }
    isOpened_ = sockIndex_ < host.EquipSocket();
    // Raised even when no mark changed, and only after all four are set, so a listener sees a
    // consistent state.
    if (OnChange) OnChange();
}

JewelStates MakeJewelStates() {
    return {JewelState(0), JewelState(1), JewelState(2), JewelState(3), JewelState(4), JewelState(5)};
}

SocketMarks UpdateSockets(JewelStates& states, IJewel& host,
                          const std::vector<std::shared_ptr<JewelItem>>& mounted, const SubSysJewel& jewels,
                          int lordLevel, std::int64_t first, std::int64_t step) {
    SocketMarks marks;
    // The cursor moves on only at a match, so `mounted` must ascend and start with a jewel of this
    // host; one that fits no socket would keep those behind it from being reached.
    std::size_t cursor = 0;
    for (std::size_t socket = 0; socket < states.size(); ++socket) {
        const JewelItem* jewel = nullptr;
        if (cursor < mounted.size() &&
            mounted[cursor]->Position() == first + static_cast<std::int64_t>(socket) * step)
            jewel = mounted[cursor++].get();
        JewelState& state = states[socket];
        state.Update(host, jewel, jewels, lordLevel);
        // Closed sockets are updated as well, but they don't count towards the marks.
        if (state.isOpened()) {
            marks.mountable |= state.mountable();
            marks.upgradable |= state.upgradable();
        }
    }
    return marks;
}

} // namespace Vek::Module::Inventory
