/*
 * Checks the bonds of hero 4 against a small table of seven rows, from member lists and candidates
 * up to activation and the props a bond gives. The fixture plugs the bond model, a roster and a
 * fake item source into static hooks, and the tests reach a hero's bonds through
 * HeroYokeModel::Of. The earlier tests drive a bond or its members directly. The last two go
 * through HeroYokeManager, which learns of worn items either from the heroEquipChange signal or
 * from refreshAllEquip. The hooks are shared by the whole process, so the fixture clears them
 * after each test.
 */
#include "heroes/bonds/HeroYokeManager.h"
#include "heroes/bonds/HeroYokeModel.h"
#include "heroes/core/HeroVO.h"
#include "heroes/core/UserHeroData.h"
#include "player/props/Prop.h"
#include "player/props/PropId.h"
#include "player/props/PropList.h"
#include "player/props/PropStatic.h"
#include "proto/CommonOtherHeroInfo.h"
#include "tests/heroes/core/HeroTestKit.h"

namespace Vek::Module::Hero::Testing {
namespace {

// Hero 4's bonds: 1 with heroes 4, 1 and 2 (band 100), 2 with itself only (band 100),
// 3 an equipment bond of items 3001 and 3002 (band 100), and one bond per show band
// (4: 120, 5: 150 legend, 6: 180 red, 7: 200 gold). Bond 1 carries Hp 40.
class HeroYokeTest : public HeroTablesFixture {
protected:
    // The base class is constructed before roster and worn exist, so AddBonds is static and
    // touches neither.
    HeroYokeTest() : HeroTablesFixture([](Core::Testing::BundleBuilder& bundle) { AddBonds(bundle); }) {
        HeroYokeModel::Plug();
        // The members are already built when this body runs, so the static hooks can point at
        // them.
        UserHeroData::instance = &roster;
        IHeroItems::Plug(worn);
    }
    // This body runs before the members are destroyed, so the hooks are unset while roster and
    // worn still exist. Without it the next test would start with a pointer to a dead roster.
    ~HeroYokeTest() override {
        roster.Clear();
        UserHeroData::instance = nullptr;
        IHeroItems::Plug(nullptr);
        HeroGrowthLines::makeYoke = nullptr;
    }
    // member1 is fixed at 4, which ties each row to that hero. The ids in member2 are hero ids for
    // type 1 and item ids for type 2.
    static PB::HeroYokeConfig Bond(int id, int type, unsigned potential, std::vector<int> members) {
        PB::HeroYokeConfig row;
        row.id(id);
        row.type(type);
        row.potential(potential);
        row.member1(4);
        row.member2 = std::move(members);
        return row;
    }
    static void AddBonds(Core::Testing::BundleBuilder& bundle) {
        std::vector<PB::HeroYokeConfig> rows;
        rows.push_back(Bond(1, 1, 100, {4, 1, 2}));
        rows.push_back(Bond(2, 1, 100, {4}));
        rows.push_back(Bond(3, 2, 100, {3001, 3002}));
        rows.push_back(Bond(4, 1, 120, {4}));
        rows.push_back(Bond(5, 1, 150, {4}));
        rows.push_back(Bond(6, 1, 180, {4}));
        rows.push_back(Bond(7, 1, 200, {4}));
        bundle.Table("yoke", rows);
    }
    class WornItems final : public IHeroItems {
    public:
        ItemLists GetPropItems(std::uint32_t uid) override { return none_.GetPropItems(uid); }
        int HeldCount(int itemId) const override { return held.contains(itemId) ? held.at(itemId) : 0; }
        std::vector<WornEquip> HeroEquipment(std::uint32_t uid) const override {
            const auto found = worn.find(uid);
            return found == worn.end() ? std::vector<WornEquip>{} : found->second;
        }
        bool hasAccessoryHasRefineProps(std::uint32_t) const override { return false; }
        void UpdateFormationHero() override {}
        std::map<std::uint32_t, std::vector<WornEquip>> worn;
        std::map<int, int> held;

    private:
        NoHeroItems none_;
    };
    // The roster must know the hero too, so creation and AddHero go together. Tests with two main
    // heroes tell them apart by uid, since both have id 4.
    std::shared_ptr<HeroInfo> Main(std::uint32_t uid) {
        auto hero = HeroInfo::CreateOwned(4, uid, false);
        roster.AddHero(hero);
        return hero;
    }

