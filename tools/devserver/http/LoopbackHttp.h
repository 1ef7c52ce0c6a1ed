#pragma once
// A minimal HTTP/1.1 server on 127.0.0.1 for the development peers: one request per
// connection, answered by a handler on a worker thread. Bodies are bytes in a
// std::string, so binary content passes through unchanged.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Vek::DevServer {

struct HttpRequest {
    std::string method;
    std::string target;                        // as sent, e.g. "/a/b?x=1"
    std::string path;                          // without the leading "/" and without the query
    std::string query;                         // after "?", undecoded
    std::map<std::string, std::string> params; // query and url-encoded form fields, decoded
    std::string head;                          // request line and headers, without the blank line
    std::string body;                          // as received
};

// How a reply reaches the client; the failures let tests script a broken peer.
enum class HttpDelivery {
    Whole,
    Truncated, // announce the full Content-Length, send half the body, close
    Drop,      // close the connection without answering
    Hang,      // read the request and never answer (until the client gives up or the server stops)
};

struct HttpResponse {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
    // Sent after Content-Length, in this order.
    std::vector<std::pair<std::string, std::string>> headers;
    HttpDelivery delivery = HttpDelivery::Whole;
};

class LoopbackHttp {
public:
    using Handler = std::function<HttpResponse(const HttpRequest&)>;

    LoopbackHttp(std::uint16_t port, Handler handler);
    ~LoopbackHttp();
    LoopbackHttp(const LoopbackHttp&) = delete;
    LoopbackHttp& operator=(const LoopbackHttp&) = delete;

    // Binds 127.0.0.1:port (0 picks a free port); false when it cannot bind.
    bool Start();
    void Stop();
    std::uint16_t Port() const;
    // Requests read and left unanswered on purpose (HttpDelivery::Hang) whose client still waits.
    int Hanging() const;

    // "a=1&b=%20" to its fields; "+" is a space.
    static std::map<std::string, std::string> DecodeForm(const std::string& text);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace Vek::DevServer
