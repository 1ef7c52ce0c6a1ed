#pragma once
// The development game server's second cross-server tournament, one state per user.
// - Every login hears the status (0x740) of term 12 in stage 1 round 1: a lord from level
//   30 on (the demo lord) in its battle phase, a younger lord in the betting phase before
//   it, while registration is open. The final bracket (0x745), the flower items (0x753)
//   and other statuses are pushed on demand through the message builders below; entering
//   (0x744) answers the own bets (0x752).
// - Every sub-group (0x746) holds six players with two heroes each and their scores; the
//   own lord stands in sub-group 1 of main group 1 (the east flag) with 0 points. Every
//   other player may be attacked.
// - An attack (0x748) answers 0 and pushes a type-30 battle against one nearly beaten
//   hero; its one reported end brings an update of the sub-group (0x746, not a full list)
//   with the target beaten (no longer attackable) and the attacker's score raised on a win.
// - Reports (0x742) are two fights, the support ranking (0x750) three players, the hall
//   of kings (0x755) two terms of four; a bet or flower (0x752) is recorded and the lists
//   come back with result 101. Registering (0x743) and leaving a sub-group (0x747) are
//   accepted.
// Thread-safe.

#include "tools/devserver/game/BattleDesk.h"
#include "tools/devserver/game/FrameServer.h"

#include "proto/S_Globalpvpex_FlowerItem_0x753.h"
#include "proto/S_Globalpvpex_Stage2Info_0x745.h"
#include "proto/S_Globalpvpex_Status_0x740.h"

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace Vek::DevServer {

class TournamentExDesk {
public:
    static constexpr std::uint32_t kBattleType = 30, kPlayers = 6, kOwnGroupWord = 0x0101, kWinPoints = 3;
    static constexpr std::uint32_t kSupportBoth = 101;
    static constexpr std::uint32_t kStageWord = 0x0101, kTerm = 12, kBattlingLevel = 30;

    struct Lord {
        std::uint32_t playerId = 0;
        std::string name;
        std::uint32_t level = 0;
    };
    explicit TournamentExDesk(BattleDesk& battles, std::function<Lord(const std::string&)> lords = {})
        : battles_(battles), lords_(std::move(lords)) {}

    // The pushed messages: the status of a stage word (stage | round << 8) and term, with
    // the player taking part in the own sub-group, in the battle phase or the betting one;
    // the final bracket with the lord's id in the given positions; the flower items.
    static Core::PB::S_Globalpvpex_Status_0x740 Status(std::uint32_t stageWord, std::uint32_t term,
                                                       bool battling = true);
    static Core::PB::S_Globalpvpex_Stage2Info_0x745 FinalBracket(std::uint32_t ownId,
                                                                 const std::vector<std::uint32_t>& positions);
    static Core::PB::S_Globalpvpex_FlowerItem_0x753 FlowerItems();

    // The status a user's login hears.
    Reply LoginStatus(const std::string& user) const;
    std::vector<Reply> Enter(const std::string& user);
    std::vector<Reply> SubGroup(const std::string& user, const Bytes& body);
    std::vector<Reply> Attack(const std::string& user, const Bytes& body);
    std::vector<Reply> BattleEnded(const std::string& user, const Bytes& body);
    std::vector<Reply> Reports(const Bytes& body) const;
    std::vector<Reply> SupportRank(const Bytes& body) const;
    std::vector<Reply> AddSupport(const std::string& user, const Bytes& body);
    std::vector<Reply> History() const;
    std::vector<Reply> Register() const;
    std::vector<Reply> SubGroupExit() const;

    // For the tests: a player's score in the own sub-group.
    std::uint32_t Score(const std::string& user, std::uint32_t playerId) const;

private:
    struct State {
        std::map<std::uint32_t, std::uint32_t> scores; // player id -> points
        std::set<std::uint32_t> beaten;
        std::map<std::uint32_t, std::uint32_t> battles; // battle number -> target
        std::vector<std::uint32_t> quiz, flowers;
    };
    // The sub-group's players as the state stands (the own lord in the own sub-group).
    std::vector<Core::PB::CommonPlayerInfo> Players(const std::string& user, const State& state,
                                                    std::uint32_t groupWord) const;
    Reply SubGroupReply(const std::string& user, const State& state, std::uint32_t groupWord,
                        bool full) const;

    BattleDesk& battles_;
    std::function<Lord(const std::string&)> lords_;
    mutable std::mutex mutex_;
    std::map<std::string, State> users_;
};

} // namespace Vek::DevServer
