// The equipment marks of a wear slot, of a hero, and of the equipment menu button over
// the fighting heroes.

#include "hud/MainUISignals.h"
#include "items/equipment/HeroEquipState.h"
#include "items/equipment/HeroItemProp.h"
#include "tests/items/equipment/EquipmentTestKit.h"

#include <optional>
#include <tuple>

namespace Vek::Module::Inventory::Testing {
namespace {

// kWearer and kOtherWearer are the whole roster the fixture reports, so a hero uid such as 42
// later stands for a hero without a state. The two item uids keep the worn piece and the pack
// piece apart even when both are of the same item id.
constexpr std::uint32_t kWearer = 5, kOtherWearer = 7, kWornUid = 600, kPackUid = 601;
constexpr int kSwordSlot = 2;

// Wires a HeroEquipState to the fixture's equipment sub-system and replaces its other inputs with
// plain fields. The silver and fighter callbacks read those fields at call time, so a test changes
// a field and updates again without installing anything anew.
class HeroEquipStateTest : public EquipmentFixture {
protected:
    HeroEquipStateTest() {
        states.equipment = &subsys;
        states.signal = &marks;
        states.silver = [this] { return silver; };
        states.roster = [] { return std::vector<std::uint32_t>{kWearer, kOtherWearer}; };
        states.fighters = [this] { return fighters; };
        // Every mark is logged in the order it is sent, which lets the tests compare the whole
        // sequence and not just the last value.
        marks.AddListener([this](std::int32_t menu, bool on, MainUI::MenuButtonMark mark) {
            dispatched.emplace_back(menu, on, mark);
        });
    }

