#include "data/config/DataConfigRows.h"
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
    PB::Bytes bytes = EncodeJson(PB::ConstVarsConfig::kDescriptor, row, "t");
    auto decoded = PB::DecodeAs<PB::ConstVarsConfig>(bytes);
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(Core::ConfigRow<PB::ConstVarsConfig>::KeyOf(*decoded), -4);
    EXPECT_EQ(decoded->value, (std::vector<std::uint32_t>{1, static_cast<std::uint32_t>(-2)}));
    EXPECT_EQ(decoded->strValue, (std::vector<std::string>{"a", "引"}));

    json reward = {{"id", 3}, {"exchangeItems", {{{"id", 1}, {"num", 2}}}}, {"isShowNum", true}};
    auto r = PB::DecodeAs<PB::GlobalPVPRewardConfig>(EncodeJson(PB::GlobalPVPRewardConfig::kDescriptor, reward, "t"));
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(r->exchangeItems.size(), 1u);
    EXPECT_EQ(r->exchangeItems[0].num(), 2u);
    EXPECT_TRUE(r->isShowNum());
}

TEST(ContentCompilerTest, SourcesThatDoNotFitTheClassAreRefusedWithTheirPath) {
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

TEST(ContentCompilerTest, ATableThatRepeatsAKeyIsRefused) {
    ContentCompiler compiler(Core::DataConfigRowClasses());
    // Two quiz rows whose key formula (id + quzi_count * 100) meets at 201.
    json source = {{"row", "AnswerNpcConfig"},
                   {"rows", {{{"id", 1}, {"quzi_count", 2}}, {{"id", 201}, {"quzi_count", 0}}}}};
    try {
        compiler.CompileTable(source, ".", "quiz_npc.json");
        ADD_FAILURE() << "accepted a repeated key";
    } catch (const ContentError& error) {
        EXPECT_NE(std::string(error.what()).find("rows[1]: a second row with the key 201"), std::string::npos)
            << error.what();
    }
    json fine = {{"row", "AnswerNpcConfig"}, {"rows", {{{"id", 1}, {"quzi_count", 2}}, {{"id", 2}}}}};
    auto [blob, content] = compiler.CompileTable(fine, ".", "quiz_npc.json");
    EXPECT_EQ(blob, "quiz_npc");
    EXPECT_FALSE(content.empty());
    EXPECT_THROW(compiler.CompileTable({{"row", "NoSuchConfig"}}, ".", "x.json"), ContentError);
}

TEST(ContentCompilerTest, CommaSeparatedSources) {
    auto rows = ParseCsv("\xEF\xBB\xBFid,text\r\n1,\"a,b\"\n2,\"say \"\"hi\"\"\",\n3,\"two\nlines\"\n\n");
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"id", "text"}));
    EXPECT_EQ(rows[1], (std::vector<std::string>{"1", "a,b"}));
    EXPECT_EQ(rows[2], (std::vector<std::string>{"2", "say \"hi\"", ""}));
    EXPECT_EQ(rows[3], (std::vector<std::string>{"3", "two\nlines"}));
    EXPECT_EQ(SplitCell("1,,2|3", ",|"), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_TRUE(SplitCell("", "|").empty());
}

TEST(ContentCompilerTest, TextAssetsAndUnitLists) {
    EXPECT_EQ(ContentCompiler::CompileText("\xEF\xBB\xBF" "a\r\nb\rc\n"), "a\nb\nc\n");

    const PB::MessageDescriptor* twins[] = {&PB::Exp::kDescriptor};
    json source = {{"units",
                    {{{"typeCode", 1}, {"instanceId", 1}, {"data", "Exp"}, {"content", {{"level", 2}}}},
                     {{"typeCode", 4}, {"instanceId", 2}, {"customId", 7}, {"data", "Exp"}}}}};
    PB::UnitList list;
    ASSERT_TRUE(PB::Decode(list, ContentCompiler::CompileUnits(source, twins, "u")));
    ASSERT_EQ(list.units.size(), 2u);
    EXPECT_EQ(list.units[1].customId(), 7u);
    auto twin = PB::DecodeAs<PB::Exp>(*list.units[0].content());
    ASSERT_NE(twin, nullptr);
    EXPECT_EQ(twin->level(), 2u);

    json repeated = {{"units", {{{"instanceId", 1}, {"data", "Exp"}}, {{"instanceId", 1}, {"data", "Exp"}}}}};
    EXPECT_THROW(ContentCompiler::CompileUnits(repeated, twins, "u"), ContentError);
    json unknown = {{"units", {{{"instanceId", 1}, {"data", "Nope"}}}}};
    EXPECT_THROW(ContentCompiler::CompileUnits(unknown, twins, "u"), ContentError);
}

} // namespace
} // namespace Vek::Tools::Content
