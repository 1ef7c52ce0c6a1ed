#pragma once
// HTTP requests that the main thread polls once per frame. The transfer itself runs
// inside the client (libcurl behind the real one); callers never block on it.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Vek::Engine {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

// Fields of a form POST, sent url-encoded in insertion order.
struct HttpForm {
    std::vector<std::pair<std::string, std::string>> fields;
    void AddField(std::string name, std::string value) {
        fields.emplace_back(std::move(name), std::move(value));
    }
};

struct HttpOptions {
    // Whole-transfer limit enforced by the transport; 0 leaves time-outs to the caller's polling.
    double timeoutSeconds = 0;
};

class IHttpRequest {
public:
    virtual ~IHttpRequest() = default;
    // Advances the transfer without blocking; true once it has finished, with or without error.
    virtual bool IsDone() = 0;
    // Transport error text, or "HTTP <code>" for a status of 400 and above; empty otherwise.
    virtual const std::string& Error() const = 0;
    virtual const std::string& Text() const = 0;
    virtual long StatusCode() const = 0;
    // Value of a response header (case-insensitive name); empty when absent.
    virtual std::string ResponseHeader(std::string_view name) const = 0;
    virtual std::uint64_t BytesReceived() const = 0;
    // Announced body size, -1 while unknown.
    virtual std::int64_t BytesExpected() const = 0;
    // Aborts a transfer in flight; the request then reads as done with an error.
    virtual void Dispose() = 0;
};

class IHttpClient {
public:
    virtual ~IHttpClient() = default;
    virtual std::unique_ptr<IHttpRequest> Get(const std::string& url, const HttpOptions& options = {}) = 0;
    virtual std::unique_ptr<IHttpRequest> PostForm(const std::string& url, const HttpForm& form,
                                                   const HttpOptions& options = {}) = 0;
    virtual std::unique_ptr<IHttpRequest> PostRaw(const std::string& url, std::string body,
                                                  const HttpHeaders& headers,
                                                  const HttpOptions& options = {}) = 0;
};

// Only http:// and https:// addresses are fetched; anything else is answered with an error
// so that a list or a server reply can never make the client open local files.
bool IsHttpUrl(std::string_view url);

std::unique_ptr<IHttpClient> CreateCurlHttpClient();

// A request that finished before it started (refused URL, failed set-up).
std::unique_ptr<IHttpRequest> MakeFailedRequest(std::string error);

} // namespace Vek::Engine
