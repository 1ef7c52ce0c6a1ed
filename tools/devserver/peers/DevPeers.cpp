/*
 * Wires the loopback peers into one set and scripts their start-up faults. The constructor settles
 * the revision, and Start brings the servers up and connects them through callbacks: the game
 * server asks the account server about login keys, the account server asks the game server for
 * roles, and the clock asks both frame servers about connections. Serve then publishes one
 * revision and the bound ports to clients. Cause works on the same servers afterwards and may
 * publish a different revision.
 */
#include "tools/devserver/peers/DevPeers.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace Vek::DevServer {

std::string ContentRevision(const std::string& contentRoot) {
    std::ifstream in(std::filesystem::path(contentRoot) / "revision.txt");
    std::string line;
    // The read fails for a missing file and for an empty one alike, so both give the default.
    if (!std::getline(in, line)) return "1.0.0";
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
    // Only the end is trimmed: "1.0.6 \r" gives "1.0.6", and a first line of nothing but spaces
    // falls back to the default.
    return line.empty() ? "1.0.0" : line;
}

namespace {

// "1.0.7" for "1.0.6": the same main revision, so an update of content only.
std::string NextMinorRevision(const std::string& revision) {
    // Only the digits after the last dot count up, so "1.0.9" becomes "1.0.10" with no carry.
    // Without a dot the whole text is the number: "7" becomes "8". A last part that does not start
    // with a number reads as 0 and becomes 1.
    const std::size_t dot = revision.rfind('.');
    const std::string last = revision.substr(dot == std::string::npos ? 0 : dot + 1);
    const std::string head = dot == std::string::npos ? std::string() : revision.substr(0, dot + 1);
    return head + std::to_string(std::atoi(last.c_str()) + 1);
}

// Same order as StartupFault, because the index of a name is cast straight to the enum: "download"
// at index 2 is StartupFault::Download.
constexpr std::string_view kFaultNames[] = {"server-list", "asset-list", "download",
                                            "login-key",   "connect",    "game-login"};
} // namespace

std::optional<StartupFault> StartupFaultNamed(std::string_view name) {
    for (std::size_t i = 0; i < std::size(kFaultNames); ++i)
        if (kFaultNames[i] == name) return static_cast<StartupFault>(i);
    return std::nullopt;
}

// Members initialize in the order the class declares them, so options_ comes last and the others
// can still read `options` before it is moved from.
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
    // Members are destroyed in reverse order of declaration, so clock and account would go before
    // game, whose callbacks use both.
    game.Stop();
    chat.Stop();
}

// On failure the peers already started are left as they are until the destructor runs.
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
    // The clock is keyed by the bound port, known only after Start when port 0 was asked for. The
    // captured pointer stays valid because DevPeers cannot be copied.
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
    account.SetRoleSource([this](const std::string& uid) -> std::optional<AccountServer::ListedRole> {
        const std::optional<Role> lord = game.Roles().Find(uid);
        if (!lord) return std::nullopt;
        return AccountServer::ListedRole{lord->name, lord->level};
    });
    game.SetKeyCheck([this](const std::string&, std::uint32_t serverId, const std::string& key) {
        return !key.empty() && account.KeyIssued(static_cast<int>(serverId), key);
    });
    Serve(revision_);
    return true;
}

void DevPeers::Serve(const std::string& revision) {
    game.SetRevision(revision);
    account.SetServerList(AccountServer::MakeServerList(
        game.Port(), chat.Port(), "127.0.0.1:" + std::to_string(content.Port()), revision,
        "http://" + account.Root() + "/" + AccountServer::kHistoryPath));
}

// The next revision is always derived from revision_, which stays unchanged, so causing AssetList
// twice on "1.0.6" names "1.0.7" both times.
void DevPeers::Cause(StartupFault fault, bool on) {
    const int always = -1;
    switch (fault) {
        case StartupFault::ServerList:
            account.SetReplyBoth(on ? AccountReply::NotFound : AccountReply::Normal, "platform/list");
            break;
        case StartupFault::AssetList:
            // A client of the servers' revision takes the asset list it ships with; one
            // revision on, it fetches the list from the content server.
            if (on) Serve(NextMinorRevision(revision_));
            content.SetFailure(on ? ContentFailure::Error : ContentFailure::None, "asset_list.bytes");
            break;
        case StartupFault::Download:
            content.SetFailure(on ? ContentFailure::Error : ContentFailure::None, "/Bundle/");
            break;
        case StartupFault::LoginKey:
            account.SetReplyBoth(on ? AccountReply::Err : AccountReply::Normal, "user/login");
            break;
        case StartupFault::Connect:
            game.SetRefuseConnections(on);
            break;
        case StartupFault::GameLogin:
            game.ScriptLoginResult(GameServer::kLoginMisc, on ? always : 0);
            break;
    }
}

} // namespace Vek::DevServer
