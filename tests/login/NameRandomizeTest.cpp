/*
 * Covers the random name generator and the weighted table it draws from. Pick turns one drawn
 * number into one list entry, NextName joins three picks, and RandomNameConfig reads the lists and
 * their totals from a binary message. The draws come from a generator shared by the whole program,
 * which ScriptedDraws replaces for the length of a scope to make names predictable. The last tests
 * run the demo table from its JSON source through the configuration bundle to a finished name.
 */
#include "login/NameRandomize.h"

#include "data/config/ConfigManager.h"
#include "engine/bundle/Asset.h"
#include "login/RandomNameConfig.h"
#include "proto/Codec.h"
#include "proto/ConfigInfo.h"
#include "proto/ConfigInfoList.h"
#include "proto/RandomNameConfig.h"
#include "tests/net/NetTestKit.h"
#include "tools/contentc/JsonToWire.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <deque>
#include <fstream>

using namespace Vek::Core;

namespace {

// The shared generator answers these numbers in turn, and is restored afterwards.
class ScriptedDraws {
public:
    // The current generator is saved before the body replaces it. The replacement captures this
    // and takes numbers from the front without checking, so a script needs at least as many
    // numbers as the code draws.
    explicit ScriptedDraws(std::deque<std::uint32_t> draws)
        : draws_(std::move(draws)), saved_(NameRandomize::Random()) {
        NameRandomize::Random() = [this] {
            const std::uint32_t next = draws_.front();
            draws_.pop_front();
            return next;
        };
    }
    ~ScriptedDraws() { NameRandomize::Random() = saved_; }
    // Zero here shows that the code drew exactly as many numbers as were scripted.
    std::size_t Left() const { return draws_.size(); }

private:
    std::deque<std::uint32_t> draws_;
    std::function<std::uint32_t()> saved_;
};

// The totals are stored beside the lists and not computed, so they have to be kept equal to the
// weights by hand: 3 and 5 make 8 for the first names.
std::shared_ptr<RandomNameConfig> Table() {
    auto table = std::make_shared<RandomNameConfig>();
    table->firstNames = {{"Li", 3}, {"Wang", 5}};
    table->totalWeightFirst = 8;
    table->secondMales = {{"Feng", 1}};
    table->totalWeightMale = 1;
    table->secondFemales = {{"Mei", 1}};
    table->totalWeightFemale = 1;
    table->titleMales = {{"Bold", 1}};
    table->totalTitleMale = 1;
    table->titleFemales = {{"Fair", 1}};
    table->totalTitleFemale = 1;
    return table;
}

} // namespace

TEST(NameRandomize, TheDrawnNumberSelectsByWeightAndAnEmptyOrShortTotalGivesAnEmptyPart) {
    const std::vector<NameItem> list{{"first", 3}, {"second", 5}};
    struct Case {
        std::int32_t total;
        std::uint32_t r;
        std::string part;
    };
    // The number is reduced modulo the total and then measured against the weights in list order.
    // With weights 3 and 5, remainders 0 to 2 give "first" and 3 to 7 give "second". A total of 12
    // lets 9 through, which lies past the sum of 8 and matches no entry.
    const Case cases[] = {
        {8, 10, "first"},  // d = 2
        {8, 13, "second"}, // d = 5
        {8, 0, "first"},
        {8, 3, "second"},
        {8, 7, "second"},
        {0, 10, ""}, // nothing to select, and no division by zero
        {-4, 10, ""},
        {12, 9, ""},               // beyond the weights' sum
        {8, 0x7FFFFFFF, "second"}, // 2147483647 mod 8 = 7
    };
    for (const Case& c : cases)
        EXPECT_EQ(NameRandomize::Pick(list, c.total, c.r), c.part) << c.total << " " << c.r;
    // A positive total with no entries also ends in an empty part.
    EXPECT_EQ(NameRandomize::Pick({}, 8, 3), "");
}

TEST(NameRandomize, ANameIsTitleFirstAndSecondAndAWomanTakesTheFemaleParts) {
    NameRandomize names;
    names.config = Table();
    struct Case {
        int sex;
        std::string name;
    };
    // Sex 0 takes the male parts; 1 and even 7 take the female ones.
    for (const Case& c : {Case{0, "BoldWangFeng"}, Case{1, "FairWangMei"}, Case{7, "FairWangMei"}}) {
        // The first draw belongs to the first name, although the title stands in front in the
        // result: 13 mod 8 is 5, which selects "Wang". The lists with one entry need only a 0.
        ScriptedDraws draws({13, 0, 0});
        EXPECT_EQ(names.NextName(c.sex), c.name) << c.sex;
        EXPECT_EQ(draws.Left(), 0u);
    }
}

TEST(NameRandomize, WithoutATableTheNameIsEmptyAndTheDrawsStillHappen) {
    NameRandomize names;
    ScriptedDraws draws({1, 2, 3});
    EXPECT_EQ(names.NextName(0), "");
    // All three numbers are used up even without a table, so the shared generator advances by the
    // same amount either way.
    EXPECT_EQ(draws.Left(), 0u);
}

