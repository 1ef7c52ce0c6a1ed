/*
 * Drives a FormationModel with server messages built in memory and checks the levels, teams,
 * requests and signals that come out, then checks the CSV parsing of upgrade rows. The fixture
 * loads small tables, gives the model its layouts and callbacks, and gathers all observed effects
 * in one string, so that a test can compare their exact order. The team tests fill the roster
 * first and then send a formation message. A team change takes two steps: ConfirmTeam makes a
 * request, and the reply carrying its flag applies the team.
 */
#include "battle/core/data/UnitRecords.h"
#include "heroes/barracks/BarrackTechService.h"
#include "heroes/core/IHeroItems.h"
#include "heroes/core/UserHeroData.h"
#include "heroes/formation/FormationCommands.h"
#include "heroes/formation/FormationModel.h"
#include "player/props/Prop.h"
#include "player/props/PropConfig.h"
#include "player/props/PropId.h"
#include "proto/PropConfig.h"
#include "proto/S_Barracktech_Info_0x160.h"
#include "proto/S_Barracktech_LevelUpRes_0x161.h"
#include "proto/S_Formation_Info_0x220.h"
#include "proto/S_Formation_IntoBattle_0x223.h"
#include "proto/S_Formation_UpLvl_0x221.h"
#include "tests/heroes/core/HeroTestKit.h"

using namespace Vek;
using namespace Vek::Module;
using namespace Vek::Module::UIFormation;
using Hero::HeroInfo;
using Hero::HeroState;
namespace PB = Vek::Core::PB;

namespace {

// One attribute row per id, so that battle points can be read.
void InstallPropRows() {
    Props::PropConfig::Slots slots{};
    for (int id = 0; id < Props::PropId::MAX; ++id) {
        auto row = std::make_shared<PB::PropConfig>();
        row->id(id);
        slots[static_cast<std::size_t>(id)] = row;
    }
    Props::PropConfig::Initialize(slots);
}

PB::FormationUpgradeConfig Upgrade(int techId, int level, std::vector<int> depends = {}) {
    PB::FormationUpgradeConfig row;
    row.techId(techId);
    row.level(level);
    row.depends = std::move(depends);
    return row;
}

void AddArmyTables(Core::Testing::BundleBuilder& bundle) {
    std::vector<PB::FormationConfig> formations;
    for (int id : {1, 2}) {
        PB::FormationConfig row;
        row.id(id);
        row.openLev(id * 10);
        formations.push_back(std::move(row));
    }
    std::vector<PB::FormationSkillConfig> skills;
    // Skill rows exist for formation 1 alone, so a lookup for formation 2 has to come back empty.
    for (int level : {0, 1}) {
        PB::FormationSkillConfig row;
        row.id(1);
        row.level(level);
        row.skilldata("skill-" + std::to_string(level));
        row.skilldesc("desc-" + std::to_string(level));
        skills.push_back(std::move(row));
    }
    // Technologies 1, 15 and 16 reach level 3, technology 2 level 1 (needing 1);
    // technology 3 has no rows.
    std::vector<PB::FormationUpgradeConfig> upgrades;
    for (int tech : {1, 15, 16})
        for (int level = 1; level <= 3; ++level) upgrades.push_back(Upgrade(tech, level));
    upgrades.push_back(Upgrade(2, 1, {1}));
    std::vector<PB::BarrackTechInfoConfig> techs(1);
    techs[0].id(1);
    std::vector<PB::BarrackTechLevelConfig> techLevels(2);
    for (int level : {0, 1}) {
        techLevels[level].id(1);
        techLevels[level].level(level);
        // This link ties barracks technology 1 to formation 1: the level the barracks reports
        // becomes the formation's level and picks its skill row.
        techLevels[level].formationId(1);
    }
    bundle.Table("formation", formations)
        .Table("formation_skill", skills)
        .Table("formation_update", upgrades)
        .Table("barrack_tech", techs)
        .Table("barrack_tech_level", techLevels);
}

class FormationTest : public Hero::Testing::HeroTablesFixture {
protected:
    FormationTest() : HeroTablesFixture(&AddArmyTables) {
        InstallPropRows();
        // Layout 1: the five team places at grid positions 0, 2, 4, 15 and 17 of 30;
        // layout 2 is shorter than the field's reach.
        full.grid.assign(30, 9);
        // A cell holds the index of the team place that stands there: cell 2 holds 1, so team[1]
        // stands on it. The filler 9 lies outside the places 0 to 4 and leaves a cell empty.
        const int places[] = {0, 2, 4, 15, 17};
        for (int order = 0; order < 5; ++order) full.grid[places[order]] = order;
        shortGrid.grid.assign(16, 9);
        shortGrid.grid[0] = 0;
        shortGrid.grid[15] = 1;

        barrack.configManager = &config;
        barrack.Initialize();
        model.cm = &config;
        model.barrack = &barrack;
        model.ports.layoutOf = [this](int id) -> const Battle::FormationData* {
            return id == 1 ? &full : id == 2 ? &shortGrid : nullptr;
        };
        model.ports.showSysmsg = [this](int id) { events += "M" + std::to_string(id); };
        model.ports.closeMenu = [this](int id) { events += "C" + std::to_string(id); };
        model.Initialize();

        // The roster is reached through a static pointer, here aimed at a member of the fixture;
        // the destructor clears it so that no pointer to a destroyed roster is left for the next
        // test.
        Hero::UserHeroData::instance = &roster;
        // Commands as the binding description runs them.
        viewCommand.viewChange = std::make_shared<FormationViewChangeSignal>();
        // Letters are recorded on the signals the commands raise, not on the model's own, so a V
        // also shows that Execute passed the change on.
        viewCommand.viewChange->AddListener([this] { events += "V"; });
        heroCommand.heroViewChange = std::make_shared<FormationHeroViewChangeSignal>();
        heroCommand.heroViewChange->AddListener([this] { events += "H"; });
        techCommand.techViewChange = std::make_shared<FormationTechViewChangeSignal>();
        techCommand.techViewChange->AddListener([this](int id) { events += "T" + std::to_string(id); });
        model.formationChange->AddListener([this] { viewCommand.Execute(); });
        model.formationHeroChange->AddListener([this] { heroCommand.Execute(); });
        model.formationTechChange->AddListener([this](int id) {
            techCommand.techId = id;
            techCommand.Execute();
        });
        // These signals are static and outlive the fixture, while the lambdas hold this; the ids
        // are kept so that the destructor can remove them.
        stateListener = Hero::UserHeroData::heroStateChangeSignal.AddListener([this] { events += "S"; });
        formationListener =
            Hero::UserHeroData::heroFormationChangeSignal.AddListener([this] { events += "F"; });
    }
    ~FormationTest() override {
        Hero::UserHeroData::heroStateChangeSignal.RemoveListener(stateListener);
        Hero::UserHeroData::heroFormationChangeSignal.RemoveListener(formationListener);
        Hero::UserHeroData::instance = nullptr;
    }

