/*
 * Answers quest claims, sign-ins and total awards from one in-memory state per user. The public
 * methods lock mutex_ and fetch that state through Of, which seeds the demo quests on first use. A
 * claim looks up the requested id, answers result 1 if it cannot be granted, and otherwise changes
 * the state before it builds the reply. The login replies, the information message and the day
 * update read the same sign-in fields, so they agree with each other.
 */
#include "tools/devserver/game/ActivityDesk.h"

#include "proto/C_AdviceQuest_Submit_0x1CA.h"
#include "proto/C_DailySign_GetTotalAward_0x562.h"
#include "proto/C_Quest_Submit_0x1C2.h"
#include "proto/Codec.h"
#include "proto/S_AdviceQuest_Complete_0x1CA.h"
#include "proto/S_AdviceQuest_List_0x1C8.h"
#include "proto/S_DailySign_InfoRes_0x563.h"
#include "proto/S_DailySign_ResTotalAward_0x562.h"
#include "proto/S_DailySign_SignCheckRes_0x561.h"
#include "proto/S_Player_ActCtr_0x27.h"
#include "proto/S_Quest_BatchSubmit_0x1C3.h"
#include "proto/S_Quest_Complete_0x1C2.h"
#include "proto/S_Quest_List_0x1C0.h"
#include "tools/devserver/game/ItemBook.h"

#include <algorithm>
#include <array>

