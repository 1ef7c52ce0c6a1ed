#pragma once
// An attribute page with the six jewel sockets of its piece (equipment or accessory):
// the socket icons pass their clicks to the window, take the slot's jewel states, sit
// at the layout of the number of open sockets, and show the mounted jewels by socket.

#include "engine/inject/Signal.h"
#include "items/equipwin/BaseEquipPage.h"

#include <array>
#include <memory>
#include <vector>

namespace Vek::Module::Inventory {

class JewelItem;
class JewelMainIcon;

class SocketPage : public BaseEquipPage {
public:
    static constexpr int kSockets = 6;

    SocketPage() { hasJewel = true; }
    SocketPage(const SocketPage& other) : BaseEquipPage(other) { hasJewel = true; }

    using BaseEquipPage::State;
    // Gives socket icon k the state's jewel state of socket k.
    void State(const IEquipState* value) override;
    JewelMainIcon* Socket(int index) const { return jewelIcons_[static_cast<std::size_t>(index)]; }
    // A socket icon was clicked: the window hears which.
    void ClickJewel(JewelMainIcon* icon);

protected:
    void Awake() override;
    void OnDestroy() override;
    // Runs after a new slot state was taken.
    virtual void OnStateChange() {}
    // Icons 0 to open - 1 at the layout for `open` sockets, the others hidden.
    void LayOutSockets(int open);
    void HideSockets();
    // Walks the mounted jewels (ascending socket order) with sockets 0 to 5: a socket
    // with its jewel shows it, the others show none.
    void ShowJewels(const std::vector<std::shared_ptr<JewelItem>>& mounted);

private:
    std::array<JewelMainIcon*, kSockets> jewelIcons_{};
    // The one change listener, on the state shown.
    Engine::Subscription follow_;
};

} // namespace Vek::Module::Inventory
