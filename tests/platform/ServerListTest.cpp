// Fetching, accepting and caching the server list, and the queries over it.

#include "PlatformFixture.h"

#include "core/TimeManager.h"

#include <fstream>

namespace Vek::Testing {
namespace {

using namespace Core;

// One server has a host name and the other an IP address, to cover both ways of deriving the
// fallback address. The line breaks belong to the text and must come back unchanged from the
// cache.
const std::string kList =
    R"({"serVos":[{"uid":11,"openTime":0,"addr":"s1.game.example.com:9000","name":"One","subId":1},
 {"uid":12,"openTime":0,"addr":"127.0.0.1:9001","name":"Two","subId":2}],
 "addressVo":{"chat":"chat.example.com:7000","download":"dl.example.com","history":"h.example.com"},
 "channelId_Native":1134,"revision":"1.0.0","flag":5})";

// Its only uid, 21, does not occur in kList, so finding it proves that the list came from the
// cache.
const std::string kCachedList = R"({"serVos":[{"uid":21,"name":"Cached","subId":1}],"revision":"1.0.0"})";

// Runs the fetch against canned replies: a test sets a body or an error for platform/list in http,
// calls Fetch and then looks at the manager and the cache file.
class ServerListTest : public PlatformFixture {
protected:
    PlatformManager& Started() {
        PlatformManager& pm = MakeManager();
        pm.GameStart();
        return pm;
    }
    // The status must be LIS_Get straight after the request, and frames run until it changes. A
    // flow that never ends shows up as a failed RunUntil and not as a wrong status alone.
    int Fetch(PlatformManager& pm) {
        pm.RequestServerList();
        EXPECT_EQ(pm.liststatus, PlatformManager::LIS_Get);
        EXPECT_TRUE(RunUntil([&] { return pm.liststatus != PlatformManager::LIS_Get; }));
        return pm.liststatus;
    }
    std::optional<std::string> Cache() {
        return persist->LoadSharedText(PlatformManager::kServerListCacheFile);
    }
};

TEST_F(ServerListTest, AnAcceptedListIsKeptAndCached) {
    PlatformManager& pm = Started();
    http->bodies["platform/list"] = kList;
    EXPECT_EQ(Fetch(pm), PlatformManager::LIS_OK);
    ASSERT_FALSE(http->calls.empty());
    // rfind with position 0 can match only at the start, so this is a prefix test; the value of
    // dummy is left open.
    EXPECT_EQ(http->calls.front().url.rfind(
                  "http://127.0.0.1:18080/platform/list?channel=001134&revision=1.0.0&dummy=", 0),
              0u)
        << http->calls.front().url;
    EXPECT_EQ(pm.ServerCount(), 2);
    // The fallback is filled in while the list is accepted: the host name gets its suffix, the IP
    // address stays as it is.
    EXPECT_EQ(pm.GetServerVOByUid(11)->antiaddr, "s1-gf.game.example.com:9000");
    EXPECT_EQ(pm.GetServerVOByUid(12)->antiaddr, "127.0.0.1:9001");
    EXPECT_EQ(pm.ChatServerAddress(), "chat.example.com:7000");
    EXPECT_EQ(pm.mLoginData->channelId_Native, 1134u);
    // The list's flag is 5, binary 101: bits 0 and 2 are set, and bit 1, which the notice panel's
    // mode reads, is clear.
    EXPECT_TRUE(pm.IsSupportGuest());
    EXPECT_FALSE(pm.IserotSAveRC());
    EXPECT_TRUE(pm.IsOpenTopup());
    EXPECT_TRUE(pm.isServerListInited);
    EXPECT_TRUE(pm.ValidateServerList());
    ASSERT_TRUE(Cache());
    // The added line break comes from saving and loading shared text, not from the list; a text
    // saved directly by a test gains it too.
    EXPECT_EQ(*Cache(), kList + "\n");
}

TEST_F(ServerListTest, AFailedRequestFallsBackToTheCachedList) {
    persist->SaveSharedText(PlatformManager::kServerListCacheFile, kCachedList);
    PlatformManager& pm = Started();
    http->errors["platform/list"] = "connection refused";
    EXPECT_EQ(Fetch(pm), PlatformManager::LIS_OK);
    ASSERT_NE(pm.GetServerVOByUid(21), nullptr);
    // Having a cached list does not shorten the retries: all 14 requests are made before it is
    // used.
    EXPECT_EQ(http->Count("platform/list"), 14) << "every try on both roots first";
}

