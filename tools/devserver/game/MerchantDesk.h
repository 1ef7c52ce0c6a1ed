#pragma once
// The development server's travelling merchant, one record per user: the day's
// merchant word (trade steps, essence made, trade quest, offered jewel families), the
// essence refining of pack jewels, the craft of a jewel with essence and the three
// steps of the daily trade. Every change is followed by the item change message.
// Thread-safe.

#include "tools/devserver/game/FrameServer.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace Vek::DevServer {

class ItemBook;

class MerchantDesk {
public:
    // The demo families (craft row keys 20, 40 and 60: rubies, sapphires, emeralds), their
    // essence items and the experience one essence takes.
    static constexpr std::uint32_t kRubyEssence = 511, kSapphireEssence = 512, kEmeraldEssence = 513;
    static constexpr std::int64_t kExpPerEssence = 100, kAllowance = 5;
    static constexpr int kQuest = 1;
    static constexpr std::size_t kDailyEntry = 29;

    explicit MerchantDesk(ItemBook& items) : items_(items) {}

    std::uint64_t Word(const std::string& user) const;
    std::vector<Reply> Info(const std::string& user) const;
    // C_Item_BuyEssence_0x51: the chosen pack jewels of one family become its essence.
    std::vector<Reply> BuyEssence(const std::string& user, const Bytes& body);
    // C_Item_Craft_0x52: refused (3, too little essence) for the demo, which holds none.
    std::vector<Reply> Craft(const std::string& user, const Bytes& body);
    // C_Item_DailyTrade_0x54: a step's goods for its bit; the last step brings the reward.
    std::vector<Reply> DailyTrade(const std::string& user, const Bytes& body);
    void FillDailyData(const std::string& user, std::vector<std::uint64_t>& data) const;

private:
    struct Day {
        int steps = 0;
        int made = 0;
    };

    ItemBook& items_;
    mutable std::mutex mutex_;
    std::map<std::string, Day> days_;
};

} // namespace Vek::DevServer
