// The guild trial's windows as their shipped templates build them, over a small hero
// table and a two-level trial: the hall's header by the day's state, the team rows'
// buttons and member slots, the hero choosing that lets two copies of one hero block
// each other, and the formation window's battle request.

#include "GuildViewTestKit.h"

#include "battle/core/data/UnitRecords.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "guild/model/GuildModel.h"
#include "guild/model/GuildTables.h"
#include "guild/view/GuildViewServices.h"
#include "guild/view/GuildWindows.h"
#include "guild/view/RetrialFormationView.h"
#include "guild/view/RetrialHeadView.h"
#include "guild/view/RetrialHeroChoice.h"
#include "guild/view/RetrialHeroList.h"
#include "guild/view/RetrialJoinView.h"
#include "guild/view/RetrialPlayerItem.h"
#include "guild/view/RetrialTeamItem.h"
#include "guild/view/RetrialTeamList.h"
#include "guild/view/RetrialView.h"
#include "heroes/core/UserHeroData.h"
#include "heroes/formation/FormationModel.h"
#include "heroes/formationview/FormationViewRegistration.h"
#include "heroes/formationview/FormationWindowServices.h"
#include "player/account/UserData.h"
#include "proto/C_Guild_TrialBattle_0x4CB.h"
#include "proto/C_Guild_TrialCreateTeam_0x4C9.h"
#include "proto/C_Guild_TrialJoinTeam_0x4CA.h"
#include "proto/S_Formation_Info_0x220.h"
#include "proto/S_Guild_Info_0x481.h"
#include "proto/S_Guild_TrialInfo_0x4C8.h"
#include "proto/S_Guild_TrialTeamInfoChange_0x4CA.h"
#include "tests/heroes/core/HeroTestKit.h"
#include "tests/login/LoginTestKit.h"
#include "ui/template/WindowTemplateBuilder.h"

#include "engine/time/Time.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace Vek::Module::Guild {
namespace {

namespace PB = Core::PB;
using Engine::GameObject;
using Hero::HeroInfo;
using Hero::HeroState;
using Testing::kOwn;
using Testing::Source;
using UIFormation::FormHeroInfo;

// The second player next to kOwn; tests derive further members from it, as kMate + 1 and kMate +
// 2. The 501 in the reward tables is an item id and unrelated.
constexpr std::uint32_t kMate = 501;
// The width of a head icon's slot in the trial windows' templates.
constexpr float kIconStep = 120.f;

// Switched on, and so are all its parents.
bool Visible(GameObject* root, const std::string& path) {
    // A path that finds no object gives false, just as a hidden object does, so a negative check
    // alone cannot tell a switched-off object from a renamed one.
    GameObject* child = root->FindChild(path);
    return child && child->ActiveInHierarchy();
}

// A mask over Account.guildStatus: bit 2 is set once today's trial battle is fought. The same word
// counts the day's entries in bits 3-4, so assigning this mask outright also sets that count to
// zero.
constexpr std::uint32_t kFoughtBit = 1u << 2;

// Level 1 (first-pass and normal rewards, waits for trial level 2), level 2 without a
// first-pass reward; two formations.
void TrialTables(Core::Testing::BundleBuilder& bundle) {
    // Levels count from 1 and the vector from 0: entry 0 is level 1 with trialdep 2, entry 1 is
    // level 2 with trialdep 3. The 2 is the number in the kNeedsTrial + 2 cases below, which a
    // record of 1 misses and a record of 2 meets.
    std::vector<PB::GuildRetrialConfig> levels(2);
    for (int i = 0; i < 2; ++i) {
        levels[static_cast<std::size_t>(i)].level(i + 1);
        levels[static_cast<std::size_t>(i)].trialdep(i + 2);
        levels[static_cast<std::size_t>(i)].bossId(i + 1);
        levels[static_cast<std::size_t>(i)].reward_normal.emplace_back().id(501);
    }
    levels[0].reward_first = std::make_unique<PB::ItemNum>();
    levels[0].reward_first->id(502);
    // Both formations open at level 1 and the fixture reports account level 10, so both are usable
    // and MoveRight has another one to change to.
    std::vector<PB::FormationConfig> formations;
    for (int id : {1, 2}) {
        PB::FormationConfig row;
        row.id(id);
        row.openLev(1);
        row.name("formation" + std::to_string(id));
        formations.push_back(std::move(row));
    }
    bundle.Table("guild_retrial", levels).Table("formation", formations);
}

// The heroes form one flat array, two entries for each player in the order of players. With
// players {kMate, kOwn} and heroes {3, 1, 4, 2}, kMate brings 3 and 1 and kOwn brings 4 and 2.
struct TeamSpec {
    std::uint32_t id;
    std::vector<std::uint32_t> players, heroes;
};

// Copies the lists as they are, without checking that their lengths fit, so a test can also send a
// team of three players with no heroes.
PB::GuildTrialTeamInfo Team(const TeamSpec& spec) {
    PB::GuildTrialTeamInfo team;
    team.teamId = spec.id;
    team.player = spec.players;
    team.heroes = spec.heroes;
    return team;
}

PB::CommonPlayerInfo Player(std::uint32_t id) {
    PB::CommonPlayerInfo info;
    info.userId = id;
    info.name("p" + std::to_string(id));
    return info;
}

// Holds the model, the services and the roster as members and publishes them through static
// pointers. Since gtest builds a new object for each test, the messages, the roster and the
// account start afresh every time.
class RetrialWindowsTest : public Hero::Testing::HeroTablesFixture, public Core::Testing::PacketsFixture {
protected:
    RetrialWindowsTest() : HeroTablesFixture(&TrialTables) {
        RegisterGuildTemplateComponents();
        UIFormation::RegisterFormationViewTemplateComponents();
        scene.MakeActive();
        user->Account.playerId = kOwn;
        model.userData = user;
        model.cm = &config;
        model.pm = &pm;
        // Members are read from the own guild's record and the message's other records.
        PB::S_Guild_Info_0x481 guild;
        guild.ver = 1;
        guild.players.push_back(Player(kOwn));
        model.OnGuildInfo(guild);
        services.model = &model;
        services.userData = user.get();
        // Messages are recorded instead of shown, so a refusal is checked by its id and order. The
        // model has a showSysmsg port of its own, which two tests point at the same vector.
        services.showSysmsg = [this](int id) { messages.push_back(id); };
        // Reads the member at the time of the call, so a test may change record while a window is
        // already open.
        services.trialRecordLevel = [this] { return record; };
        GuildViewServices::current = &services;
        Hero::UserHeroData::instance = &roster;
        // Places 0 and 1 on the field's cells 0 and 2.
        diamond.grid.assign(30, 9);
        diamond.grid[0] = 0;
        // Index 4 of the grid is cell 2 of the field, so the two numberings differ. The entries
        // not set here keep the 9 they were filled with.
        diamond.grid[4] = 1;
        formations.cm = &config;
        // The formation id is ignored: both formations get the same layout, so a change of
        // formation leaves the places where they are.
        formations.ports.layoutOf = [this](int) -> const Battle::FormationData* { return &diamond; };
        formations.ports.accountLevel = [] { return 10; };
        // The config and the ports are set before Initialize, and the current formation is
        // reported after it, when the rows have been loaded.
        formations.Initialize();
        PB::S_Formation_Info_0x220 current;
        current.formationId = 1;
        formations.OnFormationInfo(current);
        formationServices.model = &formations;
        UIFormation::FormationWindowServices::current = &formationServices;
    }
    // This body runs before the members are destroyed, so the static pointers are cleared while
    // their targets still exist. Left set, they would dangle into the next test.
    ~RetrialWindowsTest() override {
        GuildViewServices::current = nullptr;
        Hero::UserHeroData::instance = nullptr;
        UIFormation::FormationWindowServices::current = nullptr;
    }

