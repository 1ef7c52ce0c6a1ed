#pragma once
// The lineage model: the free inheritances the server grants, the material an
// inheritance takes by the source's hole count or colour, the home-city entry of the
// lineage window by lord level, and the inheritance request with its reply. The farm
// info and the farm change push carry the free count.

#include "core/Hook.h"
#include "core/IModel.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Vek::Core {
class AccountInfoInitSignal;
class PacketManager;
class UserLevelChangeSignal;
namespace PB {
class S_Horse_Info_0x500;
class S_Horse_InfoChg_0x509;
class S_Horse_Inherit_0x508;
} // namespace PB
} // namespace Vek::Core
namespace Vek::Engine {
class Injector;
}
namespace Vek::Module::Inventory {
class ItemFactory;
}

namespace Vek::Module::Horse {

class HorseLineageModel final : public Core::IModel {
public:
    static constexpr int kLineageMenu = 701;
    static constexpr int kMaterialConst = 1294, kUnlockLevelConst = 1295;
    static constexpr int kMaterialMissingMessage = 1037, kNoSourceMessage = 1035, kNoTargetMessage = 1036;

    // One material entry: an item id and its count.
    struct Material {
        int id = 0;
        int num = 0;
        bool operator==(const Material&) const = default;
    };

    Core::PacketManager* packetManager = nullptr;
    Inventory::ItemFactory* factory = nullptr;
    std::shared_ptr<Core::UserLevelChangeSignal> accountUserLevelChangeSignal;
    std::shared_ptr<Core::AccountInfoInitSignal> userChange;
    // The home city's hidden menus, whether a menu may open, the lord level, messages.
    Core::Hook<void(int menu)> addStructureHideMenu{"HorseLineageModel.addStructureHideMenu"};
    Core::Hook<void(int menu)> removeStructureHideMenu{"HorseLineageModel.removeStructureHideMenu"};
    Core::Hook<bool(int menu)> menuMayOpen{"HorseLineageModel.menuMayOpen"};
    Core::Hook<int()> accountLevel{"HorseLineageModel.accountLevel"};
    Core::Hook<void(int id)> showSysmsg{"HorseLineageModel.showSysmsg"};

    int hlFreeCount = 0;
    std::vector<Material> hlItemList;

    void Inject(Engine::Injector& injector);
    void Initialize() override;
    void Cleanup() override;
    void Logout() override {}
    Core::InitState Status() const override { return status; }

    // The material table from the constant's (item id, count) pairs.
    void InitializeConfig();
    void InitializeShowMenuIcon();
    void onUserChange() { InitializeShowMenuIcon(); }
    void HorseFarmInfo(const Core::PB::S_Horse_Info_0x500& info);
    void OnHorseInfoChg(const Core::PB::S_Horse_InfoChg_0x509& change);
    void OnHorseInherit(const Core::PB::S_Horse_Inherit_0x508& reply);
    void SendLineage(std::uint32_t suid, std::uint32_t tuid);
    void HorseLineageFaile();
    // Entry n − 1 for 1 ≤ n ≤ the table; the last entry above it; none below 1 or for an
    // empty table.
    std::optional<Material> GetMaterialItem(int starNum) const;

private:
    void Tell(int id) const;

    Core::InitState status = Core::InitState::None;
    int levelListener_ = -1;
    int userListener_ = -1;
};

} // namespace Vek::Module::Horse
