#pragma once
// The development game server's nation-war tasks and siege boards. Each account gets the
// demo task list (the rows of the demo task table): Xuchang's national task at step 0,
// the timed Luoyang task with half an hour left, the capital's task finished and
// claimable, the city-battle count at 3 of 8, the honour count, and the barbarian event
// with ten minutes left. A claim takes the asked task (or every claimable one for id 0)
// and answers 3 when nothing is left to take; the rewards of the demo rows (rubies) go
// to the account's items first, as an item change. The siege board answers by kind:
// the nation war's, or the thousand-people war's. The day's task stage has begun: its
// brief comes with every login. Thread-safe.

#include "tools/devserver/game/FrameServer.h"
#include "tools/devserver/game/ItemBook.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace Vek::DevServer {

class NationWarTaskDesk {
public:
    static constexpr std::uint32_t kTaken = 0, kAlreadyTaken = 3;
    // The demo rows reward rubies.
    static constexpr std::uint32_t kRewardItem = ItemBook::kRuby;
    // The task stage the day stands in.
    static constexpr std::uint32_t kDayStage = 2;

    explicit NationWarTaskDesk(ItemBook& items) : items_(items) {}
    enum Status : std::uint32_t { kOpen = 0, kFinished = 1, kFailed = 2, kClaimed = 3 };

    static constexpr std::uint32_t Word(std::uint32_t id, std::uint32_t status, std::uint32_t step,
                                        std::uint32_t progress) {
        return id | (status << 8) | (step << 10) | (progress << 14);
    }

    // 0x805: the account's task words.
    Reply Quests(const std::string& user);
    // 0x820: takes the asked task, or all claimable ones for id 0; the rewards' item
    // change comes first.
    std::vector<Reply> Take(const std::string& user, const Bytes& body);
    // The rubies of a task at a step, as the demo task rows give them.
    static std::int64_t RewardOf(std::uint32_t id, std::uint32_t step);
    // 0x841: the siege board of the asked kind.
    static Reply Board(const Bytes& body);
    // Pushed on demand: a task's new word (0x808) and a task brief of a stage (0x80A).
    Reply SetTask(const std::string& user, std::uint32_t word);
    static Reply Brief(std::uint32_t stage);
    // What a login hears: the brief of the day's stage.
    static Reply LoginBrief() { return Brief(kDayStage); }

private:
    std::vector<std::uint32_t>& TasksOf(const std::string& user);

    ItemBook& items_;
    std::mutex mutex_;
    std::map<std::string, std::vector<std::uint32_t>> tasks_;
};

} // namespace Vek::DevServer
