#pragma once
// The generic handler of the server's battle requests that no feature handles: the
// battle types whose row has a quickResultType above 0, and those the scripts claim.
// By quickResultType a battle is shown (3), settled headless and previewed (2), or
// settled headless and then shown again with the same seed without a second report
// (1); another value previews from that server-open day on and shows before. A battle
// it served announces its close with BattleExitSignal.

#include "core/IModel.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace Vek::Engine {
class Injector;
}

namespace Vek::Core {
class PacketManager;
namespace PB {
class BattleTypeConfig;
class S_Battle_Request_0x210;
} // namespace PB
} // namespace Vek::Core

namespace Vek::Module::Battle {

class BattleExitSignal;
class BattleManager;
class BattleModel;
class BattlePreviewCloseSignal;
class BattleVO;

class BattlePreviewManager : public Core::IModel {
public:
    static constexpr int kStoryType = 52;
    static constexpr int kPreviewMenuId = 190;

    Core::PacketManager* packetManager = nullptr;
    BattleManager* battleManager = nullptr;
    BattleModel* battleModel = nullptr;
    std::shared_ptr<BattleExitSignal> battleExitSignal;
    std::shared_ptr<BattlePreviewCloseSignal> previewCloseSignal;
    // The scripts' battle bridge: whether they claim a battle type (none until the scripts come).
    std::function<bool(int battleType)> containType = [](int) { return false; };
    // Days since the server opened (the player's data).
    std::function<int()> serverOpenDay;
    // Opens the preview window (menu 190) on a settled battle.
    std::function<void(BattleVO&)> openPreview;

    void Inject(Engine::Injector& injector);
    void Initialize() override;
    void Cleanup() override;
    void Logout() override {}
    Core::InitState Status() const override { return status_; }

    void onBattleRequest(const Core::PB::S_Battle_Request_0x210& message);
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