    // Returns the View found on the copy's root, or null if the template fails to build or the
    // component is not there. Parameters are attached after the copy is switched on, so a view can
    // read them only in a later step, such as OnDeferShow, which the tests invoke by hand.
    template <class View>
    View* Open(const std::string& window, std::vector<std::any> parameters = {}) {
        std::string error;
        GameObject* built = UI::BuildWindowTemplateFromJson(Source(window), &error);
        // An ASSERT macro cannot stand in a function that returns a value, so the failure is
        // recorded here and the return follows on its own line.
        EXPECT_NE(built, nullptr) << error;
        if (!built) return nullptr;
        GameObject* copy = Engine::Object::Instantiate(*built, nullptr);
        copy->SetActive(true);
        auto* view = copy->GetComponent<View>();
        if (view && !parameters.empty())
            view->parameters = std::make_shared<std::vector<std::any>>(parameters);
        return view;
    }
    // `used`: the hero ids the guild sent today, a byte each.
    void Trial(std::uint32_t level, const std::vector<TeamSpec>& teams, std::uint32_t used = 0) {
        PB::S_Guild_TrialInfo_0x4C8 info;
        // The field carries more than the level: the team row test sets bit 12 in it to say that
        // the level was passed before.
        info.level = level;
        info.usedHero = used;
        for (const TeamSpec& team : teams) info.teams.push_back(Team(team));
        // Just these three players get a record. A team may still name others, as the six-team
        // test does with ids up to kMate + 6.
        for (const std::uint32_t id : {kOwn, kMate, kMate + 1}) info.otherinf.push_back(Player(id));
        model.OnRetrialInfo(info);
    }
    // The id picks the row of the hero table and the uid tells copies apart, so Owned(2, 12) and
    // Owned(2, 13) are two copies of one hero. The state is set to Fight because a hero in another
    // state, such as Exit_Team, is not offered for the trial.
    std::shared_ptr<HeroInfo> Owned(int id, std::uint32_t uid) {
        auto hero = HeroInfo::CreateOwned(id, uid, false);
        hero->state(HeroState::Fight);
        roster.AddHero(hero);
        return hero;
    }

