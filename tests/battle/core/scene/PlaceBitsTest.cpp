// The awake set of the world's walk: places go in and out in any order, and the walk finds
// them in increasing order from wherever it stands, across the words the bits are kept in.

#include "battle/core/scene/PlaceBits.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

namespace Vek::Module::Battle {
namespace {

std::vector<std::size_t> WalkFrom(const PlaceBits& bits, std::size_t from) {
    std::vector<std::size_t> places;
    PlaceBits::Walk walk(bits, from);
    for (std::size_t place = walk.Next(); place < bits.Size(); place = walk.Next()) places.push_back(place);
    return places;
}

struct PlaceBitsCase {
    const char* what;
    std::size_t size;
    std::vector<std::size_t> inserted;
    std::vector<std::size_t> erased;
    std::size_t from;
    std::vector<std::size_t> walked;
};

class PlaceBitsTest : public ::testing::TestWithParam<PlaceBitsCase> {};

TEST_P(PlaceBitsTest, TheWalkFindsThePlacesLeftInIncreasingOrderFromItsPlace) {
    const PlaceBitsCase& c = GetParam();
    PlaceBits bits;
    bits.Reset(c.size);
    for (std::size_t place : c.inserted) bits.Insert(place);
    for (std::size_t place : c.erased) bits.Erase(place);
    EXPECT_EQ(WalkFrom(bits, c.from), c.walked) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlaceBitsTest,
    ::testing::Values(PlaceBitsCase{"empty", 0, {}, {}, 0, {}},
                      PlaceBitsCase{"inserted out of order", 10, {7, 2, 5}, {}, 0, {2, 5, 7}},
                      PlaceBitsCase{"inserted twice", 10, {4, 4}, {}, 0, {4}},
                      PlaceBitsCase{"erased, and erased when absent", 10, {1, 3, 8}, {3, 6}, 0, {1, 8}},
                      PlaceBitsCase{"from a place inside the set", 10, {1, 3, 8}, {}, 3, {3, 8}},
                      PlaceBitsCase{"from past the last", 10, {1, 3}, {}, 4, {}},
                      PlaceBitsCase{"from the end", 64, {0, 63}, {}, 64, {}},
                      PlaceBitsCase{"across empty words", 200, {0, 63, 64, 199}, {}, 1, {63, 64, 199}},
                      PlaceBitsCase{"the first of a later word", 130, {5, 128}, {5}, 0, {128}},
                      PlaceBitsCase{"a word emptied", 130, {64, 65, 129}, {64, 65}, 2, {129}}));

// Units joining the snapshot's end: the set keeps its places, within its last word and across
// words, and the new places start out and go in like any other.
TEST(PlaceBitsGrowTest, GrowingKeepsThePlacesAndAddsEmptyOnes) {
    PlaceBits bits;
    bits.Reset(60);
    for (std::size_t place : {0, 31, 59}) bits.Insert(place);
    bits.Grow(63);
    EXPECT_EQ(WalkFrom(bits, 0), (std::vector<std::size_t>{0, 31, 59}));
    bits.Grow(130);
    EXPECT_EQ(bits.Size(), 130u);
    EXPECT_EQ(WalkFrom(bits, 0), (std::vector<std::size_t>{0, 31, 59}));
    bits.Insert(64);
    bits.Insert(129);
    bits.Erase(31);
    EXPECT_EQ(WalkFrom(bits, 1), (std::vector<std::size_t>{59, 64, 129}));
}

// The world's walk: a place taken in ahead of the walk is met once it looks again; one taken
// out ahead of it is not; one taken out behind it changes nothing.
TEST(PlaceBitsWalkTest, AWalkSeesTheChangesAheadOfItOnceItLooksAgain) {
    PlaceBits bits;
    bits.Reset(140);
    for (std::size_t place : {3, 10, 70, 139}) bits.Insert(place);
    PlaceBits::Walk walk(bits, 0);
    EXPECT_EQ(walk.Next(), 3u);
    bits.Erase(3);
    EXPECT_EQ(walk.Next(), 10u);
    bits.Insert(2);
    bits.Insert(65);
    bits.Erase(70);
    walk.LookAgain(11);
    EXPECT_EQ(walk.Next(), 65u);
    EXPECT_EQ(walk.Next(), 139u);
    EXPECT_EQ(walk.Next(), 140u) << "the end";
}

TEST(PlaceBitsResetTest, AResetEmptiesTheSetAndSizesItAnew) {
    PlaceBits bits;
    bits.Reset(70);
    bits.Insert(69);
    bits.Reset(70);
    EXPECT_EQ(WalkFrom(bits, 0), std::vector<std::size_t>{});
    bits.Reset(3);
    EXPECT_EQ(bits.Size(), 3u);
    bits.Insert(2);
    EXPECT_EQ(WalkFrom(bits, 0), std::vector<std::size_t>{2});
}

} // namespace
} // namespace Vek::Module::Battle
