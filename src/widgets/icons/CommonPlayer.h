/*
 * Holds one player's data as plain public fields, with the rank behind a setter because a change
 * must refresh the nobility row and reach the listeners. Records come from the parse functions or
 * CloneFrom as shared pointers, so holders of one see the same object. Passing an existing record
 * to the message overload or to CloneFrom refills it in place, and its listeners stay attached.
 * The nobility model and the own account are shared by all records through static hooks.
 */
#pragma once
// The record of one player, own or other, as features hold it: ranking rows, battle
// sides, guild members, chat senders. Built from the shared message record.

#include "core/Hook.h"
#include "ui/framework/Hook.h"
#include "widgets/icons/PlayerNeighbours.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vek::Core::PB {
// A declaration is enough here, since the class is used only by reference.
class CommonPlayerInfo;
}
namespace Vek::Module::Props {
class CommonProps;
}

namespace Vek::Module::CommonUI {

class CommonPlayer {
public:
    static constexpr std::uint32_t MAN = 0;
    static constexpr std::uint32_t WOMAN = 1;

    // Faction texts from the text table, read once at first use.
    static const std::array<std::string, 3>& FactionName();
    static const std::array<std::string, 3>& FactionName2();
    static const std::array<std::string, 4>& FactionName3();
    static const std::array<std::string, 3>& FactionName4();
    static constexpr std::array<int, 4> FactionColor{1, 2, 7, 4};

    // Set once by start-up; both may be absent in tools and tests.
    static Core::Hook<INobilityModel*> nobilityModel;
    static Core::Hook<IOwnAccount*> userData;

    CommonPlayer();
    // Copying is left to CloneFrom, which picks the fields: playerId, guildName and the params are
    // not carried over.
    CommonPlayer(const CommonPlayer&) = delete;
    CommonPlayer& operator=(const CommonPlayer&) = delete;
    virtual ~CommonPlayer() = default;

    static std::shared_ptr<CommonPlayer> ParsePlayerInfo(const Core::PB::CommonPlayerInfo& pkt,
                                                         std::shared_ptr<CommonPlayer> player,
                                                         bool changName);
    static std::shared_ptr<CommonPlayer> ParsePlayerInfo(const std::string& name, const std::string& server,
                                                         std::uint32_t userId, std::uint64_t info,
                                                         std::uint64_t battlePoint, std::uint64_t params2,
                                                         std::uint64_t params3, bool changName);
    static std::string ParseFullName(const CommonPlayer& player);
    static std::shared_ptr<CommonPlayer> CloneFrom(const CommonPlayer& src,
                                                   std::shared_ptr<CommonPlayer> dst);
    // Drops bit 0 of params1 and returns the rest, so 7 gives 3.
    static std::int32_t GetKills(const CommonPlayer& playerVO) { return std::int32_t(playerVO.params1 >> 1); }

    std::uint32_t lord() const { return lord_; }
    void lord(std::uint32_t value);
    // When the rank goes from 3 to 5, listeners of OnLordChange read 3 here; after the setter
    // returns it is 5.
    std::uint32_t lastLord() const { return _lastLord; }
    void UpdateLord();
    void UpdateBattlePoint();

    // The returned reference points into this record, so it must not outlive it.
    const std::string& FactionAndName();
    const std::string& StepAndName();
    const std::string& ServerStepAndName();

    UI::Multicast<> OnLordChange;
    UI::Multicast<> OnLordFall;
    std::string name;
    std::string serverName;
    std::string serverShortName;
    std::string guildName;
    std::uint32_t playerId = 0;
    // 0 to 2 index the faction name tables of three; 3 is the neutral side.
    std::uint32_t faction = 0;
    std::uint32_t sex = MAN;
    std::uint32_t topupStatus = 0;
    std::uint32_t topupStatus2 = 0;
    std::uint32_t vipMonthEnd = 0;
    std::uint32_t info = 0;
    std::vector<std::uint32_t> heros;
    std::uint64_t params1 = 0;
    std::uint64_t params2 = 0;
    std::uint64_t params3 = 0;
    // Null without a nobility model or when the model returns no row for the rank.
    std::shared_ptr<const NobilityConfig> nobilityConfig;
    std::string nobilityName;
    std::int32_t nobilityStep = 0;
    std::int32_t level = 1;
    bool isNpc = false;
    // An unset list and an empty one differ: CloneFrom copies battlePoint only when the list is
    // unset.
    std::optional<std::vector<std::shared_ptr<IHeroInfo>>> heroes;
    std::uint64_t battlePoint = 0;
    // The account-wide attribute lists; only the own player's record makes them.
    std::shared_ptr<Props::CommonProps> commonProps;

private:
    // Fills everything the packed word and the plain values carry.
    void Fill(const std::string& rawName, const std::string& server, std::uint32_t userId,
              std::uint64_t infoWord, std::uint64_t packedParams, std::uint64_t battle, std::uint64_t p2,
              std::uint64_t p3, bool changName);
    std::string StepPart() const;

    std::uint32_t lord_ = 0;
    std::uint32_t _lastLord = 0;
    // Each stays unset until the first request builds its text.
    std::optional<std::string> _factionAndName, _stepAndName, _serverStepAndName;
};

} // namespace Vek::Module::CommonUI