    Engine::Scene scene;
    std::shared_ptr<Core::UserData> user = std::make_shared<Core::UserData>();
    GuildModel model;
    GuildViewServices services;
    Hero::UserHeroData roster;
    // The formation model's layoutOf port hands out this object's address, so it is declared
    // before the model and outlives it.
    Battle::FormationData diamond;
    UIFormation::FormationModel formations;
    UIFormation::FormationWindowServices formationServices;
    std::vector<int> messages;
    // Compared with a level's trialdep to decide whether the next level waits for the player's own
    // trial or opens tomorrow.
    int record = 0;
};

// Level 0 in the message with no battle today shows table level 1. Once today's battle is done,
// level 2 is shown, and the record decides what it waits for. Level 1 with today's battle done has
// no row after it, so all levels are passed, and level 2 without a battle asks for a third row,
// which the table lacks.
TEST_F(RetrialWindowsTest, TheHeaderShowsTheLevelOrWhyItWaits) {
    struct Case {
        std::uint32_t level;
        bool foughtToday;
        int record;
        int state; // -1: no header
    };
    const Case cases[] = {
        {0, false, 0, RetrialHeadView::kFightable},
        // Today's battle done: the next level, waiting for trial level 2 until it is reached.
        {0, true, 1, RetrialHeadView::kNeedsTrial + 2},
        {0, true, 2, RetrialHeadView::kTomorrow},
        // The last level done: every level passed.
        {1, true, 9, RetrialHeadView::kAllPassed},
        // A level the table does not hold leaves the hall empty.
        {2, false, 0, -1},
    };
    for (const Case& c : cases) {
        // The status and the record must be in place before InitView, which works out the header's
        // state from them.
        user->Account.guildStatus = c.foughtToday ? kFoughtBit : 0;
        record = c.record;
        Trial(c.level, {});
        auto* hall = Open<RetrialView>("Retrial");
        ASSERT_NE(hall, nullptr);
        // The argument is the id of the team to scroll to; -1 focuses none.
        hall->InitView(-1);
        GameObject* root = hall->GetGameObject();
        SCOPED_TRACE(testing::Message() << "level " << c.level << " fought " << c.foughtToday);
        EXPECT_EQ(hall->inited(), c.state >= 0);
        EXPECT_EQ(hall->headerState(), c.state);
        if (c.state < 0) continue;
        EXPECT_EQ(Visible(root, "header_group/labelStatus"), c.state != RetrialHeadView::kFightable);
        // The rule button sits 15 lower whenever the status label is shown, so the two checks must
        // agree.
        EXPECT_EQ(root->FindChild("header_group/btnRule")->LocalPosition().y,
                  c.state == RetrialHeadView::kFightable ? 0.f : -15.f);
        // Level 1 shows its first-pass reward first and marked, level 2 its normal one only.
        const bool firstLevel = c.state == RetrialHeadView::kFightable;
        EXPECT_EQ(Visible(root, "header_group/first_pass"), firstLevel);
        // Level 1 fills icon0 with the first-pass reward and icon1 with the normal one. Level 2
        // has one reward, which moves up to icon0 and leaves icon1 hidden.
        EXPECT_EQ(Visible(root, "header_group/itemContain/icon1"), firstLevel);
        EXPECT_TRUE(Visible(root, "header_group/itemContain/icon0"));
    }
}

// The own row shows one of three things: the fight button, the raid button if the level was passed
// before, or the done mark once today's battle is fought.
TEST_F(RetrialWindowsTest, TeamRowsOfferWhatThePlayerMayDo) {
    struct Case {
        bool foughtToday, passedBefore;
        bool fight, raid, fighted;
    };
    const Case cases[] = {
        {false, false, true, false, false},
        {false, true, false, true, false},
        {true, false, false, false, true},
    };
    for (const Case& c : cases) {
        user->Account.guildStatus = c.foughtToday ? kFoughtBit : 0;
        // The own team, id 9, is sent second, so finding it at Team0 proves that it was moved to
        // the front and not just kept in message order.
        Trial(c.passedBefore ? 1u << 12 : 0, {{7, {kMate, kMate + 1}, {1, 2, 3, 4}}, {9, {kOwn}, {1, 2}}});
        auto* hall = Open<RetrialView>("Retrial");
        hall->InitView(-1);
        GameObject* root = hall->GetGameObject();
        SCOPED_TRACE(testing::Message() << "fought " << c.foughtToday << " passed " << c.passedBefore);
        // The own team first.
        const std::string own = "scroll_panel/teamList/grid/Team0/row/",
                          other = "scroll_panel/teamList/grid/Team1/row/";
        EXPECT_EQ(Visible(root, own + "btnFight"), c.fight);
        EXPECT_EQ(Visible(root, own + "btnRaid"), c.raid);
        EXPECT_EQ(Visible(root, own + "fighted"), c.fighted);
        EXPECT_FALSE(Visible(root, own + "btnJoin"));
        // Joining stays on offer in all three cases, also after today's battle, because the fought
        // bit does not hide this button. What limits joining is the count of entries, checked on
        // the click.
        EXPECT_TRUE(Visible(root, other + "btnJoin"));
        EXPECT_FALSE(Visible(root, other + "btnFight") || Visible(root, other + "btnRaid"));
        // A team of two shows its third slot empty.
        EXPECT_EQ(root->GetComponentAt<RetrialPlayerItem>(other + "players/player2")->state(),
                  "retrial_player_nai");
        // This is the resting state of a filled slot. A member who has just arrived is in
        // retrial_player_place instead, until the row is drawn again.
        EXPECT_EQ(root->GetComponentAt<RetrialPlayerItem>(other + "players/player1")->state(),
                  "retrial_player_aru");
    }
}

TEST_F(RetrialWindowsTest, AJoiningMemberArrivesOnceAndTheListScrollsToANewTeam) {
    Trial(0, {{7, {kMate}, {1, 2}}});
    auto* hall = Open<RetrialView>("Retrial");
    hall->InitView(-1);
    GameObject* root = hall->GetGameObject();
    // Remembered before the change arrives, because the scroll at the end is measured as a
    // distance from here.
    const float origin = root->FindChild("scroll_panel")->LocalPosition().y;

    PB::S_Guild_TrialTeamInfoChange_0x4CA change;
    // The message carries the whole team as it now stands, not the difference. Id 7 is already
    // known, so the team is updated, and comparing the players shows kOwn as the arrival in slot
    // 1.
    change.teams = std::make_unique<PB::GuildTrialTeamInfo>(Team({7, {kMate, kOwn}, {1, 2, 3, 4}}));
    for (const std::uint32_t id : {kOwn, kMate, kMate + 1}) change.otherinf.push_back(Player(id));
    model.OnRetrialChange(change);
    auto* slot =
        root->GetComponentAt<RetrialPlayerItem>("scroll_panel/teamList/grid/Team0/row/players/player1");
    EXPECT_EQ(slot->state(), "retrial_player_place");
    // The new member's portrait drops into the slot over the arrival and stays there.
    GameObject* portrait = slot->GetGameObject()->FindChild("player_icon");
    // The first slot's portrait is at rest and its position is local to its own slot, so it serves
    // as the target for the second slot's portrait.
    const Engine::Vector3 rest =
        root->FindChild("scroll_panel/teamList/grid/Team0/row/players/player0/player_icon")->LocalPosition();
    // No frame has run yet, so the drop must already be in its starting pose, raised and enlarged.
    // Otherwise the portrait would appear for a moment at its resting place.
    EXPECT_GT(portrait->LocalPosition().y, rest.y + 40);
    EXPECT_GT(portrait->LocalScale().x, 1.2f);
    const auto clock = Engine::Time::UseVirtualClock();
    // Forty frames of a sixtieth are about 0.67 seconds, longer than the drop takes. The clock
    // moves before each frame, so that the frame sees the new time.
    for (int frame = 0; frame < 40; ++frame) {
        clock->Advance(1.0 / 60.0);
        scene.RunFrame();
    }
    EXPECT_EQ(portrait->LocalPosition(), rest);
    EXPECT_EQ(portrait->LocalScale(), Engine::Vector3::One());
    // Redrawn later, the member only stands there.
    hall->UpdateView(-1);
    // The arrival is used up by the first drawing. If it were kept, each later refresh of the hall
    // would drop the portrait again.
    EXPECT_EQ(slot->state(), "retrial_player_aru");
    EXPECT_EQ(portrait->LocalPosition(), rest);

    // Another member's new team arrives as the focus; the own team stays first.
    change.teams = std::make_unique<PB::GuildTrialTeamInfo>(Team({12, {kMate + 1}, {1, 2}}));
    // The message object is used again and still holds the three player records, so kMate + 1 has
    // a name. Id 12 is new to the model, which makes this an added team.
    model.OnRetrialChange(change);
    ASSERT_EQ(hall->teamList()->source().size(), 2u);
    // The new team is at index 1, behind the own team, so the panel moves by exactly one row
    // height.
    EXPECT_FLOAT_EQ(root->FindChild("scroll_panel")->LocalPosition().y, origin + RetrialView::kRowHeight);
}

TEST_F(RetrialWindowsTest, ManyTeamsMakeOnlyTheRowsInViewAndScrollInTheirPanel) {
    std::vector<TeamSpec> teams;
    for (std::uint32_t id = 1; id <= 6; ++id) teams.push_back({id, {kMate + id}, {1, 2}});
    Trial(0, teams);
    auto* hall = Open<RetrialView>("Retrial");
    hall->InitView(-1);
    RetrialTeamList* list = hall->teamList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->cells.size(), 6u) << "one proxy per team";
    // Two is what the template's panel has room for, so this number depends on the panel's size
    // and the row height.
    EXPECT_EQ(list->Rows().size(), 2u) << "rows are made for the teams in view only";
    ASSERT_NE(list->mScrollView, nullptr);
    // Focusing the fifth team scrolls it into view, and its row is made.
    hall->UpdateView(5);
    // Team ids start at 1 here and the object names at 0, so team 5 is Team4. Before the scroll
    // this lookup would give null, since the team had a proxy but no row.
    EXPECT_NE(hall->GetGameObject()->GetComponentAt<RetrialTeamItem>("scroll_panel/teamList/grid/Team4/row"),
              nullptr);
}

