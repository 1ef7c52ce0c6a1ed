#pragma once
// All loopback peers of the client in one object, wired as the client expects them:
// the game and chat servers, the content server and the account web API (normal and
// fallback root), with a server list pointing at this game, chat and content server.
// The game server takes only login keys the account web API issued, for the
// content's revision. vek-devserver runs one; end-to-end tests run their own (port 0
// everywhere) and script its parts. The game server's clock is the peers' clock, which a
// client that links to it keeps in step with its own (PeerClock.h).

#include "tools/devserver/account/AccountServer.h"
#include "tools/devserver/clock/PeerClock.h"
#include "tools/devserver/content/ContentServer.h"
#include "tools/devserver/game/FrameServer.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Vek::DevServer {

// The faults of the road from start-up to play that a player can meet from the peers:
// no server list (404), no asset list (500; the servers name the next minor revision, so
// that the client asks for it), no bundle download (500), a refused login
// key, a game server that closes every connection at once, a refused game login.
enum class StartupFault { ServerList, AssetList, Download, LoginKey, Connect, GameLogin };
// Their names on the command line: "server-list", "asset-list", "download", "login-key",
// "connect", "game-login".
std::optional<StartupFault> StartupFaultNamed(std::string_view name);

struct DevPeerOptions {
    std::uint16_t gamePort = 0, chatPort = 0, contentPort = 0;
    std::uint16_t accountPort = 0, accountFallbackPort = 0;
    std::string contentRoot;
    // Empty: the first line of <contentRoot>/revision.txt, "1.0.0" without one.
    std::string revision;
};

class DevPeers {
public:
    explicit DevPeers(DevPeerOptions options);
    ~DevPeers();
    DevPeers(const DevPeers&) = delete;
    DevPeers& operator=(const DevPeers&) = delete;

    // Every peer listening, or false with `error` set.
    bool Start(std::string& error);

    GameServer game;
    ChatServer chat;
    ContentServer content;
    AccountServer account;
    // Listening once Start has returned true.
    PeerClock clock;
    const std::string& Revision() const { return revision_; }
    // From now on the peers cause the fault on every try, or (`on` false) no longer (the
    // asset list's next revision stays named).
    void Cause(StartupFault fault, bool on);

private:
    // The server list and the game server name `revision` as the one clients must have.
    void Serve(const std::string& revision);

    std::string revision_;
    DevPeerOptions options_;
};

// The first line of <contentRoot>/revision.txt, "1.0.0" without one.
std::string ContentRevision(const std::string& contentRoot);

} // namespace Vek::DevServer
