#pragma once
// The barracks technology service: mirrors the technologies and the research pool
// from the barracks messages, counts the pool down each second, unlocks technologies
// when the barracks levels up, and keeps the account's "BarrackTech" attribute list,
// which reaches every hero's attributes.
//
//   service.SendBarrackTechLevelUp(3);
//   int level = service.GetFormationLevel(2);   // the formation model's level of formation 2

#include "core/Hook.h"
#include "core/IModel.h"
#include "heroes/barracks/BarrackTechModel.h"
#include "heroes/barracks/BarrackTechSignal.h"
#include "heroes/core/SecondCounter.h"

#include <functional>
#include <memory>
#include <vector>

namespace Vek::Core {
class ConfigManager;
class PacketManager;
namespace PB {
class S_Barracktech_Info_0x160;
class S_Barracktech_LevelUpRes_0x161;
class S_Barracktech_InstantRes_0x162;
} // namespace PB
} // namespace Vek::Core

namespace Vek::Module::Props {
class CommonProps;
class Prop;
class PropList;
} // namespace Vek::Module::Props

namespace Vek::Module::BarrackTech {

// What the service reads of the home city and asks of the windows; unset reads as
// "no barracks" and does nothing.
struct BarrackTechPorts {
    // The barracks' structure level (0 without the structure) and the research
    // capacity in seconds of its current level row (0 without one).
    Core::Hook<int()> barrackLevel{"BarrackTechPorts.barrackLevel"};
    Core::Hook<int()> maxTimeCapacity{"BarrackTechPorts.maxTimeCapacity"};
    Core::Hook<void(int menuId)> closeMenu{"BarrackTechPorts.closeMenu"};
    Hero::SecondCounter counter;
};

class BarrackTechService : public Core::IModel {
public:
    static constexpr int kBarrackStructure = 7;
    static constexpr int kUpLevelMenu = 20; // BarrackTechUpLevel
    static constexpr int kUnitPriceConst = 71, kUnitMinutesConst = 72;
    static inline Core::Hook<BarrackTechService*> instance{"BarrackTechService.instance"};

    BarrackTechService();
    ~BarrackTechService() override;

    void Initialize() override;
    void Cleanup() override;
    void Logout() override;
    Core::InitState Status() const override { return status_; }

    BarrackTechModel& Model() { return *model_; }
    std::shared_ptr<InfoConfigSet> InfoConfigSet_();
    std::shared_ptr<LevelConfigSet> LevelConfigSet_();

    int BarrackStructureLevel() const;
    int CurrentMaxTimeCapacity() const;
    int SpeedUpUnitPrice();
    int SpeedUpUnitTime();
    int SpeedUpTotalPrice();
    const std::vector<BarrackTechVO>& BarrackTechVoList() const { return model_->barrackTechVoDict; }
    std::vector<BarrackTechVO*> ActiveBarrackTechVOList();
    int GetFormationLevel(int formationId) const;
    // Null for a locked or unknown technology and for a missing row.
    std::unique_ptr<std::vector<std::shared_ptr<Props::Prop>>> GetBarrackTechVoCurrentPropList(int id);
    std::unique_ptr<std::vector<std::shared_ptr<Props::Prop>>> GetBarrackTechVoNextPropList(int id);

    void SendBarrackTechLevelUp(int id);
    void SendBarrackTechInstant();

    // Server messages and the home city's structure change (public as the server reaches them).
    void onBarrackTechInfo(const Core::PB::S_Barracktech_Info_0x160& message);
    void onBarrackTechLevelUpRes(const Core::PB::S_Barracktech_LevelUpRes_0x161& message);
    void onBarrackTechInstantRes(const Core::PB::S_Barracktech_InstantRes_0x162& message);
    void onBarrackChange(int structureId);
    // The countdown step, seconds since the previous one.
    void OnCountDown(std::uint32_t seconds);

    Core::PacketManager* packetManager = nullptr;
    Core::ConfigManager* configManager = nullptr;
    Props::CommonProps* commonProps = nullptr;
    BarrackTechPorts ports;
    std::shared_ptr<BarrackTechInitSignal> initSignal;
    std::shared_ptr<BarrackTechVOChangeSignal> voChangeSignal;
    const std::shared_ptr<Props::PropList>& TotalProps() const { return _totalPorps; }

private:
    void RefreshLevelRows(BarrackTechVO& vo);
    void ApplyPool(bool hasTime, std::uint32_t leftTime, bool hasLeak, bool leak);
    void StartCountDown();
    void StopCountDown();
    void RebuildProps();
    void LogPool(const char* where);
    std::unique_ptr<std::vector<std::shared_ptr<Props::Prop>>> PropsOf(const LevelConfig* row);
    int FirstConst(int id);

    Core::InitState status_ = Core::InitState::None;
    std::unique_ptr<BarrackTechModel> model_;
    std::shared_ptr<InfoConfigSet> infoConfigSet_;
    std::shared_ptr<LevelConfigSet> levelConfigSet_;
    std::shared_ptr<Props::PropList> _totalPorps;
    int counterHandle_ = -1;
};

} // namespace Vek::Module::BarrackTech