TEST_F(RetrialWindowsTest, ChoosingOneCopyOfAHeroBlocksTheOther) {
    const auto own = Owned(1, 11);
    const auto mate = HeroInfo::CreateInstance(1);
    // The second argument becomes the record's reinforceId: -1 for an own hero, otherwise the
    // hero's place in the team's hero array.
    TrialRecords mine{FormHeroInfo::Create(own, -1, false), FormHeroInfo::Create(Owned(2, 12), -1, false)};
    TrialRecords theirs{FormHeroInfo::Create(mate, 3, false)};
    // The lists are held by pointer, so the hero added to theirs further down is seen through this
    // vector too. A tap needs all the lists to find the other copies of the hero.
    const std::vector<const TrialRecords*> lists{&theirs, &mine};
    int chosen = 0;

    EXPECT_EQ(TapTrialHero(lists, mine[0], chosen, 2), TrialTap::Chosen);
    EXPECT_EQ(theirs[0]->status(), FormHeroInfo::kTaken);
    // An ignored tap leaves the count alone: it is still 1 here, and the next pick brings it to 2.
    EXPECT_EQ(TapTrialHero(lists, theirs[0], chosen, 2), TrialTap::Ignored);
    EXPECT_EQ(TapTrialHero(lists, mine[1], chosen, 2), TrialTap::Chosen);
    EXPECT_EQ(chosen, 2);
    // Releasing the hero frees both copies.
    EXPECT_EQ(TapTrialHero(lists, mine[0], chosen, 2), TrialTap::Released);
    EXPECT_EQ(theirs[0]->status(), FormHeroInfo::kFree);
    EXPECT_EQ(mine[0]->status(), FormHeroInfo::kFree);
    // The release took the count from 2 to 1, as hero 2 is still selected, so there is room again
    // and the mate's copy can now take the place of the own one.
    EXPECT_EQ(TapTrialHero(lists, theirs[0], chosen, 2), TrialTap::Chosen);
    EXPECT_EQ(chosen, 2);
    // At the limit a free hero is refused.
    theirs.push_back(FormHeroInfo::Create(HeroInfo::CreateInstance(3), 4, false));
    // The limit is checked before anything is marked, so a refused hero keeps its status and its
    // other copies are not blocked.
    EXPECT_EQ(TapTrialHero(lists, theirs[1], chosen, 2), TrialTap::Full);
    EXPECT_EQ(theirs[1]->status(), FormHeroInfo::kFree);
}

