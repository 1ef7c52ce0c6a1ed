// What counts as waiting on a peer.

#include "PeerActivity.h"
#include "RunTimeline.h"

#include "engine/http/HttpClient.h"

#include <gtest/gtest.h>

namespace Vek::App {
namespace {

// A request whose end the test decides. It holds a pointer to its client's flag, so all requests
// of one client finish together and the client must outlive them. The status is 200 even before
// the request is done.
struct ScriptedRequest final : Engine::IHttpRequest {
    explicit ScriptedRequest(bool* done) : done_(done) {}
    bool IsDone() override { return *done_; }
    const std::string& Error() const override { return text_; }
    const std::string& Text() const override { return text_; }
    long StatusCode() const override { return 200; }
    std::string ResponseHeader(std::string_view) const override { return {}; }
    std::uint64_t BytesReceived() const override { return 0; }
    std::int64_t BytesExpected() const override { return -1; }
    // Disposing sets the client's shared flag, so any other request of that client reads as done
    // from then on too.
    void Dispose() override { *done_ = true; }
    bool* done_;
    std::string text_;
};

// Ignores the address and the content, so no test here touches the network. Setting `done`
// finishes the requests already handed out as well as later ones.
struct ScriptedClient final : Engine::IHttpClient {
    bool done = false;
    std::unique_ptr<Engine::IHttpRequest> Get(const std::string&, const Engine::HttpOptions&) override {
        return std::make_unique<ScriptedRequest>(&done);
    }
    std::unique_ptr<Engine::IHttpRequest> PostForm(const std::string&, const Engine::HttpForm&,
                                                   const Engine::HttpOptions&) override {
        return std::make_unique<ScriptedRequest>(&done);
    }
    std::unique_ptr<Engine::IHttpRequest> PostRaw(const std::string&, std::string, const Engine::HttpHeaders&,
                                                  const Engine::HttpOptions&) override {
        return std::make_unique<ScriptedRequest>(&done);
    }
};

TEST(PeerActivityTest, ARequestCountsFromItsStartUntilItIsDoneDroppedOrDisposed) {
    const struct {
        const char* name;
        void (*end)(std::unique_ptr<Engine::IHttpRequest>& request, ScriptedClient& client);
    } cases[] = {
        {"answered",
         [](auto& request, auto& client) {
             // The flag belongs to the inner client. The poll goes through the wrapping request,
             // which passes the question on and so sees that the transfer is over.
             client.done = true;
             EXPECT_TRUE(request->IsDone());
         }},
        {"dropped unanswered", [](auto& request, auto&) { request.reset(); }},
        {"disposed", [](auto& request, auto&) { request->Dispose(); }},
    };
    for (const auto& c : cases) {
        PeerActivity peers;
        auto inner = std::make_shared<ScriptedClient>();
        const auto http = peers.Wrap(inner);
        auto request = http->Get("http://127.0.0.1:1/list", {});
        EXPECT_TRUE(peers.Busy()) << c.name;
        EXPECT_FALSE(request->IsDone()) << c.name;
        EXPECT_TRUE(peers.Busy()) << c.name << ": an unfinished poll keeps it in flight";
        c.end(request, *inner);
        EXPECT_FALSE(peers.Busy()) << c.name;
        // An answered or disposed request is destroyed only here, after it was already counted
        // down. Counting it again would leave -1 in place of 0. For the dropped case the pointer
        // is already empty and this does nothing.
        request.reset();
        EXPECT_EQ(peers.TransfersInFlight(), 0) << c.name << ": counted down once only";
    }
}

TEST(PeerActivityTest, AProbeMakesItBusyWhileItHolds) {
    PeerActivity peers;
    bool connecting = true;
    peers.AddProbe("the connection", [&connecting] { return connecting; });
    EXPECT_TRUE(peers.Busy());
    connecting = false;
    EXPECT_FALSE(peers.Busy());
}

TEST(PeerActivityTest, ItNamesTheSourcesThatAreBusyNow) {
    PeerActivity peers;
    auto inner = std::make_shared<ScriptedClient>();
    const auto http = peers.Wrap(inner);
    bool connecting = false, downloading = true;
    peers.AddProbe("the connection", [&connecting] { return connecting; });
    peers.AddProbe("the downloads", [&downloading] { return downloading; });
    EXPECT_EQ(peers.BusyWith(), "the downloads");
    auto request = http->Get("http://127.0.0.1:1/list", {});
    connecting = true;
    // Web requests come first, then the probes in the order they were added, joined by commas. A
    // probe that does not hold is left out, as the first check shows.
    EXPECT_EQ(peers.BusyWith(), "web requests, the connection, the downloads");
    request.reset();
    connecting = downloading = false;
    EXPECT_EQ(peers.BusyWith(), "");
}

TEST(PeerActivityTest, PollingDrivesTheTransfersAndTellsEachPieceOfNewsOnce) {
    PeerActivity peers;
    auto inner = std::make_shared<ScriptedClient>();
    const auto http = peers.Wrap(inner);
    int arrivals = 0, told = 0;
    // The source remembers how many arrivals it has told. With one arrival and none told it
    // answers true and sets `told` to 1; asked again, 1 > 1 is false, so the same arrival is not
    // reported twice.
    peers.AddNews([&] {
        const bool news = arrivals > told;
        told = arrivals;
        return news;
    });
    auto request = http->Get("http://127.0.0.1:1/list", {});
    EXPECT_FALSE(peers.PollNews());
    // Nobody asks the request itself before the next poll, so PollNews has to poll the open
    // transfers on its own to find this one finished.
    inner->done = true;
    EXPECT_TRUE(peers.PollNews()) << "the transfer finished";
    EXPECT_EQ(peers.TransfersInFlight(), 0) << "and no longer counts";
    EXPECT_FALSE(peers.PollNews()) << "told once";
    EXPECT_TRUE(request->IsDone()) << "its owner still finds it done";
    ++arrivals;
    EXPECT_TRUE(peers.PollNews());
    EXPECT_FALSE(peers.PollNews());
}

TEST(PeerActivityTest, TheRequestsInFlightToLoopbackPortsAreCountedApart) {
    const struct {
        const char* url;
        bool toThePorts;
    } cases[] = {
        {"http://127.0.0.1:18080/platform/list", true},
        {"http://localhost:18090", true},
        {"https://127.0.0.1:18090/Bundle/a?v=1", true},
        {"127.0.0.1:18080/", true},
        {"http://127.0.0.1:18081/platform/list", false},
        {"http://127.0.0.1/platform/list", false},
        {"http://10.0.0.1:18080/platform/list", false},
        {"https://example.com:18080/", false},
        {"http://127.0.0.1:99999/", false},
        {"http://127.0.0.1:18080x/", false},
    };
    PeerActivity peers;
    const auto http = peers.Wrap(std::make_shared<ScriptedClient>());
    for (const auto& c : cases) {
        // The request ends with each turn of the loop and is counted down then, so the total is 1
        // in every case and nothing carries over to the next address.
        auto request = http->Get(c.url, {});
        EXPECT_EQ(peers.TransfersInFlightTo({18080, 18090}), c.toThePorts ? 1 : 0) << c.url;
        EXPECT_EQ(peers.TransfersInFlight(), 1) << c.url;
    }
}

TEST(PeerActivityTest, ARequestNotesItsStartAndItsEndOnTheTimeline) {
    RunTimeline timeline(RunTimeline::Clock::now());
    PeerActivity peers;
    peers.SetTimeline(&timeline);
    auto inner = std::make_shared<ScriptedClient>();
    const auto http = peers.Wrap(inner);
    auto answered = http->Get("http://127.0.0.1:1/list", {});
    inner->done = true;
    EXPECT_TRUE(answered->IsDone());
    EXPECT_TRUE(answered->IsDone());
    // Both requests read the same flag. It is cleared so that the second one is still unfinished
    // when it is destroyed and is noted as dropped, not answered.
    inner->done = false;
    auto dropped = http->PostForm("http://127.0.0.1:1/login", {}, {});
    dropped.reset();
    // `answered` is still alive here, and its end was noted when it was polled. The four lines are
    // therefore a start and an end for each of the two requests.
    const std::vector<std::string> lines = timeline.Lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_NE(lines[0].find("sent GET http://127.0.0.1:1/list"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("answered GET http://127.0.0.1:1/list (status 200"), std::string::npos)
        << lines[1] << ": noted once, however often it is asked";
    EXPECT_NE(lines[2].find("sent POST http://127.0.0.1:1/login"), std::string::npos) << lines[2];
    EXPECT_NE(lines[3].find("dropped POST http://127.0.0.1:1/login"), std::string::npos) << lines[3];
}

} // namespace
} // namespace Vek::App
