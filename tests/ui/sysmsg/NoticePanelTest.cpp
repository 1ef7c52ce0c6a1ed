/*
 * Checks the notice panel from request to closing, and the manager that opens it and may go on to
 * a permission menu. FakeHttp keeps every request open until a test calls Answer(), and the panel
 * sees the result only when Frame() lets its routine run. The usual order is therefore
 * UpdateView(), Answer(), Frame(), then a look at the labels or the request list. Mode and
 * download address come from a platform manager's server data, which the fixture fills directly.
 * The manager's test replaces its service functions and fires the stored close callback by hand.
 */
#include "SysmsgTestSupport.h"

#include "engine/http/HttpClient.h"
#include "engine/scene/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "platform/PlatformManager.h"
#include "ui/sysmsg/SysmsgNoticeManager.h"
#include "ui/sysmsg/SysmsgNoticePanel.h"
#include "ui/text/Localized.h"

#include <gtest/gtest.h>

namespace Vek::Module::SysmsgNotice {
namespace {

// Requests that finish when the test answers them; the test keeps their state after
// the panel has let them go.
class FakeHttp : public Engine::IHttpClient {
public:
    // Shared between the request the panel owns and the fake's list, so a test can still read it
    // once the panel has destroyed its request.
    struct State {
        bool done = false;
        std::string error, text;
    };
    struct Request : Engine::IHttpRequest {
        explicit Request(std::shared_ptr<State> s) : state(std::move(s)) {}
        std::shared_ptr<State> state;
        bool IsDone() override { return state->done; }
        const std::string& Error() const override { return state->error; }
        const std::string& Text() const override { return state->text; }
        long StatusCode() const override { return state->error.empty() ? 200 : 404; }
        std::string ResponseHeader(std::string_view) const override { return {}; }
        std::uint64_t BytesReceived() const override { return state->text.size(); }
        std::int64_t BytesExpected() const override { return -1; }
        void Dispose() override {
            // Only an unfinished request is marked, so disposing of an answered one keeps its real
            // result. The mark lets a test tell a dropped request from a failed one.
            if (!state->done) state->error = "disposed";
            state->done = true;
        }
    };
    std::unique_ptr<Engine::IHttpRequest> Get(const std::string& url, const Engine::HttpOptions&) override {
        requests.push_back({url, std::make_shared<State>()});
        return std::make_unique<Request>(requests.back().second);
    }
    std::unique_ptr<Engine::IHttpRequest> PostForm(const std::string&, const Engine::HttpForm&,
                                                   const Engine::HttpOptions&) override {
        return nullptr;
    }
    std::unique_ptr<Engine::IHttpRequest> PostRaw(const std::string&, std::string, const Engine::HttpHeaders&,
                                                  const Engine::HttpOptions&) override {
        return nullptr;
    }
    // The oldest unanswered request ends with `error` (empty: success with `text`).
    void Answer(const std::string& error, const std::string& text = {}) {
        // Answers go out strictly in the order of asking, and disposed requests keep their place
        // in that order. There must be an unanswered request, as the index is not checked.
        State& request = *requests[answered++].second;
        request.error = error;
        request.text = text;
        request.done = true;
    }
    std::vector<std::pair<std::string, std::shared_ptr<State>>> requests;
    std::size_t answered = 0;
};

// The panel on a small tree of the parts its template carries.
class NoticePanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        Utils::Localized::Instance().ReadToDic(Utils::Localized::path, 0, "438;fixed\ntemp29;fallback\n");
        root = Engine::GameObject::Create("SysmsgNoticePanel");
        panel = root->AddComponent<SysmsgNoticePanel>(42u);
        panel->nomalTitle = Part<Engine::UILabel>("NomalTitle");
        panel->appleTitle = Part<Engine::UILabel>("AppleTitle");
        panel->checkBG = Part<Engine::UISprite>("CheckBG");
        panel->checkSp = Part<Engine::UISprite>("CheckBG/Tick", panel->checkBG->GetGameObject());
        panel->btnSp = Part<Engine::UISprite>("Confirm");
        collider = panel->btnSp->GetGameObject()->AddComponent<Engine::UICollider>();
        panel->fullObject = Part<Engine::UIWidget>("Full")->GetGameObject();
        panel->normalObject = Part<Engine::UIWidget>("Normal")->GetGameObject();
        panel->contentLable = Part<Engine::UILabel>("Normal/Content", panel->normalObject);
        panel->fullcontentLable = Part<Engine::UILabel>("Full/Content", panel->fullObject);
        panel->http = &http;
        Engine::Application::Reset();
        root->SetActive(true);
        // The platform manager with a server list, not woken: what the panel reads of it.
        Engine::GameObject* holder = Engine::GameObject::Create("PlatformManager");
        // Switched off before the component is added, so that adding it does not wake the manager.
        holder->SetActive(false);
        platform = holder->AddComponent<Core::PlatformManager>();
        // The mode and address setters write through this value, so it has to exist before a test
        // calls them.
        platform->mServerData.emplace();
    }
    // The server list's flag bit 1: the fixed-text mode.
    void SetFixedTextMode(bool on) { platform->mServerData->flag = on ? 2u : 0u; }
    void SetDownloadAddress(std::string address) {
        platform->mServerData->addressVo.download = std::move(address);
    }
    // The part of the name before the slash is only for the reader: "CheckBG/Tick" creates an
    // object called "Tick", and its place in the tree comes from the parent argument. Without a
    // slash, npos + 1 wraps to 0 and the whole name is used.
    template <class T>
    T* Part(const std::string& name, Engine::GameObject* parent = nullptr) {
        return Engine::GameObject::Create(name.substr(name.rfind('/') + 1), parent ? parent : root)
            ->AddComponent<T>();
    }
    static std::string WithoutNumber(const std::string& url) { return url.substr(0, url.find("dummy=") + 6); }
    static bool Shown(const Engine::Component* part) { return part->GetGameObject()->ActiveSelf(); }
    bool PanelShown() const { return root->ActiveSelf(); }
    std::string Content() const { return panel->contentLable->text(); }
    // A frame passes: the request routine looks at its answer.
    void Frame() { scene.Pass(1.0 / 60); }

