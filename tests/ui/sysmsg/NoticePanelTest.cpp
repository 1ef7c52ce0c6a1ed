#include "SysmsgTestSupport.h"

#include "ui/sysmsg/SysmsgNoticeManager.h"
#include "ui/sysmsg/SysmsgNoticePanel.h"
#include "ui/text/Localized.h"

#include <gtest/gtest.h>

namespace Vek::Module::SysmsgNotice {
namespace {

class FakeHttp : public INoticeHttp {
public:
    void Get(const std::string& url, std::function<void(const Response&)> done) override {
        requests.push_back({url, std::move(done)});
    }
    void Answer(Response response) {
        auto done = std::move(requests[answered++].second);
        done(response);
    }
    std::vector<std::pair<std::string, std::function<void(const Response&)>>> requests;
    std::size_t answered = 0;
};

class NoticePanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        Utils::Localized::Instance().ReadToDic(Utils::Localized::path, 0, "438;fixed\ntemp29;fallback\n");
        panel.http = &http;
        panel.openUrl = [this](const std::string& url) { opened.push_back(url); };
    }
    static std::string WithoutNumber(const std::string& url) { return url.substr(0, url.find("dummy=") + 6); }

    FakeHttp http;
    SysmsgNoticePanel panel{42};
    std::vector<std::string> opened;
};

TEST_F(NoticePanelTest, FailedRequestsCycleThroughTheAddressesSixTimes) {
    panel.UpdateView({"http://a/n", "http://b/n?x=1", "http://c/n"}, false, false, nullptr);
    for (int i = 0; i < 6; ++i) {
        ASSERT_EQ(http.requests.size(), static_cast<std::size_t>(i + 1));
        if (i % 2 == 0)
            http.Answer({false, "", "timeout"});
        else
            http.Answer({true, "not json", ""});
    }
    ASSERT_EQ(http.requests.size(), 6u);
    std::vector<std::string> asked;
    for (const auto& request : http.requests) asked.push_back(WithoutNumber(request.first));
    EXPECT_EQ(asked,
              (std::vector<std::string>{"http://a/n?dummy=", "http://b/n?x=1&dummy=", "http://c/n?dummy=",
                                        "http://a/n?dummy=", "http://b/n?x=1&dummy=", "http://c/n?dummy="}));
    EXPECT_EQ(panel.contentLable, "fallback");
    EXPECT_TRUE(panel.active);
    const std::string& first = http.requests[0].first;
    EXPECT_NE(first.find_first_of("0123456789", first.find("dummy=")), std::string::npos);
}

TEST_F(NoticePanelTest, RecordTextGoesToBothLabels) {
    struct Case {
        std::string body;
        std::string shown;
    };
    const Case cases[] = {
        {R"({"content":"news","err":"e"})", "news"},
        {R"({"content":"","err":"maintenance"})", "maintenance"},
        {R"({"err":"only err"})", "only err"},
    };
    for (const Case& c : cases) {
        panel.UpdateView({"http://a"}, false, false, nullptr);
        http.Answer({true, c.body, ""});
        EXPECT_EQ(panel.contentLable, c.shown);
        EXPECT_EQ(panel.fullcontentLable, c.shown);
    }
    panel.UpdateView({"http://a"}, false, false, nullptr);
    http.Answer({true, "null", ""}); // nothing to show: no retry
    EXPECT_EQ(http.requests.size(), http.answered);
}

TEST_F(NoticePanelTest, FixedTextModeNeedsTheTickToClose) {
    panel.iserotSAveRC = [] { return true; };
    int closed = 0;
    panel.UpdateView({"http://a"}, false, true, [&] { ++closed; });
    panel.checkView();
    EXPECT_TRUE(http.requests.empty());
    EXPECT_EQ(panel.contentLable, "fixed");
    EXPECT_TRUE(panel.isCheck);
    EXPECT_TRUE(panel.appleTitleShown);
    EXPECT_EQ(panel.buttonX, 169);

    panel.onSelectClick();
    EXPECT_TRUE(panel.buttonGray);
    EXPECT_FALSE(panel.buttonTouchable);
    panel.Hide();
    EXPECT_TRUE(panel.active);
    panel.onAlphaHide(); // the fade never closes this mode
    EXPECT_TRUE(panel.active);
    panel.onSelectClick();
    EXPECT_FALSE(panel.buttonGray);
    panel.Hide();
    EXPECT_FALSE(panel.active);
    EXPECT_EQ(closed, 1);
}

