// The battlefield stage on the virtual clock: filling it from the totals, the timeline of
// a fight, which places the fights take, when the own fight may start, trimming, and
// emptying the stage during an own fight.

#include "StageKit.h"
#include "tests/net/NetTestKit.h"
#include "widgets/icons/PlayerWidgets.h"

namespace Vek::Module::NationWar::Testing {
namespace {

using State = SiegeUnit::State;

// Drives the stage through its totals and queued fights and reads back who stands where. In
// At(side, row, slot), side 0 is the attackers and side 1 the defenders; slot 0 is the fighting
// place, slot 1 the front waiting place and slot 2 the one behind it. Totals and AddBattle only
// record what is wanted, and UpdateRows or running frames carries it out. Tests that call
// UpdateRows directly see the choice of places before any virtual time passes.
TEST_F(StageFixture, SpawnPlayersFillsTheFrontPlacesFirstAndTakesTheOwnUnitFromRowZero) {
    siege->SetAttacker(4);
    siege->SetDefender(2);
    siege->SpawnPlayers();
    // Four attackers fill slot 1 of rows 0, 1 and 2, and the fourth goes to slot 2 of row 0; two
    // defenders fill slot 1 of rows 0 and 1.
    for (int row = 0; row < 3; ++row) EXPECT_NE(At(0, row, 1), nullptr) << row;
    EXPECT_NE(At(0, 0, 2), nullptr);
    EXPECT_EQ(At(0, 1, 2), nullptr);
    EXPECT_NE(At(1, 0, 1), nullptr);
    EXPECT_NE(At(1, 1, 1), nullptr);
    EXPECT_EQ(At(1, 2, 1), nullptr);
    // The own unit is one of the four attackers, not a fifth.
    EXPECT_EQ(siege->fightingPlayerNums, (std::array<int, 2>{4, 2}));
    SiegeUnit* self = siege->selfPlayer.Get();
    ASSERT_EQ(self, At(0, 0, 1)) << "the unit already standing in row 0 is the own one";
    ASSERT_TRUE(self->player());
    EXPECT_EQ(self->player()->name, "Self");
    EXPECT_EQ(self->playerAvatar->factionSprite->spriteName, "T_CommonUI_SmallCountryFlag1") << "myFaction";
    EXPECT_TRUE(self->circleEffect->ActiveSelf());
    EXPECT_EQ(At(1, 0, 1)->playerAvatar->nameLabel->MColorId(), SiegeUnit::kDefenceColour);
}

TEST_F(StageFixture, AFightBlowsThreeTimesEndsByTheResultAndIsRemovedAtTheNextUpdate) {
    // Result 0 means the attacker wins and result 1 that the defender does.
    struct Case {
        int result;
        State attacker, defender;
    } const cases[] = {{0, State::Win, State::Die}, {1, State::Die, State::Win}};
    for (const Case& c : cases) {
        siege->SetAttacker(1);
        siege->SetDefender(1);
        siege->SpawnPlayers();
        Frames(6); // past the first half second
        siege->AddBattle(700, 900, c.result, false, true);
        // Made anew for each case, so the blows of the first fight are not counted in the second.
        Core::Testing::NetLog log;
        SiegeUnit* attacker = siege->selfPlayer.Get();
        // The blows are counted by object name in the log, so the own unit needs a name that no
        // other unit shares.
        attacker->GetGameObject()->SetName("own");
        SiegeUnit* defender = At(1, 0, 1);
        ASSERT_NE(defender, nullptr);
        // FramesUntil answers -1 after 200 frames, or 20 virtual seconds, so a fight that does not
        // start fails here.
        ASSERT_GT(FramesUntil([&] { return attacker->state == State::Fight; }), 0) << "walked in and started";
        EXPECT_EQ(defender->state, State::Fight);
        const double start = Engine::Time::GameTime();
        const auto blows = [&] { return log.Count(attacker->GetGameObject()->Name() + " Fight"); };
        EXPECT_EQ(blows(), 1);
        // Slightly past 2 s, so the third blow has fallen in spite of rounding in the summed frame
        // times, yet well before the end at 3 s.
        FramesUntil([&] { return Engine::Time::GameTime() - start > 2.05; });
        EXPECT_EQ(blows(), 3) << "at 0, 1 and 2 s";
        EXPECT_EQ(attacker->state, State::Fight);
        FramesUntil([&] { return attacker->state != State::Fight; });
        // The change is seen at a frame's end, so it may be noticed up to one frame of 0.1 s off.
        EXPECT_NEAR(Engine::Time::GameTime() - start, 3.0, kFrame + 1e-6);
        EXPECT_EQ(attacker->state, c.attacker);
        EXPECT_EQ(defender->state, c.defender);
        // The winning or dying state lasts 2.5 s, from 3.0 to 5.5, before both fighters reach End.
        FramesUntil([&] { return attacker->state == State::End; });
        EXPECT_NEAR(Engine::Time::GameTime() - start, 5.5, kFrame + 1e-6);
        EXPECT_EQ(defender->state, State::End);
        EXPECT_TRUE(siege->ongoingBattles[0]) << "ended fighters leave at the next update";
        Frames(1);
        EXPECT_FALSE(siege->ongoingBattles[0]);
        EXPECT_EQ(At(0, 0, 0), nullptr);
        EXPECT_EQ(At(1, 0, 0), nullptr);
        EXPECT_FALSE(siege->isSelfFighting);
        EXPECT_NE(siege->selfPlayer.Get(), nullptr) << "a new own unit enters";
        siege->Clear();
        Frames(1);
    }
}

TEST_F(StageFixture, AFightFromTheOwnSidesRowZeroTakesTheSecondPlaceNeverTheOwnUnit) {
    siege->SetAttacker(4);
    siege->SetDefender(2);
    siege->SpawnPlayers();
    // All patterns are made alike, so whichever one is picked sends the fight into row 0.
    siege->matchPatterns.fill(MatchPattern{0, 0, 0});
    SiegeUnit* self = siege->selfPlayer.Get();
    SiegeUnit* back = At(0, 0, 2);
    SiegeUnit* defender = At(1, 0, 1);
    siege->AddBattle(5, 6, 0, false, false);
    siege->UpdateRows();
    ASSERT_TRUE(siege->ongoingBattles[0]);
    // The own unit stands in front at slot 1, yet the unit behind it is sent to fight.
    EXPECT_EQ(At(0, 0, 0), back);
    EXPECT_EQ(At(1, 0, 0), defender);
    EXPECT_EQ(At(0, 0, 1), self);
}

TEST_F(StageFixture, TheOwnFightWaitsForAFreeRowZeroAndAnIdleEnemyInFront) {
    siege->SetAttacker(4);
    siege->SetDefender(2);
    siege->SpawnPlayers();
    siege->matchPatterns.fill(MatchPattern{0, 0, 0});
    siege->AddBattle(5, 6, 0, false, false);
    siege->UpdateRows();
    ASSERT_TRUE(siege->ongoingBattles[0]) << "another fight walks into row 0";
    siege->AddBattle(700, 900, 0, false, true);
    siege->UpdateRows();
    EXPECT_FALSE(siege->isSelfFighting) << "row 0 is busy";

    // The second half reuses the stage without running a frame in between, so the own queue and
    // the busy marks are emptied by hand.
    siege->Clear();
    siege->pendingSelfBattles.clear();
    siege->ongoingBattles = {};
    siege->SetAttacker(1);
    siege->SetDefender(2);
    siege->SpawnPlayers();
    siege->AddBattle(700, 900, 0, false, true);
    SiegeUnit* enemy = At(1, 0, 1);
    // Set by hand so that the walking enemy is the one thing holding the fight back; row 0 itself
    // is free.
    enemy->state = State::Move;
    siege->UpdateRows();
    EXPECT_FALSE(siege->isSelfFighting) << "the first enemy in front still walks";
    // A fight that cannot start yet stays queued, and the next update tries it again.
    EXPECT_EQ(siege->pendingSelfBattles.size(), 1u);
    enemy->state = State::Idle;
    siege->UpdateRows();
    EXPECT_TRUE(siege->isSelfFighting);
    EXPECT_EQ(At(1, 0, 0), enemy);
    EXPECT_EQ(At(0, 0, 0), siege->selfPlayer.Get());
}

TEST_F(StageFixture, TrimmingTakesTheBackPlacesFirstAndKeepsTheOwnUnit) {
    siege->SetAttacker(6);
    siege->SetDefender(1);
    siege->SpawnPlayers();
    // Lowering the total removes nobody by itself; the update below does. Of six attackers in
    // slots 1 and 2 of three rows, the three in slot 2 go.
    siege->SetAttacker(3);
    siege->UpdateRows();
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(At(0, row, 2), nullptr) << row;
        EXPECT_NE(At(0, row, 1), nullptr) << row;
    }
    EXPECT_EQ(siege->fightingPlayerNums[0], 3);
    siege->SetAttacker(0);
    siege->UpdateRows();
    EXPECT_NE(siege->selfPlayer.Get(), nullptr);
    EXPECT_EQ(At(0, 0, 1), siege->selfPlayer.Get()) << "the own unit is never trimmed";
}

// With two attackers, the own unit waits in row 0 and the other is sent from row 1 to fight.
// Neither may be trimmed, so a total of 0 cannot be reached and the update has to return with the
// count still at 2.
TEST_F(StageFixture, AnExcessLeftWithOnlyFightersAndTheOwnUnitEndsTheTrim) {
    siege->SetAttacker(2);
    siege->SetDefender(1);
    siege->SpawnPlayers();
    siege->matchPatterns.fill(MatchPattern{1, 0, 1});
    siege->AddBattle(5, 6, 0, false, false);
    siege->UpdateRows();
    ASSERT_TRUE(siege->ongoingBattles[1]);
    // One ordinary and one own fight are queued to show that the total of 0 empties both queues.
    siege->AddBattle(5, 6, 0, false, false);
    siege->AddBattle(700, 6, 0, false, true);
    siege->SetAttacker(0);
    siege->UpdateRows(); // returns although two attackers stay above a total of 0
    EXPECT_EQ(siege->fightingPlayerNums[0], 2);
    EXPECT_NE(At(0, 1, 0), nullptr);
    EXPECT_TRUE(siege->pendingBattles.empty()) << "a total of 0 drops the queued fights";
    EXPECT_TRUE(siege->pendingSelfBattles.empty());
}

TEST_F(StageFixture, ClearDuringTheOwnFightClosesItAndBringsANewOwnUnitFromTheEntry) {
    siege->SetAttacker(1);
    siege->SetDefender(1);
    siege->SpawnPlayers();
    siege->AddBattle(700, 900, 1, false, true);
    Frames(6);
    ASSERT_TRUE(siege->isSelfFighting);
    SiegeUnit* before = siege->selfPlayer.Get();
    siege->Clear();
    // The own unit is let go at once, while the marks of its fight are checked after the next
    // frame.
    EXPECT_EQ(siege->selfPlayer.Get(), nullptr);
    Frames(1);
    EXPECT_FALSE(siege->ongoingBattles[0]);
    EXPECT_FALSE(siege->isSelfFighting);
    SiegeUnit* after = siege->selfPlayer.Get();
    ASSERT_NE(after, nullptr);
    EXPECT_NE(after, before);
    // The newcomer is given the second place of row 0, not the front one that SpawnPlayers filled.
    EXPECT_EQ(At(0, 0, 2), after);
    EXPECT_EQ(after->state, State::Move) << "walking in from the entry point";
}

} // namespace
} // namespace Vek::Module::NationWar::Testing
