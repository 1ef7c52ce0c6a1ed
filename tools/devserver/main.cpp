// vek-devserver: the loopback peers of the client for the demo and for manual runs:
// the game and chat servers, the content server and the account web API (normal
// and fallback root), with a server list that points at this game server. The game
// server takes only login keys the account web API issued, from clients of the
// content's revision (see DevPeers.h). Beside them listens their clock, which a client
// started with --peer-clock keeps in step with its own (see PeerClock.h).
//
// Port 0 picks a free port. Listens on 127.0.0.1 only and runs until it is killed
// (SIGINT or SIGTERM).

#include "tools/devserver/peers/DevPeers.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Vek::DevServer::AccountRoot;

struct Options {
    int gamePort = 0;
    int chatPort = 0;
    int contentPort = 0;
    int accountPort = Vek::DevServer::AccountServer::kDefaultPort;
    int accountFallbackPort = Vek::DevServer::AccountServer::kDefaultFallbackPort;
    std::string contentRoot;
    std::string revision; // empty: the content's revision.txt
    bool printPorts = false;
    int dropSeconds = 0; // 0: connections stay open
    std::vector<Vek::DevServer::StartupFault> faults;
    bool keyLate = false;
    int closeAfter = 0; // 0: connections stay open
};

constexpr const char* kUsage =
    "usage: vek-devserver [--game-port N] [--chat-port N] [--content-port N] [--content-root DIR]\n"
    "                     [--account-port N] [--account-fallback-port N] [--revision X.Y.Z] [--print-ports]\n"
    "                     [--drop-every S] [--fail FAULT]... [--key-late] [--close-after N]\n"
    "The content root defaults to content-server/ of the build this program belongs to; the\n"
    "revision to the one in its revision.txt (the client content's revision).\n"
    "--drop-every S closes every game and chat connection each S seconds, printing a line each time,\n"
    "so that a long run of the client meets a lost connection again and again.\n"
    "--fail FAULT makes every try of one step of the road to play fail, so that its error shows:\n"
    "  server-list (the account web API answers 404), asset-list and download (the content server\n"
    "  answers 500), login-key (the web API refuses the key), connect (the game server closes each\n"
    "  connection at once), game-login (the game server refuses the login with 100).\n"
    "--key-late sends the game and chat servers' cipher keys only after the client's first frame.\n"
    "--close-after N closes each game connection after it has answered N frames.\n"
    "Demo accounts: \"demo\" has a lord, \"newbie\" has none and goes through role creation.\n";

// A whole number from 0 to 65535: a port, or a period in seconds.
bool ParseSmallNumber(const char* text, int& number) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (!end || *end != '\0' || value < 0 || value > 65535) return false;
    number = static_cast<int>(value);
    return true;
}

int Usage() {
    std::fputs(kUsage, stderr);
    return 2;
}

// <build>/tools/devserver/vek-devserver serves <build>/content-server.
std::string DefaultContentRoot() {
    std::error_code error;
    const fs::path program = fs::canonical("/proc/self/exe", error);
    return error ? "." : (program.parent_path().parent_path().parent_path() / "content-server").string();
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    struct PortOption {
        std::string_view name;
        int Options::*port;
    };
    constexpr PortOption kPorts[] = {
        {"--game-port", &Options::gamePort},
        {"--chat-port", &Options::chatPort},
        {"--content-port", &Options::contentPort},
        {"--account-port", &Options::accountPort},
        {"--account-fallback-port", &Options::accountFallbackPort},
    };
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool hasValue = i + 1 < argc;
        bool known = false;
        for (const PortOption& option : kPorts) {
            if (arg != option.name) continue;
            if (!hasValue || !ParseSmallNumber(argv[++i], options.*option.port)) return Usage();
            known = true;
        }
        if (known) continue;
        if (arg == "--print-ports")
            options.printPorts = true;
        else if (arg == "--content-root" && hasValue)
            options.contentRoot = argv[++i];
        else if (arg == "--revision" && hasValue)
            options.revision = argv[++i];
        else if (arg == "--drop-every" && hasValue) {
            if (!ParseSmallNumber(argv[++i], options.dropSeconds) || options.dropSeconds == 0) return Usage();
        } else if (arg == "--fail" && hasValue) {
            const auto fault = Vek::DevServer::StartupFaultNamed(argv[++i]);
            if (!fault) return Usage();
            options.faults.push_back(*fault);
        } else if (arg == "--key-late")
            options.keyLate = true;
        else if (arg == "--close-after" && hasValue) {
            if (!ParseSmallNumber(argv[++i], options.closeAfter) || options.closeAfter == 0) return Usage();
        } else if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        } else
            return Usage();
    }
    if (options.contentRoot.empty()) options.contentRoot = DefaultContentRoot();

    // Block the stop signals before any thread starts, so that only sigwait sees them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    Vek::DevServer::DevPeers peers(
        {.gamePort = static_cast<std::uint16_t>(options.gamePort),
         .chatPort = static_cast<std::uint16_t>(options.chatPort),
         .contentPort = static_cast<std::uint16_t>(options.contentPort),
         .accountPort = static_cast<std::uint16_t>(options.accountPort),
         .accountFallbackPort = static_cast<std::uint16_t>(options.accountFallbackPort),
         .contentRoot = options.contentRoot,
         .revision = options.revision});
    std::string error;
    if (!peers.Start(error)) {
        std::fprintf(stderr, "vek-devserver: %s\n", error.c_str());
        return 1;
    }
    for (const Vek::DevServer::StartupFault fault : options.faults) peers.Cause(fault, true);
    peers.game.SetKeyAfterFirstFrame(options.keyLate);
    peers.chat.SetKeyAfterFirstFrame(options.keyLate);
    peers.game.SetCloseAfter(options.closeAfter);
    if (options.printPorts) {
        std::printf("game %u\nchat %u\ncontent %u\nclock %u\naccount %u\naccount-fallback %u\n",
                    peers.game.Port(), peers.chat.Port(), peers.content.Port(), peers.clock.Port(),
                    peers.account.Port(AccountRoot::Normal), peers.account.Port(AccountRoot::Fallback));
        std::fflush(stdout);
    }
    if (options.dropSeconds == 0) {
        int received = 0;
        sigwait(&stopSignals, &received);
        return 0;
    }
    const timespec period{.tv_sec = options.dropSeconds, .tv_nsec = 0};
    for (int drops = 0;;) {
        if (sigtimedwait(&stopSignals, nullptr, &period) >= 0) return 0;
        if (errno != EAGAIN) continue; // interrupted: wait the period again
        peers.game.CloseClients();
        peers.chat.CloseClients();
        std::printf("dropped %d\n", ++drops);
        std::fflush(stdout);
    }
}
