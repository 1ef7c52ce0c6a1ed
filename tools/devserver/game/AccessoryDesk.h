#pragma once
// The development game server's accessories: every demo hero has three, sent with the
// hero list; the first hero's are enhanced and its ring refined. Activation answers
// with the hero's records, enhancement raises one accessory up to the top level of
// the demo table, tempering rolls a pair of attributes for the first free refine slot
// and its confirmation stores or drops it. Each change is followed by the accessory
// change message. Unknown heroes and indices above 2 answer result 1. Thread-safe.

#include "tools/devserver/game/FrameServer.h"

#include <array>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Vek::Core::PB {
class CommonAccessoryData;
}

namespace Vek::DevServer {

class AccessoryDesk {
public:
    static constexpr std::uint32_t kTopLevel = 3, kRefineSlots = 5;
    // An HP bonus of 12 (attribute 3, value 120): the ring's refine slot 0 of the first demo hero.
    static constexpr std::uint32_t kDemoRefine = 3 | 120 << 7;

    struct Accessory {
        std::uint32_t enhance = 0;
        std::vector<std::uint32_t> refine;
    };
    using Records = std::array<Accessory, 3>;

    // The records every login's hero list carries for a demo hero.
    static Records DemoRecords(std::uint32_t heroUid);
    static std::vector<Core::PB::CommonAccessoryData> ToData(const Records& records);
    // A demo hero whose accessories wait to be unlocked: his hero list has no records
    // until he is activated.
    static constexpr std::uint32_t kClosedDemoHero = 7007;

    // The user's records of the hero as they stand now, for the hero list of a later
    // login; none while the hero's accessories are closed.
    std::vector<Core::PB::CommonAccessoryData> HeroData(const std::string& user, std::uint32_t heroUid);

    std::vector<Reply> Activate(const std::string& user, const Bytes& body);
    std::vector<Reply> Enhance(const std::string& user, const Bytes& body);
    std::vector<Reply> Refine(const std::string& user, const Bytes& body);
    std::vector<Reply> RefineConfirm(const std::string& user, const Bytes& body);

private:
    struct Pending {
        std::uint32_t slot = 0, word = 0;
    };
    struct State {
        std::map<std::uint32_t, Records> heroes;
        std::map<std::pair<std::uint32_t, std::uint32_t>, Pending> pending; // (hero, index)
        std::uint32_t rolls = 0;
    };
    State& Of(const std::string& user);
    static Reply Change(std::uint32_t heroUid, const Records& records);

    std::mutex mutex_;
    std::map<std::string, State> states_;
};

} // namespace Vek::DevServer
