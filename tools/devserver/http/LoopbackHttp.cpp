/*
 * Runs a small HTTP server on the loopback address that serves one request per connection. An
 * acceptor thread hands each connection to a detached worker, which reads the request, calls the
 * handler and sends, cuts, withholds or drops the answer as the handler's delivery says. Blocking
 * waits are short polls that look at the stopping flag again, which is how Stop ends the threads
 * without closing sockets under them. Workers are counted under the mutex, and Stop returns after
 * the last one has closed its socket.
 */
#include "LoopbackHttp.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <sstream>
#include <thread>

namespace Vek::DevServer {
namespace {

// Requests of the development clients are small; anything larger is refused or cut.
constexpr std::size_t kMaxHead = 64 * 1024;
constexpr std::size_t kMaxBody = 1024 * 1024;

// Loops because send may take only part of the data. MSG_NOSIGNAL turns a closed peer into an
// error return instead of a SIGPIPE that would end the process.
bool SendAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        ssize_t sent = ::send(fd, data, size, MSG_NOSIGNAL);
        if (sent <= 0) return false;
        data += sent;
        size -= std::size_t(sent);
    }
    return true;
}

// Finds the header in any letter case and caps its value at kMaxBody. A missing or unreadable
// number counts as 0, so no body is waited for. stoul skips the blank after the colon and stops at
// the line's trailing carriage return.
std::size_t ContentLength(const std::string& head) {
    std::istringstream lines(head);
    std::string line;
    while (std::getline(lines, line)) {
        std::string lower = line;
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return char(std::tolower(c)); });
        if (lower.rfind("content-length:", 0) == 0) {
            try {
                return std::min<std::size_t>(std::stoul(line.substr(15)), kMaxBody);
            } catch (...) {
                return 0;
            }
        }
    }
    return 0;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = char(std::tolower(static_cast<unsigned char>(c)));
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

std::string Decode(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            // A percent sign needs two hex digits after it, so "%41" becomes 4 * 16 + 1 = 65, "A",
            // while a broken escape such as "%4" stays as written.
            out += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 &&
                   HexValue(text[i + 2]) >= 0) {
            out += char(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string StatusText(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 400:
            return "Bad Request";
        case 404:
            return "Not Found";
        default:
            return "Internal Server Error";
    }
}

// Content-Length gives the full body size even for a truncated delivery, so the client can tell
// that bytes are missing.
std::string ResponseHead(const HttpResponse& response) {
    std::string head = "HTTP/1.1 " + std::to_string(response.status) + " " + StatusText(response.status) +
                       "\r\nContent-Type: " + response.contentType +
                       "\r\nContent-Length: " + std::to_string(response.body.size()) + "\r\n";
    for (const auto& [name, value] : response.headers) head += name + ": " + value + "\r\n";
    return head + "Connection: close\r\n\r\n";
}

HttpRequest ParseRequest(std::string head, std::string body) {
    HttpRequest request;
    std::istringstream line(head);
    line >> request.method >> request.target;
    std::size_t q = request.target.find('?');
    // For "/a/b?x=1" the path is "a/b" and the query "x=1"; without a question mark, substr takes
    // the whole target.
    request.path = request.target.substr(0, q);
    if (!request.path.empty() && request.path.front() == '/') request.path.erase(0, 1);
    if (q != std::string::npos) request.query = request.target.substr(q + 1);
    request.params = LoopbackHttp::DecodeForm(request.query);
    // Body fields go in second and replace query fields of the same name. The body is read as a
    // form whatever its content type.
    for (auto& [name, value] : LoopbackHttp::DecodeForm(body)) request.params[name] = value;
    request.head = std::move(head);
    request.body = std::move(body);
    return request;
}

} // namespace

// Splits before decoding, so an escaped "&" or "=" stays inside its value. The last duplicate wins
// and a name without "=" gets an empty value: "a=1&b&a=2" gives a = "2" and b = "".
std::map<std::string, std::string> LoopbackHttp::DecodeForm(const std::string& text) {
    std::map<std::string, std::string> fields;
    std::stringstream stream(text);
    std::string pair;
    while (std::getline(stream, pair, '&')) {
        if (pair.empty()) continue;
        std::size_t eq = pair.find('=');
        fields[Decode(pair.substr(0, eq))] =
            eq == std::string::npos ? std::string() : Decode(pair.substr(eq + 1));
    }
    return fields;
}

// A listenFd of -1 means not running. The mutex guards activeWorkers; stopping and hanging are
// atomic because several threads use them without it.
struct LoopbackHttp::Impl {
    std::uint16_t port = 0;
    Handler handler;
    int listenFd = -1;
    std::atomic<bool> stopping{false};
    std::thread acceptor;
    std::mutex mutex;
    std::condition_variable workersDone;
    int activeWorkers = 0;
    std::atomic<int> hanging{0};