TEST(NameRandomize, TheSharedGeneratorGivesNonNegative31BitNumbers) {
    // The bound keeps a draw non-negative when it is held in a signed 32-bit integer. A thousand
    // samples make a wider generator very unlikely to pass.
    for (int i = 0; i < 1000; ++i) EXPECT_LE(NameRandomize::Random()(), 0x7FFFFFFFu);
}

TEST(RandomNameConfig, TheTableIsReadFromItsMessageAndABrokenBlobLeavesItEmptyButDone) {
    PB::RandomNameConfig message;
    PB::NameItem& first = message.firstNames.emplace_back();
    first.name("Li");
    first.weight(3);
    message.totalWeightFirst(3);
    PB::NameItem& title = message.titleFemales.emplace_back();
    title.name("Fair");
    title.weight(2);
    message.totalTitleFemale(2);

    RandomNameConfig table;
    EXPECT_FALSE(table.Done());
    EXPECT_TRUE(table.ParseBytes(PB::Encode(message)));
    EXPECT_TRUE(table.Done());
    ASSERT_EQ(table.firstNames.size(), 1u);
    EXPECT_EQ(table.firstNames[0].name, "Li");
    EXPECT_EQ(table.firstNames[0].weight, 3);
    EXPECT_EQ(table.totalWeightFirst, 3);
    ASSERT_EQ(table.titleFemales.size(), 1u);
    EXPECT_EQ(table.totalTitleFemale, 2);

    // Created before the parsing so that the error it logs is caught.
    Vek::Core::Testing::NetLog log;
    RandomNameConfig broken;
    const std::vector<std::uint8_t> garbage{0x0A, 0xFF, 0x01};
    EXPECT_FALSE(broken.ParseBytes(garbage));
    // Done tells only that the attempt is over; whether it worked is in the return value of
    // ParseBytes.
    EXPECT_TRUE(broken.Done());
    EXPECT_TRUE(broken.firstNames.empty());
    EXPECT_TRUE(log.Contains("random_name", Vek::Engine::LogType::Error));
    EXPECT_EQ(broken.assetName(), "random_name");
    EXPECT_EQ(broken.RawFile(), "random_name.csv");
    EXPECT_EQ(broken.BinaryFile(), "random_name.bytes");
}

namespace {

// The demo name table's source, compiled to the message the bundle holds.
PB::Bytes DemoTableBytes() {
    std::ifstream in(VEK_SOURCE_DIR "/content/config/random_name.json");
    // With exceptions turned off, a missing or malformed file gives a discarded value instead of a
    // throw.
    const nlohmann::json source = nlohmann::json::parse(in, nullptr, false);
    EXPECT_FALSE(source.is_discarded());
    // EXPECT records the failure but goes on, and ASSERT cannot be used in a function that returns
    // a value, so the early return keeps the code below from reading a discarded document.
    if (source.is_discarded()) return {};
    EXPECT_EQ(source.at("blob"), "random_name");
    return Vek::Tools::Content::EncodeJson(PB::RandomNameConfig::kDescriptor, source.at("content"),
                                           "random_name.json");
}

} // namespace

TEST(NameRandomize, TheServiceTakesTheNameTableFromTheConfigurationBundle) {
    PB::ConfigInfoList bundle;
    PB::ConfigInfo& info = bundle.datas.emplace_back();
    info.name(std::string("random_name"));
    info.content(DemoTableBytes());
    const PB::Bytes bytes = PB::Encode(bundle);
    ConfigManager configs;
    // The text asset carries binary data. Building the string from iterators keeps zero bytes,
    // where a C string would end at the first one.
    configs.parseBinary("config", std::make_shared<Vek::Engine::TextAsset>(
                                      "config", std::string(bytes.begin(), bytes.end())));

    NameRandomize names;
    names.configManager = &configs;
    names.Initialize();
    EXPECT_EQ(names.Status(), InitState::Inited);
    ASSERT_TRUE(names.config);
    // These numbers depend on the order and weights in the demo table, so editing that file can
    // change the expected name.
    ScriptedDraws draws({0, 0, 6}); // the first of each list, and the second male title
    EXPECT_EQ(names.NextName(0), "BoldLiFeng");
    names.Cleanup();
    EXPECT_FALSE(names.config);
    EXPECT_EQ(names.Status(), InitState::None);
}

TEST(RandomNameConfig, TheDemoTableCompilesAndEachTotalIsThePositiveSumOfItsList) {
    RandomNameConfig table;
    ASSERT_TRUE(table.ParseBytes(DemoTableBytes()));
    auto sum = [](const std::vector<NameItem>& list) {
        std::int32_t total = 0;
        for (const NameItem& item : list) total += item.weight;
        return total;
    };
    // Each list is paired with its stored total by pointer, so nothing is copied; the table lives
    // until the end of the test.
    const std::pair<const std::vector<NameItem>*, std::int32_t> lists[] = {
        {&table.firstNames, table.totalWeightFirst},     {&table.secondMales, table.totalWeightMale},
        {&table.secondFemales, table.totalWeightFemale}, {&table.titleMales, table.totalTitleMale},
        {&table.titleFemales, table.totalTitleFemale},
    };
    for (const auto& [list, total] : lists) {
        // The sum check alone would accept an empty list with total 0, from which Pick can only
        // return an empty part.
        EXPECT_GT(total, 0);
        EXPECT_EQ(sum(*list), total);
    }
}
