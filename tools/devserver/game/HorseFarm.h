#pragma once
// The development game server's horse farms, one per user: the farm info (0x500),
// summons (0x501) and identifications (0x502), which turn wild horses into new
// horse items of the item book, refining (0x504) with its keep or discard (0x505),
// and lineage inheritance (0x508) with the farm change push (0x509). Thread-safe.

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
    std::uint32_t inheritCnt = 1;
    // The refine candidate waiting to be kept or discarded (uid 0: none).
    std::uint32_t refineUid = 0, refineHorse = 0;
    std::uint64_t refineAttr = 0;
};

class HorseFarm {
public:
    static constexpr std::uint32_t kProduceSeconds = 600;
    static constexpr std::uint32_t kBatchMost = 20;

    explicit HorseFarm(ItemBook& items) : items_(items) {}

    std::vector<Reply> Info(const std::string& user);
    std::vector<Reply> Summon(const std::string& user, const Bytes& body);
    std::vector<Reply> Identify(const std::string& user, const Bytes& body);
    // The cost horse goes; the candidate's attribute keys are the armed horse's, each one
    // row further (8 wraps to 1).
    std::vector<Reply> Refine(const std::string& user, const Bytes& body);
    std::vector<Reply> RefineSave(const std::string& user, const Bytes& body);
    // The target keeps its kind; a free inheritance is used up while there is one.
    std::vector<Reply> Inherit(const std::string& user, const Bytes& body);
    // The chosen horses go and one red horse of the next grade comes (type 0: four stars,
    // 1: five).
    std::vector<Reply> Merge(const std::string& user, const Bytes& body);
    // The demo awakening chain: the red horse awakens twice with five horse feed each and
    // then gold-awakens with thirty horse essence; the material horses sent go.
    std::vector<Reply> Awake(const std::string& user, const Bytes& body);
    Farm Of(const std::string& user) const;

private:
    ItemBook& items_;
    mutable std::mutex mutex_;
    std::map<std::string, Farm> farms_;
};

} // namespace Vek::DevServer