    // Until the server stops or the client closes its end.
    void HangOn(int fd) {
        ++hanging;
        while (!stopping) {
            pollfd pfd{fd, POLLIN | POLLRDHUP, 0};
            if (::poll(&pfd, 1, 10) <= 0) continue;
            char byte;
            // Peeking leaves the byte unread, so the next poll returns at once; the sleep below
            // keeps that from becoming a busy loop. A recv of 0 means the client has closed.
            if ((pfd.revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0 || ::recv(fd, &byte, 1, MSG_PEEK) <= 0)
                break;
            // The client sent more than its request: it is still there.
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        --hanging;
    }

    bool ReadRequest(int fd, std::string& head, std::string& body) {
        std::string data;
        char buffer[4096];
        // Returns 1 for data, 0 when 100 ms pass without any and -1 when the connection ended or
        // failed. Callers go on after 0, which lets them check stopping again.
        auto receive = [&]() -> int {
            pollfd pfd{fd, POLLIN, 0};
            if (::poll(&pfd, 1, 100) <= 0) return 0;
            ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
            if (got <= 0) return -1;
            data.append(buffer, std::size_t(got));
            return 1;
        };
        while (data.find("\r\n\r\n") == std::string::npos) {
            if (stopping || data.size() > kMaxHead || receive() < 0) return false;
        }
        std::size_t end = data.find("\r\n\r\n");
        head = data.substr(0, end);
        std::size_t wanted = ContentLength(head);
        // The blank line was found, so data holds at least end + 4 bytes and the subtraction
        // cannot wrap. If the client closes early, the handler gets the shorter body.
        while (data.size() - (end + 4) < wanted) {
            if (stopping || receive() < 0) break;
        }
        body = data.substr(end + 4);
        return true;
    }

    void Serve(int fd) {
        std::string head, body;
        if (!ReadRequest(fd, head, body)) return;
        HttpRequest request = ParseRequest(std::move(head), std::move(body));
        // Runs on the worker's thread, so the handler can be called for several connections at
        // once and must guard what it shares.
        HttpResponse response = handler(request);
        switch (response.delivery) {
            case HttpDelivery::Hang:
                HangOn(fd);
                return;
            case HttpDelivery::Drop:
                return;
            case HttpDelivery::Whole:
            case HttpDelivery::Truncated:
                break;
        }
        std::string responseHead = ResponseHead(response);
        // HEAD gets the same headers, Content-Length included, but no body.
        if (!SendAll(fd, responseHead.data(), responseHead.size()) || request.method == "HEAD") return;
        std::size_t bodySize = response.body.size();
        if (response.delivery == HttpDelivery::Truncated) bodySize /= 2;
        SendAll(fd, response.body.data(), bodySize);
    }

    void Accept() {
        while (!stopping) {
            pollfd pfd{listenFd, POLLIN, 0};
            if (::poll(&pfd, 1, 50) <= 0) continue;
            int fd = ::accept(listenFd, nullptr, nullptr);
            if (fd < 0) continue;
            {
                std::lock_guard lock(mutex);
                // Counted before the thread starts; otherwise Stop could see zero while a worker
                // was about to run.
                ++activeWorkers;
            }
            // Workers are detached; Stop waits for the count of running ones to reach zero.
            std::thread([this, fd] {
                Serve(fd);
                ::shutdown(fd, SHUT_RDWR);
                ::close(fd);
                // Comes after the close, so a count of zero means the sockets are closed too.
                // Notifying under the mutex keeps Stop from returning, and Impl from being
                // destroyed, while the notify still runs.
                std::lock_guard lock(mutex);
                if (--activeWorkers == 0) workersDone.notify_all();
            }).detach();
        }
    }
};

LoopbackHttp::LoopbackHttp(std::uint16_t port, Handler handler) : impl_(std::make_unique<Impl>()) {
    impl_->port = port;
    impl_->handler = std::move(handler);
}

LoopbackHttp::~LoopbackHttp() { Stop(); }

bool LoopbackHttp::Start() {
    if (impl_->listenFd >= 0) return true;
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return false;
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
    // With port 0 the system picks a free port, and this reads back which. The number replaces the
    // requested one, so a later Start asks for the same port.
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    impl_->port = ntohs(address.sin_port);
    impl_->listenFd = fd;
    // Cleared before the thread starts, or a restart after Stop would leave the accept loop at
    // once.
    impl_->stopping = false;
    impl_->acceptor = std::thread([this] { impl_->Accept(); });
    return true;
}

// The order matters: joining the acceptor first means no new worker can appear during the wait,
// and the listening socket is closed once nobody polls it. Does nothing when not running, so the
// destructor may follow an explicit call. Must not be called from the handler, whose own worker
// would keep the count above zero.
void LoopbackHttp::Stop() {
    if (impl_->listenFd < 0) return;
    impl_->stopping = true;
    impl_->acceptor.join();
    {
        std::unique_lock lock(impl_->mutex);
        impl_->workersDone.wait(lock, [this] { return impl_->activeWorkers == 0; });
    }
    ::close(impl_->listenFd);
    impl_->listenFd = -1;
}

// The requested port until Start succeeds, then the one really bound.
std::uint16_t LoopbackHttp::Port() const { return impl_->port; }

int LoopbackHttp::Hanging() const { return impl_->hanging.load(); }

} // namespace Vek::DevServer
