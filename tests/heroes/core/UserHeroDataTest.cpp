/*
 * Checks the hero roster: which signals its changes raise, how its lists are filtered and ordered,
 * which heroes count as cards, and how red points and total battle points follow the fighting
 * heroes. The fixture listens to the roster and writes each signal down as a letter or a mark, so
 * a test compares the exact signals and their order. Heroes come from the tables of
 * HeroTablesFixture and enter through InitHeros, which raises neither the list nor the battle
 * signal, or through AddHero, which does. After that, a state change on a hero reaches the roster
 * by itself.
 */
#include "heroes/core/HeroManager.h"
#include "heroes/core/HeroPropSet.h"
#include "heroes/core/HeroVO.h"
#include "heroes/core/UserHeroData.h"
#include "player/props/PropConfig.h"
#include "proto/PropConfig.h"
#include "tests/core/LogCapture.h"
#include "tests/heroes/core/HeroTestKit.h"

#include <algorithm>
#include <string>

using namespace Vek::Module::Hero;

namespace {

// In events, L stands for the list signal and B for the battle signal, in the order in which they
// came. marks keeps each red point call with its menu and whether it was switched on or off.
class RosterTest : public Testing::HeroTablesFixture {
protected:
    RosterTest() {
        roster.mHeroListSignal->AddListener([this] { events += "L"; });
        roster.mHeroBattleSignal->AddListener([this] { events += "B"; });
        roster.buttonRedPointSignal = [this](int menu, bool on) { marks.emplace_back(menu, on); };
    }

    std::shared_ptr<HeroInfo> Hero(int id, std::uint32_t uid, HeroState state = HeroState::Idle) {
        auto hero = HeroInfo::CreateOwned(id, uid, false);
        // The state is set before the hero joins a roster, so it raises no roster signal.
        hero->state(state);
        return hero;
    }

    std::vector<std::uint32_t> Uids(const UserHeroData::HeroList& list) {
        std::vector<std::uint32_t> uids;
        for (const auto& hero : list) uids.push_back(hero->uid());
        return uids;
    }

