// The status word of the three war modes: the mode flag, the thousand-people stage, the
// union's target and allies, the two states, the capitals and the server names.

#include "nationwar/union/NWUnionService.h"
#include "proto/S_NationWar_Status_0x800.h"

#include <gtest/gtest.h>

namespace Vek::Module::NationWar {
namespace {

namespace PB = Core::PB;

PB::S_NationWar_Status_0x800 Status(std::uint32_t word) {
    PB::S_NationWar_Status_0x800 message;
    message.status = word;
    return message;
}

TEST(NWUnionService, TheStatusWordGivesModeStageAlliesAndStates) {
    struct Case {
        std::uint32_t word;
        bool open;
        ThousPeopleStage stage;
        int target;
        std::array<int, 2> allies;
        int state, unionState;
    } const cases[] = {
        {0x62, true, ThousPeopleStage::Open, 0, {1, 2}, 2, 100},
        {0x0D, false, ThousPeopleStage::Close, 1, {0, 2}, 0, 5},
        {0x1C, false, ThousPeopleStage::Close, 3, {3, 3}, 0, 4},
        {0x00, false, ThousPeopleStage::Close, 0, {1, 2}, 0, 100},
    };
    for (const Case& c : cases) {
        NWUnionService service;
        service.OnNationWarStatus(Status(c.word));
        SCOPED_TRACE(c.word);
        EXPECT_EQ(service.IsOpenNW, c.open);
        EXPECT_EQ(service.thpStage, c.stage);
        EXPECT_EQ(service.nationWarStatus.targetCountry(), c.target);
        EXPECT_EQ(service.nationWarStatus.allyCountry, c.allies);
        EXPECT_EQ(service.nationWarStatus.state(), c.state);
        EXPECT_EQ(service.nationWarStatus.unionState(), c.unionState);
    }
}

TEST(NWUnionService, AWordKeepingItsStateStillPassesThroughClosed) {
    NWUnionService service;
    int changes = 0;
    service.nationWarStatus.OnStateChange.Add([&changes] { ++changes; });
    service.OnNationWarStatus(Status(2));
    service.OnNationWarStatus(Status(2));
    EXPECT_EQ(changes, 3) << "to Opened, then to Closed and back";
}

TEST(NWUnionService, CapitalsAndServerNamesComeWhenSentAndStayOtherwise) {
    NWUnionService service;
    PB::S_NationWar_Status_0x800 message = Status(2);
    message.spawns(0x000C8C85);
    message.servers(std::string("A,B|C|D"));
    service.OnNationWarStatus(message);
    EXPECT_EQ(service.bornIds, (std::vector<int>{5, 25, 50}));
    EXPECT_TRUE(service.IsCapital(25));
    EXPECT_FALSE(service.IsCapital(26));
    EXPECT_EQ(service.serverNames, (std::array<std::string, 3>{" AB", " C", " D"}));
    service.OnNationWarStatus(Status(2));
    EXPECT_EQ(service.bornIds.size(), 3u);
    EXPECT_EQ(service.serverNames[0], " AB");
}

} // namespace
} // namespace Vek::Module::NationWar
