#pragma once
// The horse protocol module: the handlers of the horse replies 0x500 to 0x507 (farm
// info, summon, identify, soul awakening, refining and its keep or discard, merging,
// awakening) and the senders of the merge, awakening and soul-buy requests. The farm
// state lives in HorseFarmItem; a pending refine result waits here until the horse
// screen shows it.

#include "core/Hook.h"
#include "core/IModel.h"

#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <vector>

namespace Vek::Core {
class AccountInfoInitSignal;
class PacketManager;
class UserLevelChangeSignal;
namespace PB {
class S_Horse_Info_0x500;
class S_Horse_Summon_0x501;
class S_Horse_Refine_0x504;
class S_Horse_Refinesave_0x505;
class S_Horse_Soulwake_0x503;
class S_Horse_Merge_0x506;
class S_Horse_Wake_0x507;
} // namespace PB
} // namespace Vek::Core
namespace Vek::Engine {
class Injector;
}
namespace Vek::Module::Inventory {
class ItemModel;
}

namespace Vek::Module::Horse {

class HorseFarmItem;
class HorseLineageModel;

class HorseIdentify final : public Core::IModel {
public:
    static constexpr int kMergeMenu = 460;
    static constexpr int kSoulAwakeMenu = 210;
    static constexpr int kMergeLevelConst = 707;
    static constexpr int kHoleSlotsConst = 76;

    Core::PacketManager* pm = nullptr;
    Inventory::ItemModel* itemModel = nullptr;
    HorseFarmItem* horseFarmItem = nullptr;
    // The lineage model takes every farm info for its free inheritances.
    HorseLineageModel* hlmodel = nullptr;
    std::shared_ptr<Core::UserLevelChangeSignal> accountUserLevelChangeSignal;
    std::shared_ptr<Core::AccountInfoInitSignal> userChange;
    Core::Hook<void(int menu)> closeMenu{"HorseIdentify.closeMenu"};
    Core::Hook<void(int id)> showSysmsg{"HorseIdentify.showSysmsg"};
    // Soul screens add themselves and remove themselves by key.
    std::list<std::pair<const void*, std::function<void(std::uint32_t itemId)>>> horseSASAct;

    int conciseResult = 0;
    std::uint32_t horseUid = 0;
    std::uint32_t horseItemId = 0;
    std::uint64_t horseAttrs = 0;
    int secHorseSkillId = 0;

    void Inject(Engine::Injector& injector);
    void Initialize() override;
    void Cleanup() override;
    void Logout() override { conciseResult = 0; }
    Core::InitState Status() const override { return status; }

    bool CheckConcise();
    int holeCount();
    const std::vector<int>& limitLevel();
    void InitializeShowMenuIcon();
    void onUserChange() { InitializeShowMenuIcon(); }

    void HorseFarmInfo(const Core::PB::S_Horse_Info_0x500& info);
    void SummonHorse(const Core::PB::S_Horse_Summon_0x501& reply);
    void ConciseHorse(const Core::PB::S_Horse_Refine_0x504& reply);
    void ConciseHorseSave(const Core::PB::S_Horse_Refinesave_0x505& reply);
    void OnHorseSoulAwake(const Core::PB::S_Horse_Soulwake_0x503& reply);
    void OnHoserMerge(const Core::PB::S_Horse_Merge_0x506& reply);
    void OnHorseAwake(const Core::PB::S_Horse_Wake_0x507& reply);

    void SendHorseSoulBuy(std::uint32_t horseItemid, int horseBranch, int count);
    // The soul assembly word: branch in bits 48 and up, count in bits 16 to 47, material below.
    static std::uint64_t SoulAssembleWord(std::uint32_t materialId, int branch, int count);
    void SendHorseMerge(std::uint32_t type, const std::vector<std::uint32_t>& herouids);
    void SendHorseAwake(std::uint32_t uid, const std::vector<std::uint32_t>& useHorserUids);

    // The hidden-menu side of the home city and the account level.
    Core::Hook<void(int menu)> addStructureHideMenu{"HorseIdentify.addStructureHideMenu"};
    Core::Hook<void(int menu)> removeStructureHideMenu{"HorseIdentify.removeStructureHideMenu"};
    Core::Hook<int()> accountLevel{"HorseIdentify.accountLevel"};

private:
    void Tell(int id) const;

    Core::InitState status = Core::InitState::None;
    int holeCount_ = 0;
    std::vector<int> limitLevel_;
    bool limitLevelRead_ = false;
    int levelListener_ = -1;
    int userListener_ = -1;
};

} // namespace Vek::Module::Horse