    UserHeroData roster;
    std::string events;
    std::vector<std::pair<int, bool>> marks;
};

struct StateCase {
    HeroState from, to;
    const char* events;
};

// A real change of state raises the battle signal first and the list signal second, even between
// Idle and Exit_Team where no fighter is involved. Setting the same state again raises nothing.
TEST_F(RosterTest, StateChangesRaiseTheirSignals) {
    const StateCase cases[] = {
        {HeroState::Idle, HeroState::Exit_Team, "BL"}, {HeroState::Exit_Team, HeroState::Idle, "BL"},
        {HeroState::Fight, HeroState::Idle, "BL"},     {HeroState::Idle, HeroState::Fight, "BL"},
        {HeroState::Idle, HeroState::Idle, ""},
    };
    for (const StateCase& c : cases) {
        roster.Clear();
        roster.InitHeros({Hero(1, 5, c.from)});
        // Drops the letters of the case before, so that only the state change below is compared.
        events.clear();
        roster.Find(5)->state(c.to);
        EXPECT_EQ(events, c.events) << int(c.from) << "->" << int(c.to);
    }
}

// An idle hero adds nothing to the battle points, so its removal raises the list signal alone.
// Removing the same uid a second time returns null and logs one message, and raises no failure.
TEST_F(RosterTest, RemovingRaisesBattlePointsOnlyForAFightingHero) {
    roster.InitHeros({Hero(1, 5), Hero(2, 6, HeroState::Fight)});
    roster.RemoveHero(5);
    EXPECT_EQ(events, "L");
    events.clear();
    roster.RemoveHero(6);
    EXPECT_EQ(events, "BL");
    Vek::Core::Testing::LogCapture log;
    EXPECT_EQ(roster.RemoveHero(6), nullptr);
    EXPECT_EQ(log.Count("RemoveHero  not find hero where uid = 6"), 1);
}

// Fighters come in ascending formation order: hero 2 stands at 1, hero 3 at 2 and hero 1 at 3.
// This is the reverse of the default sort, which puts the higher place first. A hero in Exit_Team
// is in neither list.
TEST_F(RosterTest, ListsFollowStatesAndFormationOrder) {
    roster.InitHeros({Hero(1, 5, HeroState::Fight), Hero(2, 6, HeroState::Fight), Hero(3, 7),
                      Hero(4, 8, HeroState::Exit_Team)});
    EXPECT_EQ(Uids(roster.GetFights()), (std::vector<std::uint32_t>{6, 5}));
    EXPECT_EQ(Uids(roster.GetIdles()), (std::vector<std::uint32_t>{7}));
    roster.Find(7)->state(HeroState::Fight);
    EXPECT_EQ(Uids(roster.GetFights()), (std::vector<std::uint32_t>{6, 7, 5}));
}

TEST_F(RosterTest, GetAllWithSortReordersTheRosterItself) {
    roster.InitHeros(
        {Hero(1, 5), Hero(1, 3), Hero(2, 6, HeroState::Fight), Hero(4, 8, HeroState::Exit_Team)});
    roster.GetAll(true);
    // Exit_Team first, then fighting, then by colour, stars, id and uid.
    EXPECT_EQ(Uids(roster.GetAllRef()), (std::vector<std::uint32_t>{8, 6, 3, 5}));
    // This overload filters and sorts a list of its own, so the roster keeps its order. The
    // comparison returns a negative number when the first hero goes first; for uids 5 and 3 it
    // gives 3 - 5 = -2, so 5 leads. The uids are unsigned, hence the casts before subtracting.
    const auto idle =
        roster.GetAll([](const HeroInfo& h) { return h.state() == HeroState::Idle; }, true,
                      [](const HeroInfo& a, const HeroInfo& b) { return int(b.uid()) - int(a.uid()); });
    EXPECT_EQ(Uids(idle), (std::vector<std::uint32_t>{5, 3}));
    EXPECT_EQ(Uids(roster.GetAllRef()), (std::vector<std::uint32_t>{8, 6, 3, 5}));
}

// The default order, read once per hero: fighters by formation place (the higher first,
// equal places as they came), the others by colour, stars, hero id and unique id.
TEST_F(RosterTest, TheDefaultOrderRanksFightersByPlaceAndTheOthersByColourStarsAndIds) {
    struct Listed {
        int id;
        std::uint32_t uid;
        HeroState state;
        int formation, stars;
        bool red;
    };
    // Each case isolates one rule by keeping the earlier keys equal. In the first, uid 7 is red
    // and has nine stars but still follows uid 5, as only the place counts among fighters. In the
    // last, uid 5 comes last despite the lowest uid, because hero id 9 is compared before it.
    const struct {
        const char* rule;
        std::vector<Listed> heroes;
        std::vector<std::uint32_t> order;
    } cases[] = {
        {"fighters by place, ties as they came",
         {{1, 5, HeroState::Fight, 2, 0, false},
          {2, 6, HeroState::Fight, 7, 0, false},
          {3, 7, HeroState::Fight, 2, 9, true}},
         {6, 5, 7}},
        {"a red hero before a plain one",
         {{1, 5, HeroState::Idle, 0, 0, false}, {1, 6, HeroState::Idle, 0, 0, true}},
         {6, 5}},
        {"more stars first",
         {{1, 5, HeroState::Idle, 0, 1, false}, {1, 6, HeroState::Idle, 0, 2, false}},
         {6, 5}},
        // Heroes 1 and 9 share their potential, so their colour.
        {"then the lower id and uid",
         {{9, 5, HeroState::Idle, 0, 0, false},
          {1, 9, HeroState::Idle, 0, 0, false},
          {1, 8, HeroState::Idle, 0, 0, false}},
         {8, 9, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        UserHeroData::HeroList heroes;
        for (const Listed& l : c.heroes) {
            auto hero = Hero(l.id, l.uid, l.state);
            // Overrides the place from the table row, so that each case decides it alone.
            hero->config.formation(l.formation);
            hero->rawStarLevel = l.stars;
            hero->redFlag = l.red;
            heroes.push_back(hero);
        }
        UserHeroData listed;
        listed.InitHeros(heroes);
        // A null filter takes every hero and a null comparison selects the default order.
        EXPECT_EQ(Uids(listed.GetAll(nullptr, true, nullptr)), c.order);
        // defaultSort must give the same order as the roster's own sort. It returns 0 for equal
        // places, so a stable sort is needed to keep those heroes as they came.
        std::stable_sort(heroes.begin(), heroes.end(),
                         [](const auto& a, const auto& b) { return HeroManager::defaultSort(*a, *b) < 0; });
        EXPECT_EQ(Uids(heroes), c.order) << "the comparison agrees";
    }
}

// Many equal keys, past what a sort handles by plain insertion: equal places keep the
// order in which the heroes came.
TEST_F(RosterTest, ALongRosterOfEqualPlacesKeepsTheOrderInWhichTheHeroesCame) {
    UserHeroData::HeroList heroes;
    std::vector<std::uint32_t> back, front;
    for (std::uint32_t uid = 1; uid <= 60; ++uid) {
        auto hero = Hero(1, uid, HeroState::Fight);
        // Odd uids get place 2 and even ones place 1. The higher place goes first, so the result
        // is 1, 3, 5 up to 59 and then 2, 4, 6 up to 60.
        hero->config.formation(uid % 2 + 1);
        (uid % 2 ? front : back).push_back(uid);
        heroes.push_back(hero);
    }
    UserHeroData listed;
    listed.InitHeros(heroes);
    std::vector<std::uint32_t> expected = front;
    expected.insert(expected.end(), back.begin(), back.end());
    EXPECT_EQ(Uids(listed.GetAll(nullptr, true, nullptr)), expected);
}

// InitHeros replaces the roster and lets go of the old heroes. The test keeps first alive, so a
// listener left on it would still report its change of state.
TEST_F(RosterTest, ASecondHeroInfoStartsOverWithoutOldListeners) {
    auto first = Hero(1, 5);
    roster.InitHeros({first});
    roster.InitHeros({Hero(1, 5), Hero(2, 6)});
    EXPECT_EQ(roster.GetAllRef().size(), 2u);
    events.clear();
    first->state(HeroState::Fight);
    EXPECT_EQ(events, "");
}

// The hero already present wins: uid 5 keeps hero id 1, and the refused one is logged without a
// signal. The fighting newcomer raises the list signal before the battle signal, the other way
// round from a state change.
TEST_F(RosterTest, AddingAKnownUidChangesNothing) {
    roster.InitHeros({Hero(1, 5)});
    Vek::Core::Testing::LogCapture log;
    roster.AddHero(Hero(2, 5));
    EXPECT_EQ(roster.Find(5)->config.id(), 1);
    EXPECT_EQ(log.Count("AddHero event had hero where uid = 5"), 1);
    roster.AddHero(Hero(2, 6, HeroState::Fight));
    EXPECT_EQ(events, "LB");
}

// Asked for uid 5, only uid 6 counts: 7 is fighting, 8 is a legend and 9 is another hero. The
// third argument leaves out one more uid, which brings the count to 0. Asked for uid 7, both 5 and
// 6 count.
TEST_F(RosterTest, CardsAreIdleNonLegendCopiesOfOtherUids) {
    roster.InitHeros({Hero(1, 5), Hero(1, 6), Hero(1, 7, HeroState::Fight), Hero(1, 8), Hero(2, 9)});
    roster.Find(8)->isLegend(true);
    UserHeroData::instance = &roster;
    EXPECT_EQ(HeroManager::GetCardHadNum(1, 5), 1);
    EXPECT_EQ(HeroManager::GetCardHadNum(1, 5, 6), 0);
    EXPECT_EQ(HeroManager::GetCardHadNum(*roster.Find(7)->heroVO), 2);
    // The roster goes away with the test, so the static pointer must not keep its address.
    UserHeroData::instance = nullptr;
}

// The red point signal is also raised to switch a mark off, so the last mark is an explicit false
// and not a missing call.
TEST_F(RosterTest, NoFighterMeansNoPowerAndNoRedPoint) {
    roster.InitHeros({Hero(1, 5)});
    EXPECT_EQ(roster.TotalBattlePoints(), 0u);
    roster.onRefreshRedPoint();
    EXPECT_EQ(marks.back(), std::pair(UserHeroData::kHeroMenu, false));
}

// The change on the heroVO alone must reach the menu; onRefreshRedPoint is not called here.
TEST_F(RosterTest, RedPointOfAFightingHeroMarksTheHeroMenu) {
    roster.InitHeros({Hero(1, 5, HeroState::Fight)});
    roster.Find(5)->heroVO->upstepChange(true, 0);
    EXPECT_EQ(marks.back(), std::pair(UserHeroData::kHeroMenu, true));
}

// Only one attribute has a weight, 1. The Hp growth is set straight to 10 per level in the row of
// range type 1, so level 3 gives 3 * 10 = 30. Hero 4 has the same range type but is idle; if it
// counted too, the total would be 60.
TEST_F(RosterTest, TotalBattlePointsFollowTheLevelOfFightingHeroes) {
    Vek::Module::Props::PropConfig::Slots slots{};
    for (int id = 0; id < 128; ++id) {
        auto row = std::make_shared<Vek::Core::PB::PropConfig>();
        row->id(id);
        if (id == 5) row->powerCoefficient(1.0f);
        slots[static_cast<std::size_t>(id)] = row;
    }
    Vek::Module::Props::PropConfig::Initialize(slots);
    // Growths is static, so the rows are saved before the change and put back at the end.
    const auto saved = HeroPropCalculator::Growths;
    HeroPropCalculator::Growths[0].Hp = 10;
    roster.InitHeros({Hero(1, 5, HeroState::Fight), Hero(4, 6)});
    roster.RefreshLevel(3);
    EXPECT_EQ(roster.TotalBattlePoints(), 30u);
    HeroPropCalculator::Growths = saved;
}

} // namespace
