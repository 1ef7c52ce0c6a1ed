#pragma once
// The development game server's side of battles, per user: tests have it make battle
// requests to push, each with a new battle number; a reported end is answered with the
// server's end of the same battle number, and the result is kept for the tests to read,
// with whether the number was one it handed out. Thread-safe.

#include "proto/S_Battle_Request_0x210.h"
#include "tools/devserver/game/FrameServer.h"

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Vek::DevServer {

struct BattleEnd {
    std::uint32_t battleNum = 0;
    std::uint32_t result = 0;
    bool requested = false; // the number is one of a request made here
};

// A replay a client saved: its id, whose it is and the message as it came.
struct SavedReplay {
    std::uint64_t id = 0;
    std::string user;
    std::uint32_t battleNum = 0;
    Bytes body;
};

// A replay a client shared into a chat channel: who shared it and the request's fields.
struct SharedReplay {
    std::string user;
    std::uint32_t msgId = 0; // (channel + 1) << 24 | system message
    std::uint32_t battleId = 0;
    std::vector<std::uint32_t> iparam;
    std::vector<std::string> sparam;
};

class BattleDesk {
public:
    // The experience a battle brings the lord of the demo server, win or lose.
    static constexpr std::uint32_t kLordExpPerBattle = 120;

    BattleDesk() = default;
    // `lordLevel` gives the level of a user's lord (0 for no lord): the requests then carry
    // the lord's level before the battle, the experience it holds towards the next one
    // (none: the demo lords are at the start of their level) and what the battle brings it.
    explicit BattleDesk(std::function<std::uint32_t(const std::string& user)> lordLevel);

    // A battle request of the type for the user to push, with a new battle number and the seed.
    Core::PB::S_Battle_Request_0x210 Request(const std::string& user, std::uint32_t battleSys,
                                             std::vector<std::uint32_t> para, std::uint32_t randSeed);
    std::vector<Reply> End(const std::string& user, const Bytes& body);
    // Item words the end of a won battle of that number carries.
    void WinItems(std::uint32_t battleNum, std::vector<std::uint64_t> words);
    // The last end the user reported.
    std::optional<BattleEnd> LastEnd(const std::string& user) const;
    // A replay save is kept under a new id, or the one reserved for its battle; the end of
    // its battle then names it.
    std::vector<Reply> SaveReplay(const std::string& user, const Bytes& body);
    // A new replay id. A desk whose reports name a battle's replay before the client saves
    // it reserves the id for that battle; ids of every desk so grow together.
    std::uint64_t NewReplayId();
    void ReserveReplay(const std::string& user, std::uint32_t battleNum, std::uint64_t id);
    // A replay request: the saved replay (any user's), or the failure without fields.
    std::vector<Reply> LoadReplay(const Bytes& body) const;
    std::vector<SavedReplay> Replays() const;
    // A share request is recorded and posted: every client gets its system message (the
    // channel in its top byte) with the replay id and the two players' names; the asking
    // client gets no answer of its own.
    std::vector<Reply> ShareReplay(const std::string& user, const Bytes& body);
    std::vector<SharedReplay> Shares() const;

private:
    std::function<std::uint32_t(const std::string& user)> lordLevel_;
    mutable std::mutex mutex_;
    std::map<std::string, BattleEnd> ends_;
    std::map<std::string, std::set<std::uint32_t>> requested_;
    std::uint32_t lastNum_ = 0;
    std::uint64_t lastReplay_ = 0;
    std::vector<SavedReplay> replays_;
    std::map<std::pair<std::string, std::uint32_t>, std::uint64_t> reserved_;
    std::vector<SharedReplay> shares_;
    std::map<std::uint32_t, std::vector<std::uint64_t>> winItems_;
};

} // namespace Vek::DevServer
