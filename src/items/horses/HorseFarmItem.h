#pragma once
// The horse farm's state: summons of the day and their prices, wild horses waiting
// to be identified (common and senior), the identify cycle and the production
// countdown. The farm info, summon and identify replies keep it current; the farm
// screen reads it and advances the countdown itself.

#include "core/IModel.h"
#include "items/horses/HorseFarmPorts.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Vek::Core {
class PacketManager;
template <class K, class T>
class ConfigSet;
namespace PB {
class ConstVarsConfig;
}
} // namespace Vek::Core
namespace Vek::Core {
class PassDaySignal;
class VipDataChangeSignal;
} // namespace Vek::Core
namespace Vek::Engine {
class Injector;
}
namespace Vek::Module::ImperialCity {
class ImperialCityUpLevelResSignal;
class ImperialCityStructureActivateSignal;
} // namespace Vek::Module::ImperialCity
namespace Vek::Module::Inventory {
class ItemModel;
}

namespace Vek::Module::Horse {

class HorseItem;
class UpdateHorseFarmSignal;
class HorseChangeSignal;
class HorseSummonSuccessSignal;
class HorseIdentifySuccessSignal;
class HorseConciseSignal;
class HorseConciseSaveSignal;
class HorseConciseSaveFailSignal;

enum class SummonType : int { Token = 1, Gold = 2, Silver = 3 };
enum class SummonResult : int { Success = 1, Insufficient = 2, TimesOut = 3 };
enum class IdentifyResult : int { Success = 1, MoneyInsufficient = 2, WildHorseInsufficient = 3 };

class HorseFarmItem final : public Core::IModel {
public:
    static constexpr int kFarmStructure = 8;
    static constexpr int kFarmStructureType = 4;
    static constexpr int kFarmMenu = 70;
    static constexpr int kTokenItem = 17702;
    static constexpr int kGoldPriceConst = 83;
    static constexpr int kIdentifyPriceConst = 89;
    static constexpr int kIdentifyCycleConst = 91;
    static constexpr int kPriceThresholdConst = 1291;
    static constexpr int kPriceConst = 1292;
    static constexpr const char* kBubbleAsset = "T_ImperialCity_BubbleIcon4";

    Core::PacketManager* pm = nullptr;
    Inventory::ItemModel* itemModel = nullptr;
    const Core::ConfigSet<std::int32_t, Core::PB::ConstVarsConfig>* constvars = nullptr;
    HorseFarmPorts ports;
    std::shared_ptr<UpdateHorseFarmSignal> updateHorseFarmSignal;
    std::shared_ptr<HorseChangeSignal> horseChangeSignal;
    std::shared_ptr<HorseSummonSuccessSignal> horseSummonSuccessSignal;
    std::shared_ptr<HorseIdentifySuccessSignal> horseIdentifySuccessSignal;
    std::shared_ptr<HorseConciseSignal> horseConciseSignal;
    std::shared_ptr<HorseConciseSaveSignal> horseConciseSaveSignal;
    std::shared_ptr<HorseConciseSaveFailSignal> horseConciseSaveFailSignal;
    // The day's data, the structure level-up results and activations the farm follows.
    std::shared_ptr<Core::PassDaySignal> passDay;
    std::shared_ptr<Core::VipDataChangeSignal> vipDataChange;
    std::shared_ptr<ImperialCity::ImperialCityUpLevelResSignal> upLevelRes;
    std::shared_ptr<ImperialCity::ImperialCityStructureActivateSignal> structureActivate;
    SummonType summonType = SummonType::Token;
    int silvGet = 0;

    std::uint32_t time = 0;
    int level = 1;
    int summonedTimes = 0;
    int summoningTimes = 0;
    int wildHorseCount = 0;
    int seniorWildHorseCount = 0;
    int leftIdentifyCount = 0;
    int silverSummonCount = 0;
    int summonMoney = 0;
    int tokenNum = 0;
    int horseMaxCount = 0;
    int identifyMoney = 0;
    int hasHorseShard = 0;
    std::int64_t timeStamp = 0;
    std::vector<int> prices;
    std::vector<std::uint32_t> identifyUIds;
    // An identification is in flight; the farm screen sets it and its result display
    // clears it, and so does a failed reply.
    bool isIdentifing = false;

    HorseFarmItem();
    void Inject(Engine::Injector& injector);
    void Initialize() override;
    void Cleanup() override;
    void Logout() override {}
    Core::InitState Status() const override { return status; }

    void InitializeData();
    void LoadHorse_Info_0x500(std::uint32_t infoTime, std::uint32_t infoLevel, std::uint32_t summonCount,
                              std::uint32_t wildHorses, std::uint32_t leftIdentify,
                              std::uint32_t silverSummons);
    void LoadHorse_Summon_0x501(std::uint32_t result, std::uint32_t summonCount, std::uint32_t wildHorses,
                                std::uint32_t silverSummons);
    void Load_Horse_Identify_0x502(std::uint32_t result, const std::vector<std::uint32_t>& horseIds,
                                   int hashorseShard);
    // A refine result: the candidate horse is made (outside the store) and announced.
    bool HorseConcise(int result, std::uint32_t horseUid, std::uint32_t horseItemId, std::uint64_t horseAttrs,
                      int secHorseSkillId);
    void HorseConciseSave(int persist, int result);
    void IdentifyHorse();
    void IdentifyHorseMultipleTimes();
    void SendSummon(std::uint32_t type);
    void RefreshTokenNum();
    void HandlePassDay(const std::vector<std::uint64_t>& day);
    void OnUpLevel(int structure, int newLevel);
    void OnStructureActive(int structure);
    void UpdateHorseFarmView();
    void updateBubble(int itemNum);
    void updateRedPoint(int itemNum);

    int commonmax() const;
    int Circle();
    void Circle(int value) { circle_ = value; }
    // The silver price of n more summons today.
    int BatchSummon(int n) const;

private:
    const HorseFarmPorts::LevelRow* LevelRow(int farmLevel) const;
    int FirstConst(int id) const;
    void SetSummonMoney();
    void UnpackSummons(std::uint32_t word);
    void UnpackWildHorses(std::uint32_t word);
    void BuildPrices();
    // Interval = gap time / produced items; a zero divisor keeps the value unchanged.
    void ComputeCircle(const HorseFarmPorts::LevelRow& row);
    void ShowWild();
    void SendIdentify(std::uint32_t type);

    Core::InitState status = Core::InitState::None;
    int circle_ = -1;
    std::vector<std::function<void()>> unlisten_;
};

} // namespace Vek::Module::Horse
