/*
 * Wraps HTTP clients so that their requests are tracked while in flight, and pools that with
 * probes, news sources and connection snapshots given as callbacks. A wrapped client hands back
 * each request inside a counter that enters itself in a shared record when built and leaves it on
 * the first of done, disposed or destroyed. The frame loop's queries read that record, and polling
 * for news drives the listed requests, which is also how finished ones leave it. The record is
 * held by shared pointer, so clients and requests can go on using it after the tracker is gone.
 */
#include "PeerActivity.h"

#include "RunTimeline.h"

#include "engine/http/HttpClient.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace Vek::App {

// Shared by the wrapped clients and their requests, which may outlive the PeerActivity.
struct PeerTransfers {
    std::atomic<int> inFlight{0};
    // Null while nobody wants notes; each use loads it once into a local, so the null test and the
    // call see the same pointer.
    std::atomic<RunTimeline*> timeline{nullptr};
    // The requests in flight, for PollNews, with the loopback port each goes to (0 for
    // another host); they live on the main thread, as the frame loop does.
    struct Live {
        // Not owned: a request takes its own entry off before it is destroyed, so the pointer
        // stays good while it is listed.
        Engine::IHttpRequest* request;
        std::uint16_t loopbackPort;
    };
    std::vector<Live> live;
};

namespace {

// "http://127.0.0.1:18080/platform/list" to 18080; 0 for a host other than the loopback's.
std::uint16_t LoopbackPort(std::string_view url) {
    if (const std::size_t scheme = url.find("://"); scheme != std::string_view::npos)
        url.remove_prefix(scheme + 3);
    url = url.substr(0, url.find('/'));
    const std::size_t colon = url.rfind(':');
    const std::string_view host = url.substr(0, colon);
    // A loopback address without an explicit port also gives 0; no default port is filled in.
    if (colon == std::string_view::npos || (host != "127.0.0.1" && host != "localhost")) return 0;
    unsigned port = 0;
    for (const char digit : url.substr(colon + 1)) {
        // The limit is tested at every digit, so the product cannot overflow however long the text
        // is: "70000" is refused at its last digit, when 7000 becomes 70000.
        if (digit < '0' || digit > '9' || (port = port * 10 + static_cast<unsigned>(digit - '0')) > 65535)
            return 0;
    }
    return static_cast<std::uint16_t>(port);
}

// Counts itself in flight from its creation until IsDone first answers true, or
// until it is dropped or disposed before that.
class CountedRequest final : public Engine::IHttpRequest {
public:
    CountedRequest(std::unique_ptr<Engine::IHttpRequest> inner, std::shared_ptr<PeerTransfers> transfers,
                   std::string label, std::uint16_t loopbackPort)
        : inner_(std::move(inner)), transfers_(std::move(transfers)), label_(std::move(label)) {
        ++transfers_->inFlight;
        transfers_->live.push_back({this, loopbackPort});
        if (RunTimeline* timeline = transfers_->timeline.load()) timeline->Note("sent " + label_);
    }
    ~CountedRequest() override { Finish("dropped"); }

    // Either the owner or PollNews may be the first to see the end. Later calls still pass on the
    // inner answer but no longer touch the count.
    bool IsDone() override {
        const bool done = inner_->IsDone();
        if (done) Finish("answered");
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
        Finish("disposed");
    }

private:
    void Finish(const char* how) {
        // A request that was answered is still destroyed later, and may be disposed too; without
        // this guard the count would drop more than once for it.
        if (finished_) return;
        finished_ = true;
        --transfers_->inFlight;
        std::erase_if(transfers_->live,
                      [this](const PeerTransfers::Live& live) { return live.request == this; });
        if (RunTimeline* timeline = transfers_->timeline.load()) {
            const std::chrono::duration<double, std::milli> took = RunTimeline::Clock::now() - sent_;
            char tail[64];
            std::snprintf(tail, sizeof tail, " (status %ld, %.1f ms)", inner_->StatusCode(), took.count());
            timeline->Note(how + (" " + label_) + tail);
        }
    }
    std::unique_ptr<Engine::IHttpRequest> inner_;
    std::shared_ptr<PeerTransfers> transfers_;
    std::string label_;
    // Taken when the wrapper is built, by which time the inner client has already returned its
    // request.
    RunTimeline::Clock::time_point sent_ = RunTimeline::Clock::now();
    bool finished_ = false;
};

class CountingClient final : public Engine::IHttpClient {
public:
    CountingClient(std::shared_ptr<Engine::IHttpClient> inner, std::shared_ptr<PeerTransfers> transfers)
        : inner_(std::move(inner)), transfers_(std::move(transfers)) {}

