#pragma once
// The generic handler of the server's battle requests that no feature handles: the
// battle types whose row has a quickResultType above 0, and those the scripts claim.
// By quickResultType a battle is shown (3), settled headless and previewed (2), or
// settled headless and then shown again with the same seed without a second report
// (1); another value previews from that server-open day on and shows before. A battle
// it served announces its close with BattleExitSignal.

#include "core/Hook.h"
#include "core/IModel.h"
#include "ui/framework/MenuType.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Vek::Engine {
class Injector;
}

namespace Vek::Core {
class ConfigManager;
class PacketManager;
namespace PB {
class BattlePreviewConfig;
class BattleTypeConfig;
class S_Battle_Request_0x210;
} // namespace PB
class BattlePreviewCloseSignal;
} // namespace Vek::Core

namespace Vek::Module::Battle {

class BattleExitSignal;
class BattleManager;
class BattleModel;
class BattleVO;

class BattlePreviewManager : public Core::IModel {
public:
    // The generic preview window, for a settled battle without a preview row.
    static constexpr int kPreviewMenuId = static_cast<int>(UI::MenuType::BattlePreview);

    Core::ConfigManager* configManager = nullptr;
    Core::PacketManager* packetManager = nullptr;
    BattleManager* battleManager = nullptr;
    BattleModel* battleModel = nullptr;
    std::shared_ptr<BattleExitSignal> battleExitSignal;
    // The application's signal, which the scripts' signal bridge forwards.
    std::shared_ptr<Core::BattlePreviewCloseSignal> previewCloseSignal;
    // The scripts' battle bridge: whether they claim a battle type (none until the scripts come).
    Core::Hook<bool(int battleType)> containType{"BattlePreviewManager.containType",
                                                 [](int) { return false; }};
    // Days since the server opened (the player's data).
    Core::Hook<int()> serverOpenDay{"BattlePreviewManager.serverOpenDay"};
    // The scripts' values for a settled battle's preview (type, win, harm in whole per
    // cent, cancelled): the own faction first, then the enemy's name; none until the scripts come.
    Core::Hook<std::vector<std::string>(int battleType, bool isWin, float harm, bool isCancel)> getOptArgs{
        "BattlePreviewManager.getOptArgs"};

    void Inject(Engine::Injector& injector);
    void Initialize() override;
    void Cleanup() override;
    void Logout() override {}
    Core::InitState Status() const override { return status_; }

    void onBattleRequest(const Core::PB::S_Battle_Request_0x210& message);
    // The last preview row of the battle's type that serves its first legion (any legion
    // for a row of legion 0 or a battle against a player); none when no row does.
    const Core::PB::BattlePreviewConfig* getPreviewConfig(const BattleVO& battle) const;
    // The types served, fixed at initialisation.
    const std::map<int, const Core::PB::BattleTypeConfig*>& Table() const { return _table; }

private:
    void initConfigs();
    std::shared_ptr<BattleVO> createBattle(std::shared_ptr<const Core::PB::S_Battle_Request_0x210> message);
    void quickResult(BattleVO& battle);
    void battleBattlePreview(BattleVO& battle);
    void battleExit(BattleVO& battle);

    std::map<int, const Core::PB::BattleTypeConfig*> _table;
    // The records served and not closed yet: a preview outlives its battle's exit.
    std::vector<std::shared_ptr<BattleVO>> served_;
    Core::InitState status_ = Core::InitState::None;
};

} // namespace Vek::Module::Battle
