/*
 * Checks what the hero lines' messages send and what their replies change. Requests run through
 * the packet manager into the recording sender, where they are decoded again. Most replies are
 * handed straight to their handlers and need no request first. The effects are then read from the
 * heroes, the bonds, the talent table and the recorded messages and signals. Handlers look heroes
 * up in the roster, so the tests that need heroes load a hero list before the reply.
 */
#include "heroes/service/HeroWords.h"
#include "heroes/upstep/HeroUpstepFeed.h"
#include "proto/C_Hero_LightYoke_0x12B.h"
#include "proto/C_Hero_Luck_0x128.h"
#include "proto/S_Carmot_SetTalent_0x323.h"
#include "proto/S_Carmot_TalentChange_0x321.h"
#include "proto/S_Carmot_Upstep_0x320.h"
#include "proto/S_DarkHero_GrowUp_0x331.h"
#include "proto/S_Hero_LightYoke_0x12B.h"
#include "proto/S_Hero_Luck_0x128.h"
#include "proto/S_Hero_Upstep_0x125.h"
#include "tests/heroes/service/HeroServiceKit.h"

namespace Vek::Module::Hero::Testing {
namespace {

class HeroLineMessagesTest : public HeroServiceFixture {
protected:
    HeroLineMessages& lines() { return service.lines(); }
    // Completes the outstanding request: its frame is reported as sent, then the reply is taken in
    // and Update lets the manager work on it. Without this the next request would be held back.
    void Answer(std::shared_ptr<Core::PB::Message> reply) {
        // The loop runs over a copy, so a frame recorded during OnSendOK cannot invalidate it.
        for (const auto& frame : std::vector(sender.frames))
            packets.OnSendOK(frame.id, frame.opcode, frame.generation);
        packets.Handle(Core::SocketId::Main, Core::NetObject{std::move(reply), nullptr});
        packets.Update();
    }
    // Result 0 is the accepted answer of this reply. A heroUid of 0 means that nobody holds the
    // talent.
    void SetTalent(std::uint32_t heroUid, std::uint32_t id) {
        PB::S_Carmot_SetTalent_0x323 reply;
        reply.result = 0;
        reply.heroUid = heroUid;
        reply.id = id;
        lines().OnCarmotSetTalent(reply);
    }
};

TEST_F(HeroLineMessagesTest, RequestsPackTheirWords) {
    // Each request waits for its reply, so each one is answered before the next.
    lines().C_HeroLuck0x128(HeroLuckType::GOLD, 10);
    Answer(std::make_shared<PB::S_Hero_Luck_0x128>());
    lines().C_HeroLuck0x128(HeroLuckType::COMMON, 10);
    Answer(std::make_shared<PB::S_Hero_Luck_0x128>());
    lines().C_Hero_LightYoke_0x12B(2, 7, 9, 12, 1);
    const auto draws = Sent<PB::C_Hero_Luck_0x128>(0x128);
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0].type, 161u);
    EXPECT_EQ(draws[1].type, 160u);
    const auto yokes = Sent<PB::C_Hero_LightYoke_0x12B>(0x12B);
    ASSERT_EQ(yokes.size(), 1u);
    // Three arguments share this word. The first, 2, is the lowest hex digit, the last, 1, is the
    // next digit, and 12 starts at bit 16: 0xC0000 + 0x10 + 0x2 = 0xC0012.
    EXPECT_EQ(yokes[0].yokeId, 0xC0012u);
    EXPECT_EQ(yokes[0].heroUidA, 7u);
    EXPECT_EQ(yokes[0].uidB, 9u);
}

TEST_F(HeroLineMessagesTest, ACommonTenDrawShowsItsCardsAndOtherDrawsTheirKind) {
    std::vector<int> kinds;
    std::vector<std::size_t> sizes;
    tavern.luckSignal.AddListener([&](int kind, const std::vector<std::shared_ptr<HeroInfo>>& heroes) {
        kinds.push_back(kind);
        sizes.push_back(heroes.size());
    });
    PB::S_Hero_Luck_0x128 ten;
    ten.result = 1;
    ten.type = 160;
    // Ten cards from four heroes: the repeats have to survive, since both the cards and the signal
    // are checked for a size of 10.
    ten.heroList = {1, 2, 3, 4, 1, 2, 3, 4, 1, 2};
    lines().S_HeroLuck0x128(ten);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].size(), 10u);
    EXPECT_EQ(drawn[0][0], 17001);
    PB::S_Hero_Luck_0x128 gold;
    gold.result = 1;
    gold.type = 161;
    gold.heroList = {3};
    lines().S_HeroLuck0x128(gold);
    // The count stays at 1: the gold draw reaches the signal as kind 1 but opens no card display.
    EXPECT_EQ(drawn.size(), 1u);
    EXPECT_EQ(kinds, (std::vector<int>{3, 1}));
    EXPECT_EQ(sizes, (std::vector<std::size_t>{10, 1}));

    // Result 1 is the success used above. The others each show their own message, except 4, which
    // shows nothing.
    const std::pair<std::uint32_t, std::vector<int>> failures[] = {{0, {7}}, {2, {5}}, {3, {10}}, {4, {}}};
    for (const auto& [result, shown] : failures) {
        messages.clear();
        PB::S_Hero_Luck_0x128 failed;
        failed.result = result;
        lines().S_HeroLuck0x128(failed);
        EXPECT_EQ(messages, shown) << result;
    }
}

