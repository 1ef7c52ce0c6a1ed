#pragma once
// The development game server's formation, lord skills and barracks technologies,
// one state per user: sent at every login after the hero list, a team change is
// confirmed with its flag, an equip is echoed, a technology level-up adds one level
// and the level's research time to the pool, and buying the pool off empties it. The
// tavern reports its state and deals heroes of the demo table: a common recruit one of
// kCommonHeroes in turn, a gold recruit (free while the timer stands at 0, which then
// restarts) those of kGoldHeroes, counting the gold recruits. Thread-safe.

#include "tools/devserver/game/FrameServer.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace Vek::DevServer {

class HeroArmyDesk {
public:
    // The demo lord's formation and its technology level word, the unlocked lord
    // skills (1 to 5), the skills in slots 0 and 1 of the two open ones, and the
    // barracks technologies researched so far (formation drill 1, vanguard armour 3).
    static constexpr std::uint32_t kFormation = 1, kTechWord = 1u | 1u << 2, kSkillsUnlocked = 0x1F,
                                   kSlots = 0x0201, kOpenSlots = 2;
    // Seconds of research a level adds, as the demo level table has them.
    static constexpr std::uint32_t UpLevelTime(std::uint32_t level) { return 60 * (level + 1); }

    static constexpr std::uint32_t kCommonHeroes[] = {104, 106, 107, 203};
    static constexpr std::uint32_t kGoldHeroes[] = {101, 102, 103, 105, 201, 202, 104, 106, 107, 203};
    static constexpr std::uint32_t kFreeGoldSeconds = 3600;

    // A refused team change answers result 0, a refused equip nothing, a refused
    // level-up the technology's unchanged level and pool, a refused speed-up result 1, a
    // refused recruit result 2 (common) or 3 (gold).
    void Refuse(int opcode, bool refused = true);

    std::vector<Reply> LoginReplies(const std::string& user);
    std::vector<Reply> TeamChange(const Bytes& body);
    std::vector<Reply> Equip(const Bytes& body);
    std::vector<Reply> TechLevelUp(const std::string& user, const Bytes& body);
    std::vector<Reply> TechInstant(const std::string& user);
    std::vector<Reply> Tavern(const std::string& user);
    std::vector<Reply> Recruit(const std::string& user, const Bytes& body);

private:
    struct State {
        std::map<std::uint32_t, std::uint32_t> techs{{1, 1}, {3, 0}};
        std::uint32_t pool = 0;
        std::uint32_t goldCount = 0, freeGoldLeft = 0, dealt = 0;
    };
    State& Of(const std::string& user) { return states_[user]; }
    bool Refused(int opcode) const { return refused_.contains(opcode); }

    std::mutex mutex_;
    std::map<std::string, State> states_;
    std::set<int> refused_;
};

} // namespace Vek::DevServer
