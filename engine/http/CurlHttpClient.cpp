#include "engine/http/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <mutex>

namespace Vek::Engine {
namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

class FailedRequest final : public IHttpRequest {
public:
    explicit FailedRequest(std::string error) : error_(std::move(error)) {}
    bool IsDone() override { return true; }
    const std::string& Error() const override { return error_; }
    const std::string& Text() const override { return empty_; }
    long StatusCode() const override { return 0; }
    std::string ResponseHeader(std::string_view) const override { return {}; }
    std::uint64_t BytesReceived() const override { return 0; }
    std::int64_t BytesExpected() const override { return -1; }
    void Dispose() override {}

private:
    std::string error_;
    std::string empty_;
};

// One multi handle shared by every request of a client; requests keep it alive, so a
// request may outlive the client that made it.
struct Multi {
    CURLM* handle = nullptr;
    Multi() { handle = curl_multi_init(); }
    ~Multi() { curl_multi_cleanup(handle); }
    void Pump();
};

class CurlRequest final : public IHttpRequest {
public:
    CurlRequest(std::shared_ptr<Multi> multi) : multi_(std::move(multi)) {}
    ~CurlRequest() override { Release(); }

    bool Init(const std::string& url, const HttpOptions& options) {
        easy_ = curl_easy_init();
        if (!easy_) return Fail("could not create a transfer");
        curl_easy_setopt(easy_, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, 5L);
        curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy_, CURLOPT_ERRORBUFFER, errorBuffer_);
        curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &CurlRequest::OnBody);
        curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(easy_, CURLOPT_HEADERFUNCTION, &CurlRequest::OnHeader);
        curl_easy_setopt(easy_, CURLOPT_HEADERDATA, this);
        curl_easy_setopt(easy_, CURLOPT_PRIVATE, this);
        curl_easy_setopt(easy_, CURLOPT_ACCEPT_ENCODING, "");
        if (options.timeoutSeconds > 0)
            curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, long(options.timeoutSeconds * 1000.0));
        return true;
    }

    void SetFormBody(const HttpForm& form) {
        std::string body;
        for (const auto& [name, value] : form.fields) {
            if (!body.empty()) body += '&';
            body += Escape(name) + "=" + Escape(value);
        }
        SetRawBody(std::move(body), {{"Content-Type", "application/x-www-form-urlencoded"}});
    }

    void SetRawBody(std::string body, const HttpHeaders& headers) {
        body_ = std::move(body);
        curl_easy_setopt(easy_, CURLOPT_POST, 1L);
        curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, body_.data());
        curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(body_.size()));
        // Without this curl waits for a "100 Continue" on larger bodies.
        requestHeaders_ = curl_slist_append(requestHeaders_, "Expect:");
        for (const auto& [name, value] : headers) {
            std::string line = name + ": " + value;
            requestHeaders_ = curl_slist_append(requestHeaders_, line.c_str());
        }
        curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, requestHeaders_);
    }

    void Start() {
        if (curl_multi_add_handle(multi_->handle, easy_) != CURLM_OK) {
            Fail("could not start the transfer");
            return;
        }
        added_ = true;
    }

    bool IsDone() override {
        if (!done_) multi_->Pump();
        return done_;
    }
    const std::string& Error() const override { return error_; }
    const std::string& Text() const override { return text_; }
    long StatusCode() const override { return status_; }
    std::string ResponseHeader(std::string_view name) const override {
        std::string key = Lower(name);
        for (const auto& [n, v] : responseHeaders_)
            if (n == key) return v;
        return {};
    }
    std::uint64_t BytesReceived() const override { return text_.size(); }
    std::int64_t BytesExpected() const override {
        std::string length = ResponseHeader("content-length");
        if (length.empty()) return -1;
        try {
            return std::stoll(length);
        } catch (...) {
            return -1;
        }
    }
    void Dispose() override {
        if (!done_) Fail("request disposed");
        Release();
    }

    void Finish(CURLcode code) {
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status_);
        if (code != CURLE_OK)
            error_ = errorBuffer_[0] ? std::string(errorBuffer_) : std::string(curl_easy_strerror(code));
        else if (status_ >= 400)
            error_ = "HTTP " + std::to_string(status_);
        done_ = true;
        Release();
    }

