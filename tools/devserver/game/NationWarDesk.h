#pragma once
// The development game server's nation war over the demo world's eight cities (the ids
// of the world window's map): Wei's capital 1, Shu's 5 and Wu's 8, the border city 2 at
// war beside Wei's capital (Wei players against its NPC defenders), barbarians in city 4,
// two lords. The information request is answered by the status word, the player's
// record (in the capital of the lord's faction), the cities and the lords. Thread-safe.

#include "tools/devserver/game/FrameServer.h"
#include "tools/devserver/game/RoleBook.h"

#include <cstdint>
#include <mutex>
#include <vector>

namespace Vek::DevServer {

class NationWarDesk {
public:
    static constexpr std::uint32_t kCities = 8;
    static constexpr std::uint32_t kCapitals[3] = {1, 5, 8};
    static constexpr std::uint32_t kWarCity = 2;
    static constexpr std::uint32_t kOpened = 2;
    static constexpr std::uint32_t kFood = 120, kHonor = 340, kFreeCalls = 0x285;

    // Status, information, cities and lords for the asking lord.
    std::vector<Reply> Info(const Role& role);
    // The city words as the cities message carries them (five a city).
    static std::vector<std::uint32_t> CityWords();

    // For the tests: the next answers end the war (0x842) before the cities arrive.
    void EndBeforeCities(bool end);
    int InfoRequests() const;

private:
    mutable std::mutex mutex_;
    int infoRequests_ = 0;
    bool endBeforeCities_ = false;
};

} // namespace Vek::DevServer