    std::unique_ptr<Engine::IHttpRequest> Get(const std::string& url,
                                              const Engine::HttpOptions& options) override {
        return Count(inner_->Get(url, options), "GET ", url);
    }
    std::unique_ptr<Engine::IHttpRequest> PostForm(const std::string& url, const Engine::HttpForm& form,
                                                   const Engine::HttpOptions& options) override {
        return Count(inner_->PostForm(url, form, options), "POST ", url);
    }
    std::unique_ptr<Engine::IHttpRequest> PostRaw(const std::string& url, std::string body,
                                                  const Engine::HttpHeaders& headers,
                                                  const Engine::HttpOptions& options) override {
        return Count(inner_->PostRaw(url, std::move(body), headers, options), "POST ", url);
    }

private:
    std::unique_ptr<Engine::IHttpRequest> Count(std::unique_ptr<Engine::IHttpRequest> request,
                                                const char* method, const std::string& url) {
        return std::make_unique<CountedRequest>(std::move(request), transfers_, method + url,
                                                LoopbackPort(url));
    }
    std::shared_ptr<Engine::IHttpClient> inner_;
    std::shared_ptr<PeerTransfers> transfers_;
};

} // namespace

PeerActivity::PeerActivity() : transfers_(std::make_shared<PeerTransfers>()) {}
// Requests that outlive this object keep counting in the shared record but must no longer write to
// a timeline that may be gone too.
PeerActivity::~PeerActivity() { transfers_->timeline = nullptr; }

std::shared_ptr<Engine::IHttpClient> PeerActivity::Wrap(std::shared_ptr<Engine::IHttpClient> inner) {
    // Every client wrapped here shares the one record, so their transfers add up in the same
    // count.
    return std::make_shared<CountingClient>(std::move(inner), transfers_);
}

void PeerActivity::AddProbe(std::string name, std::function<bool()> busy) {
    probes_.push_back({std::move(name), std::move(busy)});
}

void PeerActivity::SetTimeline(RunTimeline* timeline) { transfers_->timeline = timeline; }

void PeerActivity::AddNews(std::function<bool()> news) { news_.push_back(std::move(news)); }

bool PeerActivity::PollNews() const {
    // IsDone drives the transfer and takes a finished one off the list: walk a copy.
    const std::vector<PeerTransfers::Live> live = transfers_->live;
    bool news = false;
    // IsDone stands on the left so that it is called even once news is true; the other way round,
    // the transfers after the first finished one would not be moved on. A finished request is off
    // the list by the next call, so it is reported once.
    for (const PeerTransfers::Live& request : live) news = request.request->IsDone() || news;
    // Every source is asked, so that each forgets what it has told.
    for (const auto& source : news_) news = source() || news;
    return news;
}

void PeerActivity::AddConnection(std::function<Connection()> connection) {
    connections_.push_back(std::move(connection));
}

std::vector<PeerActivity::Connection> PeerActivity::Connections() const {
    std::vector<Connection> connections;
    connections.reserve(connections_.size());
    // Each callback is asked afresh, so the result is a snapshot; a caller that waits for a change
    // has to call again.
    for (const auto& connection : connections_) connections.push_back(connection());
    return connections;
}

int PeerActivity::TransfersInFlight() const { return transfers_->inFlight.load(); }

int PeerActivity::TransfersInFlightTo(const std::vector<std::uint16_t>& ports) const {
    // Walks the list rather than the atomic count, so it belongs on the main thread. Requests to
    // other hosts carry port 0 and match only if the caller lists 0.
    return static_cast<int>(std::count_if(
        transfers_->live.begin(), transfers_->live.end(), [&ports](const PeerTransfers::Live& live) {
            return std::find(ports.begin(), ports.end(), live.loopbackPort) != ports.end();
        }));
}

bool PeerActivity::Busy() const {
    // Stops at the first thing found busy, so a probe is not asked every time and must not count
    // on being called.
    return TransfersInFlight() > 0 ||
           std::any_of(probes_.begin(), probes_.end(), [](const Probe& probe) { return probe.busy(); });
}

std::string PeerActivity::BusyWith() const {
    std::string names = TransfersInFlight() > 0 ? "web requests" : "";
    // Unlike Busy, this asks every probe. With a transfer in flight and a busy probe named "chat"
    // the result is "web requests, chat".
    for (const Probe& probe : probes_) {
        if (!probe.busy()) continue;
        if (!names.empty()) names += ", ";
        names += probe.name;
    }
    return names;
}

} // namespace Vek::App
