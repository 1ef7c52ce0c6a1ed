#pragma once
// The forge's start-up service: the dark-hero pellet table and constants (which
// materials give how much energy, how much energy makes one product, from which
// level the pellet tab opens), the pellet materials the pack holds, the quality
// representatives of the pellet tab's picker, and the per-colour limits of the break
// window's automatic hero pick. It sends the pellet request and shows its gains.

#include "core/Hook.h"
#include "core/IModel.h"
#include "engine/inject/Signal.h"
#include "items/core/IItemSubSys.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace Vek::Core {
class ConfigManager;
class PacketManager;
class UserData;
namespace PB {
class S_Item_DarkHeroPellet_0x5A;
}
} // namespace Vek::Core
namespace Vek::Engine {
class Injector;
}
namespace Vek::Module::Inventory {
class ItemFactory;
class OmniItemChangeSiganl;
class SubSysPack;
} // namespace Vek::Module::Inventory

namespace Vek::Module::Forge {

using Inventory::ItemPtr;

class AssembleModel final : public Core::IModel {
public:
    static constexpr int kOpenLevelConst = 1850, kComplexConst = 1851, kBreakPickConst = 1895;
    static constexpr std::uint32_t packeEnergyID = 21008, stepItemID = 501;
    static constexpr std::uint32_t kStepGap = 30, kStepEnd = 1001;

    Core::ConfigManager* cm = nullptr;
    std::shared_ptr<Core::UserData> userData;
    Inventory::SubSysPack* pack = nullptr;
    Core::PacketManager* pm = nullptr;
    Inventory::ItemFactory* factory = nullptr;
    std::shared_ptr<Inventory::OmniItemChangeSiganl> itemChange;
    // Opens the item-get window with the gains.
    Core::Hook<void(std::vector<ItemPtr>)> openItemGet{"AssembleModel.openItemGet"};

    void Inject(Engine::Injector& injector);
    void Initialize() override;
    void Cleanup() override;
    void Logout() override;
    Core::InitState Status() const override { return initstatus; }

    int ComplexEnergy() const { return complexEnergy; }
    std::uint32_t ComplexItemID() const { return complexItemID; }
    bool OpenFunction() const;
    std::vector<ItemPtr> GetPacketItems() const { return packetItems.value_or(std::vector<ItemPtr>{}); }
    const std::vector<ItemPtr>& GetStepItems() const { return showStepMaterials; }
    std::int64_t PackeHaveEnergy() const;
    int GetItemEnergy(std::uint32_t itemId) const;
    void OpenAssemblePanel();
    bool IsHaveJudgeColor(int colour) const { return configSelectDic.count(colour) > 0; }
    bool IsSelctColorAndCount(int colour, int count) const;
    void SendDarKHeroPellet0x5A(const std::vector<ItemPtr>& materials);
    void OnPellet(const Core::PB::S_Item_DarkHeroPellet_0x5A& reply);
    void UpdatePacket();

private:
    void initConfig();
    std::vector<ItemPtr> Materials() const;

    Core::InitState initstatus = Core::InitState::None;
    int complexEnergy = 0;
    std::uint32_t complexItemID = 0;
    int openLevel = 0;
    std::map<std::uint32_t, int> materialsDic;
    std::vector<std::uint32_t> configItemIDs;
    std::optional<std::vector<ItemPtr>> packetItems;
    std::vector<ItemPtr> showStepMaterials;
    std::map<int, int> configSelectDic;
    Engine::ListenerId changeListener_ = 0;
};

} // namespace Vek::Module::Forge