    Sysmsg::Testing::SceneFixture scene;
    FakeHttp http;
    Engine::GameObject* root = nullptr;
    SysmsgNoticePanel* panel = nullptr;
    Engine::UICollider* collider = nullptr;
    Core::PlatformManager* platform = nullptr;
    // The browser: what it was asked to open last.
    static std::string Opened() { return Engine::Application::LastOpenedURL(); }
};

// Request i goes to address i % 3, so three addresses are each asked twice before the panel gives
// up.
TEST_F(NoticePanelTest, FailedRequestsCycleThroughTheAddressesSixTimes) {
    panel->UpdateView({"http://a/n", "http://b/n?x=1", "http://c/n"}, false, false, nullptr);
    for (int i = 0; i < 6; ++i) {
        ASSERT_EQ(http.requests.size(), static_cast<std::size_t>(i + 1));
        // Transport errors and unreadable bodies alternate, as both have to count as a failed
        // attempt and lead on to the next address.
        if (i % 2 == 0)
            http.Answer("timeout");
        else
            http.Answer("", "not json");
        Frame();
    }
    // The sixth failure is followed by no seventh request; the fallback text is shown instead and
    // the panel stays open.
    ASSERT_EQ(http.requests.size(), 6u);
    std::vector<std::string> asked;
    for (const auto& request : http.requests) asked.push_back(WithoutNumber(request.first));
    // The second address already has a query, so its number is joined with "&" where the others
    // get "?".
    EXPECT_EQ(asked,
              (std::vector<std::string>{"http://a/n?dummy=", "http://b/n?x=1&dummy=", "http://c/n?dummy=",
                                        "http://a/n?dummy=", "http://b/n?x=1&dummy=", "http://c/n?dummy="}));
    EXPECT_EQ(Content(), "fallback");
    EXPECT_TRUE(PanelShown());
    const std::string& first = http.requests[0].first;
    EXPECT_NE(first.find_first_of("0123456789", first.find("dummy=")), std::string::npos);
}

