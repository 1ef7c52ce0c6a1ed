/*
 * Checks binary search, sorted insert and replace, duplicate-free adds and out-of-range reads on
 * small vectors. The comparers return a negative, zero or positive int, and the sorted operations
 * rely on the list already being in that order.
 */
#include "ui/util/CollectionUtils.h"

#include <gtest/gtest.h>

#include <memory>

namespace Vek::Utils {
namespace {

// Subtraction gives the sign that the search needs. It would overflow for values very far apart,
// which the small numbers here avoid.
int ByValue(const int& a, const int& b) { return a - b; }

TEST(CollectionUtilsTest, LowerBound) {
    const std::vector<int> list{1, 3, 3, 5};
    // The result is the first index whose value is not less than the one sought: 3 gives 1, the
    // first of its two equals, and 6 gives the size, 4.
    for (auto [value, at] : {std::pair{3, 1}, {4, 3}, {0, 0}, {6, 4}, {1, 0}, {5, 3}})
        EXPECT_EQ(CollectionUtils::BinaryBound2(list, value, ByValue), at) << value;
    // Limited to start at 2, the search returns 2 although an equal value also sits at 1.
    EXPECT_EQ(CollectionUtils::BinaryBound2(list, 3, ByValue, 2, 4), 2);
    EXPECT_EQ(CollectionUtils::BinaryBound2(list, 0, ByValue, 3, 4), 3);
    struct Row {
        int id;
    };
    const std::vector<Row> rows{{2}, {4}, {9}};
    EXPECT_EQ(CollectionUtils::BinaryBound(rows, 5, [](const Row& r, const int& key) { return r.id - key; }),
              2);
}

TEST(CollectionUtilsTest, OrderedInsertAndReplace) {
    struct Item {
        int key;
        std::string name;
    };
    using Ptr = std::shared_ptr<Item>;
    auto byKey = [](const Ptr& a, const Ptr& b) { return a->key - b->key; };
    auto a = std::make_shared<Item>(Item{1, "a"});
    auto b = std::make_shared<Item>(Item{3, "b"});
    std::vector<Ptr> list;
    CollectionUtils::OrderedInsert(list, b, byKey);
    CollectionUtils::OrderedInsert(list, a, byKey);
    ASSERT_EQ(list, (std::vector<Ptr>{a, b}));

    a->key = 10; // already held: not moved, not doubled
    CollectionUtils::OrderedInsert(list, a, byKey);
    EXPECT_EQ(list, (std::vector<Ptr>{a, b}));
    // The key must go back to 1, or the list would be out of order for the searches below.
    a->key = 1;

    auto b2 = std::make_shared<Item>(Item{3, "b2"});
    EXPECT_EQ(CollectionUtils::OrderedReplace(list, b2, byKey), b);
    EXPECT_EQ(list, (std::vector<Ptr>{a, b2}));
    auto c = std::make_shared<Item>(Item{2, "c"});
    // No item has key 2, so nothing is displaced: c goes in between 1 and 3 and the result is
    // null.
    EXPECT_EQ(CollectionUtils::OrderedReplace(list, c, byKey), nullptr);
    EXPECT_EQ(list, (std::vector<Ptr>{a, c, b2}));

    std::vector<int> numbers{1, 3};
    CollectionUtils::OrderedInsert(numbers, 3, ByValue); // equal value already there
    EXPECT_EQ(numbers, (std::vector<int>{1, 3}));
}

TEST(CollectionUtilsTest, DistinctAddsAndSafeReads) {
    std::vector<int> list{1, 2};
    CollectionUtils::DistinctAdd(list, 2);
    CollectionUtils::DistinctAddRange(list, {3, 1, 4, 3});
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3, 4}));
    // Index 4 is one past the end; a bad index yields a default value, not an error.
    EXPECT_EQ(CollectionUtils::TryGet(list, 4), 0);
    EXPECT_EQ(CollectionUtils::TryGet(list, -1), 0);
    EXPECT_EQ(CollectionUtils::TryGet(list, 3), 4);
    EXPECT_EQ(CollectionUtils::Last(std::vector<int>{}), 0);
    EXPECT_EQ(CollectionUtils::Last(std::vector<std::string>{"x", "y"}), "y");

    std::vector<int> array;
    ArrayUtil::Add(array, 7);
    ArrayUtil::Add(array, 8);
    EXPECT_EQ(array, (std::vector<int>{7, 8}));
}

} // namespace
} // namespace Vek::Utils
