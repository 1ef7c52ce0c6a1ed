/*
 * Plays server messages into the hero service and checks the state they leave behind. A hero list
 * replaces everything; hero changes then add, update or remove single heroes, and the roster, the
 * bond manager, the talent table and the new-hero list have to stay in step. Most messages go
 * straight to the service's handlers, and the battle print-out takes the way through the packet
 * manager. Several tests count signal calls or compare object addresses, because stale records and
 * missed notices would not show in plain values.
 */
#include "proto/S_Battle_PrintAttr_0x213.h"
#include "proto/S_Squad_Inherit_0x12D.h"
#include "tests/heroes/service/HeroServiceKit.h"

namespace Vek::Module::Hero::Testing {
namespace {

class HeroServiceTest : public HeroServiceFixture {};

TEST_F(HeroServiceTest, TheHeroListUnpacksEachHerosLinesBondsAndTreasures) {
    auto leader = Data(4, 10, kFight);
    // Bond 1 is in the high half and member uid 11 in the low half; the 0 is an empty word to be
    // skipped. Hero 11 comes later in the same list, so bonds can be bound only once all the
    // heroes have been read.
    leader.yokeSlave = {1u << 16 | 11u, 0};
    auto legend = Data(3, 12, kExit);
    // The low byte 0xA0 is the quest step and the rest, 0x502, is the progress. This step does not
    // yet make the hero a legend.
    legend.legendQuest(0x000502A0u);
    legend.carmotStage(35);
    legend.darkHeroStage(0x10000000u);
    // 3 × 64 + 10 = 202: the refine step 3 starts at bit 6, and the 10 in the low six bits is
    // expected as a quench of 110.
    legend.legendQuench(3u << 6 | 10u);
    // The 0 is an empty place and is dropped, leaving the list {5}.
    legend.preciousId = {0, 5};
    // The level 2 sits in the high half and the rune id 3 in the low half.
    legend.preciousLevel(2u << 16 | 3u);
    PB::S_Hero_Info_0x120 info;
    info.heros.push_back(std::move(leader));
    info.heros.push_back(Data(1, 11, kIdle));
    info.heros.push_back(std::move(legend));
    // The low byte is the talent and the bits above it are the hero's uid: 11 × 256 + 4 gives
    // talent 4 to hero 11. The plain 2 has uid 0, so talent 2 is listed without a holder.
    info.carmotTalents = {11u << 8 | 4u, 2u};
    service.OnHeroInfo(info);

    ASSERT_EQ(roster.GetAllRef().size(), 3u);
    const HeroVO& vo = VO(12);
    EXPECT_EQ(vo.carmotBloodLv, 35);
    EXPECT_EQ(vo.carmotStageLv, 3);
    EXPECT_EQ(vo.darkHeroDestiny, 2);
    // The dark stage word has bit 28 alone set, which reads as destiny 2, and the level still
    // comes out as 1.
    EXPECT_EQ(vo.darkDestinyLevel, 1);
    EXPECT_EQ(vo.legendRefineStep, 3);
    EXPECT_EQ(vo.legendQuench, 110);
    EXPECT_EQ(vo.preciousIds, std::vector<int>{5});
    EXPECT_EQ(vo.currentPreciousRuneId, 3);
    EXPECT_EQ(vo.currentPreciousLevel, 2);
    EXPECT_EQ(vo.legendQuestStep, 0xA0);
    EXPECT_EQ(HeroLegendModel::Of(VO(12))->progress(), 0x502);
    EXPECT_FALSE(roster.Find(12)->isLegend());
    // The bond word binds hero 11 to bond 1 of hero 10.
    EXPECT_EQ(HeroYokeModel::Of(VO(11))->yokeMaster, 10);
    EXPECT_TRUE(Bond(1).MemberList().front()->isOnFix());
    EXPECT_EQ(Bond(1).MemberList().front()->uid, 11);
    // Talent 4 is hero 11's; the word 2 names nobody.
    EXPECT_EQ(VO(11).carmotHeroTalent, 4);
    EXPECT_EQ(service.talentHeroDic(), (std::map<int, std::uint32_t>{{2, 0}, {4, 11}}));
    // The hero that left the team is no bond hero.
    EXPECT_EQ(bonds.containers().at(1).list.size(), 1u);
}

TEST_F(HeroServiceTest, ASecondHeroListStartsFromEmpty) {
    PB::S_Hero_Info_0x120 info;
    info.heros.push_back(Data(4, 10, kFight));
    info.heros.push_back(Data(1, 11, kIdle));
    info.carmotTalents = {11u << 8 | 4u};
    service.OnHeroInfo(info);
    // Hero 13 is added between the two lists so that the second one has a new-hero entry and a
    // roster entry to clear away.
    Apply([] {
        auto change = Change(HeroService::kAdd, 13);
        change.id(1);
        change.state(kExit);
        return change;
    }());
    ASSERT_EQ(service.newHeroList().size(), 1u);

    info.carmotTalents.clear();
    // The same two heroes are sent again without talents. Anything merged with the first list
    // would leave talent 4 or hero 13 behind.
    service.OnHeroInfo(info);
    EXPECT_TRUE(service.talentHeroDic().empty());
    EXPECT_TRUE(service.newHeroList().empty());
    EXPECT_EQ(service.heroInfoList().size(), 2u);
    EXPECT_EQ(roster.GetAllRef().size(), 2u);
    // Only the new hero 10's bonds: the previous list's records are gone.
    ASSERT_EQ(bonds.containers().at(1).list.size(), 1u);
    // The addresses are compared because both lists contain a hero 10: a record kept from the
    // first list would match by uid but point to the old object.
    EXPECT_EQ(&bonds.containers().at(1).list.front()->mainHero(), roster.Find(10).get());
}

TEST_F(HeroServiceTest, HeroChangesAddUpdateAndRemoveAndAlwaysTellTheStateChange) {
    Login();
    int stateChanges = 0;
    // The listener is added after Login, so the login itself is not counted. The signal is static
    // and the lambda refers to a local, which is why it is removed at the end.
    const auto listener = UserHeroData::heroStateChangeSignal.AddListener([&] { ++stateChanges; });

    auto add = Change(HeroService::kAdd, 13);
    add.id(4);
    add.state(kExit);
    Apply(std::move(add));
    ASSERT_TRUE(roster.Find(13));
    EXPECT_EQ(service.newHeroList(), std::vector<std::uint32_t>{13});
    EXPECT_EQ(bonds.containers().at(1).list.size(), 1u) << "a hero that left the team has no bonds here";

    auto join = Change(HeroService::kUpdate, 13);
    // Joining the team takes the hero off the new-hero list and gives it its bonds. It has id 4
    // like hero 10, so bond 1 now has two records.
    join.state(kFight);
    Apply(std::move(join));
    EXPECT_TRUE(service.newHeroList().empty());
    EXPECT_EQ(bonds.containers().at(1).list.size(), 2u);

    Apply(Change(7, 13)); // an unknown type is skipped
    EXPECT_TRUE(roster.Find(13));
    Apply(Change(HeroService::kRemove, 13));
    EXPECT_FALSE(roster.Find(13));
    EXPECT_EQ(bonds.containers().at(1).list.size(), 1u);
    Apply(Change(HeroService::kUpdate, 99)); // unknown uid: nothing
    service.OnHeroChange({});
    // Five Apply calls and one empty message make six. The unknown type, the unknown uid and the
    // empty message are told like the others, though they change no hero.
    EXPECT_EQ(stateChanges, 6);
    UserHeroData::heroStateChangeSignal.RemoveListener(listener);
}

// Heroes the server names without a uid, or under a uid already held, are left out
// whole: the roster, the bond manager and the new-hero list stay as they were.
TEST_F(HeroServiceTest, AHeroWithoutAUidOrUnderAHeldUidIsLeftOut) {
    PB::S_Hero_Info_0x120 info;
    info.heros.push_back(Data(4, 10, kFight));
    // One entry has uid 0 and the next repeats uid 10, so a single hero must remain of the three.
    info.heros.push_back(Data(1, 0, kIdle));
    info.heros.push_back(Data(4, 10, kIdle));
    service.OnHeroInfo(info);
    EXPECT_EQ(roster.GetAllRef().size(), 1u);
    EXPECT_EQ(service.heroInfoList().size(), 1u);
    EXPECT_EQ(bonds.containers().at(1).list.size(), 1u);

    // The same two refusals by the other way in: a single added hero under the held uid 10, then
    // one without a uid.
    auto again = Change(HeroService::kAdd, 10);
    again.id(4);
    again.state(kExit);
    Apply(std::move(again));
    auto unnamed = Change(HeroService::kAdd, 0);
    unnamed.id(1);
    Apply(std::move(unnamed));
    EXPECT_EQ(roster.GetAllRef().size(), 1u);
    EXPECT_TRUE(service.newHeroList().empty());
    // Only the held hero's records: a refused one would leave records of a freed hero here.
    ASSERT_EQ(bonds.containers().at(1).list.size(), 1u);
    EXPECT_EQ(&bonds.containers().at(1).list.front()->mainHero(), roster.Find(10).get());
    bonds.refreshFormation(); // touches every record the manager holds
    // Hero 1, the other member of bond 1, was refused, so nobody stands in that place after the
    // refresh.
    EXPECT_FALSE(Bond(1).MemberList().front()->isOnBattle());
}

TEST_F(HeroServiceTest, StepAndSlotChangesAndTheRebirth) {
    auto leader = Data(4, 10, kFight);
    leader.stepLevel = 2;
    leader.growLevel = 5;
    Login(std::move(leader));
    // The opened growth slot of a growth reply comes with the hero change.
    auto slot = Change(HeroService::kUpdate, 10);
    // Only the growth level is set, so the step level 2 must stay. Reading the absent field as 0
    // would reset it.
    slot.growLevel(7);
    Apply(std::move(slot));
    EXPECT_EQ(VO(10).growupLevel(), 7);
    EXPECT_EQ(VO(10).upstepLevel(), 2);

    auto stepOnly = Change(HeroService::kUpdate, 10);
    // A step level of 0 is a real value here because it was set. The step drops to 0 while growth
    // stays at 7.
    stepOnly.stepLevel(0);
    Apply(std::move(stepOnly));
    EXPECT_EQ(VO(10).upstepLevel(), 0);
    EXPECT_EQ(VO(10).growupLevel(), 7) << "only both levels at 0 are a rebirth";

    auto rebirth = Change(HeroService::kUpdate, 10);
    rebirth.stepLevel(0);
    rebirth.growLevel(0);
    Apply(std::move(rebirth));
    EXPECT_EQ(VO(10).growupLevel(), 0);
}

// The effect texts a parsed entry came from, as the battle receives them.
std::vector<std::string> EffectTexts(HeroInfo& hero) {
    // Keeps the source text in the entry so that it can be read back after parsing.
    struct Parsed : HeroEffectEntry {
        explicit Parsed(std::string t) : text(std::move(t)) {}
        std::string text;
    };
    // The parser is plugged before the entries are asked for, since only this parser makes the
    // Parsed entries that the cast below relies on.
    HeroEffectParser::Plug([](const std::string& text, HeroEffectEntries& into) {
        into.push_back(std::make_shared<Parsed>(text));
    });
    std::vector<std::string> texts;
    for (const auto& entry : hero.effectEntries()) texts.push_back(static_cast<const Parsed&>(*entry).text);
    return texts;
}

TEST_F(HeroServiceTest, ALegendEquipmentStepOrUnsealReachesTheHerosNextBattle) {
    auto legend = Data(3, 12, kFight);
    legend.legendQuest(0xFFu);
    legend.legendStep = 1;
    Login(std::move(legend));
    // The reference is used across both updates, so an update has to change this hero in place and
    // not swap in another object.
    HeroInfo& hero = *roster.Find(12);
    EXPECT_EQ(EffectTexts(hero), (std::vector<std::string>{"3,1", "30,1"}));

    auto step = Change(HeroService::kUpdate, 12);
    // The entries were already read once above, so a list kept from that first read would lack the
    // new "32,1".
    step.legendStep(2);
    Apply(std::move(step));
    EXPECT_EQ(EffectTexts(hero), (std::vector<std::string>{"3,1", "30,1", "32,1"}));

    auto unseal = Change(HeroService::kUpdate, 12);
    // 1 × 64 sets refine step 1 with nothing in the low six bits, and that step brings in "33,1".
    unseal.legendQuench(1u << 6);
    Apply(std::move(unseal));
    EXPECT_EQ(EffectTexts(hero), (std::vector<std::string>{"3,1", "30,1", "32,1", "33,1"}));
}

TEST_F(HeroServiceTest, GoldStagesAreToldAndReachingGoldMakesAGoldHero) {
    Login();
    // The stages lie on both sides of 0x20000, where the high half goes from 1 to 2. Each of them
    // is told, and the hero is checked for gold after the last.
    for (std::uint32_t stage : {0x1FFFFu, 0x20000u, 0x20001u}) {
        auto change = Change(HeroService::kUpdate, 10);
        change.GoldheroStage(stage);
        Apply(std::move(change));
    }
    EXPECT_EQ(goldStages.size(), 2u + 3u); // two at login, three changes
    EXPECT_EQ(goldStages.back(), std::make_pair(10, 0x20001));
    EXPECT_TRUE(roster.Find(10)->isGoldHero());
}

TEST_F(HeroServiceTest, TheServersAttributePrintOutGoesToTheBattleDebugLog) {
    std::vector<std::string> logged;
    service.ports.battleServerLog = [&logged](const std::string& content) { logged.push_back(content); };
    auto message = std::make_shared<PB::S_Battle_PrintAttr_0x213>();
    message->content = "hero 10 atk 640";
    // The message enters at the packet manager, so the test also shows that the service listens
    // for it there.
    packets.Handle(Core::SocketId::Main, Core::NetObject{message, nullptr});
    packets.Update();
    EXPECT_EQ(logged, std::vector<std::string>{"hero 10 atk 640"});
}

TEST_F(HeroServiceTest, TheDailyListSetsTheFreeSummonsFromItsEleventhEntry) {
    tavern.commonSummonFree = 1;
    // Ten entries end at index 9, so there is no eleventh to read and the old count of 1 stays.
    service.HandlePassday(std::vector<std::uint64_t>(10, 9));
    EXPECT_EQ(tavern.commonSummonFree, 1);
    std::vector<std::uint64_t> eleven(11, 0);
    // Only the low 32 bits count: 0x500000004 has 5 in the high half and 4 in the low half, giving
    // 4 free summons.
    eleven[10] = 0x500000004ull;
    service.HandlePassday(eleven);
    EXPECT_EQ(tavern.commonSummonFree, 4);
}

TEST_F(HeroServiceTest, HeritageRepliesApplyTheirCountersBeforeTheResult) {
    int told = 0;
    heritage->AddListener([&] { ++told; });
    // Result 1 is success and shows no message; each of the others has its own.
    const std::pair<std::uint32_t, int> results[] = {{1, 0}, {7, 854}, {8, 2423}, {0, 852}};
    for (const auto& [result, message] : results) {
        messages.clear();
        PB::S_Squad_Inherit_0x12D reply;
        reply.result = result;
        // The count changes with each result, 3, 9, 10 and then 2, so a refused reply that left
        // the earlier counter in place would be noticed.
        reply.inheritCnt(result + 2);
        reply.crystal(30);
        service.OnSquadInherit(reply);
        EXPECT_EQ(roster.heritageFreeTimes, static_cast<int>(result) + 2);
        EXPECT_EQ(roster.heritageCrystal, 30);
        EXPECT_EQ(messages, message == 0 ? std::vector<int>{} : std::vector<int>{message}) << result;
    }
    // All four replies set the counters, but only the successful one tells the heritage signal.
    EXPECT_EQ(told, 1);
}

} // namespace
} // namespace Vek::Module::Hero::Testing