TEST_F(ServerListTest, AFailedRequestWithoutACacheIsAnError) {
    PlatformManager& pm = Started();
    http->errors["platform/list"] = "connection refused";
    EXPECT_EQ(Fetch(pm), PlatformManager::LIS_ERROR);
    // The error state leaves no server data behind, so code that reads it has to check first.
    EXPECT_FALSE(pm.mServerData);
}

// The replies are valid JSON of the wrong shape: not an object, a revision with a letter, servers
// that are no array, a uid that is text, and numbers that do not fit. 4294967296 is 2 to the power
// 32 and would wrap to uid 0 in 32 bits, so the range has to be checked before converting.
TEST_F(ServerListTest, ARejectedReplyNeitherHangsTheFlowNorReplacesTheCache) {
    const std::string rejected[] = {
        "null",
        "[]",
        "\"text\"",
        R"({"revision":"1.x.0"})",
        R"({"serVos":5})",
        R"({"serVos":[{"uid":"one"}]})",
        R"({"serVos":[{"uid":1e34}]})",
        R"({"serVos":[{"uid":4294967296}]})",
        R"({"serVos":[{"subId":-1e300}]})",
    };
    for (const std::string& reply : rejected) {
        for (bool withCache : {false, true}) {
            // Clears what an earlier round saved, or the round without a cache would find one and
            // end in LIS_OK.
            std::filesystem::remove(CacheFile());
            if (withCache) persist->SaveSharedText(PlatformManager::kServerListCacheFile, kCachedList);
            PlatformManager& pm = Started();
            http->bodies["platform/list"] = reply;
            EXPECT_EQ(Fetch(pm), withCache ? PlatformManager::LIS_OK : PlatformManager::LIS_ERROR) << reply;
            if (withCache) {
                EXPECT_NE(pm.GetServerVOByUid(21), nullptr) << reply;
                // The bad reply must not be written over the good list, which is the only fallback
                // for the next failure.
                EXPECT_EQ(Cache(), kCachedList + "\n") << reply;
            } else {
                EXPECT_FALSE(Cache()) << reply;
            }
        }
    }
}

TEST_F(ServerListTest, AReplyWithoutServersIsAccepted) {
    PlatformManager& pm = Started();
    EXPECT_TRUE(pm.HandleServerData(R"({"revision":"1.0.0"})"));
    EXPECT_EQ(pm.ServerCount(), 0);
    // With no entries the query returns null, so its callers must check before reading a field.
    EXPECT_EQ(pm.ServerVOByMaxSubId(), nullptr);
    EXPECT_FALSE(pm.IsSupportGuest());
}

// At time 1000 servers 1, 2 and 4 are open and 3, opening at 5000, is not. Servers 1 and 3 tie on
// subId 3, and 2 and 4 on open time 900; in both cases the one listed first wins.
TEST_F(ServerListTest, QueriesOverTheEntries) {
    PlatformManager& pm = Started();
    std::int64_t now = 1000;
    // The manager reads now by reference, so a test moves time by assigning to it.
    pm.unixNow = [&now] { return now; };
    ASSERT_TRUE(pm.HandleServerData(R"({"revision":"1.0.0","serVos":[
        {"uid":1,"subId":3,"openTime":100},{"uid":2,"subId":1,"openTime":900},
        {"uid":3,"subId":3,"openTime":5000},{"uid":4,"subId":2,"openTime":900}]})"));
    EXPECT_EQ(pm.ServerVOByMaxSubId()->uid, 1) << "the earliest on ties";
    EXPECT_EQ(pm.ServerVOByMaxOpenTime()->uid, 3);
    EXPECT_EQ(pm.ServerVOByOpenedMaxOpenTime()->uid, 2);
    EXPECT_EQ(pm.ServerVOByOpenedMaxSubId()->uid, 1);
    std::vector<int> order;
    for (const ServerVO& s : pm.ServerVOsByOpenedSubIdSorted()) order.push_back(s.uid);
    // Ascending by subId 1, 2, 3, with the unopened server 3 left out.
    EXPECT_EQ(order, (std::vector<int>{2, 4, 1}));
    pm.mLoginData->recents = {4, 1};
    // The front of recents is the latest login, so 4 wins over 1.
    EXPECT_EQ(pm.LastLoginServerVO()->uid, 4);
    pm.SetServerId(3);
    EXPECT_EQ(pm.CurrentServerVO()->uid, 3);
}

