// Analytics from the platform service: typed reports reach the analytics bridge only
// in SDK mode, and custom events are posted as JSON to the configured address.

#include "ServiceFixture.h"

#include "engine/sdk/GameAnalytics.h"

#include <nlohmann/json.hpp>

namespace Vek::Testing {
namespace {

using namespace Core;
using Engine::JavaBridge;
using Engine::JavaValue;
using Text = std::string;

// Checks two ways out of the service: custom events leave as raw JSON posts, which EventSink
// keeps, and typed reports leave as Java calls, which the bridge keeps. Both go out in SDK mode
// only; the fixture starts in that mode, and UseSimulated and UseNone switch away from it.
// DoneRequest stands in for the network: it is finished at once with status 200 and empty texts.
// The sink records a post when it is made, so the tests read it straight after the call.
class DoneRequest final : public Engine::IHttpRequest {
public:
    bool IsDone() override { return true; }
    const std::string& Error() const override { return error_; }
    const std::string& Text() const override { return text_; }
    long StatusCode() const override { return 200; }
    std::string ResponseHeader(std::string_view) const override { return {}; }
    std::uint64_t BytesReceived() const override { return 0; }
    std::int64_t BytesExpected() const override { return 0; }
    void Dispose() override {}

private:
    // Members because Error and Text return references; a local string would be gone when the
    // caller reads it.
    std::string error_, text_;
};

class EventSink final : public Engine::IHttpClient {
public:
    struct Post {
        std::string url, body;
        Engine::HttpHeaders headers;
    };
    std::vector<Post> posts;
    // Get and PostForm leave no record, so an event sent through either would fail the checks on
    // posts.
    std::unique_ptr<Engine::IHttpRequest> Get(const std::string&, const Engine::HttpOptions&) override {
        return std::make_unique<DoneRequest>();
    }
    std::unique_ptr<Engine::IHttpRequest> PostForm(const std::string&, const Engine::HttpForm&,
                                                   const Engine::HttpOptions&) override {
        return std::make_unique<DoneRequest>();
    }
    std::unique_ptr<Engine::IHttpRequest> PostRaw(const std::string& url, std::string body,
                                                  const Engine::HttpHeaders& headers,
                                                  const Engine::HttpOptions&) override {
        posts.push_back({url, std::move(body), headers});
        return std::make_unique<DoneRequest>();
    }
};

class PlatformAnalyticsTest : public ServiceFixture {
protected:
    void SetUp() override {
        // Runs first because the lines below use the service and the manager that the base fixture
        // sets up.
        ServiceFixture::SetUp();
        sink = std::make_shared<EventSink>();
        service->http = sink;
        service->eventHost = manager;
        service->eventUrl = "https://events.test/v2/event";
        service->deviceId = "dev-1";
        service->deviceModel = "Pixel";
        service->osVersion = "Android 14";
    }
    std::shared_ptr<EventSink> sink;
};

TEST_F(PlatformAnalyticsTest, CustomEventIsOneJsonPostWithTheStandardProperties) {
    // Set before the event is sent, as it shows up in the servertype property checked below.
    manager->mLoginData->isNostalgic = true;
    service->SetEventAnalytic("001134_u42", "Create_role",
                              std::map<Text, Text>{{"os", "caller"}, {"hero", "7"}});
    ASSERT_EQ(sink->posts.size(), 1u);
    const EventSink::Post& post = sink->posts[0];
    EXPECT_EQ(post.url, "https://events.test/v2/event");
    EXPECT_EQ(post.headers, (Engine::HttpHeaders{{"Content-Type", "application/json"}}));

    // ordered_json keeps the members in the order of the text; plain json would sort them by key
    // and hide a wrong order.
    auto event = nlohmann::ordered_json::parse(post.body);
    std::vector<Text> members;
    for (const auto& [key, value] : event.items()) members.push_back(key);
    EXPECT_EQ(members,
              (std::vector<Text>{"client_id", "device_id", "user_id", "type", "name", "properties"}));
    EXPECT_EQ(event["client_id"], "zivo");
    EXPECT_EQ(event["device_id"], "dev-1");
    EXPECT_EQ(event["user_id"], "001134_u42");
    EXPECT_EQ(event["type"], "track");
    EXPECT_EQ(event["name"], "Create_role");
    const auto& props = event["properties"];
    EXPECT_EQ(props["hero"], "7");
    EXPECT_EQ(props["os"], "Android") << "a caller property of a standard name is overwritten";
    EXPECT_EQ(props["app_version"], "1.4.2");
    EXPECT_EQ(props["device_model"], "Pixel");
    EXPECT_EQ(props["os_version"], "Android 14");
    EXPECT_EQ(props["servertype"], "怀旧服");
    const Text uuid = props["event_uuid"];
    ASSERT_EQ(uuid.size(), 36u);
    // The text form of a UUID: groups of 8, 4, 4, 4 and 12 lower-case hex digits, with hyphens at
    // 8, 13, 18 and 23. The casts matter because isxdigit and isupper are undefined for a negative
    // char.
    for (std::size_t i = 0; i < uuid.size(); ++i) {
        if (i == 8 || i == 13 || i == 18 || i == 23)
            EXPECT_EQ(uuid[i], '-') << uuid;
        else
            EXPECT_TRUE(std::isxdigit(static_cast<unsigned char>(uuid[i])) &&
                        !std::isupper(static_cast<unsigned char>(uuid[i])))
                << uuid;
    }
    service->SetEventAnalytic("001134_u42", "Role_game_server_login", std::nullopt);
    ASSERT_EQ(sink->posts.size(), 2u);
    auto second = nlohmann::json::parse(sink->posts[1].body);
    EXPECT_EQ(second["properties"].size(), 6u) << "no caller properties still gives the six standard ones";
    // Each event gets its own id, even for the same user.
    EXPECT_NE(second["properties"]["event_uuid"], uuid);
}

TEST_F(PlatformAnalyticsTest, NothingIsPostedWithoutAnAddressOrOutsideSdkMode) {
    service->eventUrl.clear();
    service->SetEventAnalytic("a", "Create_role", std::nullopt);
    // Put back before the mode changes, so that only the mode can stop the next two events.
    service->eventUrl = "https://events.test/v2/event";
    UseSimulated();
    service->SetEventAnalytic("a", "Create_role", std::nullopt);
    UseNone();
    service->SetEventAnalytic("a", "Create_role", std::nullopt);
    EXPECT_TRUE(sink->posts.empty());
}

TEST_F(PlatformAnalyticsTest, TypedReportsReachTheBridgeOnlyInSdkModeWithEveryText) {
    const char* sdk = Engine::GameAnalytics::SDK_CLASS;
    // The request is remembered under its order id, and the charge is sent once success is
    // reported, with "6" turned into 600. The second success for the same order adds no call.
    service->SetTopupRequestAnalytic("o&1", "Gems", "6", "CNY", "001134", "500");
    service->SetTopupSuccessAnalytic("o&1");
    service->SetTopupSuccessAnalytic("o&1");
    auto charges = JavaBridge::CallsTo(sdk, "chargeTo3rd");
    ASSERT_EQ(charges.size(), 1u);
    EXPECT_EQ(charges[0].args,
              (std::vector<JavaValue>{Text("o&1"), std::int64_t(600), Text("CNY"), Text("001134")}))
        << "an order id with a separator survives the text map";

    JavaBridge::Reset();
    service->SetStartTaskAnalytic("t1", ""); // an empty text drops the report
    // Only this call leaves a trace: the start report was dropped for its empty text, and the one
    // for "t2" comes after the switch away from SDK mode.
    service->SetFinishTaskAnalytic("t1");
    UseSimulated();
    service->SetFinishTaskAnalytic("t2");
    EXPECT_EQ(JavaBridge::Trace(), std::vector<Text>{Text(sdk) + ".onMissionFinish"});
    EXPECT_TRUE(fakeSim.calls.empty());
}

} // namespace
} // namespace Vek::Testing
