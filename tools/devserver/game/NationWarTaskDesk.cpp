/*
 * Keeps each account's war tasks as packed words, handed out from a demo list on first use, and
 * answers the task list, the reward claims and the finish boards from them. A claim marks finished
 * words as claimed under the lock, then pays their summed rubies through the item book. A task set
 * from outside replaces the word of the same id, and the next list or claim sees it. The boards
 * and the stage push touch no account state.
 */
#include "tools/devserver/game/NationWarTaskDesk.h"

#include "proto/C_NationWar_FinishBoard_0x841.h"
#include "proto/C_NationWar_QuestTake_0x820.h"
#include "proto/Codec.h"
#include "proto/S_NationWar_FinishBoard_0x841.h"
#include "proto/S_NationWar_QuestBrief_0x80A.h"
#include "proto/S_NationWar_QuestChange_0x808.h"
#include "proto/S_NationWar_QuestTake_0x820.h"
#include "proto/S_NationWar_Quests_0x805.h"

#include <algorithm>

namespace Vek::DevServer {
namespace {

namespace PB = Core::PB;
using Desk = NationWarTaskDesk;

constexpr std::uint32_t kDemoTasks[] = {
    Desk::Word(1, Desk::kOpen, 0, 0),     Desk::Word(2, Desk::kOpen, 0, 1800),
    Desk::Word(3, Desk::kFinished, 0, 0), Desk::Word(5, Desk::kOpen, 1, 3),
    Desk::Word(7, Desk::kFinished, 1, 6), Desk::Word(9, Desk::kOpen, 0, 600),
};

// Cities and honours of Wei, Shu and Wu by board kind: 0 the nation war, 1 the
// thousand-people war.
struct DemoBoard {
    std::uint32_t cities[3], honours[3];
};
constexpr DemoBoard kBoards[] = {{{2, 7, 4}, {30, 80, 45}}, {{3, 3, 1}, {60, 20, 5}}};

// Rubies by step of the demo task rows (content/config/nation_war_quest.json); past the
// last step the last one.
struct DemoReward {
    // The row must hold at least one step, since RewardOf indexes with its size minus one.
    std::uint32_t id;
    std::vector<std::int64_t> bySteps;
};
const DemoReward kRewards[] = {{1, {2, 3}}, {2, {5}}, {3, {1}}, {5, {1, 2}}, {7, {2, 4}}, {9, {3}}};

constexpr std::uint32_t IdOf(std::uint32_t word) { return word & 0xFFu; }
constexpr std::uint32_t StatusOf(std::uint32_t word) { return (word >> 8) & 0x3u; }
// Clears both status bits before setting the new ones, as an OR alone would mix the old status in;
// id, step and the higher bits stay.
constexpr std::uint32_t Claimed(std::uint32_t word) { return (word & ~(0x3u << 8)) | (Desk::kClaimed << 8); }

} // namespace

// The caller holds mutex_ for as long as it uses the returned reference, because the first call
// for an account inserts its list.
std::vector<std::uint32_t>& NationWarTaskDesk::TasksOf(const std::string& user) {
    const auto found = tasks_.find(user);
    if (found != tasks_.end()) return found->second;
    return tasks_.emplace(user, std::vector<std::uint32_t>(std::begin(kDemoTasks), std::end(kDemoTasks)))
        .first->second;
}

Reply NationWarTaskDesk::Quests(const std::string& user) {
    std::lock_guard lock(mutex_);
    PB::S_NationWar_Quests_0x805 reply;
    reply.quests = TasksOf(user);
    return Reply::Of(reply);
}

// Task 7 pays 2 at step 0 and 4 at step 1 or later; an id without a row pays 0.
std::int64_t NationWarTaskDesk::RewardOf(std::uint32_t id, std::uint32_t step) {
    for (const DemoReward& reward : kRewards)
        if (reward.id == id) return reward.bySteps[std::min<std::size_t>(step, reward.bySteps.size() - 1)];
    return 0;
}

// Id 0, or a body that does not decode, claims every finished task at once. Claimed words no
// longer match, so a repeated request pays nothing and gets kAlreadyTaken.
std::vector<Reply> NationWarTaskDesk::Take(const std::string& user, const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_NationWar_QuestTake_0x820>(body);
    const std::uint32_t asked = request ? request->questId : 0;
    PB::S_NationWar_QuestTake_0x820 reply;
    std::int64_t rubies = 0;
    {
        // The lock ends with this block, so the item book is called without it.
        std::lock_guard lock(mutex_);
        for (std::uint32_t& word : TasksOf(user)) {
            if (StatusOf(word) != kFinished || (asked != 0 && IdOf(word) != asked)) continue;
            rubies += RewardOf(IdOf(word), (word >> 10) & 0xFu);
            word = Claimed(word);
            reply.quest.push_back(word);
        }
    }
    reply.result = reply.quest.empty() ? kAlreadyTaken : kTaken;
    std::vector<Reply> replies;
    // The item change goes ahead of the claim's answer in the replies.
    if (rubies > 0)
        if (std::optional<Reply> change = items_.AddStacks(user, {{kRewardItem, rubies}}))
            replies.push_back(std::move(*change));
    replies.push_back(Reply::Of(reply));
    return replies;
}

Reply NationWarTaskDesk::Board(const Bytes& body) {
    const auto request = PB::DecodeAs<PB::C_NationWar_FinishBoard_0x841>(body);
    const std::uint32_t kind = request ? request->tyep() : 0;
    // A kind past the table falls back to board 0, so kind 2 shows the nation war.
    const DemoBoard& board = kBoards[kind < std::size(kBoards) ? kind : 0];
    PB::S_NationWar_FinishBoard_0x841 reply;
    reply.cities.assign(std::begin(board.cities), std::end(board.cities));
    reply.honors.assign(std::begin(board.honours), std::end(board.honours));
    return Reply::Of(reply);
}

Reply NationWarTaskDesk::SetTask(const std::string& user, std::uint32_t word) {
    std::lock_guard lock(mutex_);
    std::vector<std::uint32_t>& tasks = TasksOf(user);
    // Matched by id alone, so a new status or step overwrites the old word instead of listing the
    // task twice.
    const auto same =
        std::find_if(tasks.begin(), tasks.end(), [word](std::uint32_t t) { return IdOf(t) == IdOf(word); });
    if (same == tasks.end())
        tasks.push_back(word);
    else
        *same = word;
    PB::S_NationWar_QuestChange_0x808 push;
    push.quest = word;
    return Reply::Of(push);
}

Reply NationWarTaskDesk::Brief(std::uint32_t stage) {
    PB::S_NationWar_QuestBrief_0x80A push;
    push.stage = stage;
    return Reply::Of(push);
}

} // namespace Vek::DevServer
