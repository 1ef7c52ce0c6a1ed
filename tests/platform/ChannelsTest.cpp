// Channel choice, channel tables and the SDK message adapters.

#include "PlatformFixture.h"
#include "platform/AsdkAdapter.h"

#include <typeinfo>

namespace Vek::Testing {
namespace {

using namespace Core;

TEST(AsdkAdapterTest, TranslationTable) {
    struct Case {
        const char* adapter;
        std::string msg;
        bool accepted;
        int code;
        std::string result;
    };
    const Case cases[] = {
        {"CommonAsdkAdapter", "code=2&msg=", true, 2, ""},
        {"CommonAsdkAdapter", "code=2&msg={\"secret\":\"s\"}", true, 2, "{\"secret\":\"s\"}"},
        {"CommonAsdkAdapter", "code=13&msg=success&info=x", true, 13, "success"},
        {"CommonAsdkAdapter", "code=2", false, 0, ""},
        {"CommonAsdkAdapter", "code=two&msg=x", false, 0, ""},
        {"CommonAsdkAdapter", "code=&msg=x", false, 0, ""},
        {"CommonAsdkAdapter", "hello", false, 0, ""},
        {"_KupaiAsdkAdapter", "code=16&msg=accountswitch fail", true, 2003, "accountswitch fail"},
        {"_KupaiAsdkAdapter", "code=16&msg=other", true, 16, "other"},
        {"_huaweiAsdkAdapter", "code=16&msg=ACCOUNTSWITCH", true, 2002, "ACCOUNTSWITCH"},
        {"_huaweiAsdkAdapter", "code=16&msg=accountswitch", true, 16, "accountswitch"},
        {"_vivoAsdkAdapter", "code=5&msg=e", true, 6, "e"},
        {"_vivoAsdkAdapter", "code=4&msg=e", true, 4, "e"},
        {"_youkuAsdkAdapter", "code=16&msg=", true, 2001, ""},
        {"_youkuAsdkAdapter", "code=15&msg=", true, 15, ""},
        {"_youkuAsdkAdapter", "code=x&msg=", false, 0, ""},
    };
    for (const Case& c : cases) {
        PlatformData data;
        data.platforms.push_back({"700001", std::string("Vek.Core.") + c.adapter, 0});
        auto adapter = PlatformDataExt::GetAdapter(data, "700001");
        int code = 0;
        std::string result;
        EXPECT_EQ(adapter->AdaptUser(c.msg, code, result), c.accepted) << c.adapter << " " << c.msg;
        if (!c.accepted) continue;
        EXPECT_EQ(code, c.code) << c.adapter << " " << c.msg;
        EXPECT_EQ(result, c.result) << c.adapter << " " << c.msg;
    }
}

TEST(AsdkAdapterTest, ChannelAdaptersKeepTheCommonPaymentTranslation) {
    PlatformData data;
    data.platforms.push_back({"700001", "_youkuAsdkAdapter", 0}); // a plain class name resolves too
    auto adapter = PlatformDataExt::GetAdapter(data, "700001");
    int code = 0;
    std::string result;
    ASSERT_TRUE(adapter->AdaptUser("code=16&msg=", code, result));
    EXPECT_EQ(code, 2001);
    ASSERT_TRUE(adapter->AdaptIAP("code=16&msg=", code, result));
    EXPECT_EQ(code, 16);
}

TEST(AsdkAdapterTest, The91AdapterTurnsACancelAfterLoginIntoOneLogout) {
    _91AsdkAdapter adapter;
    int code = 0;
    std::string result;
    const std::pair<const char*, int> sequence[] = {
        {"code=6&msg=", 6},
        {"code=2&msg=", 2},
        {"code=6&msg=", 7},
        {"code=6&msg=", 6},
    };
    for (const auto& [msg, expected] : sequence) {
        ASSERT_TRUE(adapter.AdaptUser(msg, code, result));
        EXPECT_EQ(code, expected) << msg;
    }
}

TEST(AsdkAdapterTest, UnknownClassOrChannelGivesTheCommonAdapter) {
    PlatformData data;
    data.platforms.push_back({"700001", "Vek.Core.NoSuchAdapter", 0});
    data.platforms.push_back({"700002", "Vek.Core._vivoAsdkAdapter", 0});
    for (const char* channel : {"700001", "799999"}) {
        auto adapter = PlatformDataExt::GetAdapter(data, channel);
        const auto& held = *adapter;
        EXPECT_EQ(typeid(held), typeid(CommonAsdkAdapter)) << channel;
    }
    auto vivo = PlatformDataExt::GetAdapter(data, "700002");
    const auto& vivoHeld = *vivo;
    EXPECT_EQ(typeid(vivoHeld), typeid(_vivoAsdkAdapter));
}

TEST(PlatformDataTest, GetPathesFollowsTheChannelRowsRootId) {
    PlatformData data;
    PathItem first, second;
    first.rootId = 1;
    first.apipath = "first";
    second.rootId = 2;
    second.apipath = "second";
    data.pathes = {first, second};
    data.platforms = {{"700001", PlatformItem::defadapter, 2}, {"700002", PlatformItem::defadapter, 9}};
    EXPECT_EQ(data.GetPathes("700001")->apipath, "second");
    EXPECT_EQ(data.GetPathes("700002")->apipath, "first") << "a row without an entry";
    EXPECT_EQ(data.GetPathes("799999")->apipath, "first") << "a channel without a row";
    EXPECT_FALSE(PlatformData{}.GetPathes("700001"));
    EXPECT_FALSE(PlatformData::pathdef().apihttps);
    EXPECT_TRUE(PathItem{}.apihttps);
}

TEST(ChannelTablesTest, TheChannelDescriptionFillsBothTablesOrLeavesThemAsTheyWere) {
    PlatformData data;
    ChannelData editions;
    std::string error;
    ASSERT_TRUE(ReadChannelTables(R"({"platforms": [{"channelId": "001134", "rootId": 2},
                                                  {"channelId": "101134", "adaptType": "Vek.Core._vivoAsdkAdapter"}],
                                    "channels": [{"channelId": "001134", "nostalgicChannelId": "101134"}]})",
                                  data, editions, error))
        << error;
    ASSERT_EQ(data.platforms.size(), 2u);
    EXPECT_EQ(data.platforms[0].adaptType, PlatformItem::defadapter)
        << "a row without a class keeps the default";
    EXPECT_EQ(data.platforms[0].rootId, 2);
    EXPECT_EQ(data.platforms[1].adaptType, "Vek.Core._vivoAsdkAdapter");
    ASSERT_NE(editions.GetNostalgicChannel("101134"), nullptr);
    EXPECT_EQ(editions.GetNostalgicChannel("101134")->channelId, "001134");

    const char* broken[] = {
        "",
        "[1, 2]",
        R"({"platforms": {"channelId": "x"}})",
        R"({"platforms": [], "channels": ["001134"]})",
        R"({"platforms": [{"channelId": 1134}]})",
    };
    for (const char* text : broken) {
        error.clear();
        EXPECT_FALSE(ReadChannelTables(text, data, editions, error)) << text;
        EXPECT_FALSE(error.empty()) << text;
        EXPECT_EQ(data.platforms.size(), 2u) << text;
        EXPECT_EQ(editions.channels.size(), 1u) << text;
    }

    ASSERT_TRUE(ReadChannelTables("{}", data, editions, error));
    EXPECT_TRUE(data.platforms.empty());
    EXPECT_TRUE(editions.channels.empty());
}

