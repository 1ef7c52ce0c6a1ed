// The nation-war rank model: the siege board's places and city totals over the packet
// manager, its rank rows, and its leaderboard pages' version rule.

#include "proto/C_NationWar_FinishBoard_0x841.h"
#include "proto/S_Leadboard_Rank_0x600.h"
#include "proto/S_NationWar_FinishBoard_0x841.h"
#include "social/ranklist/NWRankModel.h"
#include "tests/login/LoginTestKit.h"

#include <gtest/gtest.h>

namespace Vek::Module::NationWar {
namespace {

namespace PB = Core::PB;

// The two vectors run in parallel: index i of both describes country i. They may differ in length,
// which the third board below uses to leave out two honours.
PB::S_NationWar_FinishBoard_0x841 SiegeBoard(std::vector<std::uint32_t> cities,
                                             std::vector<std::uint32_t> honours) {
    PB::S_NationWar_FinishBoard_0x841 message;
    message.cities = std::move(cities);
    message.honors = std::move(honours);
    return message;
}

class NWRankModelTest : public Core::Testing::PacketsFixture, public ::testing::Test {
protected:
    // The rank rows are created before Initialize connects the model to the packet manager. Both
    // counters start at 0, so a test reads them as the number of times each action has fired since
    // the model was set up.
    NWRankModelTest() {
        model.CreatRanklsitBaseVO();
        model.Initialize(&pm);
        model.NationWarSiegeAction.AddListener([this] { ++boards; });
        model.NationWarRankAction.AddListener([this] { ++pages; });
    }

    struct Place {
        std::int32_t country, place, honours;
        // With member-wise equality EXPECT_EQ can compare whole vectors, so the order of the lines
        // is tested along with their contents.
        bool operator==(const Place&) const = default;
    };
    std::vector<Place> Places() const {
        std::vector<Place> out;
        for (const NWSiegeRankVO& line : *model.siegeList())
            out.push_back({line.countryId, line.flage, line.honors});
        return out;
    }

    NWRankModel model;
    int boards = 0, pages = 0;
};

TEST_F(NWRankModelTest, BoardPlacesAreDenseOverCitiesAndHonours) {
    struct Case {
        std::vector<std::uint32_t> cities, honours;
        std::vector<Place> expected;
    };
    // Cities decide first, then honours, and equal pairs share a place. In the first board
    // countries 1 and 2 tie on 5 cities and 20 honours, so both get place 1 and country 0 gets
    // place 2, not 3. In the second, 4 cities each leaves 9 honours to beat 7.
    const Case cases[] = {
        {{3, 5, 5}, {10, 20, 20}, {{1, 1, 20}, {2, 1, 20}, {0, 2, 10}}},
        {{4, 4, 1}, {9, 7, 0}, {{0, 1, 9}, {1, 2, 7}, {2, 3, 0}}},
        // A board short of honours counts the missing ones as 0.
        {{2, 2, 6}, {5}, {{2, 1, 0}, {0, 2, 5}, {1, 3, 0}}},
    };
    // All three boards go through the same model, so each delivery has to replace the lines of the
    // one before and fire the action once, which gives the 3 checked at the end.
    for (const Case& c : cases) {
        Deliver(SiegeBoard(c.cities, c.honours));
        EXPECT_EQ(Places(), c.expected) << c.cities[0] << c.cities[1] << c.cities[2];
    }
    EXPECT_EQ(boards, 3);
}

TEST_F(NWRankModelTest, CityTotalsOfTheTargetAndItsAllies) {
    // Before a board has arrived both totals are 0.
    EXPECT_EQ(model.GetTargetTotalCities(1), 0);
    EXPECT_EQ(model.GetAlliesTotalCitys(1), 0);
    Deliver(SiegeBoard({2, 7, 4}, {0, 0, 0}));
    // Country 1 is the target and owns the middle count, 7. The other two countries count as its
    // allies: 2 + 4 = 6.
    EXPECT_EQ(model.GetTargetTotalCities(1), 7);
    EXPECT_EQ(model.GetAlliesTotalCitys(1), 6);
}

TEST_F(NWRankModelTest, AskingForTheBoardSendsItsKindAndWaitsForIt) {
    model.CToSNationWar_Siege(1);
    AckAll();
    const auto sent = Sent<PB::C_NationWar_FinishBoard_0x841>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->tyep(), 1u);
    // The request still counts as pending after the acknowledgement; it is the board itself that
    // settles it.
    EXPECT_EQ(Pending(), 1u);
    Deliver(SiegeBoard({1, 1, 1}, {1, 1, 1}));
    EXPECT_EQ(Pending(), 0u);
}

TEST_F(NWRankModelTest, TwoRowsTheSiegeBoardAndTheHonourBoardsOfShuWeiWu) {
    const auto& rows = model.ranklsit();
    ASSERT_EQ(rows.size(), 2u);
    ASSERT_EQ(rows[0]->cells.size(), 1u);
    EXPECT_EQ(rows[0]->cells[0]->type, NWRankModel::kSiegeType);
    std::vector<std::uint32_t> types;
    for (const auto& list : rows[1]->cells) types.push_back(list->type);
    // The order matters as well as the set: 11 comes first, ahead of 10.
    EXPECT_EQ(types, (std::vector<std::uint32_t>{11, 10, 12}));
    // A second call must neither add rows nor move the container, since a reference taken earlier
    // is still in use.
    model.CreatRanklsitBaseVO();
    EXPECT_EQ(&model.ranklsit(), &rows);
    EXPECT_EQ(model.ranklsit().size(), 2u) << "built once";
}

TEST_F(NWRankModelTest, APageOfTheStoredVersionIsIgnored) {
    PB::S_Leadboard_Rank_0x600 page;
    page.type = 10;
    page.ver = 4;
    page.cpi.emplace_back().userId = 7;
    model.OnRanklistRank(page);
    EXPECT_EQ(pages, 1);
    // The page now has two players but keeps version 4, so it is dropped whole: the action does
    // not fire again and the stored list stays at one player.
    page.cpi.emplace_back().userId = 8;
    model.OnRanklistRank(page);
    EXPECT_EQ(pages, 1);
    EXPECT_EQ(model.Find(10)->plays->size(), 1u);
}

} // namespace
} // namespace Vek::Module::NationWar