    // The name matches the namespace Hero, yet Hero::UserHeroData still resolves, because a name
    // before :: is not looked up among functions. Heroes fight by default, which is what puts them
    // in the team.
    std::shared_ptr<HeroInfo> Hero(int id, std::uint32_t uid, HeroState state = HeroState::Fight) {
        auto hero = HeroInfo::CreateOwned(id, uid, false);
        hero->state(state);
        return hero;
    }

    void Info(int formationId, std::vector<std::uint32_t> words = {}) {
        PB::S_Formation_Info_0x220 message;
        message.formationId = static_cast<std::uint32_t>(formationId);
        message.formationLvl = std::move(words);
        model.OnFormationInfo(message);
    }

    Battle::FormationData full, shortGrid;
    BarrackTech::BarrackTechService barrack;
    FormationModel model;
    Hero::UserHeroData roster;
    FormationChangeCommand viewCommand;
    FormationHeroChangeCommand heroCommand;
    FormationTechChangeCommand techCommand;
    std::string events;
    Engine::ListenerId stateListener = 0, formationListener = 0;
};

// The positions fit fifteen technologies to a word: t sits in word (t - 1) / 15 at bit 2 * ((t -
// 1) % 15), so 15 lands at bit 28 and 16 opens the next word. A level above the highest row of its
// technology is cut to that row.
TEST_F(FormationTest, TechnologyLevelsUnpackFromTwoBitFields) {
    // Technology 15 at bits 28-29 of word 0, 16 at bits 0-1 of word 1; technology 1
    // sends 3 over a top of 3, technology 2 sends 3 over a top of 1, technology 3 has
    // no rows.
    Info(1, {3u << 28 | 3u << 0 | 3u << 2 | 2u << 4, 2u});
    const auto& techs = model.TechList();
    // One more than the highest id in the table, 16, so that the list can be indexed by the id
    // itself.
    ASSERT_EQ(model.TechMax(), 17);
    EXPECT_EQ(techs[15], 3);
    EXPECT_EQ(techs[16], 2);
    EXPECT_EQ(techs[1], 3);
    EXPECT_EQ(techs[2], 1);
    EXPECT_EQ(techs[3], 0);
    Info(1, {3u << 28}); // the second word is missing
    EXPECT_EQ(model.TechList()[16], 0);
}

TEST_F(FormationTest, UpgradesAreCappedAndTechnologiesPastTheTableIgnored) {
    Info(1);
    PB::S_Formation_UpLvl_0x221 upgrade;
    upgrade.result = 1 | 7u << 4 | 2u << 12; // technology 7: no rows, keeps 0
    model.OnFormationUpgrade(upgrade);
    // The low four bits hold the outcome, the technology starts at bit 4 and the level at bit 12:
    // here 1 + 256 + 20480 = 20737. Level 5 is then cut to the top of 3.
    upgrade.result = 1 | 16u << 4 | 5u << 12;
    model.OnFormationUpgrade(upgrade);
    EXPECT_EQ(model.TechList()[16], 3);
    upgrade.result = 1 | 40u << 4 | 1u << 12; // beyond the table: nothing written
    model.OnFormationUpgrade(upgrade);
    upgrade.result = 2 | 15u << 4 | 1u << 12; // not a success
    model.OnFormationUpgrade(upgrade);
    EXPECT_EQ(model.TechList()[15], 0);
    // Technology 7 raises its signal although its level stays 0; the one past the table and the
    // failed upgrade raise nothing.
    EXPECT_EQ(events, "T7T16");
    EXPECT_FALSE(model.CheckAvail(2, 1));
    // Technology 2 depends on technology 1, so raising that to level 1 opens it. Referrals reads
    // the same link backwards, listing the technologies that name technology 1.
    model.TechUpdate(1, 1);
    EXPECT_TRUE(model.CheckAvail(2, 1));
    EXPECT_FALSE(model.CheckAvail(3, 1)); // no such row
    EXPECT_EQ(model.Referrals(1), (std::vector<int>{2}));
}

TEST_F(FormationTest, TheTeamFillsTheFieldThroughTheLayout) {
    // The idle hero stays out of the team even though there are free places; places after the last
    // fighter are null.
    roster.InitHeros({Hero(4, 1), Hero(1, 2), Hero(2, 3, HeroState::Idle)});
    Info(1);
    const Team& team = model.CurrentHeroes();
    EXPECT_EQ(team[0]->uid(), 2u); // formation value 3 before 4
    EXPECT_EQ(team[1]->uid(), 1u);
    EXPECT_EQ(team[2], nullptr);
    const Field& field = model.GetFieldHeroes();
    EXPECT_EQ(field[0], team[0]);
    EXPECT_EQ(field[1], team[1]);
    EXPECT_EQ(field[5], nullptr);
    model.ChangeFormation(2); // cells past the short grid stay empty
    EXPECT_EQ(model.GetFieldHeroes()[0], team[0]);
    // Field place 3 reads cell 15, the last of the short grid, where layout 2 puts team place 1.
    // In layout 1 the same hero stood at field place 1, cell 2.
    EXPECT_EQ(model.GetFieldHeroes()[3], team[1]);
    EXPECT_EQ(model.GetFieldHeroes()[6], nullptr);
}

TEST_F(FormationTest, ConfirmingSendsOnlyChanges) {
    auto a = Hero(1, 1), b = Hero(2, 2), c = Hero(3, 3, HeroState::Idle);
    roster.InitHeros({a, b, c});
    Info(1);
    EXPECT_FALSE(model.TeamChangeRequest(Team{}, 1));
    EXPECT_EQ(events, "M150");
    // Empty places and order do not count: a and b are both in the team already, so no request is
    // made and menu 55 closes.
    EXPECT_FALSE(model.TeamChangeRequest(Team{b, nullptr, a}, 1)); // same heroes, other order
    EXPECT_EQ(events, "M150C55");
    // The lists are differences against the current team: c joins, a leaves, and b, present in
    // both, appears in neither. Formation 2 differs from the current 1, so its id is sent too.
    auto request = model.TeamChangeRequest(Team{c, b}, 2);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->onList, (std::vector<std::uint32_t>{3}));
    EXPECT_EQ(request->offList, (std::vector<std::uint32_t>{1}));
    EXPECT_EQ(request->formationId(), 2u);
    // Building the request above did not change the model, so the comparison is still with a and b
    // in formation 1. Only c is new, and the unchanged formation id is left unset.
    request = model.TeamChangeRequest(Team{a, b, c}, 1);
    ASSERT_TRUE(request);
    EXPECT_FALSE(request->formationIdSpecified());
}

