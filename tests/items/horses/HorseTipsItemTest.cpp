/*
 * Builds a HorseTipsItem over a live horse and compares what the tip reports with the horse
 * itself. The tip keeps hold of the horse it was given, so a later ApplyAttrs on that horse shows
 * through the same tip without building a new one. Both row helpers flatten their lists to name
 * and value pairs, so tip rows and horse attributes of different types can be compared directly,
 * order included.
 */
#include "items/horses/HorseTipsItem.h"

#include "tests/items/horses/HorseTestKit.h"

#include <gtest/gtest.h>

namespace Vek::Module::Horse::Testing {
namespace {

std::vector<std::pair<std::string, std::string>> TipRows(const std::vector<CommonUI::Prop>& rows) {
    std::vector<std::pair<std::string, std::string>> out;
    for (const CommonUI::Prop& row : rows) out.emplace_back(row.name, row.valueText);
    return out;
}

std::vector<std::pair<std::string, std::string>> HorseRows(const std::vector<PropPtr>& props) {
    std::vector<std::pair<std::string, std::string>> out;
    for (const PropPtr& prop : props) out.emplace_back(prop->Name(), prop->ValueStr());
    return out;
}

// The tip reads the horse as it is when drawn: its rows, its second skill, its holes.
TEST_F(HorseFixture, TheHorseTipReadsTheHorsesRowsSkillsAndHoles) {
    auto awakened = std::dynamic_pointer_cast<HorseItem>(factory.Make(kAwakened));
    ASSERT_TRUE(awakened);
    // Word 0 holds one attribute key per byte, lowest first: 0x0201 gives keys 1 and 2, hence two
    // rows. The third word, 7, is the second skill.
    awakened->ApplyAttrs({0x00000201, 0, 7});
    const HorseTipsItem tip(awakened);
    ASSERT_TRUE(tip.props());
    EXPECT_EQ(TipRows(*tip.props()), HorseRows(awakened->props));
    EXPECT_EQ(tip.props()->size(), 2u);
    EXPECT_EQ(TipRows(tip.propsEx()), HorseRows(awakened->propsEx));
    EXPECT_EQ(tip.propsEx().size(), 1u);
    EXPECT_EQ(tip.Stars(), awakened->Stars());
    EXPECT_TRUE(tip.secSkill().has_value()) << "second skill 7 has its row";
    EXPECT_EQ(tip.horseAwakeHoleCount(), std::optional<int>(2));
    EXPECT_EQ(tip.FullName(), awakened->FullName());
    EXPECT_EQ(tip.Color(), awakened->Color());
    EXPECT_EQ(tip.Key(), awakened->Key());

    awakened->ApplyAttrs({0x00000001, 0, 0});
    EXPECT_EQ(tip.props()->size(), 1u) << "a changed horse shows its new rows";
    EXPECT_FALSE(tip.secSkill().has_value());

    auto plain = std::dynamic_pointer_cast<HorseItem>(factory.Make(kBlue));
    ASSERT_TRUE(plain);
    plain->ApplyAttrs({});
    const HorseTipsItem plainTip(plain);
    EXPECT_FALSE(plainTip.horseAwakeHoleCount().has_value()) << "no awakening row: no hole line";
    EXPECT_TRUE(plainTip.props()->empty());
    EXPECT_EQ(plainTip.Count(), 1);
}

} // namespace
} // namespace Vek::Module::Horse::Testing
