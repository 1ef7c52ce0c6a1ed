#include "ContentServer.h"

#include <zlib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

namespace Vek::DevServer {
namespace {

struct Reply {
    int status = 200;
    std::string body;
    bool found = false;
};

std::string StatusText(int status)
{
    switch (status) {
    case 200: return "OK";
    case 400: return "Bad Request";
    case 404: return "Not Found";
    default: return "Internal Server Error";
    }
}

bool SendAll(int fd, const char* data, std::size_t size)
{
    while (size > 0) {
        ssize_t sent = ::send(fd, data, size, MSG_NOSIGNAL);
        if (sent <= 0)
            return false;
        data += sent;
        size -= std::size_t(sent);
    }
    return true;
}

// Path segments that would leave the content folder are refused.
bool IsSafeRelative(const std::string& path)
{
    std::stringstream stream(path);
    std::string segment;
    while (std::getline(stream, segment, '/'))
        if (segment == ".." || segment.find('\\') != std::string::npos)
            return false;
    return true;
}

// Bodies of test requests are small; a larger announced length is cut here.
std::size_t ContentLength(const std::string& head)
{
    std::istringstream lines(head);
    std::string line;
    while (std::getline(lines, line)) {
        std::string lower = line;
        for (char& c : lower)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        if (lower.rfind("content-length:", 0) == 0) {
            try {
                return std::min<std::size_t>(std::stoul(line.substr(15)), 1 << 20);
            } catch (...) {
                return 0;
            }
        }
    }
    return 0;
}

} // namespace

struct ContentServer::Impl {
    std::filesystem::path root;
    std::uint16_t port = 0;
    int listenFd = -1;
    std::atomic<bool> stopping{false};
    std::thread acceptor;
    std::mutex mutex;
    std::condition_variable workersDone;
    int activeWorkers = 0;
    std::vector<std::string> requests;
    std::string lastHead;
    std::string lastBody;
    ContentFailure failure = ContentFailure::None;
    std::string failurePath;
    int failureTimes = -1;

    ContentFailure TakeFailure(const std::string& path, std::string head, std::string body)
    {
        std::lock_guard lock(mutex);
        requests.push_back(path);
        lastHead = std::move(head);
        lastBody = std::move(body);
        if (failure == ContentFailure::None || failureTimes == 0)
            return ContentFailure::None;
        if (!failurePath.empty() && path.find(failurePath) == std::string::npos)
            return ContentFailure::None;
        if (failureTimes > 0)
            --failureTimes;
        return failure;
    }

    std::filesystem::path MapPath(const std::string& path) const
    {
        static const std::string listName = "/asset_list.bytes";
        static const std::string bundleDir = "/Bundle/";
        if (path.size() >= listName.size() && path.compare(path.size() - listName.size(), listName.size(), listName) == 0)
            return root / "asset_list.bytes";
        if (auto at = path.find(bundleDir); at != std::string::npos)
            return root / "Bundle" / path.substr(at + bundleDir.size());
        return root / path.substr(path.find_first_not_of('/') == std::string::npos ? path.size() : path.find_first_not_of('/'));
    }

    Reply Read(const std::string& path) const
    {
        Reply reply;
        if (!IsSafeRelative(path)) {
            reply.status = 400;
            return reply;
        }
        std::ifstream in(MapPath(path), std::ios::binary);
        if (!in || std::filesystem::is_directory(MapPath(path))) {
            reply.status = 404;
            reply.body = "not found";
            return reply;
        }
        reply.body.assign(std::istreambuf_iterator<char>(in), {});
        reply.found = true;
        return reply;
    }