namespace Vek::DevServer {
namespace {

namespace PB = Core::PB;

// Packs the id into the low 32 bits, the state from bit 32 and the progress from bit 40, so the
// state must stay below 256. The casts come before the shifts because shifting a 32-bit value that
// far is undefined. Quest {1001, 1, 2} becomes 0x201000003E9.
constexpr std::uint64_t QuestWord(std::uint32_t id, std::uint32_t state, std::uint32_t progress) {
    return id | (std::uint64_t(state) << 32) | (std::uint64_t(progress) << 40);
}
// The demo quests as the content's quest table knows them: a completed palace quest,
// the larder and more main quests than the window shows at once, the side chain and the
// two activity quests, the daily mail.
constexpr std::array<std::array<std::uint32_t, 3>, 11> kDemoQuests{{{1001, 1, 2},
                                                                    {1002, 0, 0},
                                                                    {1003, 0, 1},
                                                                    {1004, 0, 0},
                                                                    {1005, 0, 2},
                                                                    {1006, 0, 7},
                                                                    {1101, 0, 0},
                                                                    {1102, 0, 4},
                                                                    {1240, 0, 0},
                                                                    {1241, 0, 0},
                                                                    {1201, 0, 0}}};
// Claiming the palace quest brings the next one.
constexpr std::uint32_t kFollowUpQuest = 1301;
// The columns are id, state and progress, as in kDemoQuests. A claim needs state 1, so 2001 can be
// claimed at once while 2002 is refused.
constexpr std::array<std::array<std::uint32_t, 3>, 2> kDemoAdvice{{{2001, 1, 1}, {2002, 0, 1}}};
// Each claim's reward, as the quest table's rows say at the demo's level.
constexpr std::uint64_t kClaimReward = ItemWord(501, 5);
// The n-th sign-in of the month takes the reward of day n; the demo's days repeat these.
constexpr std::array<std::uint64_t, 7> kDayRewards{ItemWord(2, 1000), ItemWord(501, 2), ItemWord(502, 1),
                                                   ItemWord(4, 5),    ItemWord(13, 10), ItemWord(1, 20),
                                                   ItemWord(601, 1)};
// Runs parallel to kTotalDays: award 3 sits at index 2 and needs 15 sign-ins. Both arrays must
// keep the same length and order.
constexpr std::array<std::uint32_t, 5> kTotalAwards{1, 2, 3, 4, 5};
constexpr std::array<std::uint32_t, 5> kTotalDays{5, 10, 15, 20, 28};

} // namespace

// Call with mutex_ held. The seeded flag, not an empty list, marks a new user, so claimed quests
// do not come back.
ActivityDesk::State& ActivityDesk::Of(const std::string& user) {
    State& state = states_[user];
    if (!state.seeded) {
        state.seeded = true;
        for (const auto& q : kDemoQuests) state.quests.push_back({q[0], q[1], q[2]});
        for (const auto& q : kDemoAdvice) state.advice.push_back({q[0], q[1], q[2]});
    }
    return state;
}

// Gives one word per total award, in table order: the id in the low 16 bits and its state above.
// Award 2 is 2 while open and 65538 once taken. An award without an entry counts as state 0.
std::vector<std::uint32_t> ActivityDesk::AwardWords(const State& state) const {
    std::vector<std::uint32_t> words;
    for (const std::uint32_t id : kTotalAwards) {
        const auto it = state.awardStates.find(id);
        words.push_back(id | ((it == state.awardStates.end() ? 0u : it->second) << 16));
    }
    return words;
}

std::vector<Reply> ActivityDesk::LoginReplies(const std::string& user, std::uint32_t now) {
    std::lock_guard lock(mutex_);
    const State& state = Of(user);
    PB::S_Player_ActCtr_0x27 schedule;
    // The server day runs at UTC+8; the activity opens in the next minute (never at midnight).
    const std::uint32_t minute = ((now + 8 * 3600) / 60 + 1) % 1440;
    // The ids and the times are parallel lists, so their order must match.
    schedule.id = {kOpeningAct, kDormantAct};
    // The minute fills the low 12 bits and the duration the bits above. With now = 0 the server
    // clock reads 08:00, minute 480, so the activity opens at 481 and the word is 8192 + 481 =
    // 8673. A login at 23:59 would give minute 0, which is moved to 1; kDormantWord is the word
    // whose low 12 bits are zero.
    schedule.time = {TimeWord(minute == 0 ? 1 : minute, 2), kDormantWord};
    PB::S_AdviceQuest_List_0x1C8 advice;
    for (const Quest& q : state.advice) advice.quests.push_back(QuestWord(q.id, q.state, q.progress));
    PB::S_DailySign_InfoRes_0x563 info;
    info.signinfo = state.signCount;
    info.isvipdouble = state.signState;
    info.totalaward = AwardWords(state);
    return {Reply::Of(schedule), Reply::Of(advice), Reply::Of(info)};
}

Reply ActivityDesk::QuestList(const std::string& user) {
    std::lock_guard lock(mutex_);
    PB::S_Quest_List_0x1C0 list;
    for (const Quest& q : Of(user).quests) list.quests.push_back(QuestWord(q.id, q.state, q.progress));
    return Reply::Of(list);
}

std::vector<Reply> ActivityDesk::SubmitQuest(const std::string& user, const Bytes& body) {
    std::lock_guard lock(mutex_);
    State& state = Of(user);
    PB::S_Quest_Complete_0x1C2 reply;
    const auto request = PB::DecodeAs<PB::C_Quest_Submit_0x1C2>(body);
    // An undecodable request is treated like an unknown id, so one refusal branch serves both.
    const auto it = request ? std::find_if(state.quests.begin(), state.quests.end(),
                                           [&](const Quest& q) { return q.id == request->questId; })
                            : state.quests.end();
    if (it == state.quests.end() || it->state != 1) {
        reply.result = 1;
        return {Reply::Of(reply)};
    }
    // Read before the erase, which invalidates the iterator.
    reply.questId = it->id;
    state.quests.erase(it);
    // The new quest starts in state 0, so claiming it is refused.
    state.quests.push_back({kFollowUpQuest, 0, 0});
    reply.newQuestId = {QuestWord(kFollowUpQuest, 0, 0)};
    return {Reply::Of(reply)};
}

std::vector<Reply> ActivityDesk::SubmitAllQuests(const std::string& user) {
    std::lock_guard lock(mutex_);
    State& state = Of(user);
    PB::S_Quest_BatchSubmit_0x1C3 reply;
    // The predicate also collects the ids while it removes the quests, in list order. A new user's
    // reply names only 1001; with nothing to claim the list stays empty.
    std::erase_if(state.quests, [&](const Quest& q) {
        if (q.state != 1) return false;
        reply.questId.push_back(q.id);
        return true;
    });
    return {Reply::Of(reply)};
}

std::vector<Reply> ActivityDesk::SubmitAdviceQuest(const std::string& user, const Bytes& body) {
    std::lock_guard lock(mutex_);
    State& state = Of(user);
    PB::S_AdviceQuest_Complete_0x1CA reply;
    const auto request = PB::DecodeAs<PB::C_AdviceQuest_Submit_0x1CA>(body);
    const auto it = request ? std::find_if(state.advice.begin(), state.advice.end(),
                                           [&](const Quest& q) { return q.id == request->questId; })
                            : state.advice.end();
    if (it == state.advice.end() || it->state != 1) {
        reply.result = 1;
        return {Reply::Of(reply)};
    }
    reply.questId = it->id;
    state.advice.erase(it);
    // Quest 2003 goes to the end, so after the first claim the list holds 2002 and 2003.
    state.advice.push_back({2003, 0, 0});
    reply.newQuestId = {QuestWord(2003, 0, 0)};
    return {Reply::Of(reply)};
}

std::vector<Reply> ActivityDesk::SignIn(const std::string& user) {
    std::lock_guard lock(mutex_);
    State& state = Of(user);
    PB::S_DailySign_SignCheckRes_0x561 reply;
    // State 0 means not signed in yet. A repeated sign-in is refused and leaves the count as it
    // is.
    if (state.signState != 0) {
        reply.result = 1;
        return {Reply::Of(reply)};
    }
    ++state.signCount;
    state.signState = 2;
    reply.signinfo = state.signCount;
    reply.isvipdouble = state.signState;
    reply.totalaward = AwardWords(state);
    // The count was raised above, hence the minus one. A new user starts at 4, so the first
    // sign-in makes 5 and takes index 4, ItemWord(13, 10). The eighth starts the seven rewards
    // over.
    reply.items = {kDayRewards[(state.signCount - 1) % kDayRewards.size()]};
    return {Reply::Of(reply)};
}

std::vector<Reply> ActivityDesk::TakeTotalAward(const std::string& user, const Bytes& body) {
    std::lock_guard lock(mutex_);
    State& state = Of(user);
    PB::S_DailySign_ResTotalAward_0x562 reply;
    const auto request = PB::DecodeAs<PB::C_DailySign_GetTotalAward_0x562>(body);
    const auto at =
        request ? std::find(kTotalAwards.begin(), kTotalAwards.end(), request->uid) : kTotalAwards.end();
    // The end test must come first because the other two use the iterator. The lookup may add an
    // entry with value 0, which AwardWords reads the same as none. A new user's count of 4 is
    // below the 5 days of award 1, so one sign-in is needed first.
    if (at == kTotalAwards.end() || state.awardStates[*at] == 1 ||
        state.signCount < kTotalDays[static_cast<std::size_t>(at - kTotalAwards.begin())]) {
        reply.result = 1;
        return {Reply::Of(reply)};
    }
    // Marked before AwardWords runs, so the reply already shows the award as taken.
    state.awardStates[*at] = 1;
    reply.awardid = *at;
    reply.totalaward = AwardWords(state);
    reply.items = {kClaimReward};
    return {Reply::Of(reply)};
}

std::vector<Reply> ActivityDesk::SignInInfo(const std::string& user) {
    std::lock_guard lock(mutex_);
    const State& state = Of(user);
    PB::S_DailySign_InfoRes_0x563 info;
    info.signinfo = state.signCount;
    info.isvipdouble = state.signState;
    info.totalaward = AwardWords(state);
    return {Reply::Of(info)};
}

void ActivityDesk::FillDailyData(const std::string& user, std::vector<std::uint64_t>& data) {
    std::lock_guard lock(mutex_);
    const State& state = Of(user);
    // Growing to 16 entries covers both indices, since 15 is the larger. A longer list keeps its
    // length, and the other entries are untouched.
    if (data.size() <= kSignStateEntry) data.resize(kSignStateEntry + 1, 0);
    data[kSignCountEntry] = state.signCount;
    data[kSignStateEntry] = state.signState;
}

} // namespace Vek::DevServer
