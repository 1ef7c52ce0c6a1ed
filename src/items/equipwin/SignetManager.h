#pragma once
// The signet service: the piece and type the signet windows work on, the first-signet,
// level-up and re-signet request (one request; the piece's current signet decides which
// it is), the reply's code and the day's re-signet count, and the refresh event that the
// signet windows and the equipment window follow.

#include "core/Hook.h"
#include "core/IModel.h"
#include "items/equipment/EquipmentTableRows.h"
#include "ui/framework/Hook.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Vek::Core {
class ConfigManager;
class PacketManager;
namespace PB {
class S_Item_Signet_0x2F;
}
} // namespace Vek::Core
namespace Vek::Engine {
class Injector;
}
namespace Vek::Module::UI {
class MenuManager;
}
namespace Vek::Module::Inventory {
class EquipmentItem;
}

namespace Vek::Module::Signet {

using signeteventHandler = std::function<void(bool)>;

class SignetManager final : public Core::IModel {
public:
    static constexpr int kResignetLimitConst = 1201;

    Core::ConfigManager* configManager = nullptr;
    UI::MenuManager* menuManager = nullptr;
    Core::PacketManager* packetManager = nullptr;
    std::shared_ptr<const Inventory::SignetSet> config;
    std::shared_ptr<Inventory::EquipmentItem> CurrentItem;
    UI::Multicast<> SignetUIRefresh;
    UI::Multicast<bool> EquipmentFx;
    // The refusal messages of the reply.
    Core::Hook<void(int id)> showMessage{"SignetManager.showMessage"};

    int times = 0;
    int type = 0;
    int lvlid = 0;
    bool onFX = false;
    int typenow = 0;
    int maxtimes = 0;

    void Inject(Engine::Injector& injector);
    void Initialize() override;
    void Cleanup() override;
    void Logout() override {}
    Core::InitState Status() const override { return status; }

    // The last row walking the ids 1 to the row count with the type, level and position.
    const Inventory::SignetConfig* GetConfig(int signetType, int level, int position) const;
    // "[d7bd70]name[-][11d311]+value[-] " for each attribute of the row.
    static std::string ParseWord(const Inventory::SignetConfig* row);
    void On0x2FSend();
    void OnSignet(const Core::PB::S_Item_Signet_0x2F& reply);

    int PanelNum() const { return panelNum; }
    void PanelNum(int value);

private:
    int panelNum = 0;
    Core::InitState status = Core::InitState::None;
};

} // namespace Vek::Module::Signet
