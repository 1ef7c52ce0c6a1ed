// Tempering's locks and costs, the jewel mounting choices, and the accessory
// enhancement's steps and temper cost item.

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UILabel.h"
#include "items/equipwin/AccessoryEnhRules.h"
#include "items/equipwin/AccessoryTemper.h"
#include "items/equipwin/JewelMountRules.h"
#include "items/equipwin/TemperRules.h"
#include "player/props/Prop.h"
#include "player/props/PropConfig.h"
#include "player/props/PropId.h"
#include "proto/PropConfig.h"
#include "tests/player/props/PropTestTable.h"

#include <gtest/gtest.h>

#include <tuple>

namespace Vek::Module::Inventory {
namespace {

TEST(TemperRulesTest, AGradeLocksAsManyRowsAsItsConstantSays) {
    // The list starts at grade 6, so the entry is limits[grade - 6]. Grade 6 allows 1 lock, grade
    // 8 allows 3 and still takes one on top of 2, and grade 9 would be index 3, past the end.
    const std::vector<std::int32_t> limits = {1, 2, 3};
    EXPECT_TRUE(TemperRules::MayLock(limits, 6, 0));
    EXPECT_FALSE(TemperRules::MayLock(limits, 6, 1)) << "the second lock of grade 6 shows message 319";
    EXPECT_TRUE(TemperRules::MayLock(limits, 8, 2));
    EXPECT_FALSE(TemperRules::MayLock(limits, 9, 0)) << "a grade past the list locks nothing";
    // Row k takes bit k, counted from the lowest: rows 1 and 2 give 2 + 4 = 6. A shorter list
    // simply leaves the higher bits at zero.
    EXPECT_EQ(TemperRules::LockMask({false, true, true}), 0b110u);
    EXPECT_EQ(TemperRules::LockMask({true, false}), 0b01u) << "only shown rows take bits";
    const std::vector<std::int32_t> gold = {10, 20, 40};
    EXPECT_EQ(TemperRules::TemperGold(gold, 0), 10);
    EXPECT_EQ(TemperRules::TemperGold(gold, 2), 40);
}

TEST(TemperRulesTest, TheTemperButtonRefusesInOrder) {
    using S = TemperRules::TemperStock;
    // Material and gold stand exactly at what is needed, so having just enough must pass. The
    // cases below each start from a copy of this stock.
    const S enough{
        .tempersUsed = 0, .tempersMax = 5, .material = 3, .materialNeed = 3, .gold = 40, .goldNeed = 40};
    EXPECT_EQ(TemperRules::TemperRefusal(enough), std::nullopt);
    S used = enough;
    used.tempersUsed = 5;
    // Gold is short as well, so getting 772 and not 10 shows that the used-up tempers are checked
    // first.
    used.gold = 0;
    EXPECT_EQ(TemperRules::TemperRefusal(used), 772);
    S material = enough;
    material.material = 2;
    EXPECT_EQ(TemperRules::TemperRefusal(material), 5);
    S gold = enough;
    // One below the 40 needed, to pin the comparison at its edge.
    gold.gold = 39;
    EXPECT_EQ(TemperRules::TemperRefusal(gold), 10);
}

TEST(JewelMountRulesTest, AHostNeverTakesASecondJewelOfATypeItCarries) {
    // Each call hands back the earlier value with one more type in it, so calls can be chained.
    // The 0 at the start excludes nothing.
    const std::uint32_t invalid = JewelMountRules::Exclude(JewelMountRules::Exclude(0, 3), 7);
    for (int type = 0; type < 10; ++type)
        EXPECT_EQ(JewelMountRules::Offered(type, invalid), type != 3 && type != 7) << type;
    // More experience goes first, even with the higher item id. Only when the experience is equal
    // does the lower id decide, as in the next check.
    EXPECT_TRUE(JewelMountRules::MountsBefore({.exp = 10, .itemId = 30}, {.exp = 5, .itemId = 20}));
    EXPECT_TRUE(JewelMountRules::MountsBefore({.exp = 10, .itemId = 20}, {.exp = 10, .itemId = 30}));
}

TEST(JewelMountRulesTest, AnAccessorySocketIsNamedByItsPositionWithSlotSeven) {
    // The socket moves into the host number here: 0x105 << 3 = 0x828, and | 2 gives 0x82A. The
    // slot field is then free to hold 7. An ordinary host keeps its number and its socket as they
    // are.
    const auto accessory = JewelMountRules::ForAccessory(0x105, 2);
    EXPECT_EQ(accessory.host, 0x82Au);
    EXPECT_EQ(accessory.slot, 7u);
    const auto piece = JewelMountRules::ForHost(90012, 2);
    EXPECT_EQ(piece.host, 90012u);
    EXPECT_EQ(piece.slot, 2u);
}

// The level limit is a lower bound: 12 passes a limit of 10 and 8 does not. A jewel with flags 3
// is refused unless the promoted limit is on and its mode is below the maximum, so mode 1 of 2
// passes and mode 2 of 2 fails. With flags 2 the mode does not matter.
TEST(JewelMountRulesTest, ThePickerFiltersByLevelAndPromotion) {
    using J = JewelMountRules::PickerJewel;
    struct Case {
        J jewel;
        int limit;
        bool promotedLimit, offered;
    };
    for (const Case& c : {Case{{.level = 12}, 10, false, true}, Case{{.level = 8}, 10, false, false},
                          Case{{.level = 18, .flagsSet = 2}, 10, false, true},
                          Case{{.level = 18, .flagsSet = 3}, 10, false, false},
                          Case{{.level = 18, .flagsSet = 3, .mode = 1, .modeMax = 2}, 10, true, true},
                          Case{{.level = 18, .flagsSet = 3, .mode = 2, .modeMax = 2}, 10, true, false},
                          Case{{.level = 18, .flagsSet = 2, .mode = 2, .modeMax = 2}, 10, true, true}})
        EXPECT_EQ(JewelMountRules::PickerOffers(c.jewel, c.limit, c.promotedLimit), c.offered)
            << "level " << c.jewel.level << ", flags " << c.jewel.flagsSet << ", mode " << c.jewel.mode;
}

TEST(JewelMountRulesTest, AnEmptyPromotionListShowsThreeClosedEmptyPlaces) {
    // All three flags are true, yet the places stay closed, because without attributes there is
    // nothing to open.
    const auto empty = JewelMountRules::PromotionBlock({}, 0, {true, true, true});
    for (const auto& place : empty) {
        EXPECT_FALSE(place.open);
        EXPECT_TRUE(place.name.empty());
        EXPECT_TRUE(place.value.empty());
    }
    // Installs a table with this one attribute, from which the name "Attack" is taken.
    Props::Testing::InstallNamedRows({{Props::PropId::AtkAdd, "Attack"}});
    const auto one = JewelMountRules::PromotionBlock({Props::Prop::CreateInstance(Props::PropId::AtkAdd, 30)},
                                                     1, {false, true, false});
    // An attribute fills its place whether or not the place is open: the first one is closed here
    // and still has its name and value.
    EXPECT_FALSE(one[0].open) << "mode 1 opens only the flagged places";
    EXPECT_EQ(one[0].name, "Attack");
    EXPECT_EQ(one[0].value, "+30");
    EXPECT_TRUE(one[1].name.empty()) << "the list's end leaves the rest empty";
    // In mode 2 the flags do not count: all are false and the filled place is open.
    EXPECT_TRUE(JewelMountRules::PromotionBlock({Props::Prop::CreateInstance(Props::PropId::AtkAdd, 30)}, 2,
                                                {false, false, false})[0]
                    .open);
    // Swaps the table, because this one's format already has a plus sign and the same 30 must not
    // come out as "++30".
    Props::Testing::InstallTestTable();
    EXPECT_EQ(JewelMountRules::PromotionBlock({Props::Prop::CreateInstance(Props::PropId::AtkAdd, 30)}, 1,
                                              {true, false, false})[0]
                  .value,
              "+30")
        << "a format that carries its sign keeps one";
}

TEST(AccessoryEnhRulesTest, AGradeStepWaitsForTheTeamAndTheTopLevelRefuses) {
    using AccessoryEnhRules::Block;
    // Compares the grade of the current row with that of the next: equal is an ordinary step,
    // different is a grade step, and no next row is the top.
    EXPECT_EQ(AccessoryEnhRules::BlockFor(2, 2), Block::Ordinary);
    EXPECT_EQ(AccessoryEnhRules::BlockFor(2, 3), Block::GradeStep);
    EXPECT_EQ(AccessoryEnhRules::BlockFor(3, std::nullopt), Block::Top);
    EXPECT_FALSE(AccessoryEnhRules::NextCellsShown(Block::Top))
        << "no next row: the next-level cells are hidden";
    EXPECT_TRUE(AccessoryEnhRules::NextCellsShown(Block::GradeStep));
    // The top level refuses even though the team is ready, so no team condition can lift it.
    EXPECT_EQ(AccessoryEnhRules::EnhanceRefusal(9, Block::Top, 3, 3, true), 2376);
    EXPECT_EQ(AccessoryEnhRules::EnhanceRefusal(5, Block::Ordinary, 1, 2, false), 2375)
        << "the first level of a grade with fewer than five fighters caught up";
    // The same step from grade 1 to grade 2 as just before, now with the team ready: this flag
    // alone decides between 2375 and no refusal.
    EXPECT_EQ(AccessoryEnhRules::EnhanceRefusal(5, Block::Ordinary, 1, 2, true), std::nullopt);
    // The grade rises from 0 to 1 and the team is not ready, but the low level lets the step
    // through.
    EXPECT_EQ(AccessoryEnhRules::EnhanceRefusal(1, Block::Ordinary, 0, 1, false), std::nullopt)
        << "levels 0 and 1 never wait";
    // Level 6 stays within grade 2, so the team is not asked about.
    EXPECT_EQ(AccessoryEnhRules::EnhanceRefusal(6, Block::Ordinary, 2, 2, false), std::nullopt);
}

TEST(AccessoryEnhRulesTest, TheCostItemDefaultsToTheLastHeldOne) {
    // The result is an index into the list. With nothing held it is -1, which a caller has to test
    // before using it as an index.
    EXPECT_EQ(AccessoryEnhRules::DefaultCostIndex({false, true, false}), 1);
    EXPECT_EQ(AccessoryEnhRules::DefaultCostIndex({true, true, false}), 1);
    EXPECT_EQ(AccessoryEnhRules::DefaultCostIndex({false, false}), -1);
}

// The delay grows by 0.3 for each text that floats, not for each attribute looked at.
TEST(AccessoryEnhRulesTest, ALevelStepFloatsWhatRoseFromTheSecondAttributeOn) {
    Props::Testing::InstallNamedRows({{Props::PropId::AtkAdd, "Attack"}});
    // All attributes in this test share one id, so the expected gains come out only if old and new
    // rows are compared place by place.
    auto attack = [](double value) { return Props::Prop::CreateInstance(Props::PropId::AtkAdd, value); };
    using Lines = std::vector<std::pair<std::string, float>>;
    // Turns the texts into pairs that can be compared as a whole. The delays are compared exactly,
    // which works because 0.6f is exactly twice 0.3f.
    auto lines = [](const std::vector<EquipRules::FloatText>& texts) {
        Lines out;
        for (const auto& text : texts) out.emplace_back(text.text, text.delay);
        return out;
    };
    // The main attribute (the first) never floats; an unchanged one takes no delay step.
    EXPECT_EQ(lines(AccessoryEnhRules::LevelGains(EquipRules::PropList{attack(10), attack(5), attack(7)},
                                                  {attack(20), attack(5), attack(9)})),
              (Lines{{"Attack+2", 0.3f}}));
    // The second place rises from 5 to 8 and floats "+3". The old row has no third place, so the
    // new 4 counts in full and waits one step longer.
    EXPECT_EQ(lines(AccessoryEnhRules::LevelGains(EquipRules::PropList{attack(10), attack(5)},
                                                  {attack(20), attack(8), attack(4)})),
              (Lines{{"Attack+3", 0.3f}, {"Attack+4", 0.6f}}))
        << "an attribute the old row lacks floats whole";
    EXPECT_EQ(lines(AccessoryEnhRules::LevelGains(std::nullopt, {attack(20), attack(8), attack(4)})),
              (Lines{{"Attack+8", 0.3f}, {"Attack+4", 0.6f}}))
        << "without an old row every attribute floats whole";
    EXPECT_TRUE(
        AccessoryEnhRules::LevelGains(EquipRules::PropList{attack(1), attack(9)}, {attack(2), attack(6)})
            .empty())
        << "a loss floats nothing";
}

TEST(AccessoryTemperRowTest, ASlotWritesPercentsWithOneDecimalAndRoundsOthersHalfToEven) {
    // The slots are indexed by attribute id, so each row built below has to be put at the place of
    // its own id.
    Props::PropConfig::Slots slots;
    for (auto [id, name, percent, format] : {std::tuple{Props::PropId::AtkAdd, "Attack", false, "{0}"},
                                             std::tuple{Props::PropId::HpAdd, "Dodge", true, "{0}"},
                                             std::tuple{Props::PropId::Hp, "HP", false, "+{0}"}}) {
        // A new row for each entry, because the slots keep the pointer and a reused row would end
        // up with the last entry's values.
        auto row = std::make_shared<Core::PB::PropConfig>();
        row->id(id);
        row->name(name);
        row->format(format);
        row->isPercent(percent);
        slots[static_cast<std::size_t>(id)] = row;
    }
    // Name, format and percent flag come from this global table, so it is installed before any
    // line is written.
    Props::PropConfig::Initialize(slots);
    // 20.5 goes down to 20 and 21.5 up to 22, each to the even neighbour. The percent value is
    // multiplied by 100 first, so 0.015 reads 1.5%. The format "{0}" gets a plus added, while
    // "+{0}" already has one.
    const std::pair<Props::Prop::Ptr, const char*> cases[] = {
        {Props::Prop::CreateInstance(Props::PropId::AtkAdd, 20.5), "Attack +20"},
        {Props::Prop::CreateInstance(Props::PropId::AtkAdd, 21.5), "Attack +22"},
        {Props::Prop::CreateInstance(Props::PropId::HpAdd, 0.015), "Dodge +1.5%"},
        {Props::Prop::CreateInstance(Props::PropId::Hp, 12), "HP +12"},
    };
    for (const auto& [prop, line] : cases)
        EXPECT_EQ(AccessoryTemperPropItem::Line(*prop), line) << "a format that carries its sign keeps one";
}

// A refine row of an item tip draws the attributes as the tip shows them, each coloured by
// the tip's rule; no list clears the row.
TEST(AccessoryTemperRowTest, ATipRowDrawsTheShownAttributesInTheirRuleColours) {
    Engine::Scene scene;
    scene.MakeActive();
    auto* root = Engine::GameObject::Create("row");
    // The component is added before its labels and marks exist, so it can only find them once it
    // is asked to draw.
    auto* row = root->AddComponent<AccessoryTemperPropItem>();
    Engine::UILabel* labels[2];
    for (int k = 0; k < 2; ++k)
        labels[k] =
            Engine::GameObject::Create("Label" + std::to_string(k), root)->AddComponent<Engine::UILabel>();
    Engine::GameObject* dot = Engine::GameObject::Create("Dot", root);
    Engine::GameObject* fresh = Engine::GameObject::Create("NewFix", root);
    const std::vector<CommonUI::Prop> props = {{"HP", "+12", Props::PropId::Hp, 12}};
    std::vector<int> asked;
    // The second argument is the colour rule: it is called with the attribute, and the recorded
    // ids show one call for the one attribute drawn.
    row->UpdateView(
        &props,
        [&asked](const CommonUI::Prop& prop) {
            asked.push_back(prop.id);
            return 4;
        },
        true);
    EXPECT_EQ(asked, std::vector<int>{Props::PropId::Hp});
    EXPECT_NE(labels[0]->text().find("HP +12"), std::string::npos) << labels[0]->text();
    // The line is contained in the text without being equal to it, so the colour code wraps it.
    EXPECT_NE(labels[0]->text(), "HP +12") << "coloured by the rule";
    // The list has one attribute for two labels, and the label left over has to be empty.
    EXPECT_EQ(labels[1]->text(), "");
    EXPECT_TRUE(dot->ActiveSelf());
    EXPECT_TRUE(fresh->ActiveSelf());
    // The cast picks the overload that takes a list, since a bare null has no type to choose by.
    // No rule is needed, as there is no attribute to colour.
    row->UpdateView(static_cast<const std::vector<CommonUI::Prop>*>(nullptr), nullptr, false);
    EXPECT_EQ(labels[0]->text(), "");
    EXPECT_FALSE(dot->ActiveSelf());
    EXPECT_FALSE(fresh->ActiveSelf());
}

} // namespace
} // namespace Vek::Module::Inventory
