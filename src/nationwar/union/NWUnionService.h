#pragma once
// Follows the server's nation-war status word for the three war modes: writes the user
// data's status record, keeps the mode flag, the thousand-people stage, the capitals and
// the server names, and remembers which mode's entry was opened last. Carries the
// thousand-people war's exchanges (apply, cheer, morale, the generals ranking) and keeps
// the bubble and red point of its home-city structure.

#include "core/Hook.h"
#include "core/IModel.h"
#include "engine/inject/Signal.h"
#include "nationwar/status/NationWarStatus.h"
#include "nationwar/tables/NationWarTables.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vek::Engine {
class Injector;
}
namespace Vek::Core {
class ConfigManager;
class PacketManager;
class PassDaySignal;
class UserData;
namespace PB {
class S_NationWar_Status_0x800;
class S_NationWar_ApplyRes_0x834;
class S_NationWar_CheerRes_0x835;
class S_NationWar_GeneralRankRes_0x836;
class S_NationWar_MoraleInfoRes_0x837;
} // namespace PB
} // namespace Vek::Core
namespace Vek::Module::CommonUI {
class CommonPlayer;
}

namespace Vek::Module::NationWar {

// What the service asks of the rest of the client; the wiring fills them, tests set
// their own. An unset port answers its neutral value.
struct NWUnionPorts {
    // The integer list of a constant (empty when missing).
    Core::Hook<std::vector<int>(int id)> constant{"NWUnionPorts.constant"};
    // Whether a menu is open to the player (its unlock level is reached).
    Core::Hook<bool(int menu)> menuOpen{"NWUnionPorts.menuOpen"};
    Core::Hook<void(int structure, int menu, const std::string& asset, int priority)> setBubble{
        "NWUnionPorts.setBubble"};
    // Hides (true) or shows again (false) a menu's home-city structure.
    Core::Hook<void(int menu, bool hidden)> hideStructureMenu{"NWUnionPorts.hideStructureMenu"};
    Core::Hook<void(int menu, bool shown)> cityRedPoint{"NWUnionPorts.cityRedPoint"};
    Core::Hook<void(int id)> sysmsg{"NWUnionPorts.sysmsg"};
    // The battlefield mode can be entered (the daily board's answer).
    Core::Hook<bool()> battlefieldCanEnter{"NWUnionPorts.battlefieldCanEnter"};
};

class NWUnionService final : public Core::IModel {
public:
    static constexpr const char* kName = "Vek.Module.NationWar.NWUnionService";
    static constexpr int kOpened = 2, kEnded = 3, kUnionOpening = 5, kUnionEnd = 6;
    static constexpr int kThpMenu = 414, kThpStructure = 14, kThpBubblePriority = 20;
    static constexpr const char* kThpBubble = "T_ImperialCity_BubbleIcon26";
    static constexpr int kApplyFullMessage = 6, kApplyRefusedMessage = 439;
    static constexpr std::size_t kPassDayWord = 31;
    static constexpr int kRuleCut = 925, kSosLord = 926, kGeneralNum = 338, kThpOpenTime = 347,
                         kWinCityNum = 944, kBoxTime = 948, kWarZones = 1730;

    NWUnionService();
    ~NWUnionService() override;

    Core::PacketManager* packetManager = nullptr;
    // The record's owner; the service's own until injection gives the context's.
    std::shared_ptr<Core::UserData> userData;
    std::shared_ptr<Core::PassDaySignal> passDay;
    NWUnionPorts ports;
    Core::ConfigManager* configManager = nullptr;
    // The envoy routes' and the war rewards' tables, fetched on first use.
    std::shared_ptr<NWUnionTable> unionConfigSet;
    std::shared_ptr<NationWarRewardTable> nwRewardConfigSet;
    void Inject(Engine::Injector& injector);

    std::vector<int> bornIds;
    std::array<std::string, 3> serverNames;
    // Raised after every status word.
    std::function<void()> statusAction;
    bool IsOpenNW = true;
    ThousPeopleStage thpStage = ThousPeopleStage::Close;
    std::vector<std::uint64_t> items;
    std::vector<std::shared_ptr<CommonUI::CommonPlayer>> players;
    bool canThpApply = false;
    bool canThpCheer = false;
    int ThpWarGroupIndex = 0;
    std::vector<int> moraleList;
    // The entry window opened last: 0 nation war, 1 union war, 2 thousand-people war.
    int NWType = 0;
    int GetNWType() const { return NWType; }
    void SetNWType(int type) { NWType = type; }

    void Initialize() override;
    void Cleanup() override;
    // Forgets the capitals and the tables read for the account, so that the next one reads
    // its own edition's rows.
    void Logout() override;
    Core::InitState Status() const override { return status_; }

    NationWarStatus& nationWarStatus();
    const NationWarStatus& nationWarStatus() const;

    void OnNationWarStatus(const Core::PB::S_NationWar_Status_0x800& message);
    void OnApplyRes(const Core::PB::S_NationWar_ApplyRes_0x834& message);
    void OnCheerRes(const Core::PB::S_NationWar_CheerRes_0x835& message);
    void OnGeneralRankRes(const Core::PB::S_NationWar_GeneralRankRes_0x836& message);
    void OnMoraleRes(const Core::PB::S_NationWar_MoraleInfoRes_0x837& message);
    void HandlePassday(const std::vector<std::uint64_t>& data);

    void SendApply();
    void SendCheer();
    void SendGeneralRank(int fac);
    // Asked by the thousand-people entry each time it becomes active.
    void SendMoraleInfo();

    bool IsCapital(int cityId) const;
    // The entry queries of the three modes.
    bool isShow() const;
    bool CanEnter() const { return !IsOpenNW && nationWarStatus().UnionStatus() == kUnionOpening; }
    bool isEnd() const { return !IsOpenNW && nationWarStatus().UnionStatus() == kUnionEnd; }
    bool CanNWEnter() const { return IsOpenNW && nationWarStatus().state() == kOpened; }
    bool isEnterNationWar() const;
    // The route row of an envoy path, or null without the table or the row.
    const Core::PB::NWUnionConfig* GetUnionConfig(int pathId);
    // The war rewards' table, or null without a configuration.
    NationWarRewardTable* NWRewardConfig();

    // Constants lent to the windows.
    int GetRuleCut() const { return FirstConstant(kRuleCut); }
    int GetSosLord() const { return FirstConstant(kSosLord); }
    std::vector<int> GetWinCityNum() const { return Constant(kWinCityNum); }
    int GetBoxTime() const { return FirstConstant(kBoxTime); }
    int GeneralNum() const { return FirstConstant(kGeneralNum); }
    int ThpOpenTime() const { return FirstConstant(kThpOpenTime); }
    // The player's war zone from the constant-1730 bounds; empty without a group or for
    // a group the list does not cover.
    std::string WarZoneInfo() const;

    // The home-city structure's bubble and red point for a stage.
    void ApplyBubbleRule(ThousPeopleStage stage);

private:
    std::vector<int> Constant(int id) const;
    int FirstConstant(int id) const;
    void TakeApplicationWord(std::uint32_t word);

    Core::InitState status_ = Core::InitState::None;
    Engine::Subscription passDayListener_;
};

} // namespace Vek::Module::NationWar