TEST_F(ServerListTest, TheAnnouncementPanelGetsItsThreeAddresses) {
    struct Opened {
        std::vector<std::string> urls;
        bool fullVersion, mode;
    };
    std::vector<Opened> opened;
    PlatformManager& pm = MakeManager(PlatformMode::Simulate, [&](PlatformManager& m) {
        m.noticeHost = "https://content.example.com";
        m.veRCPanel = [&](const std::vector<std::string>& urls, bool full, bool mode, std::function<void()>) {
            opened.push_back({urls, full, mode});
        };
    });
    ASSERT_TRUE(pm.HandleServerData(
        R"({"revision":"1.2.3","flag":2,"addressVo":{"history":"https://news.example.com/h"}})"));
    // The update panel asks for the shared page by the first two parts, 1.2, while the notice
    // panel below uses the full 1.2.3. The channel's own page has the full revision.
    pm.ShowUpdatePanel(7);
    pm.openNoticePanel(false, {});
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0].urls,
              (std::vector<std::string>{"https://content.example.com/history/001134/1.2.3.json",
                                        "https://content.example.com/history/ALL/1.2.json",
                                        "https://news.example.com/h?channel=001134&revision=1.2"}));
    EXPECT_TRUE(opened[0].fullVersion);
    EXPECT_FALSE(opened[0].mode);
    EXPECT_EQ(opened[1].urls[1], "https://content.example.com/history/ALL/1.2.3.json");
    // flag is 2, so bit 1 is set and the notice panel gets mode true; the update panel got false
    // from the same list.
    EXPECT_TRUE(opened[1].mode) << "flag bit 1";
}

TEST_F(ServerListTest, TheNoticeHostIsTheSettingElseTheServerListsDownloadAddress) {
    struct Case {
        std::string setting;
        std::string firstAddress;
    };
    const Case cases[] = {
        {"", "http://127.0.0.1:18090/history/001134/1.2.3.json"},
        {"content.example.com:81", "http://content.example.com:81/history/001134/1.2.3.json"},
        {"https://content.example.com", "https://content.example.com/history/001134/1.2.3.json"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        std::vector<std::string> first;
        PlatformManager& pm = MakeManager(PlatformMode::Simulate, [&](PlatformManager& m) {
            m.noticeHost = c.setting;
            m.veRCPanel = [&](const std::vector<std::string>& urls, bool, bool, std::function<void()>) {
                first.push_back(urls.at(0));
            };
        });
        ASSERT_TRUE(
            pm.HandleServerData(R"({"revision":"1.2.3","addressVo":{"download":"127.0.0.1:18090"}})"));
        pm.openNoticePanel(false, {});
        EXPECT_EQ(first, std::vector<std::string>{c.firstAddress});
    }
}

TEST_F(ServerListTest, AServerOpeningLaterIsWatchedOnceAndAnnouncedWhenItOpens) {
    Engine::GameObject* clockObject = Engine::GameObject::Create("TimeManager");
    auto* time = clockObject->AddComponent<TimeManager>();
    std::int64_t now = 1000;
    std::vector<int> opened;
    PlatformManager& pm = MakeManager(PlatformMode::Simulate, [&](PlatformManager& m) {
        m.timeManager = time;
        m.unixNow = [&now] { return now; };
        m.serverOpened = [&opened](int id) { opened.push_back(id); };
    });
    // Counts are compared with this starting number, so listeners that were already there do not
    // matter.
    const std::size_t before = time->OnStickCounter.ListenerCount();
    const std::string list =
        R"({"revision":"1.0.0","serVos":[{"uid":1,"openTime":500},{"uid":2,"openTime":2000}]})";
    ASSERT_TRUE(pm.HandleServerData(list));
    // Handling the same list again must not add a second watcher, or the opening would be
    // announced twice.
    ASSERT_TRUE(pm.HandleServerData(list));
    EXPECT_EQ(time->OnStickCounter.ListenerCount(), before + 1)
        << "one watcher for the one server not open yet";

    time->OnStickCounter.Dispatch(1);
    EXPECT_TRUE(opened.empty());
    // Exactly the opening time: a server counts as open when now equals its openTime.
    now = 2000;
    time->OnStickCounter.Dispatch(1);
    EXPECT_EQ(opened, std::vector<int>{2});
    // The watcher leaves during the dispatch that calls it, so the signal has to allow removal
    // while it runs.
    EXPECT_EQ(time->OnStickCounter.ListenerCount(), before) << "the watcher removes itself";
}

} // namespace
} // namespace Vek::Testing