// Of five owned heroes two are offered. Hero 3 is dropped as used today, hero 4 for its state, and
// the two copies of hero 2 count as one. Hero 1 stays on offer although the team already holds a
// hero 1.
TEST_F(RetrialWindowsTest, TheJoinWindowOffersUnusedHeroesAndNeedsExactlyTwo) {
    Owned(1, 11);
    Owned(2, 12);
    Owned(2, 13);
    Owned(3, 14);
    roster.AddHero([] {
        auto gone = HeroInfo::CreateOwned(4, 15, false);
        gone->state(HeroState::Exit_Team);
        return gone;
    }());
    // Hero 3 went to the trial today.
    Trial(0, {{7, {kMate}, {3, 1}}}, 3);
    // The one parameter is the team's id as an int. Opened without it, the same window creates a
    // new team on confirm instead of joining one.
    auto* join = Open<RetrialJoinView>("RetrialJoin", {7});
    join->OnDeferShow.Invoke();
    ASSERT_EQ(join->groupId(), 7);
    std::vector<int> ids;
    for (const auto& record : join->heroes())
        ids.push_back(static_cast<int>(record->heroInfo()->config.id()));
    // The order of the list is not what this test is about, so the ids are sorted before they are
    // compared.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<int>{1, 2}));

    join->OnClickHero(join->heroes()[0]);
    join->OnConfirm();
    // One hero is one too few: the confirm gives the message and sends nothing, but the pick is
    // kept, so a single further tap completes the pair.
    EXPECT_EQ(messages, (std::vector<int>{RetrialJoinView::kPickMessage}));
    EXPECT_TRUE(Sent<PB::C_Guild_TrialJoinTeam_0x4CA>().empty());
    join->OnClickHero(join->heroes()[1]);
    join->OnConfirm();
    const auto sent = Sent<PB::C_Guild_TrialJoinTeam_0x4CA>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->teamId, 7u);
    // Either copy of hero 2, uid 12 or 13, may be the one offered, so the uids are compared with
    // the window's own records and not with fixed numbers.
    EXPECT_EQ(sent[0]->hero1, join->heroes()[0]->heroInfo()->uid());
    EXPECT_EQ(sent[0]->hero2, join->heroes()[1]->heroInfo()->uid());
}

