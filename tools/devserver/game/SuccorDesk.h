#pragma once
// The development server's assisting heroes, one record per user: which kinds are
// activated, the reforce levels bought with the two point pools, and the chosen main
// and assisting pair, by the rules of the demo reforce rows. Thread-safe.

#include "tools/devserver/game/FrameServer.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace Vek::Core::PB {
class S_Seal_ReforceInfo_0x527;
}

namespace Vek::DevServer {

class ItemBook;

class SuccorDesk {
public:
    // The demo lord has earned 12 points and 3 H points and spent none.
    static constexpr std::uint32_t kDemoPoints = 12, kDemoHPoints = 3;
    // An assisting hero kind costs two red tokens; a reset of the reforces 50 gold.
    static constexpr std::uint32_t kActivationItem = 601;
    static constexpr std::int64_t kActivationCount = 2, kResetGold = 50;
    // The kinds that may assist and the hero ids that may be main heroes.
    static constexpr std::uint32_t kAssisting[] = {103, 108};
    static constexpr std::uint32_t kMainHeroes[] = {101, 102};
    // The demo lord starts with kind 108 activated and assisting the first hero (uid 7001,
    // hero 101); other lords start with none.
    static constexpr std::uint32_t kDemoAssisting = 108, kDemoMainUid = 7001;
    static constexpr std::uint32_t kSuccess = 1, kRefused = 2, kNoGold = 3;
    static constexpr int kBaseReforces = 6;

    explicit SuccorDesk(ItemBook& items) : items_(items) {}

    // The state part of the full reforce message sent after login.
    void FillInfo(const std::string& user, Core::PB::S_Seal_ReforceInfo_0x527& info) const;
    // C_Seal_ReforceSelect_0x522: an activated kind for a main hero (both 0: released).
    // `mainHeroId` gives the hero id of one of the user's heroes by uid, 0 when none.
    std::vector<Reply> Select(const std::string& user, const Bytes& body,
                              const std::function<std::uint32_t(std::uint32_t uid)>& mainHeroId);
    // C_Seal_ReforceActive_0x523: the reply with the activation words, then the change
    // taking the activation item.
    std::vector<Reply> Activate(const std::string& user, const Bytes& body);
    // C_Seal_ReforceUp_0x524: one level of a reforce that is open and paid for.
    std::vector<Reply> LevelUp(const std::string& user, const Bytes& body);
    // C_Seal_ReforceReset_0x525: every level back for gold; the reply, the gold change and
    // the pools pushed again (S_Seal_ReforceInfoChg_0x526).
    std::vector<Reply> Reset(const std::string& user);
    // A lord who has earned `points` H points and spent none, as a test sets it before the login.
    void SetEarnedHPoints(const std::string& user, std::uint32_t points);

private:
    struct Record {
        std::array<std::uint64_t, 2> active{};
        std::array<std::uint32_t, kBaseReforces> base{};
        std::map<std::uint32_t, std::uint32_t> select; // id -> level
        std::uint32_t left = kDemoPoints, leftH = kDemoHPoints, earnedH = kDemoHPoints;
        std::uint32_t mainUid = 0, assisting = 0;
    };
    // A user's record before any request: the demo lord's pair, nothing for others.
    static Record Start(const std::string& user);
    Record& RecordOf(const std::string& user);
    static std::uint64_t BaseWord(const Record& record);
    static std::uint32_t LeftWord(const Record& record) { return record.leftH << 10 | record.left; }
    static std::uint32_t TotalWord(const Record& record) { return record.earnedH << 10 | kDemoPoints; }

    ItemBook& items_;
    mutable std::mutex mutex_;
    std::map<std::string, Record> records_;
};

} // namespace Vek::DevServer
