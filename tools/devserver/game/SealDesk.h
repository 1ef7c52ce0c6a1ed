#pragma once
// The development server's seals, one record per user: the reforce and horoscope state
// sent after login, the day's horoscope counters of the daily data, a seal's star rise
// and a slot's refine by the rules of the demo seal rows, each success followed by the
// item change with the seal's new words. Thread-safe.

#include "tools/devserver/game/FrameServer.h"
#include "tools/devserver/game/SuccorDesk.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace Vek::DevServer {

class ItemBook;

class SealDesk {
public:
    // The demo's rise material (copper seals, 2 per star) and refine material (silk, one
    // per level); five stars at most, a star asks lord level 20 + 5 per star and every
    // slot at the new star's number; a slot goes to twice the stars.
    static constexpr std::uint32_t kCopperSeal = 506, kSilk = 507;
    static constexpr std::uint32_t kSuccess = 1, kRefused = 2;
    static constexpr int kTopStars = 5, kOpenSlots = 2;
    static constexpr std::size_t kDailyEntry = 20;
    // Three free draws a day, two used before a lord logs in, so that one draw takes the
    // last and the many-draws button then offers the purchase; once they are gone, the
    // draws VIP level 0 may buy, at the demo's gold prices. Each draw wins a loaf at grade 3.
    static constexpr std::uint32_t kFreeDraws = 3, kUsedAtStart = 2, kBuyableDraws = 1, kDrawGrade = 3,
                                   kDrawPrize = 501;
    static constexpr std::int64_t kDrawPrices[] = {10, 20, 40, 80};
    // A stripe costs one stripe stone and one other pack seal; stripes 1 to 6 are one step
    // (bits 7 to 12 of word 0), stripe 7 rises a level (bits 13 to 18), four at most.
    static constexpr std::uint32_t kStripeStone = 508, kStripeDone = 0, kStripeRefused = 2;
    static constexpr int kStepStripes = 6, kTopStripeLevel = 4;
    // The demo's awakening: a full 5-star amber seal becomes the awakened jade seal with one
    // star, for 20 copper seals and 10 ink stones.
    static constexpr std::uint32_t kWakeFrom = 4203, kWakeInto = 4202;
    static constexpr std::int64_t kWakeCopper = 20, kWakeStones = 10;

    explicit SealDesk(ItemBook& items) : succor(items), items_(items) {}

    // The assisting heroes and reforces, whose state the full reforce message carries.
    SuccorDesk succor;

    std::vector<Reply> LoginReplies(const std::string& user) const;
    // C_Seal_Risestar_0x520.
    std::vector<Reply> RiseStar(const std::string& user, std::uint32_t lordLevel, const Bytes& body);
    // C_Seal_Refine_0x521: one level (type 0) or as far as the silk goes (type 1).
    std::vector<Reply> Refine(const std::string& user, const Bytes& body);
    // C_Seal_Horoscope_0x528: `type` free draws while that many are left today, else
    // bought draws while the day allows them and the gold pays.
    std::vector<Reply> Horoscope(const std::string& user, const Bytes& body);
    // C_Seal_Wake_0x529: the reply, then the change with the seal's new id and words.
    std::vector<Reply> Wake(const std::string& user, const Bytes& body);
    // C_Seal_ActiveStripe_0x52A: the reply, then the change taking the spent seal and
    // stone, then the change with the seal's new stripe word.
    std::vector<Reply> ActiveStripe(const std::string& user, const Bytes& body);
    void FillDailyData(const std::string& user, std::vector<std::uint64_t>& data) const;

private:
    std::uint32_t HoroscopeWord(const std::string& user) const;

    ItemBook& items_;
    mutable std::mutex mutex_;
    struct Day {
        std::uint32_t usedFree = kUsedAtStart;
        std::uint32_t bought = 0;
    };
    std::map<std::string, Day> days_;
};

} // namespace Vek::DevServer