TEST_F(NoticePanelTest, TheAnswerWaitsForTheRequestToFinish) {
    panel->UpdateView({"http://a"}, false, false, nullptr);
    // Two frames without an answer must neither start another request nor touch the label.
    Frame();
    Frame();
    EXPECT_EQ(http.requests.size(), 1u);
    EXPECT_EQ(Content(), "");
    http.Answer("", R"({"content":"late news"})");
    Frame();
    EXPECT_EQ(Content(), "late news");
    ASSERT_TRUE(panel->vo);
    EXPECT_EQ(panel->vo->content, "late news");
}

TEST_F(NoticePanelTest, RecordTextGoesToBothLabels) {
    struct Case {
        std::string body;
        std::string shown;
    };
    // A non-empty content wins over err; err is shown when content is empty or left out
    // altogether.
    const Case cases[] = {
        {R"({"content":"news","err":"e"})", "news"},
        {R"({"content":"","err":"maintenance"})", "maintenance"},
        {R"({"err":"only err"})", "only err"},
    };
    for (const Case& c : cases) {
        panel->UpdateView({"http://a"}, false, false, nullptr);
        http.Answer("", c.body);
        Frame();
        EXPECT_EQ(Content(), c.shown);
        EXPECT_EQ(panel->fullcontentLable->text(), c.shown);
    }
    panel->UpdateView({"http://a"}, false, false, nullptr);
    http.Answer("", "null"); // nothing to show: no retry
    Frame();
    // Four openings and four answers: a retry would add a fifth request that nobody has answered,
    // and the counts would differ.
    EXPECT_EQ(http.requests.size(), http.answered);
}

TEST_F(NoticePanelTest, TheLayoutFollowsTheMode) {
    struct Case {
        bool full;
        bool fixedText;
        bool fullShown;
        bool appleTitle;
        float buttonX;
    };
    // The tick box and the second title belong to the fixed-text mode alone, and there the button
    // moves from x = 20 to x = 169. The full layout changes only which content object is shown.
    const Case cases[] = {
        {false, false, false, false, 20},
        {true, false, true, false, 20},
        {false, true, false, true, 169},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.full) + std::to_string(c.fixedText));
        SetFixedTextMode(c.fixedText);
        panel->UpdateView({"http://a"}, c.full, c.fixedText, nullptr);
        panel->checkView();
        EXPECT_EQ(panel->fullObject->ActiveSelf(), c.fullShown);
        EXPECT_EQ(panel->normalObject->ActiveSelf(), !c.fullShown);
        EXPECT_EQ(Shown(panel->appleTitle), c.appleTitle);
        EXPECT_EQ(Shown(panel->nomalTitle), !c.appleTitle);
        EXPECT_EQ(Shown(panel->checkBG), c.appleTitle);
        EXPECT_EQ(panel->btnSp->GetGameObject()->LocalPosition().x, c.buttonX);
        EXPECT_EQ(panel->btnSp->GetGameObject()->LocalPosition().y, -187);
        EXPECT_TRUE(collider->Enabled());
    }
}

// This mode takes its text from the localized entry 438 and sends no request. The tick starts out
// set, so the first click clears it.
TEST_F(NoticePanelTest, FixedTextModeNeedsTheTickToClose) {
    SetFixedTextMode(true);
    int closed = 0;
    panel->UpdateView({"http://a"}, false, true, [&] { ++closed; });
    panel->checkView();
    EXPECT_TRUE(http.requests.empty());
    EXPECT_EQ(Content(), "fixed");
    EXPECT_TRUE(panel->isCheck);
    EXPECT_TRUE(Shown(panel->checkSp));

    panel->onSelectClick();
    // Clearing the tick does two things: it disables the button's collider, and it makes a direct
    // Hide() call do nothing.
    EXPECT_FALSE(collider->Enabled());
    EXPECT_FALSE(Shown(panel->checkSp));
    panel->Hide();
    EXPECT_TRUE(PanelShown());
    panel->onAlphaHide(); // the fade never closes this mode
    EXPECT_TRUE(PanelShown());
    panel->onSelectClick();
    EXPECT_TRUE(collider->Enabled());
    panel->Hide();
    EXPECT_FALSE(PanelShown());
    // The refused attempts above must not have run the callback; only the real closing does.
    EXPECT_EQ(closed, 1);
}

