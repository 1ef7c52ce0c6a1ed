#pragma once
// The marks of one socket of a shown host: whether it is opened, empty, can take a
// jewel from the pack, or its jewel can reach the next level from the pack's spare
// experience (and the lord's level allows that level).

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Vek::Module::Inventory {

class IJewel;
class JewelItem;
class SubSysJewel;

class JewelState {
public:
    explicit JewelState(int sockIndex) : sockIndex_(sockIndex) {}

    // Raised after every update; the socket icon that shows the state sets it, also on a
    // state it only reads.
    mutable std::function<void()> OnChange;

    void Update(IJewel& host, const JewelItem* jewel, const SubSysJewel& jewels, int lordLevel);

    int sockIndex() const { return sockIndex_; }
    bool isOpened() const { return isOpened_; }
    bool isEmpty() const { return isEmpty_; }
    bool mountable() const { return mountable_; }
    bool upgradable() const { return upgradable_; }

private:
    int sockIndex_;
    bool isOpened_ = false;
    bool isEmpty_ = false;
    bool mountable_ = false;
    bool upgradable_ = false;
};

// Updates the six sockets of a host from its mounted jewels (ascending positions):
// socket s takes the jewel under the cursor when its position is `first` + s × `step`.
// Answers whether some opened socket is mountable and whether some is upgradable.
struct SocketMarks {
    bool mountable = false;
    bool upgradable = false;
};
using JewelStates = std::array<JewelState, 6>;
JewelStates MakeJewelStates();
SocketMarks UpdateSockets(JewelStates& states, IJewel& host,
                          const std::vector<std::shared_ptr<JewelItem>>& mounted, const SubSysJewel& jewels,
                          int lordLevel, std::int64_t first, std::int64_t step);

} // namespace Vek::Module::Inventory