private:
    bool Fail(std::string error) {
        error_ = std::move(error);
        done_ = true;
        return false;
    }

    void Release() {
        if (easy_) {
            if (added_) curl_multi_remove_handle(multi_->handle, easy_);
            curl_easy_cleanup(easy_);
            easy_ = nullptr;
            added_ = false;
        }
        if (requestHeaders_) {
            curl_slist_free_all(requestHeaders_);
            requestHeaders_ = nullptr;
        }
    }

    std::string Escape(const std::string& text) {
        char* escaped = curl_easy_escape(easy_, text.data(), int(text.size()));
        std::string out = escaped ? escaped : "";
        curl_free(escaped);
        return out;
    }

    static size_t OnBody(char* data, size_t size, size_t count, void* self) {
        static_cast<CurlRequest*>(self)->text_.append(data, size * count);
        return size * count;
    }

    static size_t OnHeader(char* data, size_t size, size_t count, void* self) {
        std::string_view line(data, size * count);
        auto colon = line.find(':');
        if (colon != std::string_view::npos) {
            std::string_view value = line.substr(colon + 1);
            while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
            while (!value.empty() && (value.back() == '\r' || value.back() == '\n' || value.back() == ' '))
                value.remove_suffix(1);
            static_cast<CurlRequest*>(self)->responseHeaders_.emplace_back(Lower(line.substr(0, colon)),
                                                                           std::string(value));
        } else if (StartsWithNoCase(line, "http/")) {
            // A new status line (redirect or 100 Continue) starts a new header block.
            static_cast<CurlRequest*>(self)->responseHeaders_.clear();
        }
        return size * count;
    }

    std::shared_ptr<Multi> multi_;
    CURL* easy_ = nullptr;
    curl_slist* requestHeaders_ = nullptr;
    bool added_ = false;
    bool done_ = false;
    long status_ = 0;
    std::string body_;
    std::string text_;
    std::string error_;
    std::vector<std::pair<std::string, std::string>> responseHeaders_;
    char errorBuffer_[CURL_ERROR_SIZE] = {};
};

void Multi::Pump() {
    int running = 0;
    curl_multi_perform(handle, &running);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(handle, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        CurlRequest* request = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &request);
        if (request) request->Finish(message->data.result);
    }
}

class CurlHttpClient final : public IHttpClient {
public:
    CurlHttpClient() {
        static std::once_flag once;
        std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
        multi_ = std::make_shared<Multi>();
    }

    std::unique_ptr<IHttpRequest> Get(const std::string& url, const HttpOptions& options) override {
        return Make(url, options, [](CurlRequest&) {});
    }
    std::unique_ptr<IHttpRequest> PostForm(const std::string& url, const HttpForm& form,
                                           const HttpOptions& options) override {
        return Make(url, options, [&](CurlRequest& r) { r.SetFormBody(form); });
    }
    std::unique_ptr<IHttpRequest> PostRaw(const std::string& url, std::string body,
                                          const HttpHeaders& headers, const HttpOptions& options) override {
        return Make(url, options, [&](CurlRequest& r) { r.SetRawBody(std::move(body), headers); });
    }

private:
    template <class Setup>
    std::unique_ptr<IHttpRequest> Make(const std::string& url, const HttpOptions& options, Setup&& setup) {
        if (!IsHttpUrl(url)) return MakeFailedRequest("unsupported URL: " + url);
        auto request = std::make_unique<CurlRequest>(multi_);
        if (request->Init(url, options)) {
            setup(*request);
            request->Start();
        }
        return request;
    }

    std::shared_ptr<Multi> multi_;
};

} // namespace

bool IsHttpUrl(std::string_view url) {
    return StartsWithNoCase(url, "http://") || StartsWithNoCase(url, "https://");
}

std::unique_ptr<IHttpRequest> MakeFailedRequest(std::string error) {
    return std::make_unique<FailedRequest>(std::move(error));
}

std::unique_ptr<IHttpClient> CreateCurlHttpClient() { return std::make_unique<CurlHttpClient>(); }

} // namespace Vek::Engine
