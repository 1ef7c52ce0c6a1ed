#pragma once
// A loopback peer that speaks the client's frame format: the base of the game and
// chat servers of the development peers. On every connection it first sends its
// encryption message, then deciphers the client's bodies with the same cipher and
// answers them from its table of handlers. Replies larger than one piece go out as
// big messages. Tests script it in-process: hold, drop, close or garble the answer
// to an opcode, push messages, send raw bytes, close connections.
//
// Listens on 127.0.0.1 only. Thread-safe: the serving runs on its own I/O thread.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tools/devserver/game/RoleBook.h"

namespace Vek::Core::PB {
class Message;
class MailData;
} // namespace Vek::Core::PB

namespace Vek::DevServer {

using Bytes = std::vector<std::uint8_t>;

struct Reply {
    int opcode = 0;
    Bytes body;
    // Sent on every open connection instead of only the asking one (a chat group's line).
    bool everyone = false;
    static Reply Of(const Core::PB::Message& message);
    static Reply ToEveryone(const Core::PB::Message& message) {
        Reply reply = Of(message);
        reply.everyone = true;
        return reply;
    }
};

// A frame the server received, its body deciphered.
struct ClientFrame {
    int opcode = 0;
    Bytes body;
    Bytes wire;         // the body as it arrived, before deciphering
    int connection = 0; // 1 for the first accepted connection, 2 for the next ...
};

enum class Action {
    Answer,          // reply from the handler table (the default)
    Drop,            // read it, answer nothing
    Hold,            // compute the answer but keep it until ReleaseHeld
    Close,           // close the connection instead of answering
    AnswerThenClose, // answer, then close the connection
    Garbage,         // answer with a frame whose body cannot be decoded
};

class FrameServer {
public:
    using Handler = std::function<std::vector<Reply>(const ClientFrame& frame)>;

    struct Keys {
        std::uint64_t keyC1, keyC2, keyCIV1, keyCIV2;
    };

    // keyOpcode: the opcode of this server's encryption message.
    FrameServer(std::string name, int keyOpcode);
    virtual ~FrameServer();
    FrameServer(const FrameServer&) = delete;
    FrameServer& operator=(const FrameServer&) = delete;

    // Binds 127.0.0.1:port (0 picks a free port); returns the port, 0 on failure.
    std::uint16_t Start(std::uint16_t port = 0);
    void Stop();
    std::uint16_t Port() const;
    const std::string& Name() const;

    void SetHandler(int opcode, Handler handler);
    // A request the client sends without waiting for a reply: `take` (when given) applies
    // it; nothing is answered, and it is not reported as a request left without an answer.
    void SetNoReply(int opcode, std::function<void(const ClientFrame& frame)> take = {});
    // The next `times` frames of the opcode (-1: all of them) get `action`, later ones the answer.
    void SetAction(int opcode, Action action, int times = -1);
    void ReleaseHeld();
    // Bodies longer than this go out as big messages (at most 65000).
    void SetPieceSize(std::size_t bytes);
    // Whether new connections get an encryption message (and send enciphered bodies).
    void SetSendKey(bool send);
    // New connections get their encryption message only once their first frame has come,
    // ahead of its answer, as a server does that keys late; that frame is read plain.
    void SetKeyAfterFirstFrame(bool late);
    // While set, every new connection is closed as soon as it is accepted.
    void SetRefuseConnections(bool refuse);
    // Each connection is closed after the answer to its `frames`-th frame (0: never).
    void SetCloseAfter(int frames);
    // Sends a fresh encryption message on every open connection and deciphers what
    // follows with it.
    void SendKeys();

    void Push(const Core::PB::Message& message);
    void PushRaw(int opcode, const Bytes& body);
    void SendBytes(const Bytes& bytes);
    void CloseClients();

    // Every frame received since the start, while they are kept (the default). A peer
    // that serves many frames (a benchmark's, a long-running one) stops keeping them,
    // since the record grows with every frame; Count still counts every frame.
    void KeepReceived(bool keep);
    std::vector<ClientFrame> Received() const;
    std::size_t Count(int opcode) const;
    std::size_t Accepted() const;
    std::size_t Open() const;
    // The key material sent to the latest connection.
    Keys LastKeys() const;

    // The latest connection from the client's port `clientPort`: the bytes read and
    // answered (counted once their answers are written), the bytes written to it, and
    // whether it is open. None until it is accepted.
    struct Tally {
        std::uint64_t answered = 0;
        std::uint64_t written = 0;
        bool open = false;
    };
    std::optional<Tally> ConnectionFrom(std::uint16_t clientPort) const;

protected:
    static std::vector<Reply> None() { return {}; }

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The game server: login and role registration against its role book, the player
// information, money and first quest list that make the client's game ready,
// relogin with the check number of the accepted login, kicks, time stamps, pings,
// pause notices and the daily request. A login whose client revision differs from
// the server's is refused as outdated (101, with the server's revision text).
class ItemBook;
class HeroArmyDesk;
class HorseFarm;
class GuildBook;
class GuildWarDesk;
class GuildClashDesk;
class GuildTrialDesk;
class HeroGrowthDesk;
class BattleDesk;
class DungeonDesk;
class TrialDesk;
class TowerDesk;
class PlayerBookDesk;
class TrionesDesk;
class NationWarDesk;
class NationWarTaskDesk;
class GemBossDesk;
class PveBossDesk;
class LegendDesk;
class SuccorDesk;
class CartDesk;
class SnatchDesk;
class SiegeDesk;
class TournamentDesk;
class ArenaDesk;
class NobilityDesk;
class RaceDesk;

class GameServer : public FrameServer {
public:
    // (user id, server id, key) -> whether the account web API issued that key.
    using KeyCheck =
        std::function<bool(const std::string& userId, std::uint32_t serverId, const std::string& key)>;

