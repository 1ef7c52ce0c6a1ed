#pragma once
// The development game server's horse farms, one per user: the farm info (0x500),
// summons (0x501) and identifications (0x502), which turn wild horses into new
// horse items of the item book. Thread-safe.

#include "tools/devserver/game/FrameServer.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace Vek::DevServer {

class ItemBook;

struct Farm {
    std::uint32_t level = 1;
    std::uint32_t summonsDone = 0;
    std::uint32_t summonsAllowed = 5;
    std::uint32_t common = 3;
    std::uint32_t senior = 1;
    std::uint32_t leftIdentify = 10;
    std::uint32_t silverSummons = 0;
    std::uint32_t identified = 0;
};

class HorseFarm {
public:
    static constexpr std::uint32_t kProduceSeconds = 600;

    explicit HorseFarm(ItemBook& items) : items_(items) {}

    std::vector<Reply> Info(const std::string& user);
    std::vector<Reply> Summon(const std::string& user, const Bytes& body);
    std::vector<Reply> Identify(const std::string& user, const Bytes& body);
    Farm Of(const std::string& user) const;

private:
    ItemBook& items_;
    mutable std::mutex mutex_;
    std::map<std::string, Farm> farms_;
};

} // namespace Vek::DevServer
