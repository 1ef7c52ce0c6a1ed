#pragma once
// The farm screen's decisions that do not depend on the window objects: the countdown to
// the next wild horse and the horses produced while the screen was away, the countdown
// text, the cap on produced horses, and the checks before a summon or an identification
// is sent.

#include <cstdint>
#include <string>

namespace Vek::Module::Horse::HorseFarmRules {

inline constexpr int kGoldShortMessage = 10, kSilverShortMessage = 11;
inline constexpr int kNoGoldSummonMessage = 378, kNoSilverSummonMessage = 386;
inline constexpr int kNoWildHorseMessage = 382;
inline constexpr int kBatchIdentifyMost = 20;

struct Countdown {
    // Seconds the countdown shows.
    int showTime = 0;
    // Wild horses produced while nobody watched.
    int produced = 0;
};

// `elapsed` seconds after the farm said `time` seconds were left: within that time the
// rest of it; past it the countdown wraps by `circle` and one horse is produced per
// whole interval plus the one at `time`. A circle below 1 produces that one horse and
// shows 0.
Countdown Advance(std::int64_t elapsed, std::int64_t time, int circle);

// The common count after n produced horses: never past `capacity` with the senior ones,
// never below 0.
int AddWild(int common, int senior, int n, int capacity);

// Days with the day text before " hh:mm:ss" from one day on; below a day the text begins
// with the space.
std::string LabelTime(int seconds, const std::string& dayText);

// What a summon or identification button does: a system message, or the request.
struct Decision {
    int message = 0;
    // The summon type, or the horses expected from the identification.
    int value = 0;
    bool Send() const { return message == 0; }
};

// A held token always summons with the token; else gold against the price and the day's
// summons left.
Decision AdvancedSummon(int tokens, std::int64_t gold, int summonMoney, int summoningTimes);
Decision NormalSummon(std::int64_t silver, int price, int silverSummons, int dayLimit);
Decision IdentifyOne(std::int64_t silver, int identifyMoney, int common, int senior);
// Up to 20 horses at the identify price each; a batch of one still expects 20, so the
// result goes to the item list window.
Decision IdentifyBatch(std::int64_t silver, int identifyMoney, int common, int senior);

} // namespace Vek::Module::Horse::HorseFarmRules