    std::int64_t silver = 0;
    std::vector<std::uint32_t> fighters;
    MainUI::MenuButtonMarkSignal marks;
    std::vector<std::tuple<std::int32_t, bool, MainUI::MenuButtonMark>> dispatched;
    // Declared last and therefore destroyed first, before the signal and the fields that its
    // pointers and callbacks refer to.
    HeroEquipState states;
};

// The cases run one after another on one fixture, each delivering a complete item list. Grade
// decides before the first attribute word: a worn grade 0 piece with word 10 still gives way to a
// grade 4 piece with word 0. An equal grade is not enough, as the fourth case shows.
TEST_F(HeroEquipStateTest, ABetterPackEquipmentMakesTheSlotEquipable) {
    struct Case {
        const char* name;
        std::optional<std::uint32_t> worn, inPack;
        bool equipable;
    } const cases[] = {
        {"empty slot, nothing in the pack", std::nullopt, std::nullopt, false},
        {"empty slot, any equipment of the slot in the pack", std::nullopt, kPlainSword, true},
        {"grade 0 worn, grade 4 in the pack", kPlainSword, kSword, true},
        {"grade 4 worn, grade 4 in the pack", kSword, kSword, false},
        {"grade 4 worn, grade 0 in the pack", kSword, kPlainSword, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PB::S_Item_List_0x30 list;
        // The counter belongs to the fixture, so each case's list carries a higher version than
        // the one before it.
        list.ver = ++ver;
        if (c.worn) list.separate.push_back(Record(*c.worn, kWornUid, {10}, Worn(kWearer, kSwordSlot)));
        if (c.inPack) list.separate.push_back(Record(*c.inPack, kPackUid, {0}));
        Deliver(std::move(list));
        states.Update();
        EqHeroState& hero = states[kWearer];
        hero.Update();
        const EquipState* slot = hero.Equip(kSwordSlot);
        ASSERT_TRUE(slot);
        // Only a worn piece fills the slot; a sword in the pack makes it equipable but leaves it
        // empty.
        EXPECT_EQ(slot->isEmpty(), !c.worn);
        EXPECT_EQ(slot->equipable(), c.equipable);
        EXPECT_EQ(hero.equipable, c.equipable) << "the hero ors its slots";
    }
}

// Checks the border of the price on both sides: with a cost of 150, holding 149 is too little and
// holding exactly 150 is enough.
TEST_F(HeroEquipStateTest, TheSilverMustPayTheNextEnhanceLevel) {
    List(Record(kSword, kWornUid, {10}, Worn(kWearer, kSwordSlot)));
    const auto sword = std::dynamic_pointer_cast<EquipmentItem>(model.Item(kWornUid));
    ASSERT_TRUE(sword);
    EXPECT_EQ(SubSysEquipment::GetEnhanceCost(*sword), 150) << "unit cost 100 × cost factor 1.5";
    for (const auto& [held, enhanceable] : {std::pair{149, false}, {150, true}}) {
        silver = held;
        EqHeroState& hero = states[kWearer];
        // Changing the silver field sends no event, so the hero has to be updated by hand before
        // its marks are read.
        hero.Update();
        EXPECT_EQ(hero.Equip(kSwordSlot)->enhanceable(), enhanceable) << held << " silver";
        EXPECT_EQ(hero.enhanceable, enhanceable);
    }
    // The silver is still 150 from the last pass, so the answer comes from the empty slot and not
    // from a lack of money.
    EXPECT_FALSE(states[kWearer].Equip(0)->enhanceable()) << "an empty slot is never enhanceable";
}

// States exist for the whole roster, but the button's marks are gathered from the fighters alone.
// The sword in the pack would suit either hero, yet the red point stays off until one of them
// fights.
TEST_F(HeroEquipStateTest, TheEquipmentButtonFollowsTheFightingHeroesOnly) {
    List(Record(kSword, kPackUid, {0}));
    states.InitAllHeroes();
    EXPECT_EQ(states.States(), 2u) << "one state per owned hero";
    using MainUI::MenuButtonMark;
    // Expected sequence of one update: two dispatches for the equipment menu, the yellow arrow
    // first and the red point second. The arrow is off in each of these situations, so only the
    // red point is a parameter.
    const auto marksOf = [](bool red) {
        return std::vector<std::tuple<std::int32_t, bool, MenuButtonMark>>{
            {HeroEquipState::kEquipMenu, false, MenuButtonMark::YellowArrow},
            {HeroEquipState::kEquipMenu, red, MenuButtonMark::RedPoint}};
    };
    EXPECT_EQ(dispatched, marksOf(false)) << "no fighting hero: both marks off";

    dispatched.clear();
    fighters = {kOtherWearer};
    states.UpdateFormationHero();
    EXPECT_TRUE(states.equipable) << "an empty slot with a sword in the pack";
    EXPECT_EQ(dispatched, marksOf(true));

    dispatched.clear();
    // Uid 42 is not in the roster. The flag was true a moment ago, so this also proves that each
    // update gathers the marks from nothing and does not keep an old true.
    fighters = {42};
    states.UpdateFormationHero();
    EXPECT_FALSE(states.equipable) << "a fighting hero without a state adds nothing";
    // The off state is dispatched as well; without it the button would go on showing the red point
    // of the previous team.
    EXPECT_EQ(dispatched, marksOf(false));
}

TEST_F(HeroEquipStateTest, AConfirmedTeamChangeReachesTheMarksThroughTheHeroItems) {
    List(Record(kSword, kPackUid, {0}));
    states.InitAllHeroes();
    HeroItemProp props;
    // This link is the path under test: the call goes to the hero items, which must pass it on to
    // the states that own the marks.
    props.herostate = &states;
    // InitAllHeroes has already dispatched its own pair of marks, which must not be counted with
    // those of the team change.
    dispatched.clear();
    fighters = {kWearer};
    props.UpdateFormationHero();
    ASSERT_EQ(dispatched.size(), 2u);
    EXPECT_TRUE(std::get<1>(dispatched[1])) << "the red point comes on";
}

} // namespace
} // namespace Vek::Module::Inventory::Testing

namespace Vek::Module::Inventory::Testing {
namespace {

// Adds the jewel sub-system and a lord level of 40 to the wiring of the base fixture, whose
// constructor has run by then. The large silver amount keeps money from being the reason for a
// missing mark.
class JewelMarksTest : public HeroEquipStateTest {
protected:
    JewelMarksTest() {
        states.jewels = &jewels;
        states.lordLevel = [] { return 40; };
        silver = 1000000;
    }
    // Updates the hero on each call, so every expectation sees marks computed from the items as
    // they are now.
    const EquipState& Slot() {
        EqHeroState& hero = states[kWearer];
        hero.Update();
        return *hero.Equip(kSwordSlot);
    }
};

TEST_F(JewelMarksTest, AnOpenedSocketTakesAJewelOfAnotherTypeOnly) {
    // The ruby has no position and so lies in the pack, while the sword is worn with both sockets
    // free.
    List(Record(kSword, kWornUid, {0}, Worn(kWearer, kSwordSlot)), Record(kRuby, 700, {0x01000000}));
    EXPECT_TRUE(Slot().mountable());
    EXPECT_TRUE(Slot().Item(1)->isOpened());
    EXPECT_FALSE(Slot().Item(2)->isOpened()) << "the sword has two sockets";
    // A socket position is the host's uid shifted left by three with the socket in the low bits:
    // 600 << 3 is 4800, socket 0 of sword 600.
    Relocate(700, kWornUid << 3);
    List(Record(kSword, kWornUid, {0}, Worn(kWearer, kSwordSlot)),
         Record(kRuby, 700, {0x01000000}, kWornUid << 3), Record(kRuby, 701, {0x01000000}));
    // Socket 1 is still open and a ruby is in the pack, so only the rule of one jewel per type in
    // a piece keeps the mark off.
    EXPECT_FALSE(Slot().mountable()) << "the pack's only type is in the sword already";
    EXPECT_FALSE(Slot().Item(0)->isEmpty());
}

TEST_F(JewelMarksTest, AMountedJewelLevelsFromThePacksPool) {
    const struct {
        // The low bits hold the spare ruby's experience: 0x63 is 99, one short of the 100 needed,
        // and 0x64 is exactly 100.
        std::uint32_t spareWord;
        bool upgradable;
    } cases[] = {{0x01000063, false}, {0x01000064, true}};
    for (const auto& c : cases) {
        // Level 1 spans 0 to 100: the spare ruby's experience must cover it.
        List(Record(kSword, kWornUid, {0}, Worn(kWearer, kSwordSlot)),
             Record(kRuby, 700, {0x01000000}, kWornUid << 3), Record(kRuby, 701, {c.spareWord}));
        EXPECT_EQ(Slot().upgradable(), c.upgradable) << std::hex << c.spareWord;
        EXPECT_EQ(states[kWearer].upgradable, c.upgradable);
    }
}

} // namespace
} // namespace Vek::Module::Inventory::Testing
