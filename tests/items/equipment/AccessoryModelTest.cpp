// Every hero's three accessories: their records, the refine words, the replies and
// their batches, the accessory list of the hero's item attributes, and the rules of
// the constant table.

#include "items/accessories/AccessoryItem.h"
#include "items/accessories/AccessoryModel.h"
#include "items/accessories/AccessorySignals.h"
#include "items/accessories/AccessoryTipsItem.h"
#include "items/core/ItemSignals.h"
#include "items/equipment/EqHeroState.h"
#include "items/equipment/HeroItemProp.h"
#include "items/jewels/JewelDetail.h"
#include "player/props/PropList.h"
#include "proto/C_Accessory_Enhance_0x139.h"
#include "proto/S_Accessory_Change_0x13C.h"
#include "proto/S_Accessory_Enhance_0x139.h"
#include "proto/S_Accessory_RefineConfirm_0x13B.h"
#include "proto/S_Accessory_Refine_0x13A.h"
#include "tests/items/equipment/EquipmentTestKit.h"

namespace Vek::Module::Inventory::Testing {
namespace {

// The refine word is below 65536, so it fills only the low half of a 32-bit word and can be
// shifted into the high half as a second property.
constexpr std::uint32_t kHero = 1, kOther = 9, kRefineHp12 = 15365;

PB::CommonAccessoryData AccessoryRecord(std::uint32_t enhance, std::vector<std::uint32_t> refine = {}) {
    PB::CommonAccessoryData record;
    record.enhance = enhance;
    record.refine = std::move(refine);
    return record;
}

// Makes one record per enhance level, in the order of the accessories. The refine words go to the
// first record alone: Records({1, 0, 0}, {word}) gives a ring of level 1 with one refined slot and
// two plain accessories.
std::vector<PB::CommonAccessoryData> Records(std::vector<std::uint32_t> enhances,
                                             std::vector<std::uint32_t> firstRefine = {}) {
    std::vector<PB::CommonAccessoryData> records;
    // records.empty() is evaluated before the new record goes in, so it is true in the first round
    // only.
    for (const std::uint32_t enhance : enhances)
        records.push_back(
            AccessoryRecord(enhance, records.empty() ? firstRefine : std::vector<std::uint32_t>{}));
    return records;
}

std::vector<PB::CommonAccessoryData> Three(std::vector<std::uint32_t> firstRefine = {}) {
    return Records({0, 0, 0}, std::move(firstRefine));
}

// Puts the accessory model on the packet manager, tables, factory and change collector of the
// equipment fixture. Messages delivered by a test reach it there, and its changes end in the same
// batches as those of items. The jewel and attribute models get a pointer to it, and both
// accessory signals are recorded with their arguments.
class AccessoryModelTest : public EquipmentFixture {
protected:
    AccessoryModelTest() {
        accessories.pm = &pm;
        accessories.configManager = &config;
        accessories.itemFactory = &factory;
        accessories.itemCheck = &check;
        // The four pointers above are set before this call, so the model starts with its packet
        // manager and tables in place.
        accessories.Initialize();
        jewels.accessoryModel = &accessories;
        props.accessoryModel = &accessories;
        accessories.accessoryChange->AddListener(
            [this](int hero, int index) { enhanced.emplace_back(hero, index); });
        accessories.heroAccessoryChange->AddListener(
            [this](std::uint32_t hero) { changedHeroes.push_back(hero); });
    }
    // The hero must have a record and index must be 0 to 2. Nothing is checked here, so a test
    // that depends on a message creating the record asserts that first.
    AccessoryItem& Accessory(std::uint32_t hero, int index) {
        return *(*accessories.GetHeroAccessory(hero)->Accessorys())[static_cast<std::size_t>(index)];
    }
    // Without a level the optional field stays unset, which is a different message from one with
    // level 0.
    static PB::S_Accessory_Enhance_0x139 Enhanced(std::uint32_t hero, std::uint32_t index,
                                                  std::optional<std::uint32_t> level) {
        PB::S_Accessory_Enhance_0x139 reply;
        reply.heroUid = hero;
        reply.index = index;
        if (level) reply.enhance(*level);
        return reply;
    }

