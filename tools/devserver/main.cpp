// vek-devserver: the loopback peers of the client for the demo and for manual runs:
// the game and chat servers, the content server and the account web API (normal
// and fallback root), with a server list that points at this game server.
//
// Port 0 picks a free port. Listens on 127.0.0.1 only and runs until it is killed
// (SIGINT or SIGTERM).

#include "tools/devserver/account/AccountServer.h"
#include "tools/devserver/content/ContentServer.h"
#include "tools/devserver/game/FrameServer.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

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
    std::string revision = "1.0.0";
    bool printPorts = false;
};

constexpr const char* kUsage =
    "usage: vek-devserver [--game-port N] [--chat-port N] [--content-port N] [--content-root DIR]\n"
    "                     [--account-port N] [--account-fallback-port N] [--revision X.Y.Z] [--print-ports]\n"
    "The content root defaults to content-server/ of the build this program belongs to.\n";

bool ParsePort(const char* text, int& port) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (!end || *end != '\0' || value < 0 || value > 65535) return false;
    port = static_cast<int>(value);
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
            if (!hasValue || !ParsePort(argv[++i], options.*option.port)) return Usage();
            known = true;
        }
        if (known) continue;
        if (arg == "--print-ports") options.printPorts = true;
        else if (arg == "--content-root" && hasValue) options.contentRoot = argv[++i];
        else if (arg == "--revision" && hasValue) options.revision = argv[++i];
        else if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        } else return Usage();
    }
    if (options.contentRoot.empty()) options.contentRoot = DefaultContentRoot();

    // Block the stop signals before any thread starts, so that only sigwait sees them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    Vek::DevServer::GameServer game;
    Vek::DevServer::ChatServer chat;
    const auto gamePort = game.Start(static_cast<std::uint16_t>(options.gamePort));
    const auto chatPort = chat.Start(static_cast<std::uint16_t>(options.chatPort));
    if (gamePort == 0 || chatPort == 0) {
        std::fprintf(stderr, "vek-devserver: cannot listen (game %d, chat %d)\n", options.gamePort, options.chatPort);
        return 1;
    }
    Vek::DevServer::ContentServer content(options.contentRoot, static_cast<std::uint16_t>(options.contentPort));
    if (!content.Start()) {
        std::fprintf(stderr, "vek-devserver: cannot serve content on port %d\n", options.contentPort);
        return 1;
    }
    Vek::DevServer::AccountServer account(static_cast<std::uint16_t>(options.accountPort),
                                          static_cast<std::uint16_t>(options.accountFallbackPort));
    if (!account.Start()) {
        std::fprintf(stderr, "vek-devserver: cannot serve the account web API on ports %d and %d\n",
                     options.accountPort, options.accountFallbackPort);
        return 1;
    }
    account.SetServerList(Vek::DevServer::AccountServer::MakeServerList(
        gamePort, chatPort, "127.0.0.1:" + std::to_string(content.Port()), options.revision));

    if (options.printPorts) {
        std::printf("game %u\nchat %u\ncontent %u\naccount %u\naccount-fallback %u\n", gamePort, chatPort,
                    content.Port(), account.Port(AccountRoot::Normal), account.Port(AccountRoot::Fallback));
        std::fflush(stdout);
    }
    int received = 0;
    sigwait(&stopSignals, &received);
    return 0;
}