TEST_F(RetrialWindowsTest, HeadIconsAreMadeAsTheyScrollIntoViewAndTheirTapsChooseTheHero) {
    for (const int id : {1, 2, 3, 4}) Owned(id, static_cast<std::uint32_t>(10 + id));
    Trial(0, {});
    auto* join = Open<RetrialJoinView>("RetrialJoin");
    ASSERT_NE(join, nullptr);
    RetrialHeroList* list = join->heroList();
    auto* panel = join->GetGameObject()->GetComponentAt<Engine::UIPanel>("heroList");
    ASSERT_NE(list, nullptr);
    ASSERT_NE(panel, nullptr);
    // A view two icons wide.
    panel->baseClipRegion = {kIconStep / 2.f, 0.f, 2 * kIconStep, 124.f};
    // The clip region is set before the list is filled, since it decides how many icons are made.
    // Centred on 60 and 240 wide, it spans -60 to 180, which holds icons centred at 0 and 120; the
    // third begins where the region ends.
    join->OnDeferShow.Invoke();
    ASSERT_EQ(join->heroes().size(), 4u);
    EXPECT_EQ(list->cells.size(), 4u) << "one proxy per hero";
    ASSERT_EQ(list->Icons().size(), 2u) << "icons are made for the heroes in view only";

    list->Icons()[0]->ClickHandler();
    EXPECT_EQ(join->heroes()[0]->status(), FormHeroInfo::kSelected);
    EXPECT_EQ(join->selected(), 1);

    // Shifting the region by 240 makes it span 180 to 420, where the third and fourth icons lie,
    // and takes the first two out of view.
    panel->clipOffset({2 * kIconStep, 0.f});
    // Fetched again because two icons were made by the scroll. The first two are kept and hidden,
    // so the index of an icon still equals that of its hero.
    const auto icons = list->Icons();
    ASSERT_EQ(icons.size(), 4u);
    EXPECT_FALSE(icons[0]->GetGameObject()->ActiveSelf()) << "an icon that left the view is hidden";
    EXPECT_EQ(icons[3]->source(), join->heroes()[3]);
    icons[3]->ClickHandler();
    join->OnConfirm();
    // The window was opened without a team id, so the confirm sends a create request. The first
    // hero is part of it although its icon is hidden, because the selection lives in the record
    // and not in the icon.
    const auto sent = Sent<PB::C_Guild_TrialCreateTeam_0x4C9>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->hero1, join->heroes()[0]->heroInfo()->uid());
    EXPECT_EQ(sent[0]->hero2, join->heroes()[3]->heroInfo()->uid());
}

TEST_F(RetrialWindowsTest, TheFormationSendsTeammatesByBitOwnHeroesByUidAndTheTeam) {
    Owned(1, 11);
    Owned(2, 12);
    // kMate owns entries 0 and 1, heroes 3 and 1, and kOwn entries 2 and 3. Just the first two can
    // be called on as reinforcement.
    Trial(0, {{5, {kMate, kOwn}, {3, 1, 4, 2}}});
    auto* formation = Open<RetrialFormationView>("RetrialFormation", {model.retrialTeam[0]});
    formation->OnDeferShow.Invoke();
    // The teammate's heroes come first, at their places in the team's hero array.
    ASSERT_EQ(formation->listReinforce().size(), 2u);
    EXPECT_EQ(formation->listReinforce()[1]->reinforceId(), 1);

    formation->OnConfirm();
    EXPECT_EQ(messages, (std::vector<int>{RetrialFormationView::kEmptyMessage}));
    // The teammate's hero 1 and the own hero 2.
    formation->OnClickHero(formation->listReinforce()[1]);
    // Looked up by hero id, since the own hero 1 is in the roster as well and is the other copy of
    // the teammate's hero chosen a line above.
    const auto ownTwo = std::find_if(formation->listHeroes().begin(), formation->listHeroes().end(),
                                     [](const auto& record) { return record->heroInfo()->config.id() == 2; });
    ASSERT_NE(ownTwo, formation->listHeroes().end());
    formation->OnClickHero(*ownTwo);
    EXPECT_TRUE(Visible(formation->GetGameObject(), "field/heroes/hero1"));
    formation->OnConfirm();
    const auto sent = Sent<PB::C_Guild_TrialBattle_0x4CB>();
    ASSERT_EQ(sent.size(), 1u);
    // Teammates' heroes are sent as a mask over the team's hero array: hero 1 is entry 1, hence
    // bit 1. Own heroes go by uid, so hero 2 is sent as 12.
    EXPECT_EQ(sent[0]->heroselect, 1u << 1);
    EXPECT_EQ(sent[0]->heroself, (std::vector<std::uint32_t>{12}));
    // Two numbers share this field: the formation's id, 1, in the low half and the team's id, 5,
    // shifted up by 16 bits.
    EXPECT_EQ(sent[0]->info, 1u | 5u << 16);
}

