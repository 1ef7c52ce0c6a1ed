#include "data/WWWex.h"
#include "tests/engine/http/AnsweredRequest.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

using namespace Vek;
using Utils::WWWex;

namespace {

// Answers by host: "ok:<body>" answers the body, "refuse" an error, "hang" never.
class HostScriptedHttp final : public Engine::IHttpClient {
public:
    std::map<std::string, std::string> behaviour;
    struct Sent {
        std::string url;
        bool post;
        double at;
    };
    std::vector<Sent> sent;
    double* clock = nullptr;

    std::unique_ptr<Engine::IHttpRequest> Get(const std::string& url, const Engine::HttpOptions&) override {
        return Make(url, false);
    }
    std::unique_ptr<Engine::IHttpRequest> PostForm(const std::string& url, const Engine::HttpForm&,
                                                   const Engine::HttpOptions&) override {
        return Make(url, true);
    }
    std::unique_ptr<Engine::IHttpRequest> PostRaw(const std::string& url, std::string,
                                                  const Engine::HttpHeaders&,
                                                  const Engine::HttpOptions&) override {
        return Make(url, true);
    }
    int CountHost(const std::string& host) const {
        int n = 0;
        for (const auto& s : sent) n += s.url.find("://" + host + "/") != std::string::npos;
        return n;
    }

private:
    struct Hanging final : Engine::IHttpRequest {
        bool IsDone() override { return false; }
        const std::string& Error() const override { return none; }
        const std::string& Text() const override { return none; }
        long StatusCode() const override { return 0; }
        std::string ResponseHeader(std::string_view) const override { return {}; }
        std::uint64_t BytesReceived() const override { return 0; }
        std::int64_t BytesExpected() const override { return -1; }
        void Dispose() override {}
        std::string none;
    };

    std::unique_ptr<Engine::IHttpRequest> Make(const std::string& url, bool post) {
        sent.push_back({url, post, *clock});
        auto hostStart = url.find("://") + 3;
        std::string host = url.substr(hostStart, url.find('/', hostStart) - hostStart);
        std::string what = behaviour[host];
        if (what == "hang") return std::make_unique<Hanging>();
        if (what.rfind("ok:", 0) == 0)
            return std::make_unique<Engine::Testing::AnsweredRequest>(what.substr(3));
        return Engine::MakeFailedRequest("Couldn't connect to server");
    }
};

struct Reports final : Utils::IWWWexReporter {
    struct Entry {
        int result;
        float timecost;
        std::string error;
    };
    std::vector<Entry> entries;
    void Report(int result, float timecost, const std::string& error) override {
        entries.push_back({result, timecost, error});
    }
};

class WWWexTest : public ::testing::Test {
protected:
    void SetUp() override {
        http_ = std::make_shared<HostScriptedHttp>();
        http_->clock = &now_;
        WWWex::SetTransport(http_, [this] { return now_; });
        reports_ = std::make_shared<Reports>();
    }
    void TearDown() override { WWWex::SetTransport(nullptr, nullptr); }

    std::shared_ptr<WWWex> Make(std::optional<Engine::HttpForm> form = std::nullopt,
                                WWWex::Validator validator = {}) {
        return WWWex::Build("norm.test", "ha.test", "serverlist?ch=001134", std::move(validator),
                            std::move(form), reports_);
    }
    // Polls once per frame of `step` seconds until done or `limit` seconds pass.
    void Run(WWWex& request, double step = 0.1, double limit = 120) {
        double end = now_ + limit;
        while (!request.isDone() && now_ < end) now_ += step;
    }

