// The platform service: which road each operation takes, and what it sends the
// publisher's SDK and the device.

#include "ServiceFixture.h"

#include "engine/sdk/AntiAddiction.h"
#include "engine/sdk/Game.h"
#include "engine/sdk/GameAnalytics.h"
#include "platform/PlatformGate.h"

#include <fstream>
#include <iterator>
#include <regex>
#include <utility>

namespace Vek::Testing {
namespace {

using namespace Core;
using Engine::JavaBridge;
using Engine::JavaValue;
using Text = std::string;

TEST(PlatformGateTest, ModeAndChannelTypeChooseTheRoad) {
    struct Case {
        SDKType type;
        bool hasSim;
        int channelType;
        ChannelCheck check;
        SdkRoad road;
    };
    // In SDK mode the channel type decides and hasSim changes nothing: type 0 takes the publisher
    // road, type 1 does so only under AnyChannel. In Simulate mode the presence of a simulated SDK
    // decides: with one, neither channel type nor check matters, and without one the road is
    // Default under both checks.
    const Case cases[] = {
        {SDKType::SDK, false, 0, ChannelCheck::OwnChannelOnly, SdkRoad::Publisher},
        {SDKType::SDK, true, 0, ChannelCheck::OwnChannelOnly, SdkRoad::Publisher},
        {SDKType::SDK, false, 1, ChannelCheck::OwnChannelOnly, SdkRoad::Default},
        {SDKType::SDK, false, 1, ChannelCheck::AnyChannel, SdkRoad::Publisher},
        {SDKType::Simulate, true, 0, ChannelCheck::OwnChannelOnly, SdkRoad::Simulated},
        {SDKType::Simulate, true, 1, ChannelCheck::OwnChannelOnly, SdkRoad::Simulated},
        {SDKType::Simulate, true, 1, ChannelCheck::AnyChannel, SdkRoad::Simulated},
        {SDKType::Simulate, false, 0, ChannelCheck::OwnChannelOnly, SdkRoad::Default},
        {SDKType::Simulate, false, 0, ChannelCheck::AnyChannel, SdkRoad::Default},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RoadFor(c.type, c.hasSim, c.channelType, c.check), c.road)
            << int(c.type) << " sim " << c.hasSim << " channel type " << c.channelType << " check "
            << int(c.check);
}

using PlatformServiceTest = ServiceFixture;

TEST_F(PlatformServiceTest, QueriesAnswerPerModeAndDefaultsWithoutAnSdk) {
    // The scripted answers differ from the defaults (false against true, 4 against 1, 1025 against
    // 1020), so each row tells whether the device was asked.
    JavaBridge::Answer(Engine::PubSDKImp::SDK_CLASS, "isLoggedIn", false);
    JavaBridge::Answer(Engine::AntiAddiction::SDK_CLASS, "getUserType", 4);
    JavaBridge::Answer(Engine::AntiAddiction::SDK_CLASS, "checkCurrentPayLimit", 1025);
    JavaBridge::Answer(JavaBridge::ActivityTarget, "getChannelTag", Text("tag7"));
    manager->SetUserId("u42");
    // Logout is not listed, which is why the simulated row expects false for it while exit and
    // center are true.
    fakeSim.supported = {"exit", "enterPlatform"};

    struct Row {
        const char* mode;
        std::function<void()> use;
        bool logined, exit, center, logout;
        Text userId, adTag;
        int userType, payLimit;
    };
    // The scripted answers and the user id stay the same for all rows, so the mode alone accounts
    // for the differences.
    const Row rows[] = {
        {"sdk", [&] { UseSdk(); }, false, true, true, true, "u42", "tag7", 4, 1025},
        {"simulated", [&] { UseSimulated(); }, true, true, true, false, "sim-user", "pc", 1, 1020},
        {"none", [&] { UseNone(); }, true, false, false, false, "", "", 1, 1020},
    };
    for (const Row& row : rows) {
        row.use();
        EXPECT_EQ(service->IsPlatformLogined(), row.logined) << row.mode;
        EXPECT_EQ(service->IsSupportPlatformExit(), row.exit) << row.mode;
        EXPECT_EQ(service->IsSupportPlatformCenter(), row.center) << row.mode;
        EXPECT_EQ(service->IsSupportPlatformLogout(), row.logout) << row.mode;
        EXPECT_EQ(service->PlatformUserID(), row.userId) << row.mode;
        EXPECT_EQ(service->GetAdChannelTag(), row.adTag) << row.mode;
        EXPECT_EQ(service->AntiAddiction_GetUserType("u42"), row.userType) << row.mode;
        EXPECT_EQ(service->AntiAddiction_CheckPayLimitSync(600), row.payLimit) << row.mode;
        // OpenRealName answers true in all three modes, so it has no column in the table.
        EXPECT_TRUE(service->OpenRealName()) << row.mode;
    }
}

TEST_F(PlatformServiceTest, SimulatedOperationsCallOnlySupportedFunctions) {
    UseSimulated();
    fakeSim.supported = {"logout"};
    service->PlatformLogout();
    service->PlatformSwitch();              // "accountSwitch" not supported
    service->PlatformGetAnnouncementInfo(); // called without a support check
    service->PlatformLogin("ignored");
    // The whole list is compared: accountSwitch must leave no entry, and the login is recorded
    // without its argument.
    EXPECT_EQ(fakeSim.calls, (std::vector<Text>{"func logout", "func getAnnouncementInfo", "login"}));
    EXPECT_EQ(service->PlatformGetOrderId(), "sim-order-7");
    EXPECT_TRUE(JavaBridge::Calls().empty()) << "the simulated road never reaches the device";
}

// The simulated SDK starts with its build settings: the demo application's three
// credentials and the OAuth demo server's login address.
TEST_F(PlatformServiceTest, TheSimulatedSdkStartsWithThePackagesCredentialsAndLoginAddress) {
    // A missing file needs no check of its own: the text is then empty, which ReadSimSDKSettings
    // refuses with an error.
    std::ifstream in(std::string(VEK_SOURCE_DIR) + "/content/platform/PlatformData.json");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string error;
    ASSERT_TRUE(ReadSimSDKSettings(text, service->sim, error)) << error;
    UseSimulated();
    service->PlatformSDKInit();
    // The loop below indexes four entries, so a shorter list has to end the test here.
    ASSERT_EQ(fakeSim.initSettings.size(), 4u);
    // The shapes are matched by position and against the whole string. The second and third differ
    // only in the case of their letters, which is what tells those two settings apart if they swap
    // places.
    const std::pair<std::regex, const char*> shapes[] = {
        {std::regex("[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}"), "upper-case GUID"},
        {std::regex("[0-9a-f]{32}"), "32 lower-case hexadecimal digits"},
        {std::regex("[0-9A-F]{32}"), "32 upper-case hexadecimal digits"},
        {std::regex("https://[^/]+/api/OauthLoginDemo/Login\\.php"), "the OAuth demo login address"},
    };
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_TRUE(std::regex_match(fakeSim.initSettings[i], shapes[i].first))
            << shapes[i].second << ": " << fakeSim.initSettings[i];
}

TEST(SimSDKSettingsTest, AnUnreadableDescriptionLeavesTheSettingsAsTheyWere) {
    // Each text breaks at a deeper step: nothing to parse, an array as root, no simulatedSdk, one
    // that is not an object, and a member that is not text.
    for (const char* text : {"", "[1]", R"({"platforms": []})", R"({"simulatedSdk": "key"})",
                             R"({"simulatedSdk": {"appKey": 7}})"}) {
        // One letter for each setting, so the joined kspu below shows whether any was overwritten
        // before the text was refused.
        SimSDKSettings settings{"k", "s", "p", "u"};
        std::string error;
        EXPECT_FALSE(ReadSimSDKSettings(text, settings, error)) << text;
        EXPECT_FALSE(error.empty()) << text;
        EXPECT_EQ(settings.appKey + settings.appSecret + settings.privateKey + settings.loginUrl, "kspu")
            << text;
    }
}

TEST_F(PlatformServiceTest, TheSimulatedSdkIsGivenThePushTagsAndAlias) {
    UseSimulated();
    service->SetPushTags({"act_5", "act_6"});
    service->SetPushAlias("42_1001");
    EXPECT_EQ(fakeSim.calls, (std::vector<std::string>{"tags act_5 act_6", "alias 42_1001"}));
    // With no SDK the call is dropped, so the two entries recorded above remain the only ones.
    UseNone();
    service->SetPushTags({"act_5"});
    EXPECT_EQ(fakeSim.calls.size(), 2u) << "outside SDK mode nothing is registered";
}

TEST_F(PlatformServiceTest, PaymentRequestCarriesThePriceInHundredthsAndTheEditionCode) {
    // The service takes these 16 texts by position, the price third and the order id last. The
    // expected request below shows where others go: p6 is Product_Id, role9 is Role_Id and s3 is
    // Sid.
    auto values = [](const Text& price, const Text& order) {
        return std::vector<Text>{"p6", "Gems", price, "1",   "CNY", "10",       "role9",  "Ann",
                                 "30", "500",  "2",   "xxx", "s3",  "Server 3", "normal", order};
    };
    struct Case {
        bool nostalgic;
        Text price;
        Text productPrice;
        Text ext;
    };
    // The price is multiplied by 100, so 6 becomes 600 and 30 becomes 3000. payCallbackCode is 3
    // for the nostalgic edition and 2 otherwise.
    const Case cases[] = {
        {false, "6", "600", R"({"payCallbackCode":2, "channelId":"001134"})"},
        {true, "30", "3000", R"({"payCallbackCode":3, "channelId":"001134"})"},
    };
    for (const Case& c : cases) {
        JavaBridge::Reset();
        manager->mLoginData->isNostalgic = c.nostalgic;
        service->PlatformTopup(values(c.price, "ord-1"));
        auto pays = Calls(Engine::PubSDKImp::SDK_CLASS, "pay");
        ASSERT_EQ(pays.size(), 1u);
        // EXT is compared as plain text, so its spacing and key order count too.
        const Engine::JavaTextMap expected{
            {"OrderId", "ord-1"}, {"Product_Price", c.productPrice}, {"Sid", "s3"},  {"Role_Id", "role9"},
            {"Product_Id", "p6"}, {"Product_Name", "Gems"},          {"EXT", c.ext},
        };
        EXPECT_EQ(pays[0].args, std::vector<JavaValue>{expected}) << c.price;
    }
    // The service keeps the order id of the last request, since a payment result can arrive
    // without one.
    EXPECT_EQ(service->PendingOrderId(), "ord-1");

    JavaBridge::Reset();
    // A list that is too short is dropped whole: no device call is made, rather than a request
    // with gaps.
    service->PlatformTopup({"too", "few"});
    EXPECT_TRUE(JavaBridge::Calls().empty());
}

TEST_F(PlatformServiceTest, SecondInitReinitialisesWithTheChannelsApplicationId) {
    service->PlatformSDKInit();
    // Changing the channel between the two inits shows that the application id is chosen again
    // each time.
    manager->mLoginData->channelId_Platform = "600025";
    service->PlatformSDKInit();
    // The second init repeats initSDK, then releases the analytics SDK and re-initialises the
    // activity, in that order.
    EXPECT_EQ(JavaBridge::Trace(),
              (std::vector<Text>{Text(Engine::PubSDKImp::SDK_CLASS) + ".initSDK",
                                 Text(Engine::PubSDKImp::SDK_CLASS) + ".initSDK",
                                 Text(Engine::GameAnalytics::SDK_CLASS) + ".release", "activity.reinitSDK"}));
    auto inits = Calls(Engine::PubSDKImp::SDK_CLASS, "initSDK");
    // Channel 001134 gets the default application id, while 600025 below gets another; apart from
    // the channel itself, the other arguments stay the same.
    EXPECT_EQ(inits[0].args,
              (std::vector<JavaValue>{Text("appdefault00001"), 0, Text("001134"), Text("1.4.2"), true}));
    EXPECT_EQ(inits[1].args,
              (std::vector<JavaValue>{Text("appspecial00001"), 0, Text("600025"), Text("1.4.2"), true}));
}

TEST_F(PlatformServiceTest, ChannelIdsMapAndPackageIdsArePadded) {
    // The first three channels map to another id; 123456 has no mapping and comes back unchanged.
    const std::pair<Text, Text> mapped[] = {
        {"600025", "600034"}, {"800028", "800019"}, {"888002", "888001"}, {"123456", "123456"}};
    for (const auto& [channel, canonical] : mapped) {
        manager->mLoginData->channelId_Platform = channel;
        EXPECT_EQ(service->MapChannelId(), canonical) << channel;
    }
    // Non-digits are dropped and the rest is padded with zeros to six places: ab25 becomes 25 and
    // then 000025. Seven digits are kept whole, and a text without digits gives an empty id, not
    // 000000.
    const std::pair<Text, Text> packages[] = {
        {"ab25", "000025"}, {"1234567", "1234567"}, {"abc", ""}, {"00012", "000012"}};
    for (const auto& [metadata, id] : packages) {
        JavaBridge::Answer(JavaBridge::ActivityTarget, "getMetaDataInApplication", metadata);
        EXPECT_EQ(service->PlatformOriginalChannelId(), id) << metadata;
    }
    // A lookup that fails gives the same empty id as metadata without digits, and the error does
    // not reach the caller.
    JavaBridge::Fail(JavaBridge::ActivityTarget, "getMetaDataInApplication", "no metadata");
    EXPECT_EQ(service->PlatformOriginalChannelId(), "");
}

TEST_F(PlatformServiceTest, FailingAntiAddictionCallsFailClosed) {
    JavaBridge::Fail(Engine::AntiAddiction::SDK_CLASS, "checkCurrentPayLimit", "not initialised");
    JavaBridge::Fail(Engine::AntiAddiction::SDK_CLASS, "getUserType", "not initialised");
    // An error must not read as permission: the service answers with the pay limit code and the
    // child type, so a broken SDK restricts the player.
    EXPECT_EQ(service->AntiAddiction_CheckPayLimitSync(600), Engine::CallbackCode::CALLBACK_CODE_PAY_LIMIT);
    EXPECT_EQ(service->AntiAddiction_GetUserType("u"), Engine::USER_TYPE_CHILD);
    // An answer of the wrong kind, text where a number is due, is treated like a failed call.
    JavaBridge::Answer(Engine::AntiAddiction::SDK_CLASS, "checkCurrentPayLimit", Text("garbled"));
    EXPECT_EQ(service->AntiAddiction_CheckPayLimitSync(600), Engine::CallbackCode::CALLBACK_CODE_PAY_LIMIT);
}

TEST_F(PlatformServiceTest, PushSequenceNumbersGrowAndSetUpRunsOnce) {
    // The same listener is set twice, so a repeated set-up would show as a second init in the
    // count below.
    service->PlatformPushSetListener(manager->GetGameObject(), "PushExternalCall");
    service->PlatformPushSetListener(manager->GetGameObject(), "PushExternalCall");
    service->SetPushAlias("alias");
    service->SetPushTags({"a", "b"});
    const char* push = "com.push.PushInterface";
    EXPECT_EQ(Calls(push, "init").size(), 1u);
    EXPECT_EQ(Calls(push, "init")[0].args, std::vector<JavaValue>{Text("PlatformManager")});
    // Alias and tags draw on one counter: the first call gets 0 and the next gets 1.
    EXPECT_EQ(Calls(push, "setAlias")[0].args, (std::vector<JavaValue>{0, Text("alias")}));
    EXPECT_EQ(Calls(push, "setTags")[0].args, (std::vector<JavaValue>{1, std::vector<Text>{"a", "b"}}));
}

TEST_F(PlatformServiceTest, AgreeingTwiceStartsAttributionOnce) {
    // A repeated agreement is sent on, along with the app-start report, so those counts are 2.
    // InitBDConvert and StartGDT run for the first agreement alone and stay at 1.
    service->AgreeProto("true");
    service->AgreeProto("true");
    EXPECT_EQ(Calls(Engine::Game::ZELDB_ACTIVITY_CLASS, Engine::Game::ZELDB_INIT_METHOD).size(), 2u);
    EXPECT_EQ(Calls(JavaBridge::ActivityTarget, "AgreeProto").size(), 2u);
    EXPECT_EQ(Calls(JavaBridge::ActivityTarget, "GDTReportAppStart").size(), 2u);
    EXPECT_EQ(Calls(JavaBridge::ActivityTarget, "InitBDConvert").size(), 1u);
    EXPECT_EQ(Calls(JavaBridge::ActivityTarget, "StartGDT").size(), 1u);
}

TEST_F(PlatformServiceTest, PurchaseReportsOrderSuccessAndAmountDifferently) {
    // The two reports end in opposite orders: here success and then the amount 6, in the next call
    // the amount 600 and then success. Each amount is passed on unchanged, so the caller has to
    // give it in the unit that report takes.
    service->BDConvertReportPurchase("1", "Gems", "5", 1, "001134", "¥", true, 6);
    service->GDTReportPurchase("1", "Gems", "5", 1, "001134", "CNY", 600, true);
    EXPECT_EQ(
        Calls("com.attribution.bytedance.ConvertReport", "onEventPurchase")[0].args,
        (std::vector<JavaValue>{Text("1"), Text("Gems"), Text("5"), 1, Text("001134"), Text("¥"), true, 6}));
    EXPECT_EQ(Calls("com.attribution.gdt.ActionUtils", "onPurchase")[0].args,
              (std::vector<JavaValue>{Text("1"), Text("Gems"), Text("5"), 1, Text("001134"), Text("CNY"), 600,
                                      true}));
}

TEST_F(PlatformServiceTest, SdkLoginListenerInstallsTheCallbackAndNamesTheObject) {
    // Each callback has an empty body: the test needs just an object whose address can be compared
    // with the installed one.
    struct Nothing : Engine::PubCallback {
        void OnInitSucceed() override {}
        void OnInitFailed(const std::string&) override {}
        void OnLoginSucceed(const std::string&) override {}
        void OnLoginFailed(const std::string&) override {}
        void OnLoginCanceled() override {}
        void OnGuestBindSucceed(const std::string&) override {}
        void OnRealNameSucceed() override {}
        void OnRealNameFailed(const std::string&) override {}
        void OnLogoutSucceed() override {}
        void OnPayCompleted() override {}
        void OnPayFailed(const std::string&) override {}
        void OnPayCanceled() override {}
        void RestoredPayment(const std::vector<Engine::TextMap>&) override {}
        void OnExitConfirm() override {}
        void OnExitCancel() override {}
    };
    auto callback = std::make_shared<Nothing>();
    service->makeSdkCallback = [callback] { return callback; };
    service->PlatformUserSetListener(manager->GetGameObject(), "UserExternalCall");
    EXPECT_EQ(Engine::PubSDKImp::GetInstance().GetPubCallback(), callback.get());
    // These are the entries sent before this test sets constantText; the list further down
    // replaces them.
    EXPECT_EQ(
        Calls(Engine::PubSDKImp::SDK_CLASS, "setLoginEntries")[0].args,
        (std::vector<JavaValue>{std::vector<Text>{"WX_LOGIN", "PUB_LOGIN", "GUEST_LOGIN", "QQ_LOGIN"}}));
    EXPECT_EQ(Calls(JavaBridge::ActivityTarget, "setGameObjName")[0].args,
              std::vector<JavaValue>{Text("PlatformManager")});

    // The text of constant 2008 is split at commas and empty pieces are dropped, so the doubled
    // and the trailing comma leave two entries, in the order written.
    service->constantText = [](int id) {
        return id == 2008 ? std::optional<Text>("QQ_LOGIN,,GUEST_LOGIN,") : std::nullopt;
    };
    service->SetLoginEntries();
    // Index 1 is the second call; the first was made while PlatformUserSetListener ran.
    EXPECT_EQ(Calls(Engine::PubSDKImp::SDK_CLASS, "setLoginEntries")[1].args,
              (std::vector<JavaValue>{std::vector<Text>{"QQ_LOGIN", "GUEST_LOGIN"}}));
}

} // namespace
} // namespace Vek::Testing