TEST_F(HeroLineMessagesTest, StepUpsCompareTheLowHalfAndStartTheirAnimation) {
    auto leader = Data(4, 10, kFight);
    leader.stepLevel = 1;
    Login(std::move(leader));
    HeroUpstepFeed* feed = lines().upstep();
    ASSERT_NE(feed, nullptr);
    // The listeners are attached to this model before the replies arrive, so a reply that replaced
    // the hero's model would leave them silent.
    HeroUpstepModel& model = *HeroUpstepModel::Of(VO(10));
    int played = 0;
    std::vector<std::pair<int, int>> auto_;
    model.startPlayAnimation.AddListener([&] { ++played; });
    model.startAutoAnimation.AddListener([&](int kind, int step) { auto_.emplace_back(kind, step); });

    PB::S_Hero_Upstep_0x125 reply;
    reply.uid = 10;
    // The low 16 bits are 1, which is success; the 1 in the high half must not turn it into a
    // refusal.
    reply.result = 0x10001;
    reply.type = HeroUpstepFeed::kConsume;
    reply.stepLevel = 2;
    feed->S_HeroUpstep0x125(reply);
    EXPECT_EQ(VO(10).upstepLevel(), 2);
    EXPECT_EQ(played, 1);
    reply.type = HeroUpstepFeed::kAuto;
    reply.stepLevel = 3;
    feed->S_HeroUpstep0x125(reply);
    // An automatic step-up uses the other signal, whose second value is the new step, 3.
    EXPECT_EQ(auto_, (std::vector<std::pair<int, int>>{{1, 3}}));
    // Here the low half is 2, a refusal. The step 4 sent along is ignored, so the level stays at
    // 3.
    reply.result = 2;
    reply.stepLevel = 4;
    feed->S_HeroUpstep0x125(reply);
    EXPECT_EQ(VO(10).upstepLevel(), 3);
    EXPECT_EQ(messages, std::vector<int>{8}) << "the feed's refusals show as the service's messages";
}

TEST_F(HeroLineMessagesTest, BondRepliesPlaceEquipmentAndFreeHeroes) {
    PB::S_Hero_Info_0x120 info;
    info.heros.push_back(Data(4, 10, kFight));
    info.heros.push_back(Data(1, 11, kIdle));
    // The word holds the bond's id in its high half and the member's uid in its low half, here
    // 0x1000B.
    info.heros.back().yokeSlave = {1u << 16 | 11u};
    service.OnHeroInfo(info);
    // The bond word of hero 11 sits in hero 11's own list here: it names hero 11 as the
    // member of hero 11's bond 1, which hero 11 does not lead, so nothing is bound.
    EXPECT_FALSE(Bond(1).MemberList().front()->isOnFix());

    PB::S_Hero_LightYoke_0x12B on;
    on.result = 1;
    on.heroUidA = 10;
    on.UidB = 77;
    on.yokeId = Words::YokeWord(1, 2, 1);
    // The reply carries uid 77 but no item id, so the hero's worn equipment has to tell that 77 is
    // item 3002. The list must be filled before the handler runs.
    worn->worn[10] = {{3002, 77, true}, {3001, 78, true}};
    lines().OnLightYoke(on);
    EXPECT_TRUE(Bond(2).MemberList().front()->isOnFix());
    EXPECT_EQ(Bond(2).MemberList().front()->id, 3002);
    EXPECT_EQ(Bond(2).MemberList().front()->uid, 77);

    auto off = std::move(on);
    // The same hero, item, bond and place as before; only the first part of the word changes, from
    // 1 for putting on to 2 for taking off.
    off.yokeId = Words::YokeWord(2, 2, 1);
    lines().OnLightYoke(off);
    EXPECT_FALSE(Bond(2).MemberList().front()->isOnFix());

    // Loading bound no hero to bond 1, so hero 11 is put there by hand to have something to free.
    Bond(1).putOn(1, 11);
    PB::S_Hero_LightYoke_0x12B free;
    free.result = 1;
    free.heroUidA = 10;
    free.UidB = 11;
    free.yokeId = Words::YokeWord(2, 1, 0);
    lines().OnLightYoke(free);
    EXPECT_FALSE(Bond(1).MemberList().front()->isOnFix());
    // A freed member goes back to uid -1 and not to 0.
    EXPECT_EQ(Bond(1).MemberList().front()->uid, -1);
}

