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
#include <string>

namespace Vek::DevServer {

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

private:
    std::string revision_;
    DevPeerOptions options_;
};

// The first line of <contentRoot>/revision.txt, "1.0.0" without one.
std::string ContentRevision(const std::string& contentRoot);

} // namespace Vek::DevServer
