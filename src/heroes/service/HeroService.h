#pragma once
// Mirrors the player's heroes from the game server: the hero-info message fills the
// roster at login, unpacking each hero's growth state, special lines, bonds and
// treasures; every hero-change message adds, removes and updates heroes. The service
// also keeps the heritage counters (squad messages), the heroes marked new, the carmot
// talent table and the tavern's bubble on the home city, and owns the growth-line
// requests and replies (HeroLineMessages).
//
// A second hero-info message starts from empty: roster, bond containers, talent
// table, new-hero and hero-info lists are all reset first, so nothing keeps pointing
// at the heroes of the previous list.

#include "core/Hook.h"
#include "core/IModel.h"
#include "engine/inject/Signal.h"
#include "heroes/core/HeroInfo.h"
#include "heroes/service/TavernBubble.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vek::Core {
class PacketManager;
class PassDaySignal;
class VipDataChangeSignal;
class HeritageSignal;
class GoldheroStageChangeSignal;
class GoldHeroGiftInitSignal;
class GoldHeroIdChangeSignal;
class CarmotHeroStageChangeSignal;
class CarmotHeroTalentsInitSignal;
class DarkHeroStageChangeSignal;
namespace PB {
class S_Hero_Info_0x120;
class S_Hero_Change_0x121;
class HeroChange;
class S_Squad_Info_0x12E;
class S_Squad_InfoChg_0x12F;
class S_Squad_Inherit_0x12D;
class S_Battle_PrintAttr_0x213;
} // namespace PB
} // namespace Vek::Core

namespace Vek::Module::Hero {

class UserHeroData;
class HeroYokeManager;
class HeroGrogshopModel;
class HeroLineMessages;
class RedHeroManager;
class VioletHeroStageChangeSignal;

// The red-hero words of a hero message (training, growth, gift points and levels).
struct RedHeroWords {
    std::optional<std::uint32_t> train, grow, giftPoint;
    std::vector<std::uint64_t> giftState;
    bool Any() const { return train || grow || giftPoint || !giftState.empty(); }
};

// What the service asks of the features around it. Unset ports do nothing.
struct HeroServicePorts {
    // The account's activated avatar bits.
    Core::Hook<void(std::uint64_t)> setAvatars{"HeroServicePorts.setAvatars"};
    // The treasure service recomputes a hero's treasure attributes.
    Core::Hook<void(HeroInfo&)> preciousChanged{"HeroServicePorts.preciousChanged"};
    // The heritage menu's unlock test and the home city's hidden menus.
    Core::Hook<bool(int menuId)> menuUnlocked{"HeroServicePorts.menuUnlocked"};
    Core::Hook<void(int menuId, bool hidden)> hideStructureMenu{"HeroServicePorts.hideStructureMenu"};
    Core::Hook<void(int messageId)> showSystemMessage{"HeroServicePorts.showSystemMessage"};
    // The hero item adapter drops a removed hero's item view.
    Core::Hook<void(std::uint32_t uid)> dropItemView{"HeroServicePorts.dropItemView"};
    // Seconds on the local clock.
    Core::Hook<float()> now{"HeroServicePorts.now"};
    // The battle debug log takes the server's attribute print-out.
    Core::Hook<void(const std::string& content)> battleServerLog{"HeroServicePorts.battleServerLog"};
};

// The line signals the scripts follow (the client binds them; a missing one is skipped).
struct HeroLineSignals {
    std::shared_ptr<Core::GoldheroStageChangeSignal> goldheroStageChange;
    std::shared_ptr<Core::GoldHeroGiftInitSignal> goldheroGiftInit;
    std::shared_ptr<Core::GoldHeroIdChangeSignal> goldheroIdChange;
    std::shared_ptr<VioletHeroStageChangeSignal> violetheroStageChange;
    std::shared_ptr<Core::CarmotHeroStageChangeSignal> carmotheroStageChange;
    std::shared_ptr<Core::CarmotHeroTalentsInitSignal> carmotheroTalentsInit;
    std::shared_ptr<Core::DarkHeroStageChangeSignal> darkheroStageChange;
    std::shared_ptr<Core::HeritageSignal> heritage;
};

class HeroServiceUtil {
public:
    // Step, growth and state of a change entry: both levels 0 is a rebirth.
    static void ParseHeroChange(const Core::PB::HeroChange& change, HeroInfo& hero);
};

class HeroService : public Core::IModel {
public:
    static constexpr int kHeritageMenu = 270;
    static constexpr std::uint32_t kRemove = 2, kAdd = 1, kUpdate = 0;
    // Heritage replies: success, and the two refusals with messages of their own.
    static constexpr std::uint32_t kHeritageDone = 1, kHeritageCooling = 7, kHeritageNoCrystal = 8;
    static constexpr int kHeritageCoolingMessage = 854, kHeritageNoCrystalMessage = 2423,
                         kHeritageFailedMessage = 852;
    // The pass-day entry with the tavern's free common summons.
    static constexpr std::size_t kFreeSummonsEntry = 10;

