/*
 * Sends quest lists to a quest manager and checks which of them mark the user's game data as
 * complete and raise gameStart. The listener moves the global game state to Start, and that state
 * decides whether a later list starts the game again.
 */
#include "activities/quests/QuestManager.h"

#include "flow/FlowCommands.h"
#include "player/account/UserData.h"
#include "proto/S_Quest_List_0x1C0.h"
#include "startup/AppSignals.h"
#include "tests/login/LoginTestKit.h"

#include <gtest/gtest.h>

using namespace Vek::Core;
using Vek::Module::Activity::QuestManager;

namespace {

class QuestGameStartTest : public Testing::PacketsFixture, public ::testing::Test {
protected:
    QuestGameStartTest() {
        // The state is global, so a value left by another test would hold back the first start.
        GameState::state = GameState::None;
        quests.packetManager = &pm;
        quests.userData = user;
        // What the game-start command does: the game state moves to Start.
        quests.gameStart->AddListener([this] {
            ++gameStarts;
            GameState::state = GameState::Start;
        });
        quests.Initialize();
    }
    ~QuestGameStartTest() override { GameState::state = GameState::None; }

    void QuestList() {
        PB::S_Quest_List_0x1C0 list;
        list.quests = {0x0000000100000065ull};
        Deliver(std::move(list));
    }

    std::shared_ptr<UserData> user = std::make_shared<UserData>();
    QuestManager quests;
    int gameStarts = 0;
};

} // namespace

TEST_F(QuestGameStartTest, OnlyTheFirstQuestListOfALoginCompletesTheGameDataAndStartsTheGame) {
    QuestList();
    EXPECT_TRUE(user->isGameInfoInited);
    EXPECT_EQ(gameStarts, 1);

    // Cleared by hand to show that the game state, not this flag, prevents the second start: the
    // flag stays false.
    user->isGameInfoInited = false;
    QuestList(); // after a reconnect, before any logout
    EXPECT_EQ(gameStarts, 1);
    EXPECT_FALSE(user->isGameInfoInited);

    // Back at None, the next list counts as a first one again.
    GameState::state = GameState::None; // the logout
    QuestList();
    EXPECT_EQ(gameStarts, 2);
    EXPECT_TRUE(user->isGameInfoInited);
}

TEST_F(QuestGameStartTest, AfterCleanupQuestListsAreNotFollowed) {
    quests.Cleanup();
    QuestList();
    EXPECT_FALSE(user->isGameInfoInited);
    EXPECT_EQ(gameStarts, 0);
}
