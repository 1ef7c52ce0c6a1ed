#pragma once
// A minimal HTTP/1.1 server on 127.0.0.1 for the development peers: one request per
// connection, answered by a handler on a worker thread.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace Vek::DevServer {

struct HttpRequest {
    std::string method;
    std::string path;  // without the leading "/" and without the query
    std::string query; // after "?", undecoded
    std::map<std::string, std::string> params; // query and url-encoded form fields, decoded
};

struct HttpResponse {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
    // Read the request and never answer (until the server stops).
    bool hang = false;
    // Close the connection without answering.
    bool drop = false;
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

    // "a=1&b=%20" to its fields; "+" is a space.
    static std::map<std::string, std::string> DecodeForm(const std::string& text);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace Vek::DevServer
