/*
 * Builds race replies from one record per user, held in a map that public methods touch only under
 * the mutex. Indexing the map creates a missing record, so an unknown user starts in the betting
 * phase with no bets. Bet moves a record from kBetting to kMatching, and RaceDetail moves it on to
 * kEnded; only SetPhase can lead back. The track data is constant, while the lane totals are
 * shared by all users.
 */
#include "tools/devserver/game/RaceDesk.h"

#include "proto/C_Race_Bet_0x643.h"
#include "proto/Codec.h"
#include "proto/S_Player_DailyInfo_0x26.h"
#include "proto/S_Quiz_Status_0x9C8.h"
#include "proto/S_Race_BetInfo_0x644.h"
#include "proto/S_Race_Bet_0x643.h"
#include "proto/S_Race_Detail_0x641.h"
#include "proto/S_Race_Info_0x640.h"
#include "proto/S_Race_Notify_0x645.h"

namespace Vek::DevServer {
namespace {

namespace PB = Core::PB;

// Nothing is masked, so horse and trait must each fit four bits or they spill into the next field.
// HorseWord(3, 1, 700) is 3 + 16 + 179200 = 179219.
constexpr std::uint32_t HorseWord(std::uint32_t horse, std::uint32_t trait, std::uint32_t speed) {
    return horse | (trait << 4) | (speed << 8);
}
// Launch, target and type have three bits each and id has four: EventWord(3, 4, 1, 7, 3) is 3 + 32
// + 64 + 3584 + 24576 = 28259.
constexpr std::uint32_t EventWord(std::uint32_t launch, std::uint32_t target, std::uint32_t type,
                                  std::uint32_t id, std::uint32_t second) {
    return launch | (target << 3) | (type << 6) | (id << 9) | (second << 13);
}
// The speed has ten bits, so it must stay below 1024.
constexpr std::uint32_t SpeedWord(std::uint32_t lane, std::uint32_t speed, std::uint32_t second) {
    return lane | (speed << 4) | (second << 14);
}

} // namespace

// Takes no lock: its callers already hold the mutex, which is not recursive.
Reply RaceDesk::PhaseReport(std::uint32_t phase) {
    PB::S_Race_Info_0x640 race;
    race.status = phase;
    race.timeLeft = phase == kBetting    ? kBettingSeconds
                    : phase == kMatching ? kMatchingSeconds
                                         : kEndedSeconds;
    return Reply::Of(race);
}

std::uint32_t RaceDesk::Phase(const std::string& user) {
    const std::lock_guard lock(mutex_);
    return states_[user].phase;
}

// The bets stay as they are, so a user with three bets who is put back to kBetting is answered
// kBetFull.
void RaceDesk::SetPhase(const std::string& user, std::uint32_t phase) {
    const std::lock_guard lock(mutex_);
    states_[user].phase = phase;
}

std::vector<Reply> RaceDesk::LoginReplies(const std::string& user) {
    const std::lock_guard lock(mutex_);
    PB::S_Player_DailyInfo_0x26 daily;
    daily.dailyProg = {kCartWord, kGemWord, kTrialWord};
    PB::S_Quiz_Status_0x9C8 quiz;
    quiz.status = kQuizStatus;
    const std::uint32_t phase = states_[user].phase;
    std::vector<Reply> replies{Reply::Of(daily), PhaseReport(phase), Reply::Of(quiz)};
    if (phase == kBetting) replies.push_back(Reply::Of(PB::S_Race_Notify_0x645{}));
    return replies;
}

std::vector<Reply> RaceDesk::RaceDetail(const std::string& user) {
    // Lane i runs horse i. The server's order is 1, 3, 0, 5, 2, 4, though lane 3 runs
    // ahead on the track until lane 1 speeds up; lane 4 slows to a walk for two seconds.
    PB::S_Race_Detail_0x641 detail;
    detail.horses = {HorseWord(0, 1, 640), HorseWord(1, 0, 620), HorseWord(2, 2, 610),
                     HorseWord(3, 1, 700), HorseWord(4, 0, 600), HorseWord(5, 2, 615)};
    detail.events = {EventWord(1, 1, 0, 3, 2), EventWord(3, 4, 1, 7, 3), EventWord(1, 1, 3, 3, 5),
                     EventWord(4, 4, 2, 1, 4), EventWord(3, 4, 4, 7, 6)};
    detail.ranks = {1, 3, 0, 5, 2, 4};
    detail.speed = {SpeedWord(1, 820, 3), SpeedWord(3, 560, 5), SpeedWord(4, 300, 4), SpeedWord(4, 600, 6),
                    SpeedWord(0, 660, 4)};
    std::vector<Reply> replies{Reply::Of(detail)};
    const std::lock_guard lock(mutex_);
    State& state = states_[user];
    // Only a closed, unfinished race ends here. Asked for during betting or after the end, the
    // detail goes out alone and the phase stays.
    if (state.phase == kMatching) {
        state.phase = kEnded;
        replies.push_back(PhaseReport(kEnded));
    }
    return replies;
}

std::vector<Reply> RaceDesk::BetInfo(const std::string& user) {
    const std::lock_guard lock(mutex_);
    PB::S_Race_BetInfo_0x644 info;
    info.bets = laneBets_;
    std::uint32_t mine = 0;
    const std::vector<PlacedBet>& bets = states_[user].bets;
    // Each bet takes six bits, with lane + 1 in the low four so that an empty slot reads as 0.
    // Lane 2 with type 1 in slot 1 gives (3 | 16) << 6 = 1216.
    for (std::size_t slot = 0; slot < bets.size() && slot < kBetsPerRace; ++slot)
        mine |= ((bets[slot].lane + 1) | (bets[slot].type << 4)) << (6 * slot);
    info.myBet = mine;
    return {Reply::Of(info)};
}

std::vector<Reply> RaceDesk::Bet(const std::string& user, const Bytes& body) {
    const std::lock_guard lock(mutex_);
    PB::S_Race_Bet_0x643 reply;
    const auto request = PB::DecodeAs<PB::C_Race_Bet_0x643>(body);
    State& state = states_[user];
    std::vector<PlacedBet>& bets = state.bets;
    // The null test comes first because the later tests read the request. Lanes are bounded by the
    // totals, which they index below.
    if (!request || request->lane >= laneBets_.size() || request->type > 1) {
        reply.result = 1;
    } else if (state.phase != kBetting) {
        reply.result = kBetClosed;
    } else if (bets.size() >= kBetsPerRace) {
        reply.result = kBetFull;
    } else {
        bets.push_back({request->lane, request->type});
        ++laneBets_[request->lane];
        reply.result = 0;
    }
    reply.lane = request ? request->lane : 0;
    reply.type = request ? request->type : 0;
    std::vector<Reply> replies{Reply::Of(reply)};
    // The third accepted bet closes the race, so a fourth is answered kBetClosed by the phase test
    // before the count is looked at.
    if (reply.result == 0 && bets.size() == kBetsPerRace) {
        state.phase = kMatching;
        replies.push_back(PhaseReport(kMatching));
    }
    return replies;
}

} // namespace Vek::DevServer
