#pragma once
// The farm: nine fields mirrored from the server's farm messages, their countdowns
// once a second, the plantings of the day, and two home-city reminders (a crop is
// ripe; a field can be planted). Every outcome is the server's; the screens send
// the requests and this model applies the replies and signals the screens.

#include "core/Hook.h"
#include "core/IModel.h"
#include "player/farm/FarmBlockInfo.h"
#include "player/farm/FarmSignals.h"
#include "player/farm/SecondListener.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Vek::Engine {
class Injector;
}
namespace Vek::Core {
class ConfigManager;
class PacketManager;
class UserData;
class UserLevelChangeSignal;
class UserVipChangeSignal;
class PassDaySignal;
namespace PB {
class ConstVarsConfig;
class MinionFarmInfo;
class S_Minion_FarmInfo_0x53A;
class S_Minion_FarmPlant_0x53B;
class S_Minion_FarmHarvest_0x53C;
class S_Minion_FarmLevelup_0x53D;
class S_Minion_FarmPlantAll_0x53E;
} // namespace PB
} // namespace Vek::Core

namespace Vek::Module::Farmland {

class FarmlandModel : public Core::IModel {
public:
    static constexpr std::int32_t BlockCount = 9;
    static constexpr std::int32_t kFarmlandMenu = 320;
    static constexpr std::int32_t kHarvestRemind = 4, kPlantRemind = 5;
    static constexpr std::int32_t kOpenVipConst = 630, kOpenLevelConst = 631, kMinutePriceConst = 634;

    static Core::Hook<FarmlandModel*> instance;

    FarmlandModel();
    ~FarmlandModel() override;
    FarmlandModel(const FarmlandModel&) = delete;
    FarmlandModel& operator=(const FarmlandModel&) = delete;

    Core::PacketManager* packetManager = nullptr;
    Core::ConfigManager* configManager = nullptr;
    std::shared_ptr<Core::UserData> userData;
    // The time manager's once-a-second hooks.
    Engine::Signal<>* tick = nullptr;
    Core::Hook<std::uint32_t()> serverNow{"FarmlandModel.serverNow"};
    // `farmLimit` of the account's VIP row (0 without one).
    Core::Hook<std::int32_t()> farmLimit{"FarmlandModel.farmLimit"};
    // Whether the farmland feature is open to the player (menu 320).
    Core::Hook<bool()> farmOpen{"FarmlandModel.farmOpen"};
    // Raise and lower a home-city reminder.
    Core::Hook<void(std::int32_t id, bool on)> remind{"FarmlandModel.remind"};
    // An item from a packed item word.
    Core::Hook<std::shared_ptr<CommonUI::Item>(std::uint64_t word)> makeItem{"FarmlandModel.makeItem"};

    std::shared_ptr<FarmRefreshSignal> refreshSignal;
    std::shared_ptr<FarmPlantSignal> plantSignal;
    std::shared_ptr<FarmHarvestSignal> harvestSignal;
    std::shared_ptr<FarmLevelUpSignal> levelUpSignal;
    std::shared_ptr<FarmExchangeSignal> exchangeSignal;
    std::shared_ptr<Core::PassDaySignal> passDaySignal;
    std::shared_ptr<Core::UserLevelChangeSignal> levelChangeSignal;
    std::shared_ptr<Core::UserVipChangeSignal> vipChangeSignal;

    void Inject(Engine::Injector& injector);

    void Initialize() override;
    void Cleanup() override;
    void Logout() override;
    Core::InitState Status() const override { return status_; }

    std::array<FarmBlockInfo, BlockCount>& Blocks() { return blocks_; }
    FarmBlockInfo* GetBlockInfo(std::int32_t id);
    std::int32_t PlantedType0() const { return plantedType0; }
    std::int32_t PlantedType1() const { return plantedType1; }
    std::int32_t PlantedOf(std::int32_t grade) const { return grade == 0 ? plantedType0 : plantedType1; }
    std::int32_t FarmLimit() const { return farmLimit ? farmLimit() : 0; }
    // Constant 630 or 631 for a field (0 when the list is short).
    std::int32_t OpenRequirement(std::int32_t constId, std::int32_t field);
    std::int32_t MinutePrice();
    std::shared_ptr<FarmBlockTable> BlockTable();
    std::shared_ptr<FarmLevelTable> LevelTable();
    bool HarvestBubbled() const { return harvestBubbled; }
    std::int64_t BubbleHarvest() const { return bubbleHarvest; }

    void OnFarmInfo(const Core::PB::S_Minion_FarmInfo_0x53A& message);
    void OnFarmPlant(const Core::PB::S_Minion_FarmPlant_0x53B& message);
    void OnFarmHarvest(const Core::PB::S_Minion_FarmHarvest_0x53C& message);
    void OnFarmLevelUp(const Core::PB::S_Minion_FarmLevelup_0x53D& message);
    void OnFarmBatchPlant(const Core::PB::S_Minion_FarmPlantAll_0x53E& message);
    void OnPassday();
    void OnLevelChange(std::int32_t oldLevel, std::int32_t newLevel);
    void OnVipChange();
    void FarmOnSecond();
    void BubbleCheck();
    void DoCheckBubble();

private:
    std::int64_t Now() const;
    void ApplyBlockInfo(const Core::PB::MinionFarmInfo& info);
    void TakeClassCount(std::uint32_t classcount);
    const FarmLevelConfig* LevelRow(std::int32_t level);
    // Whether a locked field's requirement in the constant is met by `value`.
    bool LockedFieldOpensAt(std::int32_t constId, std::int32_t value);
    void RequestFarmInfo();
    void Subscribe();
    void Unsubscribe();

    std::array<FarmBlockInfo, BlockCount> blocks_{};
    std::int32_t plantedType0 = 0;
    std::int32_t plantedType1 = 0;
    std::int64_t bubbleHarvest = -1;
    bool harvestBubbled = false;
    Core::InitState status_ = Core::InitState::None;
    std::shared_ptr<FarmBlockTable> blockTable_;
    std::shared_ptr<FarmLevelTable> levelTable_;
    std::shared_ptr<Core::ConfigSet<std::int32_t, Core::PB::ConstVarsConfig>> constTable_;
    std::vector<std::function<void()>> unsubscribe_;
    SecondListener ticking_;
};

} // namespace Vek::Module::Farmland
