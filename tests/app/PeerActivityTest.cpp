// What counts as waiting on a peer.

#include "PeerActivity.h"

#include "engine/http/HttpClient.h"

#include <gtest/gtest.h>

namespace Vek::App {
namespace {

struct ScriptedRequest final : Engine::IHttpRequest {
    explicit ScriptedRequest(bool* done) : done_(done) {}
    bool IsDone() override { return *done_; }
    const std::string& Error() const override { return text_; }
    const std::string& Text() const override { return text_; }
    long StatusCode() const override { return 200; }
    std::string ResponseHeader(std::string_view) const override { return {}; }
    std::uint64_t BytesReceived() const override { return 0; }
    std::int64_t BytesExpected() const override { return -1; }
    void Dispose() override { *done_ = true; }
    bool* done_;
    std::string text_;
};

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
        request.reset();
        EXPECT_EQ(peers.TransfersInFlight(), 0) << c.name << ": counted down once only";
    }
}

TEST(PeerActivityTest, AProbeMakesItBusyWhileItHolds) {
    PeerActivity peers;
    bool connecting = true;
    peers.AddProbe([&connecting] { return connecting; });
    EXPECT_TRUE(peers.Busy());
    connecting = false;
    EXPECT_FALSE(peers.Busy());
}

} // namespace
} // namespace Vek::App
