// vek-devserver: the loopback peers of the client for the demo and for manual runs.
//
//   vek-devserver [--game-port N] [--chat-port N] [--content-port N] [--content-root DIR] [--print-ports]
//
// Port 0 (the default) picks a free port. Listens on 127.0.0.1 only and runs until
// it is killed (SIGINT or SIGTERM).

#include "tools/devserver/game/FrameServer.h"
#ifdef VEK_DEVSERVER_CONTENT
#include "tools/devserver/content/ContentServer.h"
#endif

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

struct Options {
    int gamePort = 0;
    int chatPort = 0;
    int contentPort = 0;
    std::string contentRoot = ".";
    bool printPorts = false;
};

bool ParsePort(const char* text, int& port) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (!end || *end != '\0' || value < 0 || value > 65535) return false;
    port = static_cast<int>(value);
    return true;
}

int Usage() {
    std::fprintf(stderr,
                 "usage: vek-devserver [--game-port N] [--chat-port N] [--content-port N] [--content-root DIR] [--print-ports]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--print-ports") options.printPorts = true;
        else if (arg == "--game-port" && hasValue) {
            if (!ParsePort(argv[++i], options.gamePort)) return Usage();
        } else if (arg == "--chat-port" && hasValue) {
            if (!ParsePort(argv[++i], options.chatPort)) return Usage();
        } else if (arg == "--content-port" && hasValue) {
            if (!ParsePort(argv[++i], options.contentPort)) return Usage();
        } else if (arg == "--content-root" && hasValue) {
            options.contentRoot = argv[++i];
        } else {
            return Usage();
        }
    }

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
#ifdef VEK_DEVSERVER_CONTENT
    Vek::DevServer::ContentServer content(options.contentRoot, static_cast<std::uint16_t>(options.contentPort));
    if (!content.Start()) {
        std::fprintf(stderr, "vek-devserver: cannot serve content on port %d\n", options.contentPort);
        return 1;
    }
#endif
    if (options.printPorts) {
        std::printf("game %u\nchat %u\n", gamePort, chatPort);
#ifdef VEK_DEVSERVER_CONTENT
        std::printf("content %u\n", content.Port());
#endif
        std::fflush(stdout);
    }
    int received = 0;
    sigwait(&stopSignals, &received);
    return 0;
}