TEST_F(NoticePanelTest, UpdateNoticeSendsToTheDownloadPageFirst) {
    panel.downloadAddress = [] { return std::string("https://example.com/pkg"); };
    int closed = 0;
    panel.UpdateView({"http://a"}, true, false, [&] { ++closed; });
    EXPECT_TRUE(panel.fullObjectShown);
    panel.Hide();
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.com/pkg"}));
    EXPECT_TRUE(panel.active);
    panel.Hide();
    EXPECT_FALSE(panel.active);
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_EQ(closed, 1);
}

TEST_F(NoticePanelTest, OnlyWebAddressesAreOpened) {
    for (std::string address : {"", "javascript:alert(1)", "file:///etc/passwd", "http://"}) {
        panel.downloadAddress = [address] { return address; };
        panel.UpdateView({"http://a"}, true, false, nullptr);
        Sysmsg::Testing::LogRecorder log;
        panel.Hide();
        EXPECT_FALSE(log.entries.empty()) << address;
    }
    EXPECT_TRUE(opened.empty());

    std::string link;
    panel.linkAtTouch = [&](const std::string&) { return link; };
    for (std::string candidate :
         {"", "ftp://x", "market://details", "HTTPS://ok.example", "http://ok.example/a"}) {
        link = candidate;
        panel.OnClickUrl("touch");
    }
    EXPECT_EQ(opened, (std::vector<std::string>{"HTTPS://ok.example", "http://ok.example/a"}));
}

TEST_F(NoticePanelTest, AnswersOfAnEarlierOpeningAreDropped) {
    panel.UpdateView({"http://a"}, false, false, nullptr);
    panel.UpdateView({"http://b"}, false, false, nullptr);
    http.Answer({true, R"({"content":"old"})", ""});
    EXPECT_NE(panel.contentLable, "old");
    http.Answer({true, R"({"content":"new"})", ""});
    EXPECT_EQ(panel.contentLable, "new");
}

} // namespace
} // namespace Vek::Module::SysmsgNotice

namespace Vek::Module::SysmsgNotice {
namespace {

TEST(SysmsgNoticeManagerTest, AsksForPermissionsOnceAfterTheNotice) {
    struct Case {
        int asked;
        bool allGranted;
        bool opensMenu;
    };
    const Case cases[] = {{0, false, true}, {0, true, false}, {1, false, false}};
    for (const Case& c : cases) {
        std::function<void()> onClose;
        std::vector<int> menus;
        SysmsgNoticeManager::services = {
            .openNoticePanel =
                [&](bool full, std::function<void()> close) {
                    EXPECT_FALSE(full);
                    onClose = std::move(close);
                },
            .getPreference = [&](const std::string& key,
                                 int) { return key == "RequestPermissionTimes" ? c.asked : 0; },
            .isGranted =
                [&](const std::string& permission) {
                    return c.allGranted || permission.find("WIFI") != std::string::npos;
                },
            .openMenu = [&](int menu) { menus.push_back(menu); },
        };
        SysmsgNoticeManager::openNoticePanel();
        EXPECT_TRUE(menus.empty()); // nothing before the panel closes
        ASSERT_TRUE(onClose);
        onClose();
        EXPECT_EQ(menus, c.opensMenu ? std::vector<int>{1080} : std::vector<int>{})
            << c.asked << c.allGranted;
    }
    SysmsgNoticeManager::services = {};
}

} // namespace
} // namespace Vek::Module::SysmsgNotice
