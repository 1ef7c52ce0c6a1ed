#pragma once
// The treasure service: the four treasure requests and their replies, which write each
// red hero's treasure state (it keeps none of its own), the rule queries of the
// treasure windows (floors, levels, qualities, runes, the level limit, the one-key
// step), each hero's treasure attribute list, and the opening of the treasure window.
//
// A hero's treasures stack floor by floor: entry k of preciousIds is floor k + 1's.
// Only the last one is in progress; every earlier one counts as complete.
//
//   service.SendUpgrade(hero->uid(), 12, 2);   // levels up to the next rune and activates it
//   int floor = service.GetHeroMaxFloor(hero.get());

#include "core/Hook.h"
#include "core/IModel.h"
#include "heroes/treasure/PreciousModel.h"
#include "heroes/treasure/PreciousTables.h"
#include "ui/framework/MenuChangeVO.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vek::Core {
class ConfigManager;
class PacketManager;
class UserLevelChangeSignal;
namespace PB {
class ConstVarsConfig;
class S_Precious_PutRes_0x990;
class S_Precious_ForgeRes_0x991;
class S_Precious_UpgradeRes_0x992;
class S_Precious_RecastRes_0x993;
} // namespace PB
} // namespace Vek::Core

namespace Vek::Module::Hero {
class HeroInfo;
class UserHeroData;
} // namespace Vek::Module::Hero

namespace Vek::Module {

// What the service reads of the player and asks of the windows; unset ports read as
// level 0, nothing held, the menu closed, and do nothing.
struct PreciousPorts {
    Core::Hook<int()> accountLevel{"PreciousPorts.accountLevel"};
    Core::Hook<int(int itemId)> heldCount{"PreciousPorts.heldCount"};
    // The window manager's open check, which shows the menu's own refusal.
    Core::Hook<bool(int menuId)> checkMenuOpen{"PreciousPorts.checkMenuOpen"};
    Core::Hook<void(int menuId)> openMenu{"PreciousPorts.openMenu"};
    Core::Hook<void(UI::MenuChangeVOPtr)> openMenuByVO{"PreciousPorts.openMenuByVO"};
    Core::Hook<void(int messageId)> showSysmsg{"PreciousPorts.showSysmsg"};
};

class PreciousService : public Core::IModel {
public:
    using HeroInfo = Hero::HeroInfo;
    using HeroPtr = std::shared_ptr<HeroInfo>;
    using HeroList = std::vector<HeroPtr>;
    using RuneList = std::vector<const PreciousRuneConfig*>;
    using ForgeList = std::vector<const PreciousForgeConfig*>;

    static constexpr int kPreciousMenu = 400;
    static constexpr int kRecastGoldConst = 950, kFloorConst = 953, kFloorDescConst = 954;
    static constexpr int kBelowFirstFloorMessage = 23, kNoRedHeroMessage = 1305;
    static inline Core::Hook<PreciousService*> instance{"PreciousService.instance"};

    ~PreciousService() override;
    void Initialize() override;
    void Cleanup() override;
    void Logout() override;
    Core::InitState Status() const override { return status_; }
    void ClearConfig();

    void SendPut(std::uint32_t heroUid, std::uint32_t preciousId, std::uint32_t pos);
    void SendForge(std::uint32_t heroUid, std::uint32_t preciousId, std::uint32_t type);
    void SendUpgrade(std::uint32_t heroUid, std::uint32_t preciousId, std::uint32_t type);
    void SendRecast(std::uint32_t heroUid, std::uint32_t preciousId, std::uint32_t targetPreciousId);

    void OnPreciousPut(const Core::PB::S_Precious_PutRes_0x990& reply);
    void OnPreciousForge(const Core::PB::S_Precious_ForgeRes_0x991& reply);
    void OnPreciousUpgrade(const Core::PB::S_Precious_UpgradeRes_0x992& reply);
    void OnPreciousRecast(const Core::PB::S_Precious_RecastRes_0x993& reply);
    void OnUserLevelChange(int oldLevel, int newLevel);

    // The red heroes that may carry treasures (at most five, those with treasures
    // first), built anew at every call; null without one.
    std::unique_ptr<HeroList> RedHeroInfos() const;
    std::unique_ptr<HeroList> PreciousHeroInfos() const;
    HeroPtr GetMyHeroInfo(std::uint32_t heroUid) const;
    HeroPtr GetHeroInfoByPrecious(int preciousId) const;