    AccessoryModel accessories;
    HeroItemProp props;
    std::vector<std::pair<int, int>> enhanced;
    std::vector<std::uint32_t> changedHeroes;
};

// Each 16-bit half is one property and a zero half gives none. The word alone therefore yields one
// property, 0 yields an empty list, and the word in both halves yields two.
TEST_F(AccessoryModelTest, RefineWordsHoldTwoHalves) {
    const auto props = AccessoryItem::ParseRefine(kRefineHp12);
    ASSERT_EQ(props.size(), 1u);
    EXPECT_EQ(props[0]->id(), PropId::Hp);
    EXPECT_FLOAT_EQ(static_cast<float>(props[0]->pvalue()), 12.0f) << "value 120 of a plain attribute / 10";
    EXPECT_TRUE(AccessoryItem::ParseRefine(0).empty());
    EXPECT_EQ(AccessoryItem::ParseRefine(kRefineHp12 | kRefineHp12 << 16).size(), 2u);
}

// ApplyAttrs takes a 0 as nothing to say about the slot and leaves its property. Refine takes a 0
// as the new content: the list becomes empty but the key stays in the map, so the slot still
// counts as refined.
TEST_F(AccessoryModelTest, AnEmptyWordKeepsItsSlotButAnAcceptedEmptyWordClearsIt) {
    accessories.Init(kHero, Three({kRefineHp12}));
    AccessoryItem& ring = Accessory(kHero, 0);
    ring.ApplyAttrs({0});
    ASSERT_EQ(ring.RefineProps().count(0), 1u);
    EXPECT_EQ(ring.RefineProps().at(0).size(), 1u);
    ring.Refine(0, 0);
    EXPECT_TRUE(ring.RefineProps().at(0).empty());
    EXPECT_TRUE(accessories.hasAccessoryHasRefineProps(kHero)) << "the slot counts as refined";
}

// The tip's view of an accessory: the attributes of its enhance row with their ids, one
// jewel word per socket and its refined slots; and the refine colour rule by id and value.
TEST_F(AccessoryModelTest, TheRingsTipReadsItsRowSocketsAndRefinedSlots) {
    // Level 1 is chosen for the ring so that the tip has to read the row of that level. The single
    // refine word fills slot 0 and leaves slot 1 without an entry.
    accessories.Init(kHero, Records({1, 0, 0}, {kRefineHp12}));
    const auto& ring = (*accessories.GetHeroAccessory(kHero)->Accessorys())[0];
    const auto tip = AccessoryTipsItem::Of(ring);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->Enhance(), 1);
    const auto cache = tip->PropCache();
    ASSERT_EQ(cache.size(), 1u);
    EXPECT_EQ(cache[0].valueText, "20") << "the row of level 1";
    EXPECT_EQ(cache[0].id, PropId::HpAdd);
    EXPECT_EQ(tip->JewelDetails().size(), 2u) << "one word per socket";
    const auto refines = tip->Refines();
    ASSERT_EQ(refines.count(0), 1u);
    ASSERT_EQ(refines.at(0).size(), 1u);
    EXPECT_EQ(refines.at(0)[0].id, PropId::Hp);
    EXPECT_DOUBLE_EQ(refines.at(0)[0].value, 12.0);
    EXPECT_EQ(refines.count(1), 0u) << "a slot without refining is absent";
    // An item that is not an accessory gives no tip view.
    EXPECT_EQ(AccessoryTipsItem::Of(Make(kSword, {0})), nullptr);