    void Serve(int fd)
    {
        std::string request;
        char buffer[4096];
        while (request.find("\r\n\r\n") == std::string::npos && !stopping) {
            pollfd pfd{fd, POLLIN, 0};
            if (::poll(&pfd, 1, 100) <= 0)
                continue;
            ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
            if (got <= 0)
                return;
            request.append(buffer, std::size_t(got));
            if (request.size() > 64 * 1024)
                return;
        }
        std::size_t headEnd = request.find("\r\n\r\n");
        if (headEnd == std::string::npos)
            return;
        std::string headText = request.substr(0, headEnd);
        std::string body = request.substr(headEnd + 4);
        std::size_t wanted = ContentLength(headText);
        while (body.size() < wanted && !stopping) {
            pollfd pfd{fd, POLLIN, 0};
            if (::poll(&pfd, 1, 100) <= 0)
                continue;
            ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
            if (got <= 0)
                break;
            body.append(buffer, std::size_t(got));
        }
        std::istringstream head(headText);
        std::string method, target;
        head >> method >> target;
        std::string path = target.substr(0, target.find('?'));
        ContentFailure mode = TakeFailure(path, headText, body);
        if (mode == ContentFailure::Hang) {
            while (!stopping)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            return;
        }
        Reply reply = Read(path);
        if (mode == ContentFailure::Error) {
            reply = Reply{};
            reply.status = 500;
            reply.body = "scripted failure";
        }
        unsigned long crc = crc32(0L, reinterpret_cast<const Bytef*>(reply.body.data()), uInt(reply.body.size()));
        if (mode == ContentFailure::WrongChecksum)
            crc = (crc + 1) & 0xffffffffUL;
        std::string header = "HTTP/1.1 " + std::to_string(reply.status) + " " + StatusText(reply.status) + "\r\n" +
                             "Content-Type: application/octet-stream\r\n" +
                             "Content-Length: " + std::to_string(reply.body.size()) + "\r\n" +
                             "X-Checksum-CRC32: " + std::to_string(crc) + "\r\n" + "Connection: close\r\n\r\n";
        std::size_t bodySize = mode == ContentFailure::Truncated ? reply.body.size() / 2 : reply.body.size();
        if (SendAll(fd, header.data(), header.size()) && method != "HEAD")
            SendAll(fd, reply.body.data(), bodySize);
    }

    void Accept()
    {
        while (!stopping) {
            pollfd pfd{listenFd, POLLIN, 0};
            if (::poll(&pfd, 1, 50) <= 0)
                continue;
            int fd = ::accept(listenFd, nullptr, nullptr);
            if (fd < 0)
                continue;
            {
                std::lock_guard lock(mutex);
                ++activeWorkers;
            }
            // Workers are detached; Stop waits for the count of running ones to reach zero.
            std::thread([this, fd] {
                Serve(fd);
                ::shutdown(fd, SHUT_RDWR);
                ::close(fd);
                std::lock_guard lock(mutex);
                if (--activeWorkers == 0)
                    workersDone.notify_all();
            }).detach();
        }
    }
};

ContentServer::ContentServer(std::filesystem::path root, std::uint16_t port) : impl_(std::make_unique<Impl>())
{
    impl_->root = std::move(root);
    impl_->port = port;
}

ContentServer::~ContentServer()
{
    Stop();
}

bool ContentServer::Start()
{
    if (impl_->listenFd >= 0)
        return true;
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return false;
    int yes = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(impl_->port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, 64) != 0) {
        ::close(fd);
        return false;
    }
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    impl_->port = ntohs(address.sin_port);
    impl_->listenFd = fd;
    impl_->stopping = false;
    impl_->acceptor = std::thread([this] { impl_->Accept(); });
    return true;
}

void ContentServer::Stop()
{
    if (impl_->listenFd < 0)
        return;
    impl_->stopping = true;
    impl_->acceptor.join();
    {
        std::unique_lock lock(impl_->mutex);
        impl_->workersDone.wait(lock, [this] { return impl_->activeWorkers == 0; });
    }
    ::close(impl_->listenFd);
    impl_->listenFd = -1;
}

std::uint16_t ContentServer::Port() const
{
    return impl_->port;
}

std::string ContentServer::Root() const
{
    return "http://127.0.0.1:" + std::to_string(impl_->port);
}

void ContentServer::SetFailure(ContentFailure mode, std::string pathPart, int times)
{
    std::lock_guard lock(impl_->mutex);
    impl_->failure = mode;
    impl_->failurePath = std::move(pathPart);
    impl_->failureTimes = times;
}

std::vector<std::string> ContentServer::Requests() const
{
    std::lock_guard lock(impl_->mutex);
    return impl_->requests;
}

int ContentServer::CountRequests(const std::string& pathPart) const
{
    std::lock_guard lock(impl_->mutex);
    int count = 0;
    for (const auto& path : impl_->requests)
        count += path.find(pathPart) != std::string::npos;
    return count;
}

} // namespace Vek::DevServer

namespace Vek::DevServer {

std::string ContentServer::LastRequestHead() const
{
    std::lock_guard lock(impl_->mutex);
    return impl_->lastHead;
}

std::string ContentServer::LastRequestBody() const
{
    std::lock_guard lock(impl_->mutex);
    return impl_->lastBody;
}

} // namespace Vek::DevServer
