#pragma once
// The development game server's escort carts, one state per user: the day's counters
// (3 carts, 4 robs, 2 free refreshes), the offered colour, the own cart, the rob cooldown,
// the player's cart fights, and a road of 12 carts of the other factions and of NPCs
// (every third), each running from its own end time. A rob of a road cart is answered
// with its loot and a battle request, type 7 against an NPC cart (the demo legion) or 8
// against a player's cart (one nearly beaten hero, so the demo lord wins); a won battle
// robs the cart, records the fight and pushes the new-report notice. Refusals: a start
// with no carts left or a cart running, a refresh past the best colour, a finish without
// a cart (1); a rob with no robs left (1), on cooldown (2) or of a cart that cannot be
// robbed (3). The day update carries the counter word at entry 6. Thread-safe.

#include "tools/devserver/game/BattleDesk.h"
#include "tools/devserver/game/FrameServer.h"
#include "tools/devserver/game/RoleBook.h"

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace Vek::DevServer {

class CartDesk {
public:
    static constexpr std::size_t kDailyEntry = 6, kRoadCarts = 12;
    static constexpr std::uint32_t kCarts = 3, kRobs = 4, kFreeRefreshes = 2, kBestColour = 4;
    static constexpr std::uint32_t kRunSeconds = 900, kRobCooldown = 60;
    static constexpr std::uint32_t kNpcBattle = 7, kPlayerBattle = 8, kNpcLegion = 1001;
    static constexpr std::uint32_t kFirstRoadId = 9001;
    static constexpr std::uint32_t kRefused = 1, kCoolingDown = 2, kCannotRob = 3;

    explicit CartDesk(BattleDesk& battles) : battles_(battles) {}
    // The server's time in Unix seconds; set before the first request.
    void SetClock(std::function<std::uint32_t()> clock) { clock_ = std::move(clock); }

    std::vector<Reply> Info(const std::string& user, const Role& role, const Bytes& body);
    std::vector<Reply> Road(const std::string& user, const Role& role, const Bytes& body);
    std::vector<Reply> Start(const std::string& user, const Role& role, const Bytes& body);
    std::vector<Reply> Refresh(const std::string& user, const Role& role, const Bytes& body);
    std::vector<Reply> Finish(const std::string& user, const Role& role, const Bytes& body);
    std::vector<Reply> QuickFinish(const std::string& user, const Role& role, const Bytes& body);
    std::vector<Reply> Rob(const std::string& user, const Role& role, const Bytes& body);
    std::vector<Reply> Reports(const std::string& user, const Role& role, const Bytes& body);
    std::vector<Reply> ClearCooldown(const std::string& user, const Role& role, const Bytes& body);
    std::vector<Reply> SingleInfo(const std::string& user, const Role& role, const Bytes& body);
    // After the battle desk answered a reported end: a won rob robs its cart.
    std::vector<Reply> BattleEnded(const std::string& user, const Bytes& body);
    void FillDailyData(const std::string& user, std::vector<std::uint64_t>& data);

    // For the tests.
    std::uint32_t RobsLeft(const std::string& user) const;
    std::uint32_t TimesRobbed(const std::string& user, std::uint32_t cartId) const;

private:
    struct RoadCart {
        std::uint32_t id = 0, colour = 0, level = 0, faction = 0, robbed = 0, endTime = 0;
        bool npc = false, robbedByMe = false;
        std::uint64_t battlePoint = 0;
        std::string name;
    };
    struct State {
        bool made = false;
        std::uint32_t carts = kCarts, robs = kRobs, freeRefreshes = kFreeRefreshes;
        std::uint32_t offered = 0, cooldownEnd = 0;
        bool running = false;
        std::uint32_t colour = 0, level = 0, endTime = 0;
        std::vector<RoadCart> road;
        std::vector<Bytes> reports; // encoded CommonPlayerInfo, oldest first
        std::uint64_t lastReport = 0;
        std::map<std::uint32_t, std::uint32_t> battles; // battle number -> road cart id
    };
    // The user's state; the road is made on first use, of the factions other than the lord's.
    State& Of(const std::string& user, const Role& role);
    static std::uint32_t CounterWord(const State& state);
    static std::uint32_t CartWord(const RoadCart& cart);
    static std::uint32_t RewardLevel(std::uint32_t lordLevel);
    static std::vector<std::uint64_t> Loot(std::uint32_t colour, std::uint32_t level, std::uint32_t percent);
    Reply FinishNow(State& state);

    BattleDesk& battles_;
    std::function<std::uint32_t()> clock_ = [] { return 0u; };
    mutable std::mutex mutex_;
    std::map<std::string, State> users_;
};

} // namespace Vek::DevServer
