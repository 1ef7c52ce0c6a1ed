// The leaderboard model against the real packet manager: the version rule, the routing
// of the nation-war and dropped types, the own entry and the guild word.

#include "proto/C_Guild_OtherInfo_0x48F.h"
#include "proto/C_Leadboard_Req_0x600.h"
#include "proto/S_Guild_OtherInfo_0x48F.h"
#include "proto/S_Leadboard_GuildRank_0x602.h"
#include "proto/S_Leadboard_MyRank_0x601.h"
#include "proto/S_Leadboard_Rank_0x600.h"
#include "social/ranklist/RanklistModel.h"
#include "social/ranklist/RanklistSignal.h"
#include "tests/login/LoginTestKit.h"
#include "widgets/icons/CommonPlayer.h"

#include <gtest/gtest.h>

#include <any>

namespace Vek::Module::Ranklist {
namespace {

namespace PB = Core::PB;

// Builds a reply with one row per name, with ids counting up from 101. An empty name list gives a
// reply that carries only its type and version, which is how a test imitates an unchanged list.
PB::S_Leadboard_Rank_0x600 Rank(std::uint32_t type, std::uint32_t ver, std::vector<std::string> names) {
    PB::S_Leadboard_Rank_0x600 message;
    message.type = type;
    message.ver = ver;
    std::uint32_t id = 100;
    for (std::string& name : names) {
        PB::CommonPlayerInfo& row = message.cpi.emplace_back();
        row.userId = ++id;
        row.name(std::move(name));
    }
    return message;
}

// Reads the player rows, so it must not be given the guild list, whose player pointer is null.
std::vector<std::string> Names(const RLCellPlayerinfos& list) {
    std::vector<std::string> names;
    for (const PlayerPtr& player : *list.plays) names.push_back(player->name);
    return names;
}

class RanklistModelTest : public Core::Testing::PacketsFixture, public ::testing::Test {
protected:
    // The packet manager and the menu callback are in place before Initialize. The callback only
    // records the menu number and its parameters, so a test can check what would open without
    // having any window.
    RanklistModelTest() {
        model.packetManager = &pm;
        model.openMenu = [this](int menuId, UI::Parameters parameters) {
            opened.push_back(menuId);
            openedWith = parameters;
        };
        model.Initialize();
        model.UpdateRanklist.AddListener([this] { ++redraws; });
    }

    RanklistModel model;
    int redraws = 0;
    std::vector<int> opened;
    UI::Parameters openedWith;
};

TEST_F(RanklistModelTest, TheMenuHoldsPowerCourtPeerlessAndGuildInThatOrder) {
    const Menu& menu = model.ranklsit();
    ASSERT_EQ(menu.size(), 4u);
    std::vector<std::vector<std::uint32_t>> types;
    for (const auto& entry : menu) {
        types.emplace_back();
        for (const ListPtr& list : entry->cells) types.back().push_back(list->type);
    }
    // The court entry lists its types as 1, 0, 2, so its first cell is not the lowest type. Code
    // that opens the first sub-list therefore asks for type 1.
    EXPECT_EQ(types, (std::vector<std::vector<std::uint32_t>>{{3}, {1, 0, 2}, {4}, {6}}));
    // The guild list is the one that holds families in place of players, so a reader must pick the
    // pointer that fits the list.
    EXPECT_TRUE(menu[3]->cells[0]->familyPlays && !menu[3]->cells[0]->plays);
    // The lookup by type returns the very object the menu holds, not a copy, so a change made
    // through one is seen through the other. A type outside the menu gives null.
    EXPECT_EQ(model.CheckRanklistPlayerInfo(0), menu[1]->cells[1]);
    EXPECT_EQ(model.CheckRanklistPlayerInfo(7), nullptr);
}

TEST_F(RanklistModelTest, AReplyOfTheVersionHeldKeepsTheRowsAndRedrawsNothing) {
    // This pointer stays valid across replies because the list is updated in place. Its version
    // starts at 0, which is what the first request sends.
    const ListPtr power = model.CheckRanklistPlayerInfo(3);
    model.CToSRanklist(3, power->version, 0);
    AckAll();
    Deliver(Rank(3, 7, {"Ada", "Bo"}));
    EXPECT_EQ(Names(*power), (std::vector<std::string>{"Ada", "Bo"}));
    EXPECT_EQ(redraws, 1);
    model.CToSRanklist(3, power->version, 0);
    // This reply repeats version 7 with no rows. It has to be read as unchanged: if the rows were
    // copied before the versions were compared, Ada and Bo would be lost.
    Deliver(Rank(3, 7, {}));
    EXPECT_EQ(Names(*power), (std::vector<std::string>{"Ada", "Bo"}));
    EXPECT_EQ(redraws, 1);
    // A new version replaces the copy.
    Deliver(Rank(3, 8, {"Cy"}));
    EXPECT_EQ(Names(*power), (std::vector<std::string>{"Cy"}));
    EXPECT_EQ(redraws, 2);

    AckAll();
    const auto sent = Sent<PB::C_Leadboard_Req_0x600>();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0]->ver, 0u);
    // The second request was made after the first reply, so it carries the stored version 7.
    EXPECT_EQ(sent[1]->ver, 7u);
    EXPECT_EQ(sent[1]->type, 3u);
    // The param passed was 0, yet the field must still be marked as present in the message.
    EXPECT_TRUE(sent[1]->paramSpecified());
}

