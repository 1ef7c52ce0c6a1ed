/*
 * Checks how ConfigSet fills itself from a configuration blob, keeps its rows and tells its
 * subscribers. Most tests take one path: RowsBlob encodes the rows, Blob wraps them, Fill hands
 * them to ParseBinary, and the result code is then read together with Done, Count and Keys. Each
 * test makes its own table, because a filled one takes no second blob until it is cleared. The
 * text-key test skips the blob and adds its row directly.
 */
#include "ConfigTestSupport.h"

#include "data/config/ConfigSet.h"
#include "data/config/DataConfigRows.h"

#include <gtest/gtest.h>

// A text-keyed row class for the tests: the bundle's own blob records, by name.
VEK_CONFIG_ROW(ConfigInfo, "Test", "test_text_keys", std::string, row.name());

namespace Vek::Core {
namespace {

using Testing::ExpRow;
using Testing::Rows;
using Testing::RowsBlob;
using ExpTable = ConfigSet<std::int32_t, PB::Exp>;

PB::ConfigInfo Blob(PB::Bytes content) {
    PB::ConfigInfo info;
    info.name("hero_exp");
    info.content(std::move(content));
    return info;
}

// The ConfigInfo is gone once Fill returns, so the rows a test reads afterwards must not depend on
// it.
ParseResult Fill(ExpTable& table, const std::vector<PB::Exp>& rows) {
    PB::ConfigInfo info = Blob(RowsBlob(rows));
    return table.ParseBinary(&info);
}

TEST(ConfigSetTest, KeepsBlobOrderAndFindsRowsByKey) {
    ExpTable table;
    ASSERT_EQ(Fill(table, Rows(ExpRow(5, 50), ExpRow(1, 10), ExpRow(3, 30))), ParseResult::Filled);

    std::vector<std::int32_t> levels;
    for (const PB::Exp& row : table.Values()) levels.push_back(row.level());
    // 5, 1, 3 is neither rising nor falling, so a table that sorted its keys would fail here.
    EXPECT_EQ(levels, (std::vector<std::int32_t>{5, 1, 3}));
    EXPECT_EQ(table.Keys(), (std::vector<std::int32_t>{5, 1, 3}));
    std::vector<std::int32_t> visited;
    table.EachKey([&](std::int32_t key) { visited.push_back(key); });
    EXPECT_EQ(visited, table.Keys());

    // The index is a key, not a position: 3 finds the row added last, and 4 finds none and gives
    // null.
    ASSERT_NE(table[3], nullptr);
    EXPECT_EQ(table[3]->upExp(), 30);
    EXPECT_EQ(table[4], nullptr);
    EXPECT_TRUE(table.ContainsKey(1));
    EXPECT_FALSE(table.ContainsKey(2));
    EXPECT_EQ(table.Count(), 3);
    EXPECT_TRUE(table.Done());
}

TEST(ConfigSetTest, AnUnfilledTableIsEmptyAndNotDone) {
    ExpTable table;
    EXPECT_EQ(table.Count(), 0);
    EXPECT_FALSE(table.Done());
    PB::ConfigInfo noContent;
    noContent.name("hero_exp");
    EXPECT_EQ(table.ParseBinary(&noContent), ParseResult::NotFilled);
    EXPECT_EQ(table.ParseBinary(nullptr), ParseResult::NotFilled);
    EXPECT_FALSE(table.Done());
}

TEST(ConfigSetTest, AFilledTableIsNotFilledAgain) {
    ExpTable table;
    Fill(table, Rows(ExpRow(1, 10)));
    // A second blob gets the same code as missing content, and its key 2 is not merged in.
    EXPECT_EQ(Fill(table, Rows(ExpRow(2, 20))), ParseResult::NotFilled);
    EXPECT_EQ(table.Keys(), (std::vector<std::int32_t>{1}));
}

TEST(ConfigSetTest, AddReplacesARowInItsPlace) {
    ExpTable table;
    Fill(table, Rows(ExpRow(1, 10), ExpRow(2, 20)));
    // Taken before both Add calls, so it catches a row that moves, be it on replacement or when
    // the table grows. Since the row is overwritten where it lies, this pointer ends up showing
    // 99.
    const PB::Exp* held = table[1];
    table.Add(1, ExpRow(1, 99));
    table.Add(7, ExpRow(7, 70));
    EXPECT_EQ(table.Count(), 3);
    EXPECT_EQ(table.Keys(), (std::vector<std::int32_t>{1, 2, 7}));
    EXPECT_EQ(held, table[1]) << "a row pointer a feature holds stays valid";
    EXPECT_EQ(table[1]->upExp(), 99);
}

TEST(ConfigSetTest, ABlobThatRepeatsAKeyLeavesTheTableEmpty) {
    ExpTable table;
    int completions = 0;
    table.AddOnComplete(&completions, [&](ExpTable&) { ++completions; });
    // Key 1 repeats only in the third row. The lookup of 2 below shows that the row with an
    // unrepeated key is dropped as well.
    EXPECT_EQ(Fill(table, Rows(ExpRow(1, 10), ExpRow(2, 20), ExpRow(1, 11))), ParseResult::DuplicateKey);
    EXPECT_FALSE(table.Done());
    EXPECT_EQ(table.Count(), 0) << "no part of a broken blob is served";
    EXPECT_EQ(table[2], nullptr);
    EXPECT_EQ(completions, 0);
}

TEST(ConfigSetTest, BytesThatAreNoRowListAreRefused) {
    const std::vector<PB::Bytes> broken = {
        {0x0a, 0x05, 0x08},       // a row entry longer than the blob
        {0x0a, 0x02, 0x08, 0x80}, // a row whose varint is cut short
        {0x08, 0x01, 0x0b},       // a bad wire type after a skipped field
    };
    for (const PB::Bytes& bytes : broken) {
        ExpTable table;
        PB::ConfigInfo info = Blob(bytes);
        EXPECT_EQ(table.ParseBinary(&info), ParseResult::Undecodable);
        EXPECT_EQ(table.Count(), 0);
        EXPECT_FALSE(table.Done());
    }
}

TEST(ConfigSetTest, CompletionCallbacks) {
    ExpTable table;
    std::vector<std::string> calls;
    // Only the addresses of these two matter: they identify the subscriber, and their values are
    // not read.
    int subscriberA = 0;
    int subscriberB = 0;
    table.AddOnComplete(&subscriberA, [&](ExpTable&) { calls.push_back("A1"); });
    table.AddOnComplete(&subscriberB, [&](ExpTable&) { calls.push_back("B"); });
    // The same subscriber again: held once, at the end of the list.
    table.AddOnComplete(&subscriberA,
                        [&](ExpTable& t) { calls.push_back("A2:" + std::to_string(t.Count())); });
    EXPECT_TRUE(calls.empty());

    Fill(table, Rows(ExpRow(1, 10)));
    // A1 is gone and its successor stands behind B. The 1 in "A2:1" is the row count seen from
    // inside the callback, so the rows are in place before it runs.
    EXPECT_EQ(calls, (std::vector<std::string>{"B", "A2:1"}));

    // Once filled, a new callback runs at once and is not kept.
    table.AddOnComplete(&calls, [&](ExpTable&) { calls.push_back("now"); });
    EXPECT_EQ(calls.back(), "now");

    // A refill after Clear runs the kept callbacks again, once each.
    calls.clear();
    // A filled table would answer the next blob with NotFilled, so it is cleared first. "now" is
    // absent from the list below because that callback was not kept.
    table.Clear();
    EXPECT_FALSE(table.Done());
    Fill(table, Rows(ExpRow(2, 20)));
    EXPECT_EQ(calls, (std::vector<std::string>{"B", "A2:1"}));
}

TEST(ConfigSetTest, TextKeysAreExactAndCaseSensitive) {
    ConfigSet<std::string, PB::ConfigInfo> table;
    PB::ConfigInfo row;
    row.name("Store_A");
    table.Add("Store_A", std::move(row));
    // Letter case and a trailing space both count, and a string_view serves as a key too.
    EXPECT_NE(table["Store_A"], nullptr);
    EXPECT_EQ(table["store_a"], nullptr);
    EXPECT_EQ(table["Store_A "], nullptr);
    EXPECT_TRUE(table.ContainsKey(std::string_view("Store_A")));
}

} // namespace
} // namespace Vek::Core