TEST_F(RetrialWindowsTest, AChangedFormationPlaysItsEffectAndTheHeroesArriveAfterItFadingIn) {
    // The virtual clock is taken before the window opens, so that each animation starts and runs
    // on it and the test does not depend on real time.
    const auto clock = Engine::Time::UseVirtualClock();
    const auto frames = [&](double seconds) {
        // Adding a half before the cut to int rounds to the nearest frame. Without it, a product
        // that comes out just under a whole number would lose one.
        for (int i = 0, n = static_cast<int>(seconds * 60.0 + 0.5); i < n; ++i) {
            clock->Advance(1.0 / 60.0);
            scene.RunFrame();
        }
    };
    Owned(1, 11);
    Trial(0, {{5, {kOwn}, {1, 2}}});
    auto* formation = Open<RetrialFormationView>("RetrialFormation", {model.retrialTeam[0]});
    formation->OnDeferShow.Invoke();
    formation->OnClickHero(formation->listHeroes()[0]);
    GameObject* self = formation->GetGameObject();
    // A missing figure gives -1, which would also pass the checks for a low alpha, so each of them
    // follows a check that the hero is visible.
    const auto alpha = [self] {
        const auto* figure = self->GetComponentAt<Engine::UIWidget>("field/heroes/hero0/figure");
        return figure ? figure->finalAlpha() : -1.f;
    };
    ASSERT_TRUE(Visible(self, "field/heroes/hero0"));
    EXPECT_LT(alpha(), 0.1f) << "a placed hero fades in";
    frames(1.0);
    EXPECT_FLOAT_EQ(alpha(), 1.f);

    formation->MoveRight();
    EXPECT_TRUE(Visible(self, "field/effectAlter"));
    EXPECT_FALSE(Visible(self, "field/heroes/hero0")) << "the heroes leave while the formation changes";
    // After 24 frames the effect's wait is over but the fade is less than half done, which shows
    // that the heroes return after the effect and not together with it.
    frames(0.4);
    EXPECT_TRUE(Visible(self, "field/heroes/hero0"));
    EXPECT_LT(alpha(), 0.5f);
}

// A player's heroes are found by position, so a key without a table row must leave a null entry.
// If 77 were dropped, the later heroes would move up by one and kOwn would be given the wrong
// pair. Code that walks this array has to expect null.
TEST_F(RetrialWindowsTest, AHeroKeyNamingNoHeroKeepsItsPlaceInTheTeam) {
    Trial(0, {{5, {kMate, kOwn}, {77, 1, 2, 3}}});
    const auto& heroes = model.retrialTeam[0]->heroes;
    ASSERT_EQ(heroes.size(), 4u);
    EXPECT_EQ(heroes[0], nullptr);
    ASSERT_NE(heroes[2], nullptr);
    // The own member's heroes stay entries 2 and 3.
    EXPECT_EQ(heroes[2]->config.id(), 2);
}

TEST_F(RetrialWindowsTest, TodaysEntriesGateCreatingAndJoining) {
    std::vector<std::pair<int, int>> opened;
    model.ports.openMenuWith = [&](int menu, std::any parameter) {
        // The cast throws if the parameter is not an int, so this also checks the type in which
        // the team id is handed over.
        opened.emplace_back(menu, std::any_cast<int>(parameter));
    };
    model.ports.showSysmsg = [this](int id) { messages.push_back(id); };
    Trial(0, {{7, {kMate}, {1, 2}}, {8, {kMate, kMate + 1, kMate + 2}, {}}});
    auto* hall = Open<RetrialView>("Retrial");
    hall->InitView(-1);
    auto* open =
        hall->GetGameObject()->GetComponentAt<RetrialTeamItem>("scroll_panel/teamList/grid/Team0/row");
    auto* full =
        hall->GetGameObject()->GetComponentAt<RetrialTeamItem>("scroll_panel/teamList/grid/Team1/row");
    // Team 8 is full because of its three players; its empty hero list plays no part. Neither team
    // is the own one, so both keep the order of the message.
    full->OnClickJoin();
    EXPECT_EQ(messages, (std::vector<int>{RetrialGroupData::kFullMessage}));
    open->OnClickJoin();
    EXPECT_EQ(opened, (std::vector<std::pair<int, int>>{{RetrialJoinView::kMenuId, 7}}));
    // Two entries today (bits 3-4): neither a join nor a new team.
    messages.clear();
    // The value 16 puts a count of 2 into bits 3-4 and leaves the fought bit clear. The rows were
    // built before this change, so the count must be read at the moment of the click.
    user->Account.guildStatus = 2u << 3;
    open->OnClickJoin();
    hall->OnClickCreate();
    EXPECT_EQ(messages, (std::vector<int>{RetrialView::kDailyMessage, RetrialView::kDailyMessage}));
    EXPECT_EQ(opened.size(), 1u);
}

TEST_F(RetrialWindowsTest, AFirstBattleOpensTheFormationWithTheTeamUntilTodaysBattleIsFought) {
    std::vector<std::pair<int, std::shared_ptr<RetrialGroupData>>> opened;
    model.ports.openMenuWith = [&](int menu, std::any parameter) {
        opened.emplace_back(menu, std::any_cast<std::shared_ptr<RetrialGroupData>>(parameter));
    };
    model.ports.showSysmsg = [this](int id) { messages.push_back(id); };
    Trial(0, {{7, {kOwn}, {1, 2}}});
    auto* hall = Open<RetrialView>("Retrial");
    hall->InitView(-1);
    auto* mine =
        hall->GetGameObject()->GetComponentAt<RetrialTeamItem>("scroll_panel/teamList/grid/Team0/row");
    ASSERT_NE(mine, nullptr);
    mine->OnClickFight();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].first, RetrialFormationView::kMenuId);
    // The pointers are compared: the window is given the model's own team object, not a copy of
    // it.
    EXPECT_EQ(opened[0].second, model.retrialTeam[0]);
    // Today's battle fought (bit 2): the daily message, no window.
    user->Account.guildStatus = 1u << 2;
    // The row has not been redrawn since the status changed, so its handler has to check the day
    // again by itself.
    mine->OnClickFight();
    EXPECT_EQ(messages, (std::vector<int>{426}));
    EXPECT_EQ(opened.size(), 1u);
}