    // Login results the client tells apart.
    static constexpr std::uint32_t kLoginOk = 0, kLoginBadKey = 1, kLoginNoRole = 2, kLoginMisc = 100,
                                   kLoginOutdated = 101;
    // Relogin results: unknown account, a check number that is not the accepted login's.
    static constexpr std::uint32_t kReloginNoAccount = 2, kReloginBadCheck = 110;

    GameServer();
    ~GameServer() override;
    // The server's clock (Unix seconds), standing still; the running clock when unset (0).
    void SetNow(std::uint32_t unixSeconds);
    // The running clock (Unix seconds, before any server thread starts); the wall clock
    // without one.
    void SetClock(std::function<double()> unixSeconds);
    std::uint32_t Now() const;
    // The same clock to the microsecond (a set clock stands on its whole second).
    double PreciseNow() const;

    RoleBook& Roles();
    // The users' inventories.
    ItemBook& Items();
    // The users' formations, lord skills and barracks technologies.
    HeroArmyDesk& HeroArmy();
    // The guilds.
    GuildBook& Guilds();
    GuildWarDesk& GuildWar();
    GuildClashDesk& GuildClash();
    GuildTrialDesk& GuildTrial();
    HeroGrowthDesk& HeroGrowth();
    // The battles handed out and the ends reported.
    BattleDesk& Battles();
    DungeonDesk& Dungeon();
    TrialDesk& Trial();
    TowerDesk& Tower();
    // Other players' records and the battlefield news.
    PlayerBookDesk& PlayerBook();
    TrionesDesk& Triones();
    NationWarDesk& NationWar();
    // The nation-war tasks and siege boards (pushes of task words and briefs for the tests).
    NationWarTaskDesk& NationWarTasks();
    // The users' horse farms.
    HorseFarm& Horses();
    GemBossDesk& GemBoss();
    PveBossDesk& PveBosses();
    LegendDesk& Legend();
    // The users' assisting heroes and reforce points.
    SuccorDesk& Succor();
    CartDesk& Carts();
    // The snatch mode and the story squads.
    SnatchDesk& Snatch();
    // The siege cities, their plots, robs, invitations and reports.
    SiegeDesk& Siege();
    TournamentDesk& Tournament();
    ArenaDesk& Arena();
    NobilityDesk& Nobility();
    // The daily board's counts and each user's horse race.
    RaceDesk& Race();
    // The client revision this server expects; empty (the default) accepts any.
    void SetRevision(std::string revision);
    // Unset, every key is accepted.
    void SetKeyCheck(KeyCheck check);
    // The next `times` logins (-1: all of them) get `result` and nothing else;
    // 101 carries the server's revision text.
    void ScriptLoginResult(std::uint32_t result, int times = 1);
    // Sends the kick notice on every open connection.
    void Kick(std::uint32_t type, const std::string& reason = {});
    // The check number of the latest accepted login or registration of the user, 0 when none.
    std::uint32_t CheckNumber(const std::string& userId) const;
    // The mailbox every lord sees (pushed after a login, listed on request, emptied by
    // takes); the demo starts with a welcome mail and a reward mail with items.
    void SetMailbox(std::vector<Core::PB::MailData> mails);
    // The next list renames the mail `oldId` to `newId` (and reports the change).
    void ChangeMailId(std::uint32_t oldId, std::uint32_t newId);

private:
    struct Logins;
    struct Mailbox;
    void PlugTournament(Logins* logins);
    void PlugTournamentEx(Logins* logins);
    std::atomic<std::uint32_t> now_{0};
    std::function<double()> clock_;
    std::unique_ptr<Logins> logins_;
    std::unique_ptr<Mailbox> mailbox_;
    std::unique_ptr<class HomeCity> city_;
};

// The chat server: login and login information; joins answered with the group; a
// channel line goes to every connection (with a voice id when audio came), a private
// line to everyone once its receiver has logged in (else result 1); voice bytes by id.
// Keep-alives are counted.
class ChatServer : public FrameServer {
public:
    ChatServer();
    ~ChatServer() override;
    // The next `times` sends get `result` (1 refused, 2 too often) and go to nobody.
    void ScriptSendResult(std::uint32_t result, int times = 1);

private:
    struct Rooms;
    std::unique_ptr<Rooms> rooms_;
};

} // namespace Vek::DevServer
