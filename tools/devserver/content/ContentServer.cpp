/*
 * Answers HTTP requests from one content folder and can be told to spoil chosen replies. The HTTP
 * object calls Impl::Handle for a request: TakeFailure records it and picks the failure mode, Read
 * builds the normal reply, and Handle then bends that reply to the mode and adds the checksum
 * header. The request log and the failure script share one mutex, which is released before a file
 * is read. The public methods lock that mutex to copy or replace this state, or pass through to
 * the HTTP object.
 */
#include "ContentServer.h"

#include "tools/devserver/http/DemoNotice.h"
#include "tools/devserver/http/LoopbackHttp.h"

#include <zlib.h>

#include <fstream>
#include <mutex>
#include <sstream>

namespace Vek::DevServer {
namespace {

// Path segments that would leave the content folder are refused.
bool IsSafeRelative(const std::string& path) {
    std::stringstream stream(path);
    std::string segment;
    // Whole segments are compared, so "/a/../b" is refused while a file named "a..b" passes.
    while (std::getline(stream, segment, '/'))
        if (segment == ".." || segment.find('\\') != std::string::npos) return false;
    return true;
}

// Gives the checksum as decimal text, not hex.
std::string Crc32(const std::string& body, bool wrong) {
    unsigned long crc = crc32(0L, reinterpret_cast<const Bytef*>(body.data()), uInt(body.size()));
    // The mask keeps the value in 32 bits where unsigned long is wider: 4294967295 plus one
    // becomes 0.
    if (wrong) crc = (crc + 1) & 0xffffffffUL;
    return std::to_string(crc);
}

} // namespace

struct ContentServer::Impl {
    std::filesystem::path root;
    // Guards the fields from requests to failureTimes. The root is set in the constructor before
    // the HTTP object exists, so MapPath reads it without the lock.
    mutable std::mutex mutex;
    std::vector<std::string> requests;
    std::string lastHead;
    std::string lastBody;
    ContentFailure failure = ContentFailure::None;
    std::string failurePath;
    int failureTimes = -1;
    // Last, so that its workers are gone before the state they use.
    std::unique_ptr<LoopbackHttp> http;

    // Records first and decides afterwards, so failed and hanging requests show up in the log too.
    ContentFailure TakeFailure(const std::string& path, const HttpRequest& request) {
        std::lock_guard lock(mutex);
        requests.push_back(path);
        lastHead = request.head;
        lastBody = request.body;
        if (failure == ContentFailure::None || failureTimes == 0) return ContentFailure::None;
        if (!failurePath.empty() && path.find(failurePath) == std::string::npos) return ContentFailure::None;
        // Reached only by requests that match failurePath, so others do not use up the limit. With
        // times 2 the count goes 2, 1, 0 and the third match is served normally; -1 is never
        // lowered.
        if (failureTimes > 0) --failureTimes;
        return failure;
    }

    std::filesystem::path MapPath(const std::string& path) const {
        static const std::string listName = "/asset_list.bytes";
        static const std::string bundleDir = "/Bundle/";
        // The size test comes first because the unsigned subtraction would wrap on a shorter path.
        if (path.size() >= listName.size() &&
            path.compare(path.size() - listName.size(), listName.size(), listName) == 0)
            return root / "asset_list.bytes";
        if (auto at = path.find(bundleDir); at != std::string::npos)
            return root / "Bundle" / path.substr(at + bundleDir.size());
        // Leading slashes are cut because joining an absolute path would replace the root. A path
        // of slashes alone maps to the root folder itself, which Read answers with 404.
        return root / path.substr(path.find_first_not_of('/') == std::string::npos
                                      ? path.size()
                                      : path.find_first_not_of('/'));
    }

    HttpResponse Read(const std::string& path) const {
        HttpResponse reply;
        // The notice of every channel; a channel's own notice is not kept, so its
        // address answers 404 and the client tries the next one.
        static const std::string allChannels = "/history/ALL/";
        if (path.starts_with(allChannels) && path.ends_with(".json")) {
            reply.body = kDemoNoticeJson;
            return reply;
        }
        reply.contentType = "application/octet-stream";
        if (!IsSafeRelative(path)) {
            reply.status = 400;
            return reply;
        }
        std::ifstream in(MapPath(path), std::ios::binary);
        // Opening a directory as a stream can succeed on some platforms, hence the second test.
        if (!in || std::filesystem::is_directory(MapPath(path))) {
            reply.status = 404;
            reply.body = "not found";
            return reply;
        }
        reply.body.assign(std::istreambuf_iterator<char>(in), {});
        return reply;
    }

    HttpResponse Handle(const HttpRequest& request) {
        // The recorded path keeps its leading "/", as the client sent it.
        std::string path = request.target.substr(0, request.target.find('?'));
        ContentFailure mode = TakeFailure(path, request);
        // Returns before Read, so a hanging request touches no file.
        if (mode == ContentFailure::Hang) return HttpResponse{.delivery = HttpDelivery::Hang};
        HttpResponse reply = Read(path);
        if (mode == ContentFailure::Error) {
            reply.status = 500;
            reply.body = "scripted failure";
        }
        // Computed after the body is final, so the scripted 500 carries a matching checksum. A
        // truncated reply carries the checksum of the whole body.
        reply.headers.emplace_back("X-Checksum-CRC32",
                                   Crc32(reply.body, mode == ContentFailure::WrongChecksum));
        if (mode == ContentFailure::Truncated) reply.delivery = HttpDelivery::Truncated;
        return reply;
    }
};

ContentServer::ContentServer(std::filesystem::path root, std::uint16_t port)
    : impl_(std::make_unique<Impl>()) {
    impl_->root = std::move(root);
    impl_->http = std::make_unique<LoopbackHttp>(
        port, [impl = impl_.get()](const HttpRequest& request) { return impl->Handle(request); });
}

ContentServer::~ContentServer() { Stop(); }

bool ContentServer::Start() { return impl_->http->Start(); }

void ContentServer::Stop() { impl_->http->Stop(); }

std::uint16_t ContentServer::Port() const { return impl_->http->Port(); }

int ContentServer::Hanging() const { return impl_->http->Hanging(); }

std::string ContentServer::Root() const { return "http://127.0.0.1:" + std::to_string(Port()); }

// Replaces the three values under one lock, so a request never sees half of a new script. A
// request that already took its mode keeps it.
void ContentServer::SetFailure(ContentFailure mode, std::string pathPart, int times) {
    std::lock_guard lock(impl_->mutex);
    impl_->failure = mode;
    impl_->failurePath = std::move(pathPart);
    impl_->failureTimes = times;
}

std::vector<std::string> ContentServer::Requests() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->requests;
}

int ContentServer::CountRequests(const std::string& pathPart) const {
    std::lock_guard lock(impl_->mutex);
    int count = 0;
    // Adds 0 or 1 per logged path; an empty pathPart matches each one and gives the total.
    for (const auto& path : impl_->requests) count += path.find(pathPart) != std::string::npos;
    return count;
}

std::string ContentServer::LastRequestHead() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->lastHead;
}

std::string ContentServer::LastRequestBody() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->lastBody;
}

} // namespace Vek::DevServer