// The hall opens on a fightable level and is then told that the battle was won. A next level that
// opens tomorrow slides in from the side, while one that waits for the player's trial is put up at
// once.
TEST_F(RetrialWindowsTest, AfterAWonBattleTheNextLevelSlidesInOnlyWhenItOpensTomorrow) {
    const auto clock = Engine::Time::UseVirtualClock();
    const auto frames = [&](double seconds) {
        for (int i = 0, n = static_cast<int>(seconds * 60.0 + 0.5); i < n; ++i) {
            clock->Advance(1.0 / 60.0);
            scene.RunFrame();
        }
    };
    struct Case {
        int record;
        int state;
        bool slides;
        bool closedMidway;
    };
    const Case cases[] = {{5, RetrialHeadView::kTomorrow, true, false},
                          {5, RetrialHeadView::kTomorrow, true, true},
                          {1, RetrialHeadView::kNeedsTrial + 2, false, false}};
    for (const Case& c : cases) {
        // The fought bit is cleared for each case. The record keeps the last case's value, which
        // does no harm, as a day without a battle is fightable whatever the record is.
        user->Account.guildStatus = 0;
        Trial(0, {});
        auto* hall = Open<RetrialView>("Retrial");
        hall->InitView(-1);
        ASSERT_EQ(hall->headerState(), RetrialHeadView::kFightable);
        GameObject* root = hall->GetGameObject();
        GameObject* first = root->FindChild("header_group");
        const Engine::Vector3 place = first->LocalPosition();
        // The battle was won: today's battle is done and the player's trial went on.
        user->Account.guildStatus = kFoughtBit;
        record = c.record;
        services.trialCurrentLevel = [] { return 5; };
        hall->ToNext();
        SCOPED_TRACE(testing::Message() << "record " << c.record << " closed " << c.closedMidway);
        EXPECT_EQ(hall->headerState(), c.state);
        GameObject* backup = root->FindChild("header_backup");
        ASSERT_NE(backup, nullptr);
        EXPECT_TRUE(backup->ActiveSelf());
        // The next level has no first-pass reward: the copied header shows its one normal reward.
        EXPECT_TRUE(Visible(backup, "itemContain/icon0"));
        EXPECT_FALSE(Visible(backup, "itemContain/icon1"));
        // Level 1 already made two icons, and the copy takes them over. The one reward fills the
        // first and the second is hidden, so no icons are added.
        EXPECT_EQ(backup->FindChild("itemContain")->Children().size(), 3u) << "the template and two icons";
        EXPECT_EQ(Visible(root, "locker"), c.slides) << "the window is held while the header slides";
        if (!c.slides) {
            EXPECT_TRUE(first->ActiveSelf());
            // Without a slide no names are exchanged: header_group still finds the old object, and
            // the new level stands in header_backup.
            EXPECT_EQ(root->FindChild("header_group"), first);
            continue;
        }
        // After its pause the old header leaves to the left as the new one comes in from
        // the right, both moving, until they have travelled the whole way.
        frames(0.2 + 0.2);
        if (c.closedMidway) {
            // Closed during the slide, the hall ends it: nothing stays held or half moved.
            hall->Hide();
            // No frame runs between Hide and these checks, so Hide itself must release the lock
            // and bring the header to its end state.
            EXPECT_FALSE(Visible(root, "locker"));
            EXPECT_EQ(root->FindChild("header_group"), backup);
            EXPECT_EQ(backup->LocalPosition(), place);
            continue;
        }
        // The bounds only ask that both headers have left their start and not yet arrived, which
        // leaves the exact easing open.
        EXPECT_LT(first->LocalPosition().x, place.x - 100);
        EXPECT_GT(first->LocalPosition().x, place.x - 800);
        EXPECT_GT(backup->LocalPosition().x, place.x + 100);
        EXPECT_LT(backup->LocalPosition().x, place.x + 800);
        EXPECT_TRUE(Visible(root, "locker"));
        // With the 0.4 seconds before it this makes 1.1 seconds, past the end of both the pause
        // and the slide.
        frames(0.7);
        EXPECT_FALSE(Visible(root, "locker"));
        EXPECT_FALSE(first->ActiveSelf());
        // The lookup name moves on to the new header, so code that finds the header by its path
        // keeps getting the one on show.
        EXPECT_EQ(root->FindChild("header_group"), backup) << "the new header takes the old one's name";
        EXPECT_EQ(backup->LocalPosition(), place);
        EXPECT_TRUE(backup->ActiveSelf());
    }
}

} // namespace
} // namespace Vek::Module::Guild