    double now_ = 10;
    std::shared_ptr<HostScriptedHttp> http_;
    std::shared_ptr<Reports> reports_;
};

TEST_F(WWWexTest, AcceptedResponseEndsTheRequest) {
    http_->behaviour["norm.test"] = "ok:{\"list\":[]}";
    auto request = Make();
    Run(*request);
    EXPECT_EQ(request->step, WWWex::STEP_OK);
    EXPECT_EQ(request->Data(), "{\"list\":[]}");
    EXPECT_EQ(request->error(), "");
    EXPECT_EQ(request->progress(), 1.0f);
    ASSERT_EQ(reports_->entries.size(), 1u);
    EXPECT_EQ(reports_->entries[0].result, 0);
    EXPECT_EQ(reports_->entries[0].error, "");
}

TEST_F(WWWexTest, RefusingNormalHostGetsSevenAttemptsASecondApartThenTheFallback) {
    http_->behaviour["norm.test"] = "refuse";
    http_->behaviour["ha.test"] = "ok:fine";
    auto request = Make();
    Run(*request, 0.05);
    EXPECT_EQ(request->step, WWWex::STEP_OK);
    ASSERT_EQ(http_->CountHost("norm.test"), 7);
    EXPECT_EQ(http_->CountHost("ha.test"), 1);
    for (int i = 1; i < 7; ++i)
        EXPECT_NEAR(http_->sent[std::size_t(i)].at - http_->sent[std::size_t(i - 1)].at, 1.0, 0.051) << i;
    ASSERT_EQ(reports_->entries.size(), 8u);
    EXPECT_EQ(reports_->entries[0].error, "Couldn't connect to server");
    EXPECT_EQ(reports_->entries.back().result, 0);
}

TEST_F(WWWexTest, SilentNormalHostTimesOutOnceThenTheFallbackStartsASecondLater) {
    http_->behaviour["norm.test"] = "hang";
    http_->behaviour["ha.test"] = "hang";
    auto request = Make();
    Run(*request, 0.25);
    EXPECT_EQ(request->step, WWWex::STEP_FAIL);
    EXPECT_EQ(request->error(), "request timeout !!!");
    ASSERT_EQ(http_->sent.size(), 2u) << "a time-out gives up the host at once";
    EXPECT_NEAR(http_->sent[1].at - http_->sent[0].at, 3.0 + 1.0, 0.26);
    ASSERT_EQ(reports_->entries.size(), 2u);
    EXPECT_NEAR(reports_->entries[0].timecost, 3.0, 0.26) << "measured from the attempt's start";
    EXPECT_NEAR(reports_->entries[1].timecost, 5.0, 0.26) << "the fallback host waits 5 seconds";
    EXPECT_EQ(reports_->entries[1].result, 1);
}

TEST_F(WWWexTest, RejectedContentIsRetriedOnTheSameHost) {
    http_->behaviour["norm.test"] = "ok:<html>portal</html>";
    http_->behaviour["ha.test"] = "refuse";
    auto request = Make(std::nullopt, [](const std::string& text) { return text.rfind('{', 0) == 0; });
    Run(*request, 0.5);
    EXPECT_EQ(request->step, WWWex::STEP_FAIL);
    EXPECT_EQ(http_->CountHost("norm.test"), 7);
    EXPECT_EQ(http_->CountHost("ha.test"), 7) << "the fallback host also gets seven attempts";
    EXPECT_EQ(reports_->entries[0].error, "content format mismatch!");
    EXPECT_EQ(request->error(), "Couldn't connect to server");
}

TEST_F(WWWexTest, GetsCarryAFreshDummyNumberAndPostsNone) {
    http_->behaviour["norm.test"] = "refuse";
    http_->behaviour["ha.test"] = "refuse";
    auto get = Make();
    Run(*get, 0.5);
    std::set<std::string> urls;
    for (const auto& s : http_->sent) {
        EXPECT_FALSE(s.post);
        auto at = s.url.find("serverlist?ch=001134&dummy=");
        ASSERT_NE(at, std::string::npos) << s.url;
        std::string number = s.url.substr(at + 27);
        ASSERT_FALSE(number.empty());
        EXPECT_EQ(number.find_first_not_of("0123456789"), std::string::npos) << s.url;
        urls.insert(s.url);
    }
    EXPECT_GT(urls.size(), 10u) << "each attempt has its own URL";

    http_->sent.clear();
    Engine::HttpForm form;
    form.AddField("user", "x");
    auto post = Make(form);
    post->isDone();
    ASSERT_EQ(http_->sent.size(), 1u);
    EXPECT_TRUE(http_->sent[0].post);
    EXPECT_EQ(http_->sent[0].url, "https://norm.test/serverlist?ch=001134");
}

TEST_F(WWWexTest, SchemePerHost) {
    struct Case {
        bool httpnorm, httphaip;
        std::string norm, ha;
    } cases[] = {
        {false, false, "https://norm.test/p", "https://ha.test/p"},
        {true, false, "http://norm.test/p", "https://ha.test/p"},
        {false, true, "https://norm.test/p", "http://ha.test/p"},
        {true, true, "http://norm.test/p", "http://ha.test/p"},
    };
    for (const auto& c : cases) {
        auto request = Make();
        request->httpnorm = c.httpnorm;
        request->httphaip = c.httphaip;
        EXPECT_EQ(request->HttpsURL("norm.test", "p"), c.norm);
        EXPECT_EQ(request->HttpsURL("ha.test", "p"), c.ha);
    }
    EXPECT_EQ(WWWex::HttpURL("h:8080", "a?b"), "http://h:8080/a?b");
}

} // namespace

#include "data/DataComponents.h"
#include "engine/scene/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"

namespace {

struct Caller final : Engine::Component {
    std::shared_ptr<WWWex> request;
    std::string result = "waiting";
    Engine::Routine Fetch() {
        auto wait = Utils::BehaviourEx::Wait(request);
        co_await wait;
        result = request->error().empty() ? request->Data() : "failed: " + request->error();
    }
};

TEST_F(WWWexTest, ARoutineResumesWhenTheRequestIsDone) {
    Engine::Application::Reset();
    auto clock = Engine::Time::UseVirtualClock();
    WWWex::SetTransport(http_, [] { return Engine::Time::GameTime(); });
    auto scene = std::make_unique<Engine::Scene>();
    auto* caller = Engine::GameObject::Create("Platform")->AddComponent<Caller>();
    http_->behaviour["norm.test"] = "hang";
    http_->behaviour["ha.test"] = "ok:servers";
    caller->request = Make();
    Utils::BehaviourEx::StartRoutineEx(*caller, caller->Fetch());
    scene->RunFrames(*clock, 60 * 3);
    EXPECT_EQ(caller->result, "waiting");
    scene->RunFrames(*clock, 60 * 2);
    EXPECT_EQ(caller->result, "servers") << "normal host timed out at 3 s, fallback tried 1 s later";
    scene.reset();
    Engine::Application::Reset();
}

} // namespace
