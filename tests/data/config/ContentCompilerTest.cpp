/*
 * Checks the content compiler, which turns JSON, comma-separated and plain text sources into the
 * bytes the client reads. EncodeJson writes one object by the descriptor of its class, while
 * CompileTable and CompileUnits build whole tables and unit lists. Accepted sources are mostly
 * proved by decoding the bytes with the client's own message classes. Refused ones must throw
 * ContentError, and where the message matters it is searched for the path or the reason.
 */
#include "data/config/DataConfigRows.h"
#include "proto/CVector3.h"
#include "proto/Codec.h"
#include "proto/Unit.h"
#include "proto/UnitList.h"
#include "tools/contentc/ContentCompiler.h"
#include "tools/contentc/CsvText.h"
#include "tools/contentc/JsonToWire.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace Vek::Tools::Content {
namespace {

namespace PB = Core::PB;
using nlohmann::json;

TEST(ContentCompilerTest, RowsEncodeAsTheirClassDecodes) {
    json row = {{"id", -4}, {"value", {1, -2}}, {"strValue", {"a", "引"}}};
    // The last argument is the root of the path in error messages, which is why the tests below
    // expect texts such as "t.id".
    PB::Bytes bytes = EncodeJson(PB::ConstVarsConfig::kDescriptor, row, "t");
    auto decoded = PB::DecodeAs<PB::ConstVarsConfig>(bytes);
    ASSERT_NE(decoded, nullptr);
    // The key is worked out from the decoded row by the client's own rule, and a negative id must
    // survive as a key.
    EXPECT_EQ(Core::ConfigRow<PB::ConstVarsConfig>::KeyOf(*decoded), -4);
    EXPECT_EQ(decoded->value, (std::vector<std::int32_t>{1, -2}));
    EXPECT_EQ(decoded->strValue, (std::vector<std::string>{"a", "引"}));

    // In exchangeItems the outer braces are the list and the next pair the one object in it, hence
    // the size of 1 below.
    json reward = {{"id", 3}, {"exchangeItems", {{{"id", 1}, {"num", 2}}}}, {"isShowNum", true}};
    auto r = PB::DecodeAs<PB::GlobalPVPRewardConfig>(
        EncodeJson(PB::GlobalPVPRewardConfig::kDescriptor, reward, "t"));
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(r->exchangeItems.size(), 1u);
    EXPECT_EQ(r->exchangeItems[0].num(), 2);
    EXPECT_TRUE(r->isShowNum());
}

TEST(ContentCompilerTest, SourcesThatDoNotFitTheClassAreRefusedWithTheirPath) {
    // The text is looked for anywhere in the message, so entries such as "out of range" check the
    // reason only. The two large ids lie outside 32-bit signed integers: 4294967296 is 2 to the
    // power 32, and -2147483649 is one below the minimum. A fault inside a list is reported with
    // its index, as in t.strValue[0].
    const std::pair<json, const char*> cases[] = {
        {{{"idd", 1}}, "has no field \"idd\""},
        {{{"id", "1"}}, "t.id: expected an integer"},
        {{{"id", 4294967296ll}}, "out of range"},
        {{{"id", -2147483649ll}}, "out of range"},
        {{{"value", 3}}, "t.value: expected a list"},
        {{{"id", {1}}}, "a single value, not a list"},
        {{{"strValue", {1}}}, "t.strValue[0]: expected a text"},
        {json::array(), "expected an object"},
    };
    for (const auto& [source, message] : cases) {
        try {
            EncodeJson(PB::ConstVarsConfig::kDescriptor, source, "t");
            ADD_FAILURE() << "accepted " << source.dump();
        } catch (const ContentError& error) {
            EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
        }
    }
}

TEST(ContentCompilerTest, EachKindTakesExactlyTheValuesItsTypeHolds) {
    struct Case {
        const PB::MessageDescriptor& cls;
        json source;
        const char* error; // null: accepted
    };
    // The cases stand on both sides of each limit. The signed id takes 2147483647 and refuses
    // 2147483648, while the unsigned one takes 4294967295 and refuses -1. A float takes a whole
    // number such as 2 but not 1e39, which is beyond its largest value of about 3.4e38. Nothing is
    // converted: the text "0.5" is no number, and 1 is no boolean.
    const Case cases[] = {
        {PB::DragonCityConfig::kDescriptor, {{"id", -2147483648ll}}, nullptr},
        {PB::DragonCityConfig::kDescriptor, {{"id", 2147483647}}, nullptr},
        {PB::DragonCityConfig::kDescriptor, {{"id", 2147483648ll}}, "t.id: integer 2147483648 out of range"},
        {PB::DragonCityConfig::kDescriptor, {{"id", 1.5}}, "t.id: expected an integer"},
        {PB::GlobalPVPRuleConfig::kDescriptor, {{"id", 4294967295ll}}, nullptr},
        {PB::GlobalPVPRuleConfig::kDescriptor, {{"id", -1}}, "t.id: integer -1 out of range"},
        {PB::DragonCityConfig::kDescriptor, {{"limit", 2}}, nullptr},
        {PB::DragonCityConfig::kDescriptor, {{"limit", -3.4e38}}, nullptr},
        {PB::DragonCityConfig::kDescriptor, {{"limit", 1e39}}, "t.limit: number 1e+39 out of range"},
        {PB::DragonCityConfig::kDescriptor, {{"limit", "0.5"}}, "t.limit: expected a number"},
        {PB::DragonCityConfig::kDescriptor, {{"limit", true}}, "t.limit: expected a number"},
        {PB::GlobalPVPRewardConfig::kDescriptor, {{"isShowNum", 1}}, "t.isShowNum: expected true or false"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source.dump());
        try {
            const PB::Bytes bytes = EncodeJson(c.cls, c.source, "t");
            // Reached only when nothing was thrown, so a case that expected an error fails here.
            EXPECT_EQ(c.error, nullptr) << "accepted";
            EXPECT_TRUE(PB::DecodeNew(c.cls, bytes));
        } catch (const ContentError& error) {
            // Stops the test on an unexpected refusal, because the search below must not be given
            // a null text.
            ASSERT_NE(c.error, nullptr) << error.what();
            EXPECT_NE(std::string(error.what()).find(c.error), std::string::npos) << error.what();
        }
    }
}

TEST(ContentCompilerTest, SignedAndFloatColumnsReachTheirMembers) {
    json city = {{"id", -7}, {"limit", 0.25}, {"isPercent", -1}, {"name", "n"}};
    auto row = PB::DecodeAs<PB::DragonCityConfig>(EncodeJson(PB::DragonCityConfig::kDescriptor, city, "t"));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(Core::ConfigRow<PB::DragonCityConfig>::KeyOf(*row), -7);
    EXPECT_EQ(row->limit(), 0.25f);
    EXPECT_EQ(row->isPercent(), -1);
    // Every column has its member: nothing is left over as an unknown field.
    EXPECT_EQ(row->GetExtensionObject(), nullptr);

    json vector = {{"x", 1.5}, {"y", -2}, {"z", 0}};
    const PB::Bytes bytes = EncodeJson(PB::CVector3::kDescriptor, vector, "t");
    // Five bytes for each member, a tag and a four-byte float. The whole number -2 is written as a
    // float as well, and z takes its place although it is 0.
    EXPECT_EQ(bytes, (PB::Bytes{0x0d, 0, 0, 0xc0, 0x3f, 0x15, 0, 0, 0, 0xc0, 0x1d, 0, 0, 0, 0}));
}

TEST(ContentCompilerTest, ATableThatRepeatsAKeyIsRefused) {
    ContentCompiler compiler(Core::DataConfigRowClasses());
    // Two quiz rows whose key formula (id + quzi_count * 100) meets at 201.
    json source = {{"row", "AnswerNpcConfig"},
                   {"rows", {{{"id", 1}, {"quzi_count", 2}}, {{"id", 201}, {"quzi_count", 0}}}}};
    try {
        compiler.CompileTable(source, ".", "quiz_npc.json");
        // Reached only if the repeated key went through: 1 + 2 * 100 and 201 + 0 * 100 are both
        // 201. The index in the expected message counts from 0, so rows[1] is the second row.
        ADD_FAILURE() << "accepted a repeated key";
    } catch (const ContentError& error) {
        EXPECT_NE(std::string(error.what()).find("rows[1]: a second row with the key 201"), std::string::npos)
            << error.what();
    }
    json fine = {{"row", "AnswerNpcConfig"}, {"rows", {{{"id", 1}, {"quzi_count", 2}}, {{"id", 2}}}}};
    // The second row leaves quzi_count out, which is allowed. The blob takes its name from the
    // file name without the extension.
    auto [blob, content] = compiler.CompileTable(fine, ".", "quiz_npc.json");
    EXPECT_EQ(blob, "quiz_npc");
    EXPECT_FALSE(content.empty());
    EXPECT_THROW(compiler.CompileTable({{"row", "NoSuchConfig"}}, ".", "x.json"), ContentError);
}

TEST(ContentCompilerTest, AWholeMessageTableIsTheMessageItselfUnderItsBlobName) {
    // Only classes listed here may be compiled as whole messages. Exp is not among them, so it is
    // refused further down although the client knows the class.
    const PB::MessageDescriptor* const messages[] = {&PB::ConstVarsConfig::kDescriptor};
    ContentCompiler compiler(Core::DataConfigRowClasses(), {}, messages);
    json source = {{"message", "Vek.Core.PB.ConstVarsConfig"},
                   {"blob", "one_constant"},
                   {"content", {{"id", 7}, {"value", {3}}}}};
    auto [blob, content] = compiler.CompileTable(source, ".", "one_constant.json");
    EXPECT_EQ(blob, "one_constant");
    // The content is decoded directly as the message; a row list would have to be taken apart
    // first.
    auto decoded = PB::DecodeAs<PB::ConstVarsConfig>(content);
    ASSERT_NE(decoded, nullptr) << "no row framing around a whole message";
    EXPECT_EQ(decoded->value, (std::vector<std::int32_t>{3}));

    for (const json& bad :
         {json{{"message", "Vek.Core.PB.Exp"}, {"blob", "b"}},               // not a message table
          json{{"message", "ConstVarsConfig"}, {"content", json::object()}}, // no blob
          json{{"message", "ConstVarsConfig"}, {"blob", "b"}, {"content", {{"nope", 1}}}}}) {
        EXPECT_THROW(compiler.CompileTable(bad, ".", "bad.json"), ContentError) << bad.dump();
    }
}

TEST(ContentCompilerTest, CommaSeparatedSources) {
    // One text for many rules: the byte order mark does not stick to "id", and both \r\n and \n
    // end a row. Quotes protect a comma or a line break, and a doubled quote stands for one. The
    // comma at the end of the second record opens an empty third cell, while the blank line at the
    // end adds no row.
    auto rows = ParseCsv("\xEF\xBB\xBFid,text\r\n1,\"a,b\"\n2,\"say \"\"hi\"\"\",\n3,\"two\nlines\"\n\n");
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"id", "text"}));
    EXPECT_EQ(rows[1], (std::vector<std::string>{"1", "a,b"}));
    EXPECT_EQ(rows[2], (std::vector<std::string>{"2", "say \"hi\"", ""}));
    EXPECT_EQ(rows[3], (std::vector<std::string>{"3", "two\nlines"}));
    // Each character of the second argument separates on its own, and empty pieces are dropped,
    // whereas ParseCsv keeps empty cells.
    EXPECT_EQ(SplitCell("1,,2|3", ",|"), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_TRUE(SplitCell("", "|").empty());
}

