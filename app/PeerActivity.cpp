#include "PeerActivity.h"

#include "engine/http/HttpClient.h"

#include <algorithm>

namespace Vek::App {
namespace {

// Counts itself in flight from its creation until IsDone first answers true, or
// until it is dropped or disposed before that.
class CountedRequest final : public Engine::IHttpRequest {
public:
    CountedRequest(std::unique_ptr<Engine::IHttpRequest> inner, std::shared_ptr<std::atomic<int>> counter)
        : inner_(std::move(inner)), counter_(std::move(counter)) {
        ++*counter_;
    }
    ~CountedRequest() override { Finish(); }

    bool IsDone() override {
        const bool done = inner_->IsDone();
        if (done) Finish();
        return done;
    }
    const std::string& Error() const override { return inner_->Error(); }
    const std::string& Text() const override { return inner_->Text(); }
    long StatusCode() const override { return inner_->StatusCode(); }
    std::string ResponseHeader(std::string_view name) const override { return inner_->ResponseHeader(name); }
    std::uint64_t BytesReceived() const override { return inner_->BytesReceived(); }
    std::int64_t BytesExpected() const override { return inner_->BytesExpected(); }
    void Dispose() override {
        inner_->Dispose();
        Finish();
    }

private:
    void Finish() {
        if (!finished_) --*counter_;
        finished_ = true;
    }
    std::unique_ptr<Engine::IHttpRequest> inner_;
    std::shared_ptr<std::atomic<int>> counter_;
    bool finished_ = false;
};

class CountingClient final : public Engine::IHttpClient {
public:
    CountingClient(std::shared_ptr<Engine::IHttpClient> inner, std::shared_ptr<std::atomic<int>> counter)
        : inner_(std::move(inner)), counter_(std::move(counter)) {}

    std::unique_ptr<Engine::IHttpRequest> Get(const std::string& url,
                                              const Engine::HttpOptions& options) override {
        return Count(inner_->Get(url, options));
    }
    std::unique_ptr<Engine::IHttpRequest> PostForm(const std::string& url, const Engine::HttpForm& form,
                                                   const Engine::HttpOptions& options) override {
        return Count(inner_->PostForm(url, form, options));
    }
    std::unique_ptr<Engine::IHttpRequest> PostRaw(const std::string& url, std::string body,
                                                  const Engine::HttpHeaders& headers,
                                                  const Engine::HttpOptions& options) override {
        return Count(inner_->PostRaw(url, std::move(body), headers, options));
    }

private:
    std::unique_ptr<Engine::IHttpRequest> Count(std::unique_ptr<Engine::IHttpRequest> request) {
        return std::make_unique<CountedRequest>(std::move(request), counter_);
    }
    std::shared_ptr<Engine::IHttpClient> inner_;
    std::shared_ptr<std::atomic<int>> counter_;
};

} // namespace

PeerActivity::PeerActivity() : counter_(std::make_shared<std::atomic<int>>(0)) {}
PeerActivity::~PeerActivity() = default;

std::shared_ptr<Engine::IHttpClient> PeerActivity::Wrap(std::shared_ptr<Engine::IHttpClient> inner) {
    return std::make_shared<CountingClient>(std::move(inner), counter_);
}

void PeerActivity::AddProbe(std::function<bool()> busy) { probes_.push_back(std::move(busy)); }

bool PeerActivity::Busy() const {
    return counter_->load() > 0 ||
           std::any_of(probes_.begin(), probes_.end(), [](const auto& probe) { return probe(); });
}

} // namespace Vek::App
