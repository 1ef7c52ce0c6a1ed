#pragma once
// The development game server's schedule, quests, sign-in and advice quests, one state
// per user: what it sends after a login, its answers to claims and sign-ins, and the
// sign-in entries of the day update. Thread-safe.

#include "tools/devserver/game/FrameServer.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace Vek::DevServer {

class ActivityDesk {
public:
    // The day update's sign-in entries: the month's count at 12, today's state at 15.
    static constexpr std::size_t kSignCountEntry = 12, kSignStateEntry = 15;
    // The demo schedule: activity 5 opens one minute after the login for two minutes,
    // activity 6 is announced to open in three days.
    static constexpr std::uint32_t kOpeningAct = 5, kDormantAct = 6, kDormantWord = 3u << 12;

    // The schedule, the advice quests and the sign-in information (after the quest list).
    std::vector<Reply> LoginReplies(const std::string& user, std::uint32_t now);
    Reply QuestList(const std::string& user);
    std::vector<Reply> SubmitQuest(const std::string& user, const Bytes& body);
    std::vector<Reply> SubmitAllQuests(const std::string& user);
    std::vector<Reply> SubmitAdviceQuest(const std::string& user, const Bytes& body);
    std::vector<Reply> SignIn(const std::string& user);
    std::vector<Reply> TakeTotalAward(const std::string& user, const Bytes& body);
    std::vector<Reply> SignInInfo(const std::string& user);
    // Writes the sign-in entries into the day update's list.
    void FillDailyData(const std::string& user, std::vector<std::uint64_t>& data);

    // The schedule's time word of an activity opening `minute` of the server day.
    static std::uint32_t TimeWord(std::uint32_t minute, std::uint32_t duration) {
        return (duration << 12) | minute;
    }

private:
    struct Quest {
        std::uint32_t id, state, progress;
    };
    struct State {
        bool seeded = false;
        std::vector<Quest> quests, advice;
        std::uint32_t signCount = 4, signState = 0;
        std::map<std::uint32_t, std::uint32_t> awardStates; // reward id -> 1 once taken
    };
    State& Of(const std::string& user);
    std::vector<std::uint32_t> AwardWords(const State& state) const;

    std::mutex mutex_;
    std::map<std::string, State> states_;
};

} // namespace Vek::DevServer
