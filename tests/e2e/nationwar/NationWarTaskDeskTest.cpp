// The development game server's nation-war tasks: the demo words, a claim of one task
// and of all claimable ones with 3 once nothing is left, a pushed word replacing the
// task's, and the siege board of each kind.

#include "tools/devserver/game/NationWarTaskDesk.h"
#include "tools/devserver/game/RoleBook.h"

#include "proto/C_NationWar_FinishBoard_0x841.h"
#include "proto/C_NationWar_QuestTake_0x820.h"
#include "proto/Codec.h"
#include "proto/S_NationWar_FinishBoard_0x841.h"
#include "proto/S_NationWar_QuestTake_0x820.h"
#include "proto/S_NationWar_Quests_0x805.h"

#include <gtest/gtest.h>

namespace Vek::DevServer {
namespace {

namespace PB = Core::PB;
using TaskDesk = NationWarTaskDesk;

// A desk over a book that knows the demo account; a claim's replies are the item change
// (when something was taken) and the take reply.
class NationWarTaskDeskTest : public ::testing::Test {
protected:
    void SetUp() override { items.FullList("demo", role); }
    std::unique_ptr<PB::S_NationWar_QuestTake_0x820> TakeTask(std::uint32_t id) {
        PB::C_NationWar_QuestTake_0x820 request;
        request.questId = id;
        const std::vector<Reply> replies = desk.Take("demo", PB::Encode(request));
        itemChanges += replies.size() - 1;
        return PB::DecodeAs<PB::S_NationWar_QuestTake_0x820>(replies.back().body);
    }
    std::int64_t Rubies() const {
        const Book book = items.Of("demo");
        const auto found = book.stacks.find(ItemBook::kRuby);
        return found == book.stacks.end() ? 0 : found->second;
    }
    Role role;
    ItemBook items;
    TaskDesk desk{items};
    std::size_t itemChanges = 0;
};

TEST_F(NationWarTaskDeskTest, ClaimsTakeFinishedTasksOnceWithTheirRubiesAndThenAnswerThree) {
    const std::int64_t rubies = Rubies();
    const auto list = PB::DecodeAs<PB::S_NationWar_Quests_0x805>(desk.Quests("demo").body);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->quests.size(), 6u);

    const auto one = TakeTask(3);
    ASSERT_TRUE(one);
    EXPECT_EQ(one->result, TaskDesk::kTaken);
    EXPECT_EQ(one->quest, std::vector<std::uint32_t>{TaskDesk::Word(3, TaskDesk::kClaimed, 0, 0)});
    EXPECT_EQ(Rubies(), rubies + 1);
    EXPECT_EQ(TakeTask(3)->result, TaskDesk::kAlreadyTaken);

    desk.SetTask("demo", TaskDesk::Word(1, TaskDesk::kFinished, 1, 0));
    const auto all = TakeTask(0);
    EXPECT_EQ(all->result, TaskDesk::kTaken);
    EXPECT_EQ(all->quest, (std::vector<std::uint32_t>{TaskDesk::Word(1, TaskDesk::kClaimed, 1, 0),
                                                      TaskDesk::Word(7, TaskDesk::kClaimed, 1, 6)}));
    EXPECT_EQ(Rubies(), rubies + 1 + 3 + 4) << "task 1 and 7 at step 1";
    EXPECT_EQ(TakeTask(0)->result, TaskDesk::kAlreadyTaken);
    EXPECT_EQ(itemChanges, 2u) << "no item change for a claim that took nothing";
    EXPECT_EQ(PB::DecodeAs<PB::S_NationWar_Quests_0x805>(desk.Quests("other").body)->quests, list->quests)
        << "each account has its own list";
}

TEST_F(NationWarTaskDeskTest, TheBoardAnswersByKind) {
    for (std::uint32_t kind : {0u, 1u}) {
        PB::C_NationWar_FinishBoard_0x841 request;
        request.tyep(kind);
        const auto board =
            PB::DecodeAs<PB::S_NationWar_FinishBoard_0x841>(TaskDesk::Board(PB::Encode(request)).body);
        ASSERT_TRUE(board);
        EXPECT_EQ(board->cities.size(), 3u);
        EXPECT_EQ(board->honors.size(), 3u);
        EXPECT_EQ(board->cities[0], kind == 0 ? 2u : 3u);
    }
}

} // namespace
} // namespace Vek::DevServer
