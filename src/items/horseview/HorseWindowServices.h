#pragma once
// What the horse window and its companions share: the inventory with its horse and soul
// parts, the heroes' item attribute lists, the farm module, the request sender, the
// window manager, the system messages and the signals the windows follow. The wiring
// fills one instance; tests fill their own.

#include "core/Hook.h"
#include "engine/inject/Signal.h"
#include "items/core/ItemSignals.h"
#include "items/horses/HorseSignals.h"

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vek::Core {
class ConfigManager;
class PacketManager;
} // namespace Vek::Core
namespace Vek::Module::UI {
class MenuManager;
}
namespace Vek::Module::Inventory {
class HeroItemProp;
class ItemModel;
} // namespace Vek::Module::Inventory

namespace Vek::Module::Horse {

class HorseFarmItem;
class HorseIdentify;
class HorseLineageModel;
class SubSysHorse;
class SubSysHorseSoul;

// A hero of the head list: the roster's heroes that have not left the team, in its order.
class HeroHorse;

struct HorseHero {
    std::uint32_t uid = 0;
    std::string name;
    // The hero's portrait asset.
    std::string head;
};

// Another player's heroes and the relation of each hero with his horse.
struct OtherHorses {
    std::vector<HorseHero> heroes;
    Core::Hook<std::shared_ptr<HeroHorse>(std::uint32_t heroUid)> relation{"OtherHorses.relation"};
};

struct HorseWindowServices {
    Core::Hook<Inventory::ItemModel*> items{"HorseWindowServices.items"};
    Core::Hook<SubSysHorse*> horseSys{"HorseWindowServices.horseSys"};
    Core::Hook<SubSysHorseSoul*> souls{"HorseWindowServices.souls"};
    Core::Hook<Inventory::HeroItemProp*> itprop{"HorseWindowServices.itprop"};
    Core::Hook<HorseIdentify*> identify{"HorseWindowServices.identify"};
    Core::Hook<HorseFarmItem*> farm{"HorseWindowServices.farm"};
    Core::Hook<HorseLineageModel*> lineage{"HorseWindowServices.lineage"};
    Core::Hook<Core::PacketManager*> packetManerger{"HorseWindowServices.packetManerger"};
    Core::Hook<UI::MenuManager*> menus{"HorseWindowServices.menus"};
    Core::Hook<Core::ConfigManager*> configs{"HorseWindowServices.configs"};
    Core::Hook<std::vector<HorseHero>()> heroes{"HorseWindowServices.heroes"};
    Core::Hook<int()> accountLevel{"HorseWindowServices.accountLevel"};
    // The account's gold and silver.
    Core::Hook<std::int64_t()> gold{"HorseWindowServices.gold"};
    Core::Hook<std::int64_t()> silver{"HorseWindowServices.silver"};
    Core::Hook<void(int id)> showMessage{"HorseWindowServices.showMessage"};
    // A message whose text takes one number.
    Core::Hook<void(int id, int value)> showMessageWith{"HorseWindowServices.showMessageWith"};
    // A confirmation message (its numbers filled in) whose confirm runs `ok`.
    Core::Hook<void(int id, std::vector<int> values, std::function<void()> ok)> confirm{
        "HorseWindowServices.confirm"};
    // The account's level limit flags (bit 2: levels wait for the account level).
    Core::Hook<std::uint32_t()> levelLimit{"HorseWindowServices.levelLimit"};
    // Gives the riders their horse skill effects again after a horse was bound or unbound.
    // The horse skill effects of a hero whose horse was bound (true) or unbound (false).
    Core::Hook<void(std::uint32_t heroUid, bool bound)> refreshHorseSkills{
        "HorseWindowServices.refreshHorseSkills"};
    Core::Hook<std::shared_ptr<Inventory::UpdateHeroHorseSignal>> updateHeroHorse{
        "HorseWindowServices.updateHeroHorse"};
    Core::Hook<std::shared_ptr<Inventory::PackChangeSignal>> packChange{"HorseWindowServices.packChange"};
    Core::Hook<std::shared_ptr<HorsePostAlter>> horsePostAlter{"HorseWindowServices.horsePostAlter"};
    // The application's pause and resume (true: paused); the farm's countdown catches up
    // on it with the real time that passed.
    Core::Hook<Engine::Signal<bool>*> gamePause{"HorseWindowServices.gamePause"};

    // Another player's horses from the horse window's first parameter (his record), or none.
    Core::Hook<std::optional<OtherHorses>(const std::any& parameter)> otherHorses{
        "HorseWindowServices.otherHorses"};

    static inline Core::Hook<HorseWindowServices*> current{"HorseWindowServices.current"};

    void Message(int id) const;
    int AccountLevel() const { return accountLevel ? accountLevel() : 0; }
    // A constant's integers; empty without the row.
    std::vector<std::int32_t> Constant(int id) const;
    // A constant's integers kept in `kept` once the row was found (a window shown before
    // the tables arrived asks again); empty until then.
    static const std::vector<std::int32_t>& KeptConstant(std::optional<std::vector<std::int32_t>>& kept,
                                                         int id);
    // C_Item_Equip_0x32 of a horse (type 1) or a soul (type 2); no position for a soul
    // taken off, position 0 for a horse taken off.
    void SendHorseEquip(std::uint32_t target, std::optional<std::uint32_t> position, bool soul) const;
    // C_Horse_Soulwake_0x503 for a fitted soul. A normal request with the queue's time-out:
    // a missing reply must not hold every later request of the main queue.
    void SendSoulAwake(std::uint32_t soulUid) const;
    // C_Item_JewelDevour_0x35 of a soul (type 1): the materials in the order of choice;
    // answered by the item change.
    void SendSoulFeed(std::uint32_t soulUid, const std::vector<std::uint32_t>& materials) const;
    // C_Item_Assemble_0x39 of one assembly of a soul shard branch; answered by the
    // assembly reply.
    void SendSoulMerge(std::uint32_t materialId, int branch) const;
};

// Follows the pack's changes of the current services while the subscription is held;
// an empty subscription without services or a pack signal.
Engine::Subscription FollowPack(std::function<void()> onChange);

} // namespace Vek::Module::Horse
