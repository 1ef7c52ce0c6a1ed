#pragma once
// The development game server's VIP and worship state, one per user: the VIP gift,
// the VIP-plus boxes and cycles, and the worship counts and gem choice that the day
// update and the worship requests carry. Thread-safe.

#include "tools/devserver/game/FrameServer.h"

#include <array>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace Vek::DevServer {

class EventDesk {
public:
    // The day update's positional entries: the gem word at 5 and the worship count
    // words of types 0 to 3 at 13, 22, 23 and 24.
    static constexpr std::size_t kDailyEntries = 25, kGemEntry = 5;
    static constexpr std::array<std::size_t, 4> kWorshipEntries{13, 22, 23, 24};
    // The demo's worship: free draws per type (twice the VIP row's free count at the
    // demo's level), the stone group and its first hero.
    static constexpr std::uint32_t kFreeDraws = 2, kStoneGroup = 1, kFirstHero = 101;

    std::vector<std::uint64_t> DailyData(const std::string& user);
    std::vector<Reply> TakeVipGift(const Bytes& body);
    // The box's items, then the new state (a new cycle once all four boxes are claimed).
    std::vector<Reply> VipPlusAward(const std::string& user, const Bytes& body);
    std::vector<Reply> WorshipInfo(const std::string& user);
    std::vector<Reply> WorshipDraw(const std::string& user, const Bytes& body);
    std::vector<Reply> WorshipGemChange(const std::string& user, const Bytes& body);

private:
    struct State {
        std::uint32_t plusRegion = 0, plusAward = 0, plusCount = 0;
        std::array<std::uint32_t, 4> worship{};
        std::uint32_t gem = (kStoneGroup << 16) | kFirstHero;
    };
    State& Of(const std::string& user) { return states_[user]; }

    std::mutex mutex_;
    std::map<std::string, State> states_;
};

} // namespace Vek::DevServer