TEST_F(NoticePanelTest, TheFadeClosesAnOrdinaryNotice) {
    int closed = 0;
    panel->UpdateView({"http://a"}, false, false, [&] { ++closed; });
    panel->onAlphaHide();
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(closed, 1);
}

TEST_F(NoticePanelTest, UpdateNoticeSendsToTheDownloadPageFirst) {
    SetDownloadAddress("https://example.com/pkg");
    int closed = 0;
    panel->UpdateView({"http://a"}, true, false, [&] { ++closed; });
    EXPECT_TRUE(panel->fullObject->ActiveSelf());
    // The first Hide() on a full notice opens the address and leaves the panel up; the second one
    // closes it.
    panel->Hide();
    EXPECT_EQ(Opened(), "https://example.com/pkg");
    EXPECT_TRUE(PanelShown());
    // Forgets the opened address, so that the empty result below shows the second Hide() opened
    // nothing.
    Engine::Application::Reset();
    panel->Hide();
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(Opened(), "");
    EXPECT_EQ(closed, 1);
}

TEST_F(NoticePanelTest, OnlyWebAddressesAreOpened) {
    // The last entry has an accepted scheme but nothing after it, and is refused like the others.
    for (std::string address : {"", "javascript:alert(1)", "file:///etc/passwd", "http://"}) {
        SetDownloadAddress(address);
        panel->UpdateView({"http://a"}, true, false, nullptr);
        // Created after UpdateView(), so the entries it holds come from Hide() alone.
        Sysmsg::Testing::LogRecorder log;
        panel->Hide();
        EXPECT_FALSE(log.entries.empty()) << address;
    }
    EXPECT_EQ(Opened(), "");
    for (std::string candidate :
         {"", "ftp://x", "market://details", "HTTPS://ok.example", "http://ok.example/a"})
        EXPECT_EQ(IsWebAddress(candidate), candidate.starts_with("HTTPS") || candidate.starts_with("http:"))
            << candidate;
}

TEST_F(NoticePanelTest, AReopeningDisposesTheEarlierRequestAndIgnoresItsAnswer) {
    panel->UpdateView({"http://a"}, false, false, nullptr);
    panel->UpdateView({"http://b"}, false, false, nullptr);
    ASSERT_EQ(http.requests.size(), 2u);
    // The second opening disposes of the first request itself, before any frame passes.
    EXPECT_EQ(http.requests[0].second->error, "disposed");
    // Index 0 is still the oldest unanswered request, so this text lands in the disposed one; the
    // next Answer() reaches the second.
    http.Answer("", R"({"content":"old"})"); // a late answer to the first opening
    Frame();
    EXPECT_NE(Content(), "old");
    EXPECT_EQ(http.requests.size(), 2u); // and no retry for it
    http.Answer("", R"({"content":"new"})");
    Frame();
    EXPECT_EQ(Content(), "new");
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
    // The menu opens only if the player has not been asked before and something is still not
    // granted; either condition failing is enough to skip it.
    const Case cases[] = {{0, false, true}, {0, true, false}, {1, false, false}};
    for (const Case& c : cases) {
        std::function<void()> onClose;
        std::vector<int> menus;
        // These functions capture locals of the current pass by reference, so they are set anew
        // for each case and cleared after the loop.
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
                    // Names containing WIFI count as granted even in the first case, so the menu
                    // opens there because of some other permission.
                    return c.allGranted || permission.find("WIFI") != std::string::npos;
                },
            .openMenu = [&](int menu) { menus.push_back(menu); },
        };
        SysmsgNoticeManager::openNoticePanel();
        EXPECT_TRUE(menus.empty()); // nothing before the panel closes
        ASSERT_TRUE(onClose);
        // Plays the part of the player closing the panel; the permission check hangs on this
        // callback.
        onClose();
        EXPECT_EQ(menus, c.opensMenu ? std::vector<int>{1080} : std::vector<int>{})
            << c.asked << c.allGranted;
    }
    SysmsgNoticeManager::services = {};
}

} // namespace
} // namespace Vek::Module::SysmsgNotice