TEST_F(HeroLineMessagesTest, TalentsMoveBetweenHeroesAndAnAbsentHeroChangesOnlyTheTable) {
    Login();
    SetTalent(10, 5);
    SetTalent(11, 4);
    EXPECT_EQ(service.talentHeroDic(), (std::map<int, std::uint32_t>{{4, 11}, {5, 10}}));
    // Hero 11 takes talent 5: its talent 4 is freed, hero 10 loses 5.
    SetTalent(11, 5);
    // A freed talent keeps its entry with hero 0 instead of being erased.
    EXPECT_EQ(service.talentHeroDic(), (std::map<int, std::uint32_t>{{4, 0}, {5, 11}}));
    EXPECT_EQ(VO(11).carmotHeroTalent, 5);
    EXPECT_EQ(VO(10).carmotHeroTalent, 0);

    PB::S_Carmot_TalentChange_0x321 away;
    // No hero with uid 99 was loaded, so there is nobody to give the talent to, and hero 11 is not
    // stripped of it.
    away.id = 5;
    away.heroUid = 99;
    lines().OnCarmotTalentChange(away);
    EXPECT_EQ(service.talentHeroDic().at(5), 99u);
    EXPECT_EQ(VO(11).carmotHeroTalent, 5) << "only the table follows a hero the roster lacks";
    PB::S_Carmot_TalentChange_0x321 unknown;
    // Talent 8 has no entry yet. A change message adds none, unlike the set-talent reply, which
    // created the entries for 4 and 5 in an empty table.
    unknown.id = 8;
    unknown.heroUid = 10;
    lines().OnCarmotTalentChange(unknown);
    EXPECT_FALSE(service.talentHeroDic().contains(8));
    SetTalent(0, 4); // nobody holds talent 4 any more
    EXPECT_EQ(service.talentHeroDic().at(4), 0u);
}

TEST_F(HeroLineMessagesTest, CarmotAndDarkRepliesKeepTheStageWhenTheyCarryNone) {
    Login();
    PB::S_Carmot_Upstep_0x320 step;
    step.heroUid = 10;
    // The stage 35 is kept whole as the blood level, and its tens give the stage level 3.
    step.carmotStage(35);
    lines().OnCarmotUpstep(step);
    EXPECT_EQ(VO(10).carmotStageLv, 3);
    // No stage is set on this reply. Reading the absent value as 0 would wipe the 35.
    PB::S_Carmot_Upstep_0x320 failed;
    failed.heroUid = 10;
    lines().OnCarmotUpstep(failed);
    EXPECT_EQ(VO(10).carmotStage, 35u);
    EXPECT_EQ(VO(10).carmotBloodLv, 35);

    int told = 0;
    dark2->AddListener([&] { ++told; });
    PB::S_DarkHero_GrowUp_0x331 refused;
    refused.uid = 10;
    refused.ack = 1;
    // The word carries destiny 2 from bit 27 and level 4 from bit 19. With ack 1 none of it may
    // reach the hero, whose stage stays 0.
    refused.stage(1u | 4u << 19 | 2u << 27);
    lines().OnDarkGrowUp(refused);
    EXPECT_EQ(VO(10).darkHeroStage, 0u);
    PB::S_DarkHero_GrowUp_0x331 grown;
    grown.uid = 10;
    grown.stage(1u | 4u << 19 | 2u << 27);
    lines().OnDarkGrowUp(grown);
    EXPECT_EQ(VO(10).darkHeroDestiny, 2) << "the growth reply has no reset bit";
    EXPECT_EQ(VO(10).darkDestinyLevel, 4);
    // The refused reply told the listener nothing; the one call comes from the accepted growth.
    EXPECT_EQ(told, 1);
}

} // namespace
} // namespace Vek::Module::Hero::Testing
