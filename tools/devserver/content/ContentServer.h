#pragma once
// The content server of the loopback development peers: serves the asset list and the
// bundles of one content folder over HTTP/1.1 on 127.0.0.1. Every reply carries the
// body's CRC-32 in "X-Checksum-CRC32" so clients can verify what they got.
//
// Request paths of both content layouts map onto the one folder: any path ending in
// "/asset_list.bytes" serves <root>/asset_list.bytes and any path holding "/Bundle/"
// serves <root>/Bundle/<rest>; other paths are served relative to the root. The
// revision and device parts of the path are recorded but do not select content.
// "/history/ALL/<revision>.json" answers the announcement of every channel (DemoNotice.h).

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Vek::DevServer {

enum class ContentFailure {
    None,
    Error,         // answer 500
    Hang,          // read the request, never answer (until Stop)
    WrongChecksum, // correct body, checksum header off by one
    Truncated,     // announce the full length, send half the body, close
};

class ContentServer {
public:
    explicit ContentServer(std::filesystem::path root, std::uint16_t port = 0);
    ~ContentServer();
    ContentServer(const ContentServer&) = delete;
    ContentServer& operator=(const ContentServer&) = delete;

    // Binds 127.0.0.1:port (0 picks a free port) and serves on a thread. False when it cannot bind.
    bool Start();
    void Stop();
    std::uint16_t Port() const;
    // "http://127.0.0.1:<port>"
    std::string Root() const;
    // Requests left unanswered on purpose (ContentFailure::Hang) whose client still waits.
    int Hanging() const;

    // Requests whose path contains `pathPart` (empty: every request) fail in `mode`;
    // `times` limits how many requests are failed (-1: all). A new call replaces the old.
    void SetFailure(ContentFailure mode, std::string pathPart = {}, int times = -1);
    void ClearFailure() { SetFailure(ContentFailure::None); }

    // Paths (without query) of every request received so far, in arrival order.
    std::vector<std::string> Requests() const;
    int CountRequests(const std::string& pathPart) const;
    // The head (request line and headers) and body of the last request received.
    std::string LastRequestHead() const;
    std::string LastRequestBody() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace Vek::DevServer