TEST_F(FormationTest, AConfirmedChangeSetsTheTeamAndRaisesItsSignalsInOrder) {
    auto a = Hero(1, 1), b = Hero(2, 2), c = Hero(3, 3, HeroState::Idle);
    roster.InitHeros({a, b, c});
    Info(1);
    // Requests are numbered from 1, and the reply names its request in flag. Applying it also
    // moves the states: a goes idle and c fights.
    ASSERT_TRUE(model.ConfirmTeam(Team{b, c}, 1));
    PB::S_Formation_IntoBattle_0x223 reply;
    reply.flag = 1;
    reply.result = 1;
    model.OnFormationHeroChange(reply);
    EXPECT_EQ(events, "VHC55SF");
    EXPECT_EQ(a->state(), HeroState::Idle);
    EXPECT_EQ(c->state(), HeroState::Fight);
    EXPECT_EQ(model.CurrentHeroes()[0], b);

    events.clear();
    // This is request 2, so a reply with flag 1 no longer matches. The formation still moves to 2,
    // but the team keeps its two heroes until flag 2 arrives.
    ASSERT_TRUE(model.ConfirmTeam(Team{a, b, c}, 2));
    model.OnFormationHeroChange(reply); // flag 1 is stale now: the team stays
    EXPECT_EQ(events, "VHC55SF");       // only the formation switch raises a view change
    EXPECT_EQ(model.CurrentId(), 2);
    EXPECT_EQ(model.CurrentHeroes()[2], nullptr);

    events.clear();
    reply.flag = 2;
    model.OnFormationHeroChange(reply);
    EXPECT_EQ(events, "VHC55SF");
    // The latest request's team in formation order (formation values 1, 2, 3).
    EXPECT_EQ(model.CurrentHeroes(), (Team{b, c, a}));

    events.clear();
    reply.result = 0; // refused: nothing changes but the window and the roster signals
    model.OnFormationHeroChange(reply);
    EXPECT_EQ(events, "C55SF");
}