    UserHeroData roster;
    std::shared_ptr<WornItems> worn = std::make_shared<WornItems>();
};

TEST_F(HeroYokeTest, MembersSkipTheMainHeroAndABondOfItselfIsComplete) {
    auto hero = Main(10);
    HeroYokeModel& bonds = *HeroYokeModel::Of(*hero->heroVO);
    ASSERT_EQ(bonds.yokeList().size(), 7u);
    // Row 1 lists {4, 1, 2}. Dropping hero 4 leaves 1 and 2, still in row order.
    auto& members = bonds.getYokeVO(1)->MemberList();
    ASSERT_EQ(members.size(), 2u);
    EXPECT_EQ(members[0]->id, 1);
    EXPECT_EQ(members[1]->id, 2);
    EXPECT_TRUE(bonds.getYokeVO(2)->MemberList().empty());
    // Bond 2 lists only hero 4, so there is no member to put on and the test asks for the state
    // directly. With nobody missing, the bond counts as complete.
    bonds.getYokeVO(2)->refresh();
    EXPECT_TRUE(bonds.getYokeVO(2)->isActivated());
}

TEST_F(HeroYokeTest, AFreeMemberCanBeBoundWhenACandidateExists) {
    auto hero = Main(10);
    HeroYokeModel& bonds = *HeroYokeModel::Of(*hero->heroVO);
    MemberVO& member = *bonds.getYokeVO(1)->MemberList().front(); // hero id 1
    EXPECT_FALSE(member.canYoke());
    auto fighter = HeroInfo::CreateOwned(1, 11, false);
    fighter->state(HeroState::Fight);
    roster.AddHero(fighter);
    EXPECT_FALSE(member.canYoke()) << "a fighting hero is no candidate";
    // A second copy of hero 1, not fighting, is enough, although uid 11 is still in the roster and
    // still fighting.
    roster.AddHero(HeroInfo::CreateOwned(1, 12, false));
    EXPECT_TRUE(member.canYoke());
    // putOn takes the member's id first and the uid of the placed hero second. Uid 12 stays in the
    // roster, so the next check fails because the place is filled and not for lack of a candidate.
    bonds.getYokeVO(1)->putOn(1, 12);
    EXPECT_FALSE(member.canYoke()) << "a placed member is taken";

    MemberVO& equipment = *bonds.getYokeVO(3)->MemberList().front(); // items 3001, 3002
    // Items 3001 and 3002 are alternatives for one member. Holding the second does not make it
    // bindable, yet wearing it does activate the bond, as the equipment change test shows.
    worn->held[3002] = 1;
    EXPECT_FALSE(equipment.canYoke()) << "only the first item id counts";
    worn->held[3001] = 1;
    EXPECT_TRUE(equipment.canYoke());
}

TEST_F(HeroYokeTest, TheShowBandsFollowPotentialLegendRedAndGold) {
    auto hero = Main(10);
    HeroYokeModel& bonds = *HeroYokeModel::Of(*hero->heroVO);
    struct Case {
        const char* name;
        int bond;
        std::function<void(HeroInfo&)> make;
        bool shown;
    };
    // The rows share one hero and their changes add up, so the order matters: each "no" row must
    // run before the row that sets its flag. By the red rows the hero is already a legend with
    // potential 121, which shows that neither opens the 180 band. The 120 band needs more than
    // 120, so 120 hides bond 4 and 121 shows it.
    const Case cases[] = {
        {"120 for potential 120", 4, [](HeroInfo& h) { h.config.potential(120); }, false},
        {"120 for potential 121", 4, [](HeroInfo& h) { h.config.potential(121); }, true},
        {"legend band, no legend", 5, [](HeroInfo&) {}, false},
        {"legend band, legend", 5, [](HeroInfo& h) { h.isLegend(true); }, true},
        {"red band, no red hero", 6, [](HeroInfo&) {}, false},
        {"red band, red hero", 6, [](HeroInfo& h) { h.redFlag = true; }, true},
        {"gold band, no gold hero", 7, [](HeroInfo&) {}, false},
        {"gold band, gold hero", 7, [](HeroInfo& h) { h.goldFlag = true; }, true},
    };
    for (const Case& c : cases) {
        c.make(*hero);
        EXPECT_EQ(bonds.getYokeVO(c.bond)->isShow(), c.shown) << c.name;
    }
}

TEST_F(HeroYokeTest, AnotherPlayersHeroArrivesWithTheBondsItsWordsName) {
    std::vector<PB::CommonOtherHeroInfo> entries(1);
    entries[0].idStar = 4;
    // One word holds two bond ids, the low 16 bits giving 1 and the high 16 bits 99. The unknown
    // 99 must not keep bond 1 from being applied.
    entries[0].yokes = {1u | 99u << 16}; // bond 1, and 99, which hero 4 has none of
    const auto heroes = HeroInfo::ParseHeroList(entries, 1);
    ASSERT_EQ(heroes.size(), 1u);
    HeroYokeModel& bonds = *HeroYokeModel::Of(*heroes[0]->heroVO);
    for (const int id : {1, 3}) {
        SCOPED_TRACE(id);
        const auto& members = bonds.getYokeVO(id)->MemberList();
        // An empty member list would let the loop below pass without checking anything.
        ASSERT_FALSE(members.empty());
        for (const auto& member : members) EXPECT_EQ(member->isActivated(), id == 1);
    }
}

TEST_F(HeroYokeTest, ACompleteShownBondReachesTheBondList) {
    auto hero = Main(10);
    HeroYokeModel& bonds = *HeroYokeModel::Of(*hero->heroVO);
    // The props are set before a member is put on, because completing the bond is what brings them
    // into yokeProps.
    const_cast<PB::HeroYokeConfig&>(bonds.getYokeVO(1)->config()).props = {
        Props::PropStatic::Register(Props::PropId::Hp, 40.0f, 0)};
    YokeVO& yoke = *bonds.getYokeVO(1);
    yoke.putOn(1, 21);
    EXPECT_FALSE(yoke.isActivated());
    yoke.putOn(2, 22);
    EXPECT_TRUE(yoke.isActivated());
    // 40 is exact as a float and as a double, so the sum can be compared without a tolerance.
    double sum = 0;
    for (const auto& prop : hero->heroVO->yokeProps->props()) sum += prop->pvalue();
    EXPECT_EQ(sum, 40.0);
    // getOff takes the uid of the placed hero, not the member id. Losing one of two members is
    // enough to end the bond and take its Hp away again.
    yoke.getOff(22);
    EXPECT_FALSE(yoke.isActivated());
    EXPECT_TRUE(hero->heroVO->yokeProps->props().empty());
}

TEST_F(HeroYokeTest, AnEquipmentChangeLeavesOtherHeroesBondsAlone) {
    auto a = Main(10), b = Main(11);
    HeroYokeManager manager;
    // Initialize comes before the signal is dispatched. The game start test skips it and calls
    // refreshAllEquip itself.
    manager.Initialize();
    manager.initYoke();
    manager.addHero(*a);
    manager.addHero(*b);
    EXPECT_EQ(manager.containers().at(3).list.size(), 2u);
    worn->worn[10] = {{3002, 900, false}};
    worn->worn[11] = {{3001, 901, false}};
    // Both heroes now wear a fitting item, but the signal names only uid 10. Hero 11's bond must
    // therefore stay inactive, although a full refresh would have found item 3001.
    worn->heroEquipChange.Dispatch(10);
    EXPECT_TRUE(HeroYokeModel::Of(*a->heroVO)->getYokeVO(3)->isActivated());
    EXPECT_FALSE(HeroYokeModel::Of(*b->heroVO)->getYokeVO(3)->isActivated());
    // The member takes the id of the item actually worn, 3002, and not the first id of its row.
    EXPECT_EQ(HeroYokeModel::Of(*a->heroVO)->getYokeVO(3)->MemberList()[0]->itemId, 3002);
    manager.removeHero(b.get());
    EXPECT_EQ(manager.containers().at(3).list.size(), 1u);
    manager.Cleanup();
}

TEST_F(HeroYokeTest, GameStartPutsTheBoundItemsWornOnTheirBonds) {
    auto a = Main(10), b = Main(11);
    HeroYokeManager manager;
    manager.initYoke();
    manager.addHero(*a);
    manager.addHero(*b);
    // The third field says whether the worn item is bound to the bond. It decides between isOnFix
    // and merely isOnBattle below.
    worn->worn[10] = {{3002, 900, true}};
    worn->worn[11] = {{3001, 901, false}}; // worn, but not bound to the bond
    manager.refreshAllEquip();
    const MemberVO& bound = *HeroYokeModel::Of(*a->heroVO)->getYokeVO(3)->MemberList()[0];
    // A bound item fills the member completely: uid becomes the item's own uid, 900, and id
    // becomes the item id.
    EXPECT_EQ(std::tie(bound.uid, bound.id), std::tuple(900, 3002));
    EXPECT_TRUE(bound.isOnFix());
    EXPECT_TRUE(HeroYokeModel::Of(*a->heroVO)->getYokeVO(3)->isActivated());
    const MemberVO& loose = *HeroYokeModel::Of(*b->heroVO)->getYokeVO(3)->MemberList()[0];
    EXPECT_FALSE(loose.isOnFix());
    EXPECT_TRUE(loose.isOnBattle());
}

} // namespace
} // namespace Vek::Module::Hero::Testing