    AccessoryTipsModel rule;
    EXPECT_EQ(rule.FindTemperPropColor({"HP", "+7", PropId::HpAdd, 7}), 0) << "no service";
    // The model is a member of the fixture, so the shared pointer gets a deleter that does
    // nothing. The default one would delete an object that was never allocated by new.
    const std::shared_ptr<AccessoryModel> service(&accessories, [](AccessoryModel*) {});
    rule.model = service;
    // The value 1 lies under both thresholds and gives the base colour, against which the value 7
    // is compared.
    const int low = rule.FindTemperPropColor({"HP", "+1", PropId::HpAdd, 1});
    EXPECT_EQ(rule.FindTemperPropColor({"HP", "+7", PropId::HpAdd, 7}), low + 2) << "past thresholds 3 and 6";
}

// Init ignores a set of two, while a change message with three creates the record of a hero that
// had none. A position is the hero shifted left by 2 plus the index: hero 1 gives 4 for the ring
// and 4 + 2 = 6 for the third accessory.
TEST_F(AccessoryModelTest, OnlyThreeRecordsMakeAHeroRecordAndTheChangeMessageCreatesOne) {
    accessories.Init(kHero, Records({0, 0}));
    EXPECT_FALSE(accessories.GetHeroAccessory(kHero));
    PB::S_Accessory_Change_0x13C change;
    change.heroUid = kHero;
    change.data = Records({2, 0, 0});
    Deliver(std::move(change));
    ASSERT_TRUE(accessories.GetHeroAccessory(kHero));
    EXPECT_EQ(Accessory(kHero, 0).Enhance(), 2);
    EXPECT_EQ(Accessory(kHero, 0).Position(), 1 << 2);
    EXPECT_EQ(Accessory(kHero, 2).Position(), 6);
    EXPECT_EQ(changedHeroes, (std::vector<std::uint32_t>{kHero}));
    EXPECT_EQ(dirtyHeroes, (std::vector<std::uint32_t>{kHero}));
    accessories.Logout();
    EXPECT_FALSE(accessories.GetHeroAccessory(kHero));
}

// The announcement does not depend on a set being stored, so a listener must expect a hero that
// still has no accessories.
TEST_F(AccessoryModelTest, AChangePushOfTwoMakesNoSetAndALaterPushOfThreeMakesIt) {
    PB::S_Accessory_Change_0x13C two;
    two.heroUid = kHero;
    two.data = Records({1, 0});
    Deliver(std::move(two));
    EXPECT_FALSE(accessories.GetHeroAccessory(kHero)) << "two entries make no set";
    EXPECT_EQ(changedHeroes, (std::vector<std::uint32_t>{kHero})) << "the push is still announced";

    PB::S_Accessory_Change_0x13C three;
    three.heroUid = kHero;
    three.data = Records({4, 0, 2});
    Deliver(std::move(three));
    ASSERT_TRUE(accessories.GetHeroAccessory(kHero));
    ASSERT_TRUE(accessories.GetHeroAccessory(kHero)->Accessorys());
    EXPECT_EQ(Accessory(kHero, 0).Enhance(), 4);
    EXPECT_EQ(Accessory(kHero, 2).Enhance(), 2);
    EXPECT_TRUE(accessories.HasAccessoryRecord(kHero));
}

// The first four replies each miss one condition: index 3 is past the last accessory, the level is
// unset, hero 9 has no record, and the result is not 0. None of them may raise a signal or mark a
// hero. The fifth meets all of them and does both.
TEST_F(AccessoryModelTest, EnhanceRepliesApplyOnlyWhenWhole) {
    accessories.Init(kHero, Three());
    Deliver(Enhanced(kHero, 3, 1));
    Deliver(Enhanced(kHero, 0, std::nullopt));
    Deliver(Enhanced(kOther, 0, 1));
    auto refused = Enhanced(kHero, 0, 1);
    refused.result = 1;
    Deliver(std::move(refused));
    EXPECT_TRUE(enhanced.empty());
    EXPECT_TRUE(dirtyHeroes.empty());
    Deliver(Enhanced(kHero, 0, 2));
    EXPECT_EQ(Accessory(kHero, 0).Enhance(), 2);
    EXPECT_EQ(enhanced, (std::vector<std::pair<int, int>>{{kHero, 0}}));
    EXPECT_EQ(dirtyHeroes, (std::vector<std::uint32_t>{kHero}));
}

// Three() already sets level 0, so setting 0 again is silent. At level 1 the next row is level 2,
// and at level 2 there is no next row, so callers have to test it for null.
TEST_F(AccessoryModelTest, TheSameEnhanceLevelRaisesNoChange) {
    accessories.Init(kHero, Three());
    AccessoryItem& ring = Accessory(kHero, 0);
    int changes = 0;
    const int listener = ring.OnItemChange.Add([&changes] { ++changes; });
    ring.Enhance(0);
    EXPECT_EQ(changes, 0);
    ring.Enhance(1);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(ring.enhanceConfig()->level(), 1);
    EXPECT_EQ(ring.nextEnhanceConfig()->level(), 2);
    ring.Enhance(2);
    EXPECT_FALSE(ring.nextEnhanceConfig()) << "level 2 is the top";
    // The listener writes to a local variable, while the ring lives on in the fixture until after
    // the test body.
    ring.OnItemChange.Remove(listener);
}

// The rolled slot is only remembered, with -1 standing for none, and the hero's attributes do not
// change yet. The accepted confirmation writes the property to slot 3, forgets the roll and marks
// the hero once.
TEST_F(AccessoryModelTest, ATemperResultWaitsForItsConfirmation) {
    accessories.Init(kHero, Three());
    PB::S_Accessory_Refine_0x13A rolled;
    rolled.heroUid = kHero;
    rolled.index = 1;
    rolled.position(3);
    rolled.refine(kRefineHp12);
    Deliver(std::move(rolled));
    EXPECT_EQ(Accessory(kHero, 1).TempRefineIndex(), 3);
    EXPECT_TRUE(dirtyHeroes.empty());
    PB::S_Accessory_RefineConfirm_0x13B accepted;
    accepted.heroUid = kHero;
    accepted.index = 1;
    accepted.position = 3;
    accepted.accept = true;
    accepted.refine(kRefineHp12);
    Deliver(std::move(accepted));
    EXPECT_EQ(Accessory(kHero, 1).TempRefineIndex(), -1);
    EXPECT_EQ(Accessory(kHero, 1).RefineProps().at(3).size(), 1u);
    EXPECT_EQ(dirtyHeroes, (std::vector<std::uint32_t>{kHero}));
}

// Item and accessory messages share one change collector. A hero left in it after the relocation
// would be raised again by the enhance reply, so the count of equipment changes has to stay at 1.
TEST_F(AccessoryModelTest, AReplyAfterAnItemMessageRaisesOnlyItsOwnChange) {
    accessories.Init(kOther, Three());
    int equipChanges = 0;
    check.heroEquipChangeSignal->AddListener([&equipChanges](std::uint32_t) { ++equipChanges; });
    List(Record(kSword, 600, {0}));
    Relocate(600, 5 << 16 | 2);
    ASSERT_EQ(equipChanges, 1);
    // Drops what the relocation marked, so that the list checked below comes from the enhance
    // reply alone.
    dirtyHeroes.clear();
    Deliver(Enhanced(kOther, 0, 1));
    EXPECT_EQ(dirtyHeroes, (std::vector<std::uint32_t>{kOther}));
    EXPECT_EQ(equipChanges, 1) << "the item message's hero is not raised again";
}

TEST_F(AccessoryModelTest, TheAccessoryListHoldsTheThreeTotalsWithBothDefencesAndJewels) {
    accessories.Init(kHero, Three({kRefineHp12}));
    // Index 3 is the accessory list among the hero's attribute lists.
    const auto list = props.GetPropItems(kHero)[3];
    std::map<int, double> values;
    // An id can occur more than once in the list, so the values are summed per id before they are
    // compared.
    for (const auto& prop : list->props()) values[prop->id()] += prop->pvalue();
    EXPECT_DOUBLE_EQ(values[PropId::HpAdd], 10);
    EXPECT_NEAR(values[PropId::Hp], 12, 1e-4);
    EXPECT_NEAR(values[PropId::PhyDefPer], 0.05, 1e-6) << "attribute 87 enters as both defences";
    EXPECT_NEAR(values[PropId::MagDefPer], 0.05, 1e-6);
    EXPECT_EQ(values.count(kBothDefencesPer), 0u);

    // A ruby mounted in socket 1 of the ring: the jewel's batch recomputes the hero.
    const auto socket = static_cast<std::uint32_t>(JewelPosition::Accessory(kHero << 2, 1));
    List(Record(kRuby, 700, {0x01000000}));
    dirtyHeroes.clear();
    Relocate(700, socket);
    EXPECT_EQ(dirtyHeroes, (std::vector<std::uint32_t>{kHero}));
    EXPECT_EQ(Accessory(kHero, 0).JewelDetails()[1], JewelDetail::JewelMin(kRuby, 0, 0));
    // Marks the hero's lists as out of date before they are read again, so the next read takes in
    // the ruby: 10 from the enhance rows plus 60 from the jewel.
    props.Dirty(kHero, SingleHeroItemProp::DIRTY_ALL);
    double hp = 0;
    for (const auto& prop : props.GetPropItems(kHero)[3]->props())
        if (prop->id() == PropId::HpAdd) hp += prop->pvalue();
    EXPECT_DOUBLE_EQ(hp, 10 + 60);
}

// The accessory states follow the equipment slots: kEquipSlots is the ring, and the index
// kAccessorySlots further on has no state. Level 40 is past the opening level of 30, so a hero
// without a record is marked as ready to unlock. Once the record exists, that mark goes and the
// ruby in the pack makes the ring mountable.
TEST_F(AccessoryModelTest, TheHeroStateKeepsAMarkStatePerAccessorySlot) {
    EqHeroState hero(kHero, &subsys, [] { return std::int64_t{0}; });
    hero.accessories = &accessories;
    hero.lordLevel = [] { return 40; };
    hero.SetJewels(&jewels);
    List(Record(kRuby, 700, {0x01000000}));
    hero.Update();
    EXPECT_TRUE(hero.equipable) << "the accessories can be unlocked at level 40";
    ASSERT_TRUE(hero.Item(EqHeroState::kEquipSlots));
    EXPECT_FALSE(hero.Item(EqHeroState::kEquipSlots)->mountable()) << "no accessory without a record";
    EXPECT_FALSE(hero.Item(EqHeroState::kEquipSlots + EqHeroState::kAccessorySlots));

    accessories.Init(kHero, Three());
    // The marks are worked out in Update, so it has to run again after the record is added.
    hero.Update();
    EXPECT_FALSE(hero.equipable);
    const IEquipState* ring = hero.Item(EqHeroState::kEquipSlots);
    ASSERT_TRUE(ring);
    EXPECT_TRUE(ring->mountable()) << "the pack's ruby fits an opened socket of the ring";
    EXPECT_TRUE(ring->Item(0)->isOpened());
    EXPECT_TRUE(hero.mountable);
    EXPECT_FALSE(ring->equipable()) << "unlocking is the hero state's mark";
}

// 0x1A7 belongs to an accessory of hero 1, while the position just below it belongs to none and is
// ignored.
TEST_F(AccessoryModelTest, JewelPositionsOfAnAccessoryReportItsHero) {
    accessories.EquipJewelChange(0x1A6);
    // No message is delivered here, so the batch is closed by hand. Without this the empty list
    // would prove nothing, as marked heroes might still be waiting.
    check.Complete();
    EXPECT_TRUE(dirtyHeroes.empty());
    accessories.EquipJewelChange(0x1A7);
    check.Complete();
    EXPECT_EQ(dirtyHeroes, (std::vector<std::uint32_t>{1}));
}

// Four fighters are too few even for grade 0. A fighter without a record holds nobody back, so
// five of them allow grade 3. Once fighter 2 has accessories of level 0, grade 0 is still allowed
// but grade 1 is not.
TEST_F(AccessoryModelTest, TheNextGradeNeedsFiveFightersCaughtUp) {
    std::vector<std::uint32_t> team{1, 2, 3, 4};
    // Captures the team by reference, so the fifth fighter added below is seen without setting the
    // function again.
    accessories.fighters = [&team] { return team; };
    EXPECT_FALSE(accessories.IsCanUpGrade(0));
    team.push_back(5);
    EXPECT_TRUE(accessories.IsCanUpGrade(3)) << "no fighter has a record";
    accessories.Init(2, Three());
    EXPECT_FALSE(accessories.IsCanUpGrade(1));
    EXPECT_TRUE(accessories.IsCanUpGrade(0));
}

// The colour starts at 2 and rises by one for each threshold strictly below the value. For HpAdd
// with thresholds 3 and 6, the value 7 passes both and gives 4, while 6 passes only the first and
// gives 3. A missing property gives the base colour 2.
TEST_F(AccessoryModelTest, TemperColoursCountTheThresholdsBelowTheValue) {
    const struct {
        int id;
        double value;
        int colour;
    } cases[] = {
        {PropId::HpAdd, 7, 4}, {PropId::HpAdd, 6, 3}, {PropId::PhyDefPer, 0.1, 5}, {PropId::AtkAdd, 50, 2}};
    for (const auto& c : cases) {
        const auto prop = Props::Prop::CreateInstance(c.id, c.value);
        EXPECT_EQ(accessories.FindTemperPropColor(prop.get()), c.colour) << c.id << " " << c.value;
    }
    EXPECT_EQ(accessories.FindTemperPropColor(nullptr), 2);
    EXPECT_EQ(accessories.AccessoryOpenLevel(), 30);
}

// The count goes out as given: 10 is sent although the test table ends at level 2, so limiting it
// is up to the caller.
TEST_F(AccessoryModelTest, RequestsCarryTheirFields) {
    accessories.SendAccessoryEnhance(kHero, 2, 10);
    AckAll();
    const auto sent = Sent<PB::C_Accessory_Enhance_0x139>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->heroUid, kHero);
    EXPECT_EQ(sent[0]->index, 2u);
    EXPECT_EQ(sent[0]->count, 10u);
}

} // namespace
} // namespace Vek::Module::Inventory::Testing