TEST_F(FormationTest, ASwitchToAnotherFormationRaisesTheViewChangeTwice) {
    auto a = Hero(1, 1), c = Hero(3, 3, HeroState::Idle);
    roster.InitHeros({a, c});
    Info(1);
    ASSERT_TRUE(model.ConfirmTeam(Team{a, c}, 2));
    PB::S_Formation_IntoBattle_0x223 reply;
    reply.flag = 1;
    reply.result = 1;
    model.OnFormationHeroChange(reply);
    // The first V belongs to the switch to formation 2 and the second to the new team; H follows
    // once.
    EXPECT_EQ(events, "VVHC55SF");
}

// Counts the equipment-mark refreshes a confirmed team change asks of the items.
class MarkCounter final : public Hero::IHeroItems {
public:
    ItemLists GetPropItems(std::uint32_t) override { return {}; }
    int HeldCount(int) const override { return 0; }
    std::vector<WornEquip> HeroEquipment(std::uint32_t) const override { return {}; }
    bool hasAccessoryHasRefineProps(std::uint32_t) const override { return false; }
    void UpdateFormationHero() override { ++updates; }
    int updates = 0;
};

TEST_F(FormationTest, AConfirmedChangeEmptiesTheFieldsContainersOnceAndRefreshesTheMarks) {
    auto marks = std::make_shared<MarkCounter>();
    Hero::IHeroItems::Plug(marks);
    auto a = Hero(1, 1), b = Hero(2, 2);
    roster.InitHeros({a, b});
    Info(1);
    // Held by reference, because the test watches the model's own container. The listener is added
    // after Append, so the count of 1 comes from the confirmed change alone.
    HeroFormationProp& prop = model.GetFormationProp(1);
    prop.Append({Props::Prop::CreateInstance(Props::PropId::HpAdd, 5.0)}, false);
    int changes = 0;
    prop.AddChange(this, [&](Props::IPropContainer&) { ++changes; });
    ASSERT_TRUE(model.ConfirmTeam(Team{b}, 1));
    PB::S_Formation_IntoBattle_0x223 reply;
    reply.flag = 1;
    reply.result = 1;
    model.OnFormationHeroChange(reply);
    EXPECT_TRUE(prop.props().empty());
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(marks->updates, 1);
    // The listener refers to the local changes, while the model lives until the fixture is
    // destroyed, so it is removed before the body ends. The item source is shared state as well
    // and is replaced by an empty one for later tests.
    prop.RemoveChange(this);
    Hero::IHeroItems::Plug(std::make_shared<Hero::NoHeroItems>());
}