TEST_F(RanklistModelTest, NationWarTypesGoToTheirModelAndThirteenAndFourteenAreDropped) {
    // Types 10 to 12 belong to the nation-war model and the rest have no list in either menu. Type
    // 256 would become 0, a court list, if it were cut to its low byte; the version check below
    // would then find a 5.
    for (std::uint32_t type : {10u, 11u, 12u, 13u, 14u, 256u}) Deliver(Rank(type, 5, {"Dee"}));
    EXPECT_EQ(redraws, 0);
    for (const auto& entry : model.ranklsit())
        for (const ListPtr& list : entry->cells) EXPECT_EQ(list->version, 0u) << list->type;
    NationWar::NWRankModel& war = *model.nationWarRankModel();
    for (std::uint32_t type : {10u, 11u, 12u}) {
        ASSERT_TRUE(war.Find(type));
        EXPECT_EQ(Names(*war.Find(type)), std::vector<std::string>{"Dee"});
    }
    // The own entry takes the same route as the ranked list. A value is set because an entry with
    // neither value nor rank change is not kept.
    PB::S_Leadboard_MyRank_0x601 own;
    own.type = 12;
    own.selfRank = 3;
    own.selfNum(40);
    Deliver(std::move(own));
    ASSERT_TRUE(war.Find(12)->myPlayerInfo);
    EXPECT_EQ(war.Find(12)->myPlayerInfo->myRank, 3u);
}

TEST_F(RanklistModelTest, TheOwnEntryNeedsARankedValueOrARankChange) {
    struct Case {
        bool selfNum, param;
        bool expected;
    };
    // The bare reply comes first, while type 4 has no own entry yet, so null here means that none
    // was created. The third reply has no value and must show power 0, so the 1234 of the second
    // may not linger.
    for (Case c : {Case{false, false, false}, {true, false, true}, {false, true, true}}) {
        PB::S_Leadboard_MyRank_0x601 own;
        own.type = 4;
        own.selfRank = 9;
        if (c.selfNum) own.selfNum(1234);
        if (c.param) own.param(-2);
        Deliver(std::move(own));
        const auto& entry = model.CheckRanklistPlayerInfo(4)->myPlayerInfo;
        ASSERT_EQ(entry != nullptr, c.expected) << c.selfNum << c.param;
        if (!entry) continue;
        EXPECT_EQ(entry->myRank, 9u);
        EXPECT_EQ(entry->battlePower, c.selfNum ? 1234u : 0u);
        EXPECT_EQ(entry->upDownRank, c.param ? -2 : 0);
    }
    EXPECT_EQ(redraws, 0) << "the own entry shows at the next drawing";
}

TEST_F(RanklistModelTest, TheGuildWordPacksLevelCountryAndMembers) {
    PB::S_Leadboard_GuildRank_0x602 message;
    message.type = 6;
    message.ver = 2;
    PB::CommonGuildInfo& guild = message.cpi.emplace_back();
    guild.id = 42;
    guild.name = "Oak";
    // The word holds the level in its low 7 bits, the country in the next 2 and the member count
    // from bit 9 up. 0x4C5 is 1221 = 69 + 1 * 128 + 2 * 512, hence level 69, country 1 and 2
    // members.
    guild.level = 0x4C5;
    guild.exp(900);
    Deliver(std::move(message));
    const ListPtr list = model.CheckRanklistPlayerInfo(6);
    ASSERT_EQ(list->familyPlays->size(), 1u);
    const RLFamilyInfo& family = list->familyPlays->front();
    EXPECT_EQ(family.level, 69);
    EXPECT_EQ(family.countyid, 1);
    EXPECT_EQ(family.playerNum, 2);
    EXPECT_EQ(family.exp, 900);
    EXPECT_EQ(family.familyName, "Oak");
    EXPECT_EQ(redraws, 1);
}

TEST_F(RanklistModelTest, AnotherGuildsMembersOpenTheMemberWindow) {
    // The signal alone makes the model send the request, with the guild id as its payload. The
    // reply below is what opens the window.
    RanklistSignal::RLOpenOtherFamilyPlays().Dispatch(42);
    ASSERT_EQ(Sent<PB::C_Guild_OtherInfo_0x48F>().size(), 1u);
    EXPECT_EQ(Sent<PB::C_Guild_OtherInfo_0x48F>()[0]->id, 42u);
    PB::S_Guild_OtherInfo_0x48F members;
    members.id = 42;
    members.players.emplace_back().name("Eve");
    Deliver(std::move(members));
    ASSERT_EQ(opened, std::vector<int>{191});
    // The window's data travels as the first parameter. The cast must name exactly this shared
    // pointer type, because any_cast throws on any other.
    const auto info = std::any_cast<std::shared_ptr<RLGuildInfo>>(openedWith->at(0));
    ASSERT_TRUE(info->plays);
    EXPECT_EQ(info->plays->front()->name, "Eve");
}

TEST_F(RanklistModelTest, CleanupForgetsTheCopiesAndStopsFollowing) {
    Deliver(Rank(3, 7, {"Ada"}));
    // Cleanup empties the menu and also lets go of both sources, the packets and the signal. The
    // two lines after the empty check try one of each, and no request may result.
    model.Cleanup();
    EXPECT_TRUE(model.ranklsit().empty());
    Deliver(Rank(3, 8, {"Bo"}));
    RanklistSignal::RLOpenOtherFamilyPlays().Dispatch(1);
    EXPECT_TRUE(Sent<PB::C_Guild_OtherInfo_0x48F>().empty());
    // Starting again builds fresh lists. Version 0 shows that neither the 7 held before the
    // cleanup nor the 8 delivered after it survived.
    model.Initialize();
    EXPECT_EQ(model.CheckRanklistPlayerInfo(3)->version, 0u);
}

} // namespace
} // namespace Vek::Module::Ranklist