    std::vector<int> PreciousOpenLevels();
    std::vector<std::string> PreciousLevelNames();
    std::vector<std::string> PreciousLevelDescs();
    int MaxFloor();
    int RecastGoldCount();

    std::shared_ptr<PreciousForgeConfigSet> PreciousForgeConfigSet_();
    std::shared_ptr<PreciousLevelConfigSet> PreciousLevelConfigSet_();
    std::shared_ptr<PreciousRuneConfigSet> PreciousRuneConfigSet_();

    int GetPreciousLevel(const HeroInfo* hero, int preciousId);
    int GetPreciousMaxLevel(int preciousId);
    int GetPreciousQuality(const HeroInfo* hero, int preciousId);
    int GetPreciousMaxQuality(int preciousId);
    int GetPreciousMinQuality(int preciousId);

    // Null where the rules say so (a missing hero, record or table).
    std::unique_ptr<RuneList> GetRuneConfigs(int preciousId);
    std::unique_ptr<RuneList> GetActivatedRuneConfigs(const HeroInfo* hero, int preciousId);
    std::unique_ptr<RuneList> GetLastActivatedSixRuneConfigs(const HeroInfo* hero, int preciousId);
    std::unique_ptr<RuneList> GetCurrentSixRuneConfigs(const HeroInfo* hero, int preciousId);
    const PreciousRuneConfig* GetNextRuneConfig(const HeroInfo* hero, int preciousId);
    bool IsRuneActivated(const HeroInfo* hero, int preciousId, int runeId);
    bool IsHaveRuneToActivate(const HeroInfo* hero, int preciousId);
    bool IsCanRuneActivate(const HeroInfo* hero, int preciousId);
    bool IsPreciousFullUpgrade(const HeroInfo* hero, int preciousId);

    std::unique_ptr<ForgeList> GetForgeConfigsByFloor(int floor);
    int GetHeroMaxFloor(const HeroInfo* hero);
    std::unique_ptr<ForgeList> GetActivatedForgeConfigs(const HeroInfo* hero);
    bool isPreciousUpgradeLevelLimited(const HeroInfo* hero, int preciousId);
    bool IsHaveOneKey(const HeroInfo* hero, int preciousId);

    // Refills the hero's treasure attribute list (the selected hero for null).
    void PropCalculator(HeroInfo* hero);
    void OpenPreciousView(const HeroList* list, bool isOtherPlayer, int level);

    PreciousModel& model() { return model_; }

    Core::ConfigManager* configManager = nullptr;
    Core::PacketManager* packetManager = nullptr;
    std::shared_ptr<Core::UserLevelChangeSignal> userLevelChange;
    Hero::UserHeroData* userHeroData = nullptr;
    PreciousPorts ports;

private:
    enum class Held { No, Earlier, Last };
    static Held HeldAt(const HeroInfo* hero, int preciousId);
    template <class Key, class Row>
    std::shared_ptr<Core::ConfigSet<Key, Row>>& Cached(std::shared_ptr<Core::ConfigSet<Key, Row>>& table);
    const Core::PB::ConstVarsConfig* Const(int id);
    int AccountLevel() const;
    int HeldCount(int itemId) const;
    bool HoldsAll(const std::vector<Core::PB::ItemNum>& items) const;
    // The index in R of the hero's current rune, -1 when it is not there.
    static int CurrentRuneIndex(const HeroInfo& hero, const RuneList& runes);
    template <class Request>
    void Send(std::uint16_t opcode, std::uint32_t heroUid, std::uint32_t preciousId,
              std::uint32_t Request::*second, std::uint32_t value);

    Core::InitState status_ = Core::InitState::None;
    PreciousModel model_;
    std::shared_ptr<Core::ConfigSet<std::int32_t, Core::PB::ConstVarsConfig>> consts_;
    std::shared_ptr<PreciousForgeConfigSet> forges_;
    std::shared_ptr<PreciousLevelConfigSet> levels_;
    std::shared_ptr<PreciousRuneConfigSet> runes_;
    int levelListener_ = 0;
};

} // namespace Vek::Module