class ChannelChoiceTest : public PlatformFixture {};

TEST_F(ChannelChoiceTest, StoredChannelIsKeptOnlyForThePackageOrItsEditionTwin) {
    // The package pretends to be "001134"; its nostalgic twin is "101134".
    const struct {
        std::string stored;
        std::string expected;
        bool nostalgic;
    } cases[] = {
        {"", "001134", false},
        {"001134", "001134", false},
        {"700001", "001134", false}, // neither the package's channel nor its twin
        {"101134", "101134", true},  // the twin that the login view's edition switch stored
    };
    for (const auto& c : cases) {
        prefs->SetString("game_channel_id", c.stored);
        PlatformManager& pm = MakeManager(PlatformMode::Simulate, [](PlatformManager& m) {
            m.nostalgic.channels = {{"001134", "101134"}};
        });
        EXPECT_EQ(pm.mLoginData->channelId_Platform, c.expected) << c.stored;
        EXPECT_EQ(pm.mLoginData->isNostalgic, c.nostalgic) << c.stored;
        EXPECT_EQ(prefs->GetString("game_channel_id"), c.expected) << c.stored;
    }
}

TEST_F(ChannelChoiceTest, ANostalgicPackageKeepsEitherEditionOfItsStore) {
    for (const char* stored : {"001134", "101134"}) {
        prefs->SetString("game_channel_id", stored);
        PlatformManager& pm = MakeManager(PlatformMode::Simulate, [](PlatformManager& m) {
            m.nostalgic.channels = {{"001134", "101134"}};
            m.sim->channelId = "101134"; // the package is the nostalgic edition
        });
        EXPECT_EQ(pm.mLoginData->channelId_Platform, stored);
        EXPECT_EQ(pm.mLoginData->isNostalgic, std::string(stored) == "101134");
    }
}

TEST_F(ChannelChoiceTest, SwitchGameChannelChangesOnlyToAnotherChannel) {
    prefs->SetString("game_channel_id", "001134");
    prefs->SetString("game_revision", "1.0.3");
    PathItem twinRoots = PlainLoopbackRoots();
    twinRoots.rootId = 7;
    twinRoots.apipath = "127.0.0.1:28080";
    PlatformManager& pm = MakeManager(PlatformMode::Simulate, [&](PlatformManager& m) {
        m.nostalgic.channels = {{"001134", "101134"}};
        m.data.pathes.push_back(twinRoots);
        m.data.platforms = {{"101134", "Vek.Core._vivoAsdkAdapter", 7}};
    });
    std::vector<std::string> reported;
    pm.ecodePlatform = [&](const std::string& channel) { reported.push_back(channel); };
    EXPECT_FALSE(pm.SwitchGameChannel("001134"));
    EXPECT_FALSE(pm.mLoginData->isSwitchGameChannel);
    EXPECT_TRUE(prefs->HasKey("game_revision"));

    EXPECT_TRUE(pm.SwitchGameChannel("101134"));
    EXPECT_EQ(prefs->GetString("game_channel_id"), "101134");
    EXPECT_EQ(pm.mLoginData->channelId_SDK, "101134");
    EXPECT_TRUE(pm.mLoginData->isNostalgic);
    EXPECT_TRUE(pm.mLoginData->isSwitchGameChannel);
    EXPECT_EQ(reported, std::vector<std::string>{"101134"}) << "the error reports carry the new channel";
    ASSERT_TRUE(ProxyConf::pathes);
    EXPECT_EQ(ProxyConf::pathes->apipath, "127.0.0.1:28080");
    const auto& held = *pm.adapter;
    EXPECT_EQ(typeid(held), typeid(_vivoAsdkAdapter));
    EXPECT_FALSE(prefs->HasKey("game_revision"));
    EXPECT_GE(prefs->saves, 1);
}

} // namespace
} // namespace Vek::Testing
