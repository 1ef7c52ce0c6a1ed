// The siege board's order: the server's places in the normal war, the allies as one
// side in the union war with ties on cities decided by honours, and each ally's partner.

#include "nationwar/rank/SiegeRanking.h"

#include <gtest/gtest.h>

namespace Vek::Module::NationWar {
namespace {

// Makes a board whose index is the country id, for Rank to put through SiegeRanking and flatten
// into Ranked lines that compare by value and in order. The place starts at 9, a value no ranking
// here gives, so a 9 in the result proves that the place was left alone. Partner is tested on such
// boards directly, without ranking them first.
std::vector<NWSiegeRankVO> Board(std::vector<std::int32_t> cities, std::vector<std::int32_t> honours) {
    std::vector<NWSiegeRankVO> board;
    for (std::size_t i = 0; i < cities.size(); ++i) {
        NWSiegeRankVO line;
        line.countryId = static_cast<std::int32_t>(i);
        line.siegeNum = cities[i];
        line.honors = honours[i];
        line.flage = 9;
        board.push_back(line);
    }
    return board;
}

struct Ranked {
    std::int32_t country, place, cities, honours;
    bool operator==(const Ranked&) const = default;
};

std::vector<Ranked> Rank(std::vector<NWSiegeRankVO> board, std::int32_t target, std::int32_t alliesCities) {
    // The allies' honours are summed before SigeRank starts to reorder the board; the allied
    // cities are not derived here and must come from the caller.
    SiegeRanking::SigeRank(board, target, alliesCities, SiegeRanking::GetAlliesTotalHonors(board, target));
    std::vector<Ranked> out;
    for (const NWSiegeRankVO& line : board)
        out.push_back({line.countryId, line.flage, line.totalSiegeNum, line.totalHonors});
    return out;
}

TEST(SiegeRanking, WithoutATargetTheBoardKeepsItsOrderAndPlaces) {
    // Target 3 matches no country on the board, so nothing is sorted by the cities 1, 5, 3 and the
    // totals stay 0.
    EXPECT_EQ(Rank(Board({1, 5, 3}, {4, 4, 4}), 3, 0),
              (std::vector<Ranked>{{0, 9, 0, 0}, {1, 9, 0, 0}, {2, 9, 0, 0}}));
}

TEST(SiegeRanking, TheAlliesRankAsOneSideAndACityTieGoesToHonours) {
    struct Case {
        const char* name;
        std::vector<std::int32_t> cities, honours;
        std::int32_t target;
        std::vector<Ranked> expected;
    };
    // In the first case the allies' 5 + 4 = 9 cities beat 7 although their honours lose 2 to 50:
    // honours count only on a city tie.
    const Case cases[] = {
        {"allies ahead on cities", {5, 7, 4}, {1, 50, 1}, 1, {{0, 1, 9, 2}, {2, 1, 9, 2}, {1, 2, 7, 50}}},
        {"target ahead on cities", {2, 9, 4}, {1, 50, 1}, 1, {{1, 1, 9, 50}, {0, 2, 6, 2}, {2, 2, 6, 2}}},
        {"tie, allies more honours",
         {3, 6, 3},
         {30, 10, 5},
         1,
         {{0, 1, 6, 35}, {2, 1, 6, 35}, {1, 2, 6, 10}}},
        {"tie, target more honours", {3, 6, 3}, {3, 40, 5}, 1, {{1, 1, 6, 40}, {0, 2, 6, 8}, {2, 2, 6, 8}}},
    };
    for (const Case& c : cases) {
        auto board = Board(c.cities, c.honours);
        std::int32_t allies = 0;
        for (const NWSiegeRankVO& line : board)
            if (line.countryId != c.target) allies += line.siegeNum;
        EXPECT_EQ(Rank(board, c.target, allies), c.expected) << c.name;
    }
}

TEST(SiegeRanking, EachAllyNamesTheOtherAndTheTargetNamesTheLastOther) {
    const auto board = Board({2, 7, 4}, {0, 0, 0});
    EXPECT_EQ(SiegeRanking::Partner(board[0], board, 1), 2);
    EXPECT_EQ(SiegeRanking::Partner(board[2], board, 1), 0);
    // Country 1 is the target itself, so both 0 and 2 qualify and the later one is the answer.
    EXPECT_EQ(SiegeRanking::Partner(board[1], board, 1), 2);
    const auto pair = Board({2, 7}, {0, 0});
    EXPECT_EQ(SiegeRanking::Partner(pair[0], pair, 1), std::nullopt);
}

} // namespace
} // namespace Vek::Module::NationWar
