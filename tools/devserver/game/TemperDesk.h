#pragma once
// The development server's tempering of equipment, one counter pair per user: opening a
// piece of grade 6 or more for one wine, tempering it for two loaves and the gold of its
// locks into a pending group of refine ids (locked rows keep theirs), and replacing or
// discarding the pending group. Each success sends the item change with the piece's new
// words and the counters before the reply. Thread-safe.

#include "tools/devserver/game/FrameServer.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace Vek::DevServer {

class ItemBook;

class TemperDesk {
public:
    // The demo constants: 657 (one wine an opening), 651 (two loaves a temper), 652 (gold
    // by locks), 655 and 656 (the most openings and tempers).
    static constexpr std::uint32_t kOpeningItem = 502, kTemperItem = 501;
    static constexpr std::int64_t kOpeningCount = 1, kTemperCount = 2;
    static constexpr std::int64_t kLockGold[] = {10, 20, 40, 80};
    static constexpr int kMostOpenings = 5, kMostTempers = 50;
    static constexpr std::uint32_t kSuccess = 0, kRefused = 1;

    explicit TemperDesk(ItemBook& items) : items_(items) {}

    // C_Item_Empower_0x50.
    std::vector<Reply> Open(const std::string& user, const Bytes& body);
    // C_Item_Refine_0x3E.
    std::vector<Reply> Temper(const std::string& user, const Bytes& body);
    // C_Item_RefConfirm_0x3F: `index` present replaces the current group, absent discards.
    std::vector<Reply> Confirm(const std::string& user, const Bytes& body);

private:
    struct Counters {
        int tempers = 0;
        int openings = 0;
    };
    Counters& Of(const std::string& user);
    // The change message with the user's counters in its `reftime` word.
    Reply WithCounters(const std::string& user, const Reply& change);

    ItemBook& items_;
    std::mutex mutex_;
    std::map<std::string, Counters> counters_;
};

} // namespace Vek::DevServer