    HeroService();
    ~HeroService() override;

    void Initialize() override;
    void Cleanup() override;
    void Logout() override;
    Core::InitState Status() const override { return status_; }

    void OnHeroInfo(const Core::PB::S_Hero_Info_0x120& message);
    void OnHeroChange(const Core::PB::S_Hero_Change_0x121& message);
    void OnSquadInfo(const Core::PB::S_Squad_Info_0x12E& message);
    void OnSquadInfoChg(const Core::PB::S_Squad_InfoChg_0x12F& message);
    void OnSquadInherit(const Core::PB::S_Squad_Inherit_0x12D& message);
    void OnPrintAttr(const Core::PB::S_Battle_PrintAttr_0x213& message);
    void HandlePassday(const std::vector<std::uint64_t>& data);
    // Game start: every hero of the last hero list with a carmot stage tells it.
    void InitCarmotHeroStage();
    // The bond of `yokeSlave`'s high half of `master` takes the hero of its low half.
    void putOn(HeroInfo& master, std::uint32_t yokeSlave);
    // The hero changed its row: new base attributes and bonds, red attributes again.
    void heroRestId(HeroInfo& hero, int newId);

    HeroLineMessages& lines() { return *lines_; }
    const std::vector<std::uint32_t>& newHeroList() const { return newHeroList_; }
    // A hero that joins the fight or leaves the team is no longer new.
    void RemoveNewHero(std::uint32_t uid) { std::erase(newHeroList_, uid); }
    const std::vector<std::shared_ptr<HeroInfo>>& heroInfoList() const { return heroInfoList_; }
    // Talent id to the uid of the hero holding it (0: nobody).
    std::map<int, std::uint32_t>& talentHeroDic() { return talentHeroDic_; }

    // Injected before Initialize.
    Core::PacketManager* packetManager = nullptr;
    UserHeroData* userHeroData = nullptr;
    HeroYokeManager* yokeManager = nullptr;
    HeroGrogshopModel* heroGrogshopModel = nullptr;
    RedHeroManager* redheroManager = nullptr;
    std::shared_ptr<Core::PassDaySignal> passDay;
    std::shared_ptr<Core::VipDataChangeSignal> vipDataChange;
    HeroLineSignals signals;
    HeroServicePorts ports;
    // The account level new heroes and the roster start from.
    Core::Hook<int()> accountLevel{"HeroService.accountLevel"};

    // The tavern's home-city bubble, recomputed after the tavern replies.
    TavernBubble tavernBubble;

    // Raised when the new-hero list is meant to be re-read (the hero window follows it).
    Engine::Signal<> newHeroListChange;

private:
    void ResetAccount();
    void InitHero(const Core::PB::S_Hero_Info_0x120& message, std::size_t index,
                  std::vector<std::pair<HeroInfo*, std::uint32_t>>& yokes);
    void RemoveHero(const Core::PB::HeroChange& change);
    void AddHero(const Core::PB::HeroChange& change);
    void UpdateHero(const Core::PB::HeroChange& change);
    void UpdateLines(const Core::PB::HeroChange& change, HeroInfo& hero);
    void UpdateBonds(const Core::PB::HeroChange& change, HeroInfo& hero, HeroState oldState);
    void RedHeroTail(const Core::PB::HeroChange& change, HeroInfo& hero);
    // The red-hero model takes the words (init: from the hero list); the red-hero
    // service then recomputes the hero's red attributes.
    void ApplyRedHero(HeroInfo& hero, const RedHeroWords& words, bool init);
    template <class Data>
    void ApplyPrecious(const Data& data, HeroInfo& hero);
    void ApplyTalents(const std::vector<std::uint64_t>& words);
    float Now() const;

    Core::InitState status_ = Core::InitState::None;
    std::unique_ptr<HeroLineMessages> lines_;
    std::vector<std::uint32_t> newHeroList_;
    std::vector<std::shared_ptr<HeroInfo>> heroInfoList_;
    std::map<int, std::uint32_t> talentHeroDic_;
    Engine::ListenerId passDayListener_ = 0, vipListener_ = 0;
};

} // namespace Vek::Module::Hero
