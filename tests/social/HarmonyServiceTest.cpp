/*
 * Checks the word filter from word list to masked text. The builder turns words into a tree of
 * nodes sharing prefixes, the nodes become a blob of rows, HarmonyConfig parses the blob, and
 * HarmonyService walks the resulting table to find or mask words. Most service tests take this
 * whole path through Filter, while the damaged and undecodable tables are built by hand. A service
 * has to be initialized before use, even when there is no table to give it.
 */
#include "tests/social/HarmonyFixture.h"

#include "proto/Codec.h"
#include "proto/HarmonyNodeItem.h"

#include <gtest/gtest.h>

using namespace Vek::Module::Harmony;
using Vek::Module::Harmony::Testing::Filter;

TEST(HarmonyServiceTest, MasksEveryOccurrenceAndAnswersWhetherAnyWordOccurs) {
    struct Case {
        const char* name;
        std::initializer_list<const char*> words;
        std::string text, masked;
        bool found;
    };
    // Each match masks its own span and overlaps add up: in "abc" the words "ab" and "bc" cover
    // letters 0-1 and 1-2, which gives three stars. The mask counts characters and not bytes, so
    // the two wide characters become two stars.
    const Case cases[] = {
        {"a word and its extension", {"ab", "abc"}, "xabcy", "x***y", true},
        {"the shorter word alone", {"ab", "abc"}, "xaby", "x**y", true},
        {"two words sharing a letter", {"ab", "bc"}, "abc", "***", true},
        {"a one-letter word inside others", {"z"}, "lazy zoo", "la*y *oo", true},
        {"repeated overlapping words", {"aa"}, "aaaa", "****", true},
        {"letters are case-sensitive", {"ab"}, "AB aB", "AB aB", false},
        {"no listed word", {"bad"}, "a fine day", "a fine day", false},
        {"a word cut at the end", {"bad"}, "ba", "ba", false},
        {"wide characters", {"坏蛋"}, "你是坏蛋吗", "你是**吗", true},
        {"spaces around listed words are trimmed", {"  cheat "}, "no cheating", "no *****ing", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Filter filter(c.words);
        EXPECT_EQ(filter.service.HarmonyReplace(c.text), c.masked);
        EXPECT_EQ(filter.service.HarmonyCheck(c.text), c.found);
    }
}

TEST(HarmonyServiceTest, EmptyTextsAndAMissingTableLetEverythingPass) {
    Filter filter({"bad"});
    EXPECT_FALSE(filter.service.HarmonyCheck(""));
    EXPECT_EQ(filter.service.HarmonyReplace(""), "");

    HarmonyService none;
    none.Initialize(nullptr);
    // A null table still completes initialization; the service then finds nothing and returns
    // texts unchanged.
    EXPECT_EQ(none.Status(), Vek::Core::InitState::Inited);
    EXPECT_FALSE(none.HarmonyCheck("bad"));
    EXPECT_EQ(none.HarmonyReplace("bad"), "bad");
}

TEST(HarmonyServiceTest, WordsLongerThanSixteenLettersStillMatchFromEveryPosition) {
    // Twenty live cursors at once: every position of the run starts one.
    const std::string word(20, 'a');
    Filter filter({word.c_str()});
    EXPECT_GE(filter.service.WormCapacity(), 20u);
    // With 40 letters, matches start at positions 0 to 20, and together they cover the whole run.
    // The next check has 19 letters, one short of the word, and nothing is masked.
    EXPECT_EQ(filter.service.HarmonyReplace(std::string(40, 'a')), std::string(40, '*'));
    EXPECT_EQ(filter.service.HarmonyReplace("b" + std::string(19, 'a') + "b"),
              "b" + std::string(19, 'a') + "b");
    EXPECT_TRUE(filter.service.HarmonyCheck(std::string(25, 'a')));
}

TEST(HarmonyServiceTest, AWordBeyondTheFirst65535CharactersIsMaskedWhereItStands) {
    Filter filter({"bad"});
    // 70000 does not fit in 16 bits; a position cut to that width would become 4464 and the stars
    // would land among the dots.
    const std::string text = std::string(70000, '.') + "bad!";
    const std::string masked = filter.service.HarmonyReplace(text);
    EXPECT_EQ(masked.substr(69998), "..***!");
    EXPECT_EQ(masked.find('*'), 70000u);
}

TEST(HarmonyServiceTest, ChecksStopAtTheFirstMatchAndCallsDoNotLeakCursorsIntoTheNext) {
    Filter filter({"ab", "abc"});
    EXPECT_TRUE(filter.service.HarmonyCheck("ab"));
    // The cursor of the first call's "a" must not complete "b" of the next text.
    filter.service.HarmonyCheck("xa");
    EXPECT_FALSE(filter.service.HarmonyCheck("b"));
    EXPECT_EQ(filter.service.HarmonyReplace("b"), "b");
}

TEST(HarmonyServiceTest, ADamagedTableMatchesNothingWhereItPointsNowhere) {
    // A child index past the list and a parent after its child.
    Vek::Core::PB::HarmonyNodeItem root, first, broken;
    first.prev(0);
    first.key('a');
    // The table has just three nodes, 0 to 2, so child 7 does not exist. The third node names
    // parent 5, which lies after its own index 2.
    first.nexts = {7};
    broken.prev(5);
    broken.key('b');
    broken.leaf(true);
    std::vector<std::uint8_t> blob;
    for (auto* node : {&root, &first, &broken}) Vek::Core::AppendRow(blob, Vek::Core::PB::Encode(*node));
    HarmonyConfig config;
    // Parsing accepts such rows because each one decodes; the bad indexes have to be tolerated
    // later, when texts are matched.
    ASSERT_TRUE(config.ParseBytes(blob));
    HarmonyService service;
    service.Initialize(&config);
    EXPECT_EQ(service.HarmonyReplace("ab"), "ab");
    EXPECT_FALSE(service.HarmonyCheck("aab"));
}

TEST(HarmonyServiceTest, ABlobThatDoesNotDecodeLeavesTheTableEmpty) {
    HarmonyConfig config;
    EXPECT_FALSE(config.ParseBytes(std::vector<std::uint8_t>{0x0A, 0x05, 0x01}));
    // A failed parse still counts as done, so code that waits for the table goes on with an empty
    // one.
    EXPECT_TRUE(config.Done());
    EXPECT_TRUE(config.Items().empty());
}

TEST(HarmonyTreeBuilderTest, WordsSharePrefixNodesAndMarkWhereTheyEnd) {
    HarmonyTreeBuilder builder;
    // "badword" extends the path of "bad", and "ba" only marks a node that already exists. The
    // empty and the blank word add nothing, which leaves seven letters plus the root.
    for (const char* word : {"bad", "badword", "ba", "", "   "}) builder.Append(word);
    const auto& nodes = builder.Get();
    // The root, b, a, d, w, o, r, d.
    ASSERT_EQ(nodes.size(), 8u);
    EXPECT_EQ(nodes[1].key(), 'b');
    EXPECT_EQ(nodes[1].prev(), 0u);
    EXPECT_FALSE(nodes[1].leaf());
    EXPECT_TRUE(nodes[2].leaf()) << "\"ba\" ends at its a";
    EXPECT_TRUE(nodes[3].leaf()) << "\"bad\" ends at its d";
    // A node can end one word and continue another: the d of "bad" is a leaf and still leads on to
    // the w at index 4.
    EXPECT_EQ(nodes[3].nexts, std::vector<std::uint32_t>{4});
    EXPECT_TRUE(nodes[7].leaf());
    EXPECT_EQ(nodes[7].prev(), 6u);
}

TEST(HarmonyTreeBuilderTest, TheWordListSkipsCommentsAndBlankLines) {
    std::vector<std::string> problems;
    // The carriage return after "xx" must be stripped as well; kept as a letter, it would add a
    // sixth row.
    const auto rows = HarmonyRowsFromWordList("# demo words\n\nxx\r\nyy\n", problems);
    EXPECT_EQ(rows.size(), 5u); // the root and two nodes per word
    EXPECT_TRUE(problems.empty());
}
