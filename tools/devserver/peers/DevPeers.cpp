#include "tools/devserver/peers/DevPeers.h"

#include <filesystem>
#include <fstream>

namespace Vek::DevServer {

std::string ContentRevision(const std::string& contentRoot) {
    std::ifstream in(std::filesystem::path(contentRoot) / "revision.txt");
    std::string line;
    if (!std::getline(in, line)) return "1.0.0";
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
    return line.empty() ? "1.0.0" : line;
}

DevPeers::DevPeers(DevPeerOptions options)
    : content(options.contentRoot, options.contentPort),
      account(options.accountPort, options.accountFallbackPort),
      revision_(options.revision.empty() ? ContentRevision(options.contentRoot) : options.revision),
      options_(std::move(options)) {
    game.SetClock([this] { return clock.UnixSeconds(); });
}

DevPeers::~DevPeers() {
    // The clock asks the servers about their connections, and the game server asks the
    // account server about keys: they stop in this order.
    clock.Stop();
    game.Stop();
    chat.Stop();
}

bool DevPeers::Start(std::string& error) {
    const auto gamePort = game.Start(options_.gamePort);
    const auto chatPort = chat.Start(options_.chatPort);
    if (gamePort == 0 || chatPort == 0) {
        error = "cannot listen (game " + std::to_string(options_.gamePort) + ", chat " +
                std::to_string(options_.chatPort) + ")";
        return false;
    }
    if (!content.Start()) {
        error = "cannot serve content on port " + std::to_string(options_.contentPort);
        return false;
    }
    if (!account.Start()) {
        error = "cannot serve the account web API on ports " + std::to_string(options_.accountPort) +
                " and " + std::to_string(options_.accountFallbackPort);
        return false;
    }
    for (FrameServer* server : {static_cast<FrameServer*>(&game), static_cast<FrameServer*>(&chat)})
        clock.AddServer(
            server->Port(), [server](std::uint16_t clientPort) -> std::optional<PeerClock::Connection> {
                const std::optional<FrameServer::Tally> tally = server->ConnectionFrom(clientPort);
                if (!tally) return std::nullopt;
                return PeerClock::Connection{
                    .answered = tally->answered, .written = tally->written, .open = tally->open};
            });
    clock.SetWebServers(
        {account.Port(AccountRoot::Normal), account.Port(AccountRoot::Fallback), content.Port()},
        [this] { return account.Hanging() + content.Hanging(); });
    if (!clock.Start(error)) return false;
    game.SetRevision(revision_);
    game.SetKeyCheck([this](const std::string&, std::uint32_t serverId, const std::string& key) {
        return !key.empty() && account.KeyIssued(static_cast<int>(serverId), key);
    });
    account.SetServerList(AccountServer::MakeServerList(
        gamePort, chatPort, "127.0.0.1:" + std::to_string(content.Port()), revision_,
        "http://" + account.Root() + "/" + AccountServer::kHistoryPath));
    return true;
}

} // namespace Vek::DevServer
