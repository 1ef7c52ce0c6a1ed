// The union-war service: the status word of the three war modes (mode flag, stage,
// allies, states, capitals, server names), the thousand-people replies and the pass-day
// word, the home-city structure's bubble and the war-zone text.

#include "nationwar/union/NWUnionService.h"
#include "nationwar/union/NationWarSignals.h"
#include "player/account/UserData.h"
#include "proto/S_NationWar_ApplyRes_0x834.h"
#include "proto/S_NationWar_CheerRes_0x835.h"
#include "proto/S_NationWar_GeneralRankRes_0x836.h"
#include "proto/S_NationWar_MoraleInfoRes_0x837.h"
#include "proto/S_NationWar_Status_0x800.h"
#include "ui/text/Localized.h"
#include "widgets/icons/CommonPlayer.h"

#include <gtest/gtest.h>

#include <map>

namespace Vek::Module::NationWar {
namespace {

namespace PB = Core::PB;

// Leaves spawns and servers unset, so a message made here stands for one that carries the word
// alone.
PB::S_NationWar_Status_0x800 Status(std::uint32_t word) {
    PB::S_NationWar_Status_0x800 message;
    message.status = word;
    return message;
}

// Without astate the field stays unset, which is different from a word of 0: a zero allows
// applying and cheering, while an absent word changes neither.
PB::S_NationWar_MoraleInfoRes_0x837 Morale(std::vector<std::uint32_t> morale,
                                           std::optional<std::uint32_t> astate) {
    PB::S_NationWar_MoraleInfoRes_0x837 message;
    message.morale = std::move(morale);
    if (astate) message.astate(*astate);
    return message;
}

// A service whose home-city ports record the bubble, the hidden menus and the red point,
// with menu 414 open to the player and the constants of the table given.
struct ServiceFixture {
    NWUnionService service;
    // The start values are ones the tests never expect from the service, so "unset", -1 and the
    // empty optionals mean that a port was not called, while "" means the bubble was taken away.
    std::string bubble = "unset";
    int bubblePriority = -1;
    std::optional<bool> hidden, redPoint;
    std::vector<int> messages;
    std::map<int, std::vector<int>> constants;

