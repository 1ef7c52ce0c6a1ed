#pragma once
// The dragon hunt as the server sent it: the board of cards in the order of the info
// reply, the flips left and tries bought today, and the signs held and in use.

#include "data/config/ConfigRow.h"
#include "data/config/ConfigSet.h"
#include "engine/inject/Signal.h"
#include "engine/scene/Vector.h"
#include "items/core/IItemSubSys.h"
#include "proto/DragonHuntConfig.h"

#include <cstdint>
#include <span>
#include <vector>

VEK_CONFIG_ROW(DragonHuntConfig, "Vek.Module.DragonHunt", "precious_out", std::int32_t, row.id());

namespace Vek::Core {
class ConfigManager;
struct RowClassInfo;
} // namespace Vek::Core

namespace Vek::Module::DragonHunt {

class DragonUICard;

using DragonHuntConfig = Core::PB::DragonHuntConfig;
using DragonHuntTable = Core::ConfigSet<std::int32_t, DragonHuntConfig>;

struct DragonHuntCardVO {
    int index = 0;
    bool isOpen = false;
    // The rewards of the card's last flip; kept when the board is turned down.
    std::vector<Inventory::ItemPtr> itemlist;
    // Null while the card is face down or when no row has its card id.
    const DragonHuntConfig* config = nullptr;
};

struct DragonHuntModel {
    int signDragonCount = 0;
    int signMuCount = 0;
    bool isUsingSign = false;
    int leftCount = 0;
    int todayBuyCount = 0;
    std::vector<DragonHuntCardVO> cardList;

    void Init() { *this = DragonHuntModel{}; }
    // Every card face down without a kind; reward lists stay.
    void TurnDown();
};

// Never destroyed: windows that listen may be torn down after the program's statics.
struct DragonHuntSignal {
    static inline Engine::Signal<>& DHInfoSignal = *new Engine::Signal<>();
    static inline Engine::Signal<>& DHBuyCountSignal = *new Engine::Signal<>();
    static inline Engine::Signal<>& DHRefreshSignal = *new Engine::Signal<>();
    static inline Engine::Signal<DragonHuntCardVO*, bool>& DHOpenCardSignal =
        *new Engine::Signal<DragonHuntCardVO*, bool>();
    static inline Engine::Signal<>& DHUseingSignSignal = *new Engine::Signal<>();
    static inline Engine::Signal<>& DHSignUsingOpenIconSignal = *new Engine::Signal<>();
    static inline Engine::Signal<>& DHSignUsingCloseSignal = *new Engine::Signal<>();
    // The board's own: a face-down card touched (its slot and pop-up point), an ordinary
    // card flipped (the card and the point), the dragon come to the front, the showcase
    // touched.
    static inline Engine::Signal<DragonUICard*, Engine::Vector3>& DHCardOnClickSignal =
        *new Engine::Signal<DragonUICard*, Engine::Vector3>();
    static inline Engine::Signal<DragonHuntCardVO*, Engine::Vector3>& DHPopTipsSignal =
        *new Engine::Signal<DragonHuntCardVO*, Engine::Vector3>();
    static inline Engine::Signal<DragonHuntCardVO*>& DHOpenUIShowCardSignal =
        *new Engine::Signal<DragonHuntCardVO*>();
    static inline Engine::Signal<DragonHuntCardVO*>& DHCardPanelCloseSigan =
        *new Engine::Signal<DragonHuntCardVO*>();
};

void RegisterDragonHuntTables(Core::ConfigManager& manager);
std::span<const Core::RowClassInfo> DragonHuntTableRowClasses();

} // namespace Vek::Module::DragonHunt
