#pragma once
// The development game server's siege, one state per user: copies of the demo siege
// cities (city 1 in copies 1, 2, ...; the red city is city 3), the city on screen with
// its palace and seven plots (the red city has nine), some held by players of the two
// other factions (five heroes each), some free; the stamina (30, a rob costs 5), the
// search count, the leave cool-down (65 s after a leave), the time state, the
// multiplier, the red-city switch, the invitations and the battle reports.
//
// A rob of a held plot of another faction is answered with its loot and a type-12 battle
// request against the holder's heroes (nearly beaten, so the demo lord wins); a won
// battle lets the robber occupy the plot (state 1) and records the report (0x929). An
// occupy of a free plot (state 0) or of the robbed one moves the player's holding there;
// state 2 gives it up. Refusals: a rob without stamina (2), of a free, own or same-faction
// plot (3); an occupy of a plot that is neither free nor just robbed (3). Thread-safe.

#include "tools/devserver/game/BattleDesk.h"
#include "tools/devserver/game/FrameServer.h"
#include "tools/devserver/game/RoleBook.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Vek::DevServer {

class SiegeDesk {
public:
    static constexpr std::uint32_t kRobBattle = 12, kCity = 1, kRedCity = 3, kHoldingSeconds = 8 * 3600;
    static constexpr std::uint32_t kStamina = 30, kRobCost = 5, kLeaveCooldown = 65, kRobLoot = 150,
                                   kSilver = 2;
    static constexpr std::uint32_t kRefused = 1, kNoStamina = 2, kCannotRob = 3;
    // The plots of a city, the palace included: a normal city's layout places eight, the
    // red city's ten.
    static constexpr std::uint32_t kPlots = 8, kRedPlots = 10;

    explicit SiegeDesk(BattleDesk& battles) : battles_(battles) {}

    std::vector<Reply> Enter(const std::string& user, const Role& role, const Bytes& body);
    std::vector<Reply> Search(const std::string& user, const Role& role, const Bytes& body);
    std::vector<Reply> Invite(const std::string& user, const Role& role, const Bytes& body);
    std::vector<Reply> RobInfo(const std::string& user, const Role& role, const Bytes& body);
    std::vector<Reply> Rob(const std::string& user, const Role& role, const Bytes& body);
    std::vector<Reply> Occupy(const std::string& user, const Role& role, const Bytes& body);
    std::vector<Reply> OfflineInvites(const std::string& user, const Role& role, const Bytes& body);
    std::vector<Reply> Leave(const std::string& user, const Role& role, const Bytes& body);
    std::vector<Reply> Reports(const std::string& user, const Role& role, const Bytes& body);
    std::vector<Reply> Check(const std::string& user, const Role& role, const Bytes& body);
    std::vector<Reply> CheckInvite(const std::string& user, const Role& role, const Bytes& body);
    std::vector<Reply> Collect(const std::string& user, const Role& role, const Bytes& body);
    std::vector<Reply> IntoRed(const std::string& user, const Role& role, const Bytes& body);
    std::vector<Reply> LeaveRed(const std::string& user, const Role& role, const Bytes& body);
    // After the battle desk answered a reported end: a won rob opens the plot to the robber.
    std::vector<Reply> BattleEnded(const std::string& user, const Bytes& body);

    // Pushed on demand: a change notice (0x928), the multiplier (0x934), the red-city switch (0x936).
    Reply Notice(std::uint32_t type, std::uint32_t robNum, const std::string& robber);
    Reply Multiplier(const std::string& user, std::uint32_t multiplier);
    Reply RedSwitch(bool open);
    // For the tests: the holder of a plot of the user's city, and the user's stamina.
    std::string HolderOf(const std::string& user, std::uint32_t pos) const;
    std::uint32_t StaminaOf(const std::string& user) const;

private:
    struct Plot {
        std::string name; // "server%name", empty when free
        std::uint32_t faction = 0, playerId = 0, left = 0;
        std::uint64_t battlePoint = 0;
    };
    struct State {
        bool made = false;
        std::uint32_t cityId = kCity, number = 1, laveTime = kHoldingSeconds - 600;
        std::vector<Plot> plots;
        std::uint32_t stamina = kStamina, searchNum = 0, leaveCd = 0, multiplier = 1;
        std::optional<std::uint32_t> robbedPos;         // a won rob's plot, until occupied or given up
        std::map<std::uint32_t, std::uint32_t> battles; // battle number -> plot position
        std::vector<Bytes> reports;                     // encoded CommonPlayerInfo, oldest first
        bool inRed = false;
    };
    State& Of(const std::string& user, const Role& role);
    static void MakeCity(State& state, const Role& role, std::uint32_t number);
    static std::uint32_t PosOf(std::uint32_t plotId) { return plotId >> 8 & 0xFFu; }
    Reply EnterReply(const State& state, std::uint32_t result) const;

    BattleDesk& battles_;
    mutable std::mutex mutex_;
    std::map<std::string, State> users_;
    bool redOpen_ = false;
};

} // namespace Vek::DevServer