    // The lambdas capture this, so a fixture must stay where it was constructed; a copy would have
    // ports that write into the original.
    ServiceFixture() {
        service.ports.menuOpen = [](int menu) { return menu == NWUnionService::kThpMenu; };
        service.ports.setBubble = [this](int structure, int menu, const std::string& asset, int priority) {
            EXPECT_EQ(structure, 14);
            EXPECT_EQ(menu, 414);
            bubble = asset;
            bubblePriority = priority;
        };
        service.ports.hideStructureMenu = [this](int, bool hide) { hidden = hide; };
        service.ports.cityRedPoint = [this](int, bool shown) { redPoint = shown; };
        service.ports.sysmsg = [this](int id) { messages.push_back(id); };
        // Looking up an id that no test has set creates an empty list, which is how a constant
        // without values is played.
        service.ports.constant = [this](int id) { return constants[id]; };
    }
};

// Counts the raises of one of the thousand-people callbacks while it lives.
struct Raised {
    // The signals are shared by the whole program, so the counter has to be removed when it goes
    // out of scope; otherwise a later raise would write to a dead object. The hook must outlive
    // the counter, and copying a counter would remove the same id twice.
    UI::Hook& hook;
    int count = 0;
    int id;
    explicit Raised(UI::Hook& h) : hook(h), id(h.Add([this] { ++count; })) {}
    ~Raised() { hook.Remove(id); }
};

TEST(NWUnionService, TheStatusWordGivesModeStageAlliesStatesAndTheEventsEachRaises) {
    // The low three bits hold the mode, the next two the target country and the bits from 5 up the
    // stage. 0x62 is mode 2, target 0, stage 3; 0x0D is mode 5, target 1, stage 0; 0x1C is mode 4,
    // target 3, stage 0. Mode 2 goes to the state and leaves the union state at 100, while 4 and 5
    // go to the union state and leave the state at 0.
    struct Case {
        std::uint32_t word;
        bool open;
        ThousPeopleStage stage;
        int target;
        // Targets 0 and 1 leave the other two countries of 0 to 2 as allies. Target 3 is none of
        // these, and both entries are then 3.
        std::array<int, 2> allies;
        int state, unionState;
        const char* events; // from a fresh record
        // Stage 0 hides the thousand-people menu and clears the bubble. Stage 3 shows both without
        // any morale reply having come first.
        bool thpHidden;
        const char* bubble;
    } const cases[] = {
        {0x62,
         true,
         ThousPeopleStage::Open,
         0,
         {1, 2},
         2,
         100,
         "ally state ",
         false,
         "T_ImperialCity_BubbleIcon26"},
        {0x0D, false, ThousPeopleStage::Close, 1, {0, 2}, 0, 5, "ally union ", true, ""},
        {0x1C, false, ThousPeopleStage::Close, 3, {3, 3}, 0, 4, "ally union ", true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        ServiceFixture fixture;
        NWUnionService& service = fixture.service;
        std::string events;
        NationWarStatus& record = service.nationWarStatus();
        // The three handlers append to one string, so the comparison checks their order too: the
        // ally event comes before the state or union one.
        record.OnStateChange.Add([&events] { events += "state "; });
        record.OnUnionStateChange.Add([&events] { events += "union "; });
        record.OnAllyChange.Add([&events, &record, &c] {
            EXPECT_EQ(record.allyCountry, c.allies) << "the allies are written before the target";
            events += "ally ";
        });
        int statusActions = 0;
        // The action runs once for each message, however many of the record's events the word
        // raises.
        service.statusAction = [&statusActions] { ++statusActions; };
        service.OnNationWarStatus(Status(c.word));
        EXPECT_EQ(service.IsOpenNW, c.open);
        EXPECT_EQ(service.thpStage, c.stage);
        EXPECT_EQ(record.targetCountry(), c.target);
        EXPECT_EQ(record.allyCountry, c.allies);
        EXPECT_EQ(record.state(), c.state);
        EXPECT_EQ(record.UnionStatus(), c.unionState);
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(fixture.hidden, c.thpHidden);
        EXPECT_EQ(fixture.bubble, c.bubble);
        EXPECT_EQ(statusActions, 1);
    }
}

TEST(NWUnionService, AWordKeepingItsStatePassesThroughClosedAndTheEntryQueriesFollow) {
    NWUnionService service;
    int changes = 0;
    service.nationWarStatus().OnStateChange.Add([&changes] { ++changes; });
    service.OnNationWarStatus(Status(2));
    // The same word again is still announced. The state goes from 2 to 0 and back to 2, which adds
    // two changes to the one from the first message.
    service.OnNationWarStatus(Status(2));
    EXPECT_EQ(changes, 3) << "to Opened, then to Closed and back";
    EXPECT_TRUE(service.CanNWEnter());
    EXPECT_TRUE(service.isEnterNationWar());
    service.OnNationWarStatus(Status(0x0D));
    EXPECT_TRUE(service.CanEnter());
    EXPECT_TRUE(service.isShow());
    EXPECT_FALSE(service.isEnd());
    // Mode 6 with target 1 is the finished war: isEnd answers true and the entry query false.
    service.OnNationWarStatus(Status(6 | (1u << 3)));
    EXPECT_TRUE(service.isEnd());
    EXPECT_FALSE(service.isEnterNationWar());
}

TEST(NWUnionService, CapitalsAndServerNamesComeWhenSentAndStayOtherwise) {
    NWUnionService service;
    PB::S_NationWar_Status_0x800 message = Status(2);
    // Three city ids of seven bits each, the lowest first: 0xC8C85 gives 5, then 25 after a shift
    // by 7, then 50 after a shift by 14.
    message.spawns(0x000C8C85);
    message.servers(std::string("A,B|C|D"));
    service.OnNationWarStatus(message);
    EXPECT_EQ(service.bornIds, (std::vector<int>{5, 25, 50}));
    EXPECT_TRUE(service.IsCapital(25));
    EXPECT_FALSE(service.IsCapital(26));
    // The bar separates the servers, the commas inside an entry are dropped and each name gets a
    // leading blank, so "A,B" becomes " AB". The user data keeps the text as it was sent.
    EXPECT_EQ(service.serverNames, (std::array<std::string, 3>{" AB", " C", " D"}));
    EXPECT_EQ(service.userData->serverNames, "A,B|C|D");
    // This message carries neither field, so the capitals and names of the first one have to
    // survive it.
    service.OnNationWarStatus(Status(2));
    EXPECT_EQ(service.bornIds.size(), 3u);
    EXPECT_EQ(service.serverNames[0], " AB");
}

TEST(NWUnionService, AServersTextOfMoreThanThreeEntriesKeepsTheFirstThree) {
    NWUnionService service;
    PB::S_NationWar_Status_0x800 message = Status(2);
    // Five entries for an array of three: "E" and "F" have no place and must not be written past
    // its end.
    message.servers(std::string("A|B,C|D|E|F"));
    service.OnNationWarStatus(message);
    EXPECT_EQ(service.serverNames, (std::array<std::string, 3>{" A", " BC", " D"}));
    // A single entry replaces the first name only.
    message.servers(std::string("G"));
    service.OnNationWarStatus(message);
    EXPECT_EQ(service.serverNames, (std::array<std::string, 3>{" G", " BC", " D"}))
        << "entries a text does not name stay as they were";
}

TEST(NWUnionService, TheApplicationWordGivesTheFlagsAndTheWarGroup) {
    struct Case {
        // The low half of the word is the war group and bit 16 marks the cheer as used. A group
        // other than 0 means the player has applied: 0x00010003 is group 3 with both chances gone,
        // while 0x00000002 is group 2 with the cheer still open.
        std::uint32_t astate;
        bool canApply, canCheer;
        int group;
    } const cases[] = {
        {0x00010003, false, false, 3}, {0x00000000, true, true, 0}, {0x00000002, false, true, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.astate);
        ServiceFixture fixture;
        Raised morale(NationWarSignals::onThpMorale);
        fixture.service.OnMoraleRes(Morale({7, 8, 9}, c.astate));
        EXPECT_EQ(fixture.service.canThpApply, c.canApply);
        EXPECT_EQ(fixture.service.canThpCheer, c.canCheer);
        EXPECT_EQ(fixture.service.ThpWarGroupIndex, c.group);
        EXPECT_EQ(fixture.service.moraleList, (std::vector<int>{7, 8, 9}));
        EXPECT_EQ(morale.count, 1);
    }
}

TEST(NWUnionService, AMoraleReplyWithoutApplicationWordKeepsTheFlags) {
    ServiceFixture fixture;
    // Sets both flags to false and the group to 4, values that differ from those of a zero word,
    // so a missing word read as 0 would show.
    fixture.service.OnMoraleRes(Morale({1, 2, 3}, 0x00010004u));
    fixture.service.OnMoraleRes(Morale({4, 5, 6}, std::nullopt));
    EXPECT_FALSE(fixture.service.canThpApply);
    EXPECT_FALSE(fixture.service.canThpCheer);
    EXPECT_EQ(fixture.service.ThpWarGroupIndex, 4);
    EXPECT_EQ(fixture.service.moraleList, (std::vector<int>{4, 5, 6}));
}

TEST(NWUnionService, ThePassDayListReadsWord31OnlyWhenItHoldsIt) {
    ServiceFixture fixture;
    NWUnionService& service = fixture.service;
    service.OnMoraleRes(Morale({}, 0x00010005u));
    // Registered after the first reply, so that reply's own raise is not counted.
    Raised morale(NationWarSignals::onThpMorale);
    // A list of 31 words ends at index 30. Word 31 is missing, so the flags stay and no signal is
    // raised.
    service.HandlePassday(std::vector<std::uint64_t>(31, 0));
    EXPECT_FALSE(service.canThpApply);
    EXPECT_FALSE(service.canThpCheer);
    EXPECT_EQ(morale.count, 0);
    std::vector<std::uint64_t> day(32, 0);
    // A zero word gives both chances back. Its low half is 0 as well, yet the group is not taken
    // from it and stays 5.
    day[31] = 0x00000000;
    service.HandlePassday(day);
    EXPECT_TRUE(service.canThpApply);
    EXPECT_TRUE(service.canThpCheer);
    EXPECT_EQ(service.ThpWarGroupIndex, 5) << "the pass day leaves the group";
    EXPECT_EQ(morale.count, 1);
}

TEST(NWUnionService, ApplyRepliesChangeTheFlagOrShowTheirRefusal) {
    struct Case {
        std::uint32_t result;
        bool canApply;
        std::vector<int> messages;
        int raised;
    } const cases[] = {{0, false, {}, 1}, {1, true, {6}, 0}, {2, true, {439}, 0}, {7, true, {}, 0}};
    // Result 0 uses up the application and raises the signal. Results 1 and 2 show messages 6 and
    // 439, and 7 stands for a result without a message; these three leave the flag as it was.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        ServiceFixture fixture;
        fixture.service.OnNationWarStatus(Status(1u << 5));
        // A zero application word opens both chances, so a refused reply has a true flag to leave
        // alone.
        fixture.service.OnMoraleRes(Morale({}, 0));
        // Reset after the setup has already set the bubble, so the check below sees only what
        // OnApplyRes does.
        fixture.bubble = "unset";
        Raised applied(NationWarSignals::onThpApply);
        PB::S_NationWar_ApplyRes_0x834 reply;
        reply.result = c.result;
        fixture.service.OnApplyRes(reply);
        EXPECT_EQ(fixture.service.canThpApply, c.canApply);
        EXPECT_EQ(fixture.messages, c.messages);
        EXPECT_EQ(applied.count, c.raised);
        EXPECT_EQ(fixture.bubble, c.raised ? "T_ImperialCity_BubbleIcon26" : "unset")
            << "still cheerable after applying: the bubble stays";
    }
}

TEST(NWUnionService, ACheerTakesMoraleAndItemsAndTheLastChanceClearsTheBubble) {
    ServiceFixture fixture;
    NWUnionService& service = fixture.service;
    service.OnNationWarStatus(Status(2u << 5));
    // Group 1 without bit 16: the application is used and the cheer is the last chance, which
    // alone keeps the bubble up.
    service.OnMoraleRes(Morale({1, 1, 1}, 0x00000001u));
    EXPECT_EQ(fixture.bubble, "T_ImperialCity_BubbleIcon26");
    Raised cheered(NationWarSignals::onThpCheer);
    PB::S_NationWar_CheerRes_0x835 refused;
    refused.result = 3;
    // A refused reply may still carry morale values; the flag must stay and no signal may be
    // raised.
    refused.morale = {9, 9, 9};
    service.OnCheerRes(refused);
    EXPECT_TRUE(service.canThpCheer);
    EXPECT_EQ(cheered.count, 0);
    PB::S_NationWar_CheerRes_0x835 reply;
    reply.result = 0;
    reply.morale = {10, 20, 30};
    // The reward word is kept as received, without being unpacked.
    reply.items = {0x50001001ull};
    service.OnCheerRes(reply);
    EXPECT_FALSE(service.canThpCheer);
    EXPECT_EQ(service.moraleList, (std::vector<int>{10, 20, 30}));
    EXPECT_EQ(service.items, (std::vector<std::uint64_t>{0x50001001ull}));
    EXPECT_EQ(cheered.count, 1);
    // Both chances are now gone at stage 2, so the bubble is removed with an empty asset and
    // priority 0, and the red point goes with it.
    EXPECT_EQ(fixture.bubble, "");
    EXPECT_EQ(fixture.bubblePriority, 0);
    EXPECT_EQ(fixture.redPoint, false);
}

TEST(NWUnionService, TheOpenStageKeepsTheBubbleAndTheEndStageDropsIt) {
    ServiceFixture fixture;
    // The flags are set against the expected result in both halves: every chance is open at stage
    // 4, where the bubble must go, and none is left at stage 3, where it must stay.
    fixture.service.OnMoraleRes(Morale({}, 0));
    fixture.service.OnNationWarStatus(Status(4u << 5));
    EXPECT_EQ(fixture.bubble, "") << "End: nothing to do, whatever the flags";
    // The menu itself stays visible at stage 4; only the bubble is dropped.
    EXPECT_EQ(fixture.hidden, false);
    fixture.service.OnMoraleRes(Morale({}, 0x00010001u));
    fixture.service.OnNationWarStatus(Status(3u << 5));
    EXPECT_EQ(fixture.bubble, "T_ImperialCity_BubbleIcon26");
    EXPECT_EQ(fixture.bubblePriority, 20);
    EXPECT_EQ(fixture.redPoint, true);
}

TEST(NWUnionService, TheGeneralsAreRankedByTheirFullBattlePoints) {
    NWUnionService service;
    PB::S_NationWar_GeneralRankRes_0x836 reply;
    // The largest value is 2 to the power of 32, whose low 32 bits are all zero. Cut to 32 bits it
    // would rank last instead of first. It is also sent in the middle, so the order received
    // cannot pass for the ranking.
    for (const auto& [id, points] :
         std::vector<std::pair<std::uint32_t, std::uint64_t>>{{1, 500}, {2, 0x100000000ull}, {3, 70}}) {
        PB::CommonPlayerInfo info;
        info.userId = id;
        info.name(std::string("P") + std::to_string(id));
        info.battlePoint = points;
        reply.player.push_back(std::move(info));
    }
    Raised general(NationWarSignals::onThpGeneral);
    service.OnGeneralRankRes(reply);
    ASSERT_EQ(service.players.size(), 3u);
    EXPECT_EQ(service.players[0]->battlePoint, 0x100000000ull) << "above 32 bits";
    EXPECT_EQ(service.players[1]->battlePoint, 500u);
    EXPECT_EQ(service.players[2]->battlePoint, 70u);
    EXPECT_EQ(general.count, 1);
}

TEST(NWUnionService, TheWarZoneTextReadsTheBoundsOfConstant1730) {
    Utils::Localized::Instance().ReadToDic(
        Utils::Localized::path, 0, std::string("nwWarZoneInfo1;Zone {0}-{1}\nnwWarZoneInfo2;Zone {0}+\n"));
    // The constant lists the lower bounds, and a group ends one below the next bound: with 1, 5,
    // 9, group 1 is 1 to 4 and group 2 is 5 to 8. The last group has no next bound and takes the
    // second text, "9+". Group 0, a negative group, a group past the list and an empty list give
    // an empty text.
    struct Case {
        std::vector<int> bounds;
        int group;
        std::string text;
    } const cases[] = {
        {{1, 5, 9}, 0, ""},        {{1, 5, 9}, 1, "Zone 1-4"}, {{1, 5, 9}, 2, "Zone 5-8"},
        {{1, 5, 9}, 3, "Zone 9+"}, {{1, 5, 9}, 4, ""},         {{}, 1, ""},
        {{1, 5, 9}, -2, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group);
        ServiceFixture fixture;
        fixture.constants[1730] = c.bounds;
        fixture.service.ThpWarGroupIndex = c.group;
        EXPECT_EQ(fixture.service.WarZoneInfo(), c.text);
    }
}

TEST(NWUnionService, LogoutClearsTheRecordThroughTheUserDataAndForgetsTheCapitals) {
    NWUnionService service;
    PB::S_NationWar_Status_0x800 message = Status(2);
    message.spawns(0x000C8C85);
    service.OnNationWarStatus(message);
    service.Logout();
    // The record is checked only after both calls, because it is cleared through the user data.
    service.userData->Clear();
    EXPECT_TRUE(service.bornIds.empty());
    EXPECT_EQ(service.nationWarStatus().state(), 0);
    // A status word has two bits for the target and can give only 0 to 3, so 4 cannot be left over
    // from a message.
    EXPECT_EQ(service.nationWarStatus().targetCountry(), 4);
}

TEST(NWUnionService, LogoutForgetsTheRouteAndRewardTablesReadForTheAccount) {
    NWUnionService service;
    service.unionConfigSet = std::make_shared<NWUnionTable>();
    PB::NWUnionConfig route;
    route.id(11);
    route.cityList = {2, 3, 4};
    service.unionConfigSet->Add(11, std::move(route));
    service.nwRewardConfigSet = std::make_shared<NationWarRewardTable>();
    // Both tables must answer before the logout, or the null results after it would prove nothing.
    ASSERT_NE(service.GetUnionConfig(11), nullptr);
    ASSERT_NE(service.NWRewardConfig(), nullptr);
    service.Logout();
    EXPECT_EQ(service.GetUnionConfig(11), nullptr) << "without a configuration there is no route left";
    EXPECT_EQ(service.NWRewardConfig(), nullptr);
}

} // namespace
} // namespace Vek::Module::NationWar
