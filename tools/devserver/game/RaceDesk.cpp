#include "tools/devserver/game/RaceDesk.h"

#include "proto/C_Race_Bet_0x643.h"
#include "proto/Codec.h"
#include "proto/S_Player_DailyInfo_0x26.h"
#include "proto/S_Quiz_Status_0x9C8.h"
#include "proto/S_Race_BetInfo_0x644.h"
#include "proto/S_Race_Bet_0x643.h"
#include "proto/S_Race_Detail_0x641.h"
#include "proto/S_Race_Info_0x640.h"

namespace Vek::DevServer {
namespace {

namespace PB = Core::PB;

constexpr std::uint32_t HorseWord(std::uint32_t horse, std::uint32_t trait, std::uint32_t speed) {
    return horse | (trait << 4) | (speed << 8);
}
constexpr std::uint32_t EventWord(std::uint32_t launch, std::uint32_t target, std::uint32_t type,
                                  std::uint32_t id, std::uint32_t second) {
    return launch | (target << 3) | (type << 6) | (id << 9) | (second << 13);
}
constexpr std::uint32_t SpeedWord(std::uint32_t lane, std::uint32_t speed, std::uint32_t second) {
    return lane | (speed << 4) | (second << 14);
}

} // namespace

std::vector<Reply> RaceDesk::LoginReplies(const std::string&) {
    PB::S_Player_DailyInfo_0x26 daily;
    daily.dailyProg = {kCartWord, kGemWord, kTrialWord};
    PB::S_Race_Info_0x640 race;
    race.status = kBetting;
    race.timeLeft = kBettingSeconds;
    PB::S_Quiz_Status_0x9C8 quiz;
    quiz.status = kQuizStatus;
    return {Reply::Of(daily), Reply::Of(race), Reply::Of(quiz)};
}

std::vector<Reply> RaceDesk::RaceDetail() {
    // Lane i runs horse i; the server's order is 1, 3, 0, 5, 2, 4.
    PB::S_Race_Detail_0x641 detail;
    detail.horses = {HorseWord(0, 1, 330), HorseWord(1, 0, 320), HorseWord(2, 2, 325),
                     HorseWord(3, 1, 340), HorseWord(4, 0, 310), HorseWord(5, 2, 315)};
    detail.events = {EventWord(1, 1, 0, 3, 4), EventWord(3, 4, 1, 7, 6), EventWord(1, 1, 3, 3, 9)};
    detail.ranks = {1, 3, 0, 5, 2, 4};
    detail.speed = {SpeedWord(1, 400, 5), SpeedWord(3, 380, 7), SpeedWord(0, 360, 8)};
    return {Reply::Of(detail)};
}

std::vector<Reply> RaceDesk::BetInfo(const std::string& user) {
    const std::lock_guard lock(mutex_);
    PB::S_Race_BetInfo_0x644 info;
    info.bets = laneBets_;
    std::uint32_t mine = 0;
    const std::vector<PlacedBet>& bets = states_[user].bets;
    for (std::size_t slot = 0; slot < bets.size() && slot < kBetsPerRace; ++slot)
        mine |= ((bets[slot].lane + 1) | (bets[slot].type << 4)) << (6 * slot);
    info.myBet = mine;
    return {Reply::Of(info)};
}

std::vector<Reply> RaceDesk::Bet(const std::string& user, const Bytes& body) {
    const std::lock_guard lock(mutex_);
    PB::S_Race_Bet_0x643 reply;
    const auto request = PB::DecodeAs<PB::C_Race_Bet_0x643>(body);
    std::vector<PlacedBet>& bets = states_[user].bets;
    if (!request || request->lane >= laneBets_.size() || request->type > 1) {
        reply.result = 1;
    } else if (bets.size() >= kBetsPerRace) {
        reply.result = kBetFull;
    } else {
        bets.push_back({request->lane, request->type});
        ++laneBets_[request->lane];
        reply.result = 0;
    }
    reply.lane = request ? request->lane : 0;
    reply.type = request ? request->type : 0;
    return {Reply::Of(reply)};
}

} // namespace Vek::DevServer
