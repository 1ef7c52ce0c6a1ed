#pragma once
// The development game server's snatch mode and story squads, one state per user.
// - The snatch record: a computer opponent (legion 1001, a level-30 woman of realm 2) at
//   snatch level 0 with two awards on offer. The information request is answered with the
//   record's version while the client names another one, and with version 0 once it
//   names the current one (it then reuses its saved copy).
// - A refresh (0x551) brings a new opponent, a player with two heroes.
// - A challenge (0x552) is answered as the one-opponent snatch answers it too (0x556),
//   and pushes a type-5 battle request; its reported end brings the awards
//   (0x557) with the next level and a new computer opponent.
// - A story squad (0xA43) is echoed back as stored.
// Thread-safe.

#include "tools/devserver/game/BattleDesk.h"
#include "tools/devserver/game/FrameServer.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace Vek::DevServer {

class SnatchDesk {
public:
    static constexpr std::uint32_t kBattleType = 5, kVersion = 7, kNpcLegion = 1001;

    explicit SnatchDesk(BattleDesk& battles) : battles_(battles) {}

    std::vector<Reply> Info(const std::string& user, const Bytes& body);
    std::vector<Reply> Refresh(const std::string& user);
    std::vector<Reply> Challenge(const std::string& user, const Bytes& body);
    std::vector<Reply> BattleEnded(const std::string& user, const Bytes& body);
    std::vector<Reply> StorySquad(const std::string& user, const Bytes& body);

    // For the tests.
    std::uint32_t Level(const std::string& user) const;
    std::uint64_t Squad(const std::string& user) const;

private:
    struct State {
        std::uint32_t version = kVersion, level = 0;
        bool npc = true;
        std::map<std::uint32_t, bool> battles;
        std::uint64_t squad = 0;
    };

    BattleDesk& battles_;
    mutable std::mutex mutex_;
    std::map<std::string, State> users_;
};

} // namespace Vek::DevServer