TEST_F(FormationTest, ALegendActivationKeepsTheFightingAvatarsAgainUntilCleanup) {
    Engine::Signal<std::uint32_t> legend;
    model.heroLegendChange = &legend;
    model.ports.retainFightingAvatars = [this] { events += "R"; };
    // The fixture has already called Initialize without this signal; the second call attaches the
    // listener, and a single dispatch must give a single R.
    model.Initialize();
    legend.Dispatch(7);
    EXPECT_EQ(events, "R");
    model.Cleanup();
    legend.Dispatch(7);
    EXPECT_EQ(events, "R");
}

TEST_F(FormationTest, TheSkillRowStaysCachedAtTheOldLevel) {
    EXPECT_FALSE(model.CurrentSkill()); // no formation yet
    PB::S_Barracktech_Info_0x160 techs;
    auto& data = techs.btd.emplace_back();
    data.id = 1;
    data.level = 0;
    barrack.onBarrackTechInfo(techs);
    Info(1);
    EXPECT_EQ(model.CurrentSkill(), "skill-0");
    PB::S_Barracktech_LevelUpRes_0x161 up;
    up.id = 1;
    up.level = 1;
    barrack.onBarrackTechLevelUpRes(up);
    EXPECT_EQ(model.CurrentLevel(), 1);
    // The level has moved to 1 but the skill row is still the one cached for level 0; the next
    // formation message makes the model read it again.
    EXPECT_EQ(model.CurrentSkill(), "skill-0");
    Info(1);
    EXPECT_EQ(model.CurrentSkill(), "skill-1");
    EXPECT_EQ(model.GetFormationSkills(1, 0), "skill-0");
    EXPECT_FALSE(model.GetFormationSkills(2, 0));
}

} // namespace

namespace {

TEST(FormationUpgradeTextTest, ElevenColumnsMakeARow) {
    std::vector<std::string> registered;
    // Ids follow the order of the calls, starting at 1, so Atk and Hp must be registered left to
    // right to give 1 and 2.
    const auto regProp = [&](const std::string& name) {
        registered.push_back(name);
        return static_cast<int>(registered.size());
    };
    PB::FormationUpgradeConfig row;
    ASSERT_TRUE(ParseCsv({"3", "2", "1,500|7,2", "1,4", "Atk|Hp", "1,2", "Drill", "Text", "1", "icon", "4"},
                         row, regProp));
    // The key keeps the 2 in its two low bits and the 3 above them: 2 + 12 = 14.
    EXPECT_EQ(UpgradeKey(row.techId(), row.level()), 2 | 3 << 2);
    ASSERT_EQ(row.materials.size(), 2u);
    EXPECT_EQ(row.materials[1].id(), 7);
    EXPECT_EQ(row.materials[1].num(), 2);
    EXPECT_EQ(row.target(), 5);
    EXPECT_EQ(row.property, (std::vector<int>{1, 2}));
    EXPECT_EQ(registered, (std::vector<std::string>{"Atk", "Hp"}));
    EXPECT_EQ(row.depends, (std::vector<int>{1, 2}));
    EXPECT_EQ(row.quality(), 4);
    // The same row is parsed into again, so empty columns have to clear the lists left by the
    // first parse.
    ASSERT_TRUE(ParseCsv({"4", "1", "", "", "", "", "", "", "0", "", "0"}, row, regProp));
    EXPECT_TRUE(row.materials.empty());
    EXPECT_TRUE(row.depends.empty());
    // Text where a number belongs and a row with too few columns are both refused through the
    // return value, not by an exception.
    EXPECT_FALSE(ParseCsv({"4", "x", "", "", "", "", "", "", "0", "", "0"}, row, regProp));
    EXPECT_FALSE(ParseCsv({"4", "1"}, row, regProp));
}

} // namespace