TEST(ContentCompilerTest, TextAssetsAndUnitLists) {
    // The literal is split after \xBF because a hex escape takes in every hex digit that follows,
    // and "a" is one. The mark is dropped, and both \r\n and a lone \r become \n.
    EXPECT_EQ(ContentCompiler::CompileText("\xEF\xBB\xBF"
                                           "a\r\nb\rc\n"),
              "a\nb\nc\n");

    // The classes that "data" may name: Exp is found here, while "Nope" makes the compiler throw.
    const PB::MessageDescriptor* twins[] = {&PB::Exp::kDescriptor};
    json source = {{"units",
                    {{{"typeCode", 1}, {"instanceId", 1}, {"data", "Exp"}, {"content", {{"level", 2}}}},
                     {{"typeCode", 4}, {"instanceId", 2}, {"customId", 7}, {"data", "Exp"}}}}};
    PB::UnitList list;
    ASSERT_TRUE(PB::Decode(list, ContentCompiler::CompileUnits(source, twins, "u")));
    ASSERT_EQ(list.units.size(), 2u);
    EXPECT_EQ(list.units[1].customId(), 7u);
    // Unit content is a message encoded inside the list, so it needs a second decoding with the
    // class its source named. The second unit has no content and is accepted all the same.
    auto twin = PB::DecodeAs<PB::Exp>(*list.units[0].content());
    ASSERT_NE(twin, nullptr);
    EXPECT_EQ(twin->level(), 2u);

    // Both units have the instanceId 1, and an id may appear only once in a list.
    json repeated = {{"units", {{{"instanceId", 1}, {"data", "Exp"}}, {{"instanceId", 1}, {"data", "Exp"}}}}};
    EXPECT_THROW(ContentCompiler::CompileUnits(repeated, twins, "u"), ContentError);
    json unknown = {{"units", {{{"instanceId", 1}, {"data", "Nope"}}}}};
    EXPECT_THROW(ContentCompiler::CompileUnits(unknown, twins, "u"), ContentError);
}

} // namespace
} // namespace Vek::Tools::Content
