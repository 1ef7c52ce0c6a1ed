/*
 * Runs FlowView against real window objects built from the JSON templates and checks what the
 * player would see and which callbacks run. FlowView reaches the windows through the functions in
 * its Parts, so a window may be absent, arrive later or be replaced by a counter. The early tests
 * use the alert, startup window and indicator that SetUp places; the later ones let FlowWindows
 * load its own from the template source, which can hold its answers back until AnswerAll. The
 * recording host is installed globally for the length of one test and supplies servers and
 * edition.
 */
#include "LoginViewFixture.h"

#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "loginview/AlertTemplateViews.h"
#include "loginview/FlowView.h"
#include "loginview/FlowWindows.h"
#include "loginview/LoginLoginView.h"
#include "loginview/LoginPanelView.h"
#include "loginview/RevisionUpdatePanel.h"
#include "platform/PlatformManager.h"
#include "tests/ui/framework/UiTestFixture.h"
#include "ui/sysmsg/IndicumService.h"
#include "ui/sysmsg/SysmsgNoticePanel.h"
#include "ui/text/Localized.h"
#include "widgets/controls/ColorEffect.h"

#include <algorithm>

namespace Vek::Core::Testing {
namespace {

// The window manager of the framework's tests, with the shipped login window as menu 2.
class FlowViewTest : public Module::UI::Testing::UiFixture {
protected:
    // The base SetUp runs first because the menu table, the template source and both roots used
    // below come from it. The components are registered and the host installed before the first
    // template is built, so the views find both when they are created.
    void SetUp() override {
        UiFixture::SetUp();
        RegisterLoginViewComponents();
        LoadDemoTexts();
        host.servers = Servers(1, 3);
        ILoginViewHost::Install(&host);
        Module::UI::MenuConfig row;
        // The first field is the menu id that Win(2) looks up, and the path ends in
        // LoginPanelView, the key under which the template is stored below.
        row.ParseCsv(Module::UI::SplitCsvLine("2,Login,0,0,0,2,UI/Login/LoginPanelView,,,,0,0,0,0,0,"));
        table->Add(row);
        templates.templates["LoginPanelView"] = Build("LoginPanelView.json", templatesRoot);
        alert = Build("AlertWithButtonView.json", root)->GetComponent<Module::Sysmsg::AlertWithButtonView>();
        startup = Build("StartupWindow.json", root)->GetComponent<RevisionUpdatePanel>();
        // Activating the window wakes it now, while the host still reports the classic edition.
        // The test of the edition switch relies on that starting state.
        startup->GetGameObject()->SetActive(true);
        indicum = GameObject::Create("Indicum", root)->AddComponent<Module::Indicum::IndicumService>();
        // The functions capture this and read the members at call time, so FlowView sees the
        // current pointer and not a copy from set-up. The view must therefore not outlive the
        // fixture.
        view = std::make_unique<FlowView>(FlowView::Parts{.menus = [this] { return menus; },
                                                          .alert = [this] { return alert; },
                                                          .startupWindow = [this] { return startup; },
                                                          .indicum = [this] { return indicum; },
                                                          .openNoticePanel = [this] { ++notices; }});
        Frame();
    }
    void TearDown() override {
        // The host is a member and dies with the fixture, so the global pointer to it is cleared
        // here.
        ILoginViewHost::Install(nullptr);
        UiFixture::TearDown();
    }
    // A template copy under `parent`; the template itself is dropped.
    GameObject* Build(const std::string& file, GameObject* parent) {
        std::string error;
        GameObject* prototype = Module::UI::BuildWindowTemplateFromJson(ReadTemplate(file), &error);
        // EXPECT is used because the fatal ASSERT macros need a function that returns void.
        EXPECT_NE(prototype, nullptr) << error;
        prototype->SetParent(parent);
        // Under templatesRoot the prototype itself is the result, since it stays there as the
        // template that others are copied from.
        if (parent == templatesRoot) return prototype;
        GameObject* copy = Engine::Object::Instantiate(*prototype, parent);
        // The prototype goes only after the copy is made from it.
        Engine::Object::DestroyImmediate(prototype);
        return copy;
    }

    static std::string ServerText(LoginPanelView& panel) {
        return panel.GetGameObject()
            ->FindChild("LoginView/ServerButton/Label")
            ->GetComponent<Engine::UILabel>()
            ->text();
    }

    RecordingHost host;
    Module::Sysmsg::AlertWithButtonView* alert = nullptr;
    RevisionUpdatePanel* startup = nullptr;
    Module::Indicum::IndicumService* indicum = nullptr;
    std::unique_ptr<FlowView> view;
    int notices = 0;
};

TEST_F(FlowViewTest, LoginWindowOpensOnceThenRefreshes) {
    // This needs a menu manager: the same call gives false in MissingPartsAreSkipped, where the
    // menus function returns null.
    EXPECT_TRUE(view->WindowsReady());
    EXPECT_FALSE(view->LoginWindowOpen());
    view->ShowLoginWindow();
    Frame(3);
    ASSERT_TRUE(view->LoginWindowOpen());
    auto* panel = dynamic_cast<LoginPanelView*>(Win(2));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(ServerText(*panel), "S3");

    // A second show refreshes the open window: a new newest server shows at once.
    host.servers = Servers(1, 4);
    view->ShowLoginWindow();
    // The same pointer shows that no second window was opened. The label is read without a Frame
    // call, so the refresh has to finish inside ShowLoginWindow.
    EXPECT_EQ(Win(2), panel);
    EXPECT_EQ(ServerText(*panel), "S4");

    view->CloseLoginWindow();
    // Closing may take several frames, so just the end state is checked.
    Frame(30);
    EXPECT_FALSE(view->LoginWindowOpen());
}

TEST_F(FlowViewTest, AlertOkContinuesTheFlowEvenWhenReplaced) {
    std::vector<std::string> confirmed;
    view->Alert("first", [&] { confirmed.push_back("first"); });
    EXPECT_TRUE(alert->GetGameObject()->ActiveSelf());
    EXPECT_EQ(alert->lable->text(), "first");
    EXPECT_FALSE(alert->cancelButton->ActiveSelf());

    // Replacing an open alert runs its callback at once, as if OK had been clicked, so a flow
    // waiting on the first alert is not left hanging. The second callback waits for its own click.
    view->Alert("second", [&] { confirmed.push_back("second"); });
    EXPECT_EQ(confirmed, (std::vector<std::string>{"first"}));
    alert->GetGameObject()->FindChild("Buttons/OkButton")->SendMessage("OnClick");
    EXPECT_EQ(confirmed, (std::vector<std::string>{"first", "second"}));
    EXPECT_FALSE(alert->GetGameObject()->ActiveSelf());

    view->Alert("third", [&] { confirmed.push_back("third"); });
    // Unlike a replacement, AlertOff drops the callback: the third entry is not added and the
    // count stays at 2.
    view->AlertOff();
    EXPECT_FALSE(alert->GetGameObject()->ActiveSelf());
    EXPECT_EQ(confirmed.size(), 2u);
}

TEST_F(FlowViewTest, StartupWindowShowsItsLineWithOrWithoutTheBar) {
    view->StartupWindow("Fetching the server list", false);
    GameObject* panel = startup->GetGameObject();
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_EQ(panel->FindChild("Label")->GetComponent<Engine::UILabel>()->text(), "Fetching the server list");
    EXPECT_FALSE(panel->FindChild("Bar")->ActiveSelf());
    view->StartupWindow("Downloading", true);
    EXPECT_TRUE(panel->FindChild("Bar")->ActiveSelf());
    view->StartupWindowOff();
    EXPECT_FALSE(panel->ActiveSelf());
}

TEST_F(FlowViewTest, TheStartupWindowsOnShowDrawsItAfreshInTheEditionTheClientRunsNow) {
    GameObject* panel = startup->GetGameObject();
    GameObject* logo = panel->FindChild("BG/Logo");
    ASSERT_TRUE(logo->ActiveSelf()) << "woken in the classic edition";
    auto* fill = panel->FindChild("Bar/Fill")->GetComponent<Engine::UIWidget>();
    // The empty bar's width is measured and not assumed to be zero; the half-filled bar below must
    // exceed it, or the later reset would prove nothing.
    const int empty = fill->width();
    startup->SetBar(0.5f);
    ASSERT_GT(fill->width(), empty);

    // The version check after an edition switch.
    host.login.isNostalgic = true;
    // Clears what waking asked for, so the comparison below sees just the requests made by
    // StartupWindowOnShow.
    host.textures.clear();
    view->StartupWindowOnShow();
    EXPECT_EQ(host.textures, std::vector<std::string>{RevisionUpdatePanel::kNostalgicBackground});
    EXPECT_FALSE(logo->ActiveSelf()) << "the classic logo is the classic edition's only";
    EXPECT_EQ(fill->width(), empty) << "the bar starts empty again";
}

TEST_F(FlowViewTest, TheStartupBackgroundCoversAWideScreenBeforeItsPictureArrives) {
    auto* background = startup->GetGameObject()->FindChild("BG")->GetComponent<Engine::UITexture>();
    ASSERT_EQ(background->mainTexture, nullptr) << "the asset list names no picture yet";
    // The screen size is static state shared with other tests, so it is saved here and put back at
    // the end.
    const Engine::Vector2 screen = Engine::UIRoot::ScreenSize();
    Engine::UIRoot::SetScreenSize({1600.f, 640.f}); // 1600 x 640 units under the 640-unit root
    startup->LayoutBackground();
    // Covering the screen means scaling until the width fits: 1600 wide at 16:9 gives 1600 * 9 /
    // 16 = 900, which is more than the 640 needed, so the height overhangs and no side stays bare.
    EXPECT_EQ(background->width(), 1600) << "the plain colour reaches both sides";
    EXPECT_EQ(background->height(), 900) << "its authored 16:9 shape kept";
    startup->LayoutBackground();
    EXPECT_EQ(background->width(), 1600) << "laid out from its authored size, not from the last layout";
    Engine::UIRoot::SetScreenSize(screen);
}

TEST_F(FlowViewTest, IndicatorAndNoticeReachTheirServices) {
    // The second argument is a mask of the bits to replace and the first is their new value.
    // Starting from 0, the calls give 16, then 16 + 3840 = 3856, then 3840, because the last one
    // clears just the bits of 240.
    view->IndicumChange(16, 240);
    view->IndicumChange(3840, 3840);
    view->IndicumChange(0, 240);
    EXPECT_EQ(indicum->indi, 3840);
    view->IndicumOpened(false);
    EXPECT_FALSE(indicum->open);
    view->OpenNoticePanel();
    EXPECT_EQ(notices, 1);
}

TEST_F(FlowViewTest, MissingPartsAreSkipped) {
    // Both kinds of absence are covered: menus and indicum are functions that return null, while
    // the other parts are not set at all.
    FlowView bare(
        FlowView::Parts{.menus = [] { return static_cast<Module::UI::MenuManager*>(nullptr); },
                        .indicum = [] { return static_cast<Module::Indicum::IndicumService*>(nullptr); }});
    bare.Alert("nobody sees this", [] {});
    bare.StartupWindow("nor this", true);
    bare.ShowLoginWindow();
    bare.IndicumChange(1, 15);
    EXPECT_FALSE(bare.LoginWindowOpen());
    EXPECT_FALSE(bare.WindowsReady());
}

TEST_F(FlowViewTest, FlowWindowsArePlacedHiddenOnceTheirTemplatesArrive) {
    templates.templates["StartupWindow"] = Build("StartupWindow.json", templatesRoot);
    templates.templates["AlertWithButtonView"] = Build("AlertWithButtonView.json", templatesRoot);
    // From here template requests are held until AnswerAll, which lets the test look at the time
    // before a window exists.
    templates.deferred = true;
    FlowView::Parts parts;
    {
        // The FlowWindows object is gone before the templates arrive, yet the filled parts must
        // still find the windows. What they capture therefore cannot depend on that object's
        // lifetime.
        FlowWindows windows(templates, *root);
        windows.FillParts(parts);
    }
    FlowView shown(parts);
    EXPECT_EQ(parts.startupWindow(), nullptr);
    // A call made before the window exists is skipped and not queued: after the templates arrive
    // the window is still hidden, and it takes the next StartupWindow call to show it.
    shown.StartupWindow("not yet", false);

    templates.AnswerAll();
    ASSERT_NE(parts.startupWindow(), nullptr);
    ASSERT_NE(parts.alert(), nullptr);
    EXPECT_EQ(parts.startupWindow()->GetGameObject()->Parent(), root);
    EXPECT_FALSE(parts.startupWindow()->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(parts.alert()->GetGameObject()->ActiveSelf());
    shown.StartupWindow("Fetching the asset list", false);
    EXPECT_TRUE(parts.startupWindow()->GetGameObject()->ActiveSelf());
    bool confirmed = false;
    shown.Alert("Retry?", [&] { confirmed = true; });
    parts.alert()->GetGameObject()->FindChild("Buttons/OkButton")->SendMessage("OnClick");
    EXPECT_TRUE(confirmed);
}

// The announcement asked for while its template is still on its way shows once it
// arrives; the windows load once however often they are asked for.
TEST_F(FlowViewTest, TheAnnouncementAskedForBeforeItsTemplateArrivesShowsOnceItDoes) {
    templates.templates["SysmsgNoticePanel"] = Build("SysmsgNoticePanel.json", templatesRoot);
    templates.deferred = true;
    FlowWindows windows(templates, *root);
    // Answers whatever the constructor asked for. The announcement panel is not part of that,
    // since the callback registered below is still waiting afterwards.
    templates.AnswerAll();
    windows.LoadListedWindows(templates);
    int used = 0;
    windows.WhenNoticeLoaded([&](Module::SysmsgNotice::SysmsgNoticePanel&) { ++used; });
    // A second load while the first is pending must not place a second panel; the count of root's
    // children below checks this.
    windows.LoadListedWindows(templates);
    EXPECT_EQ(used, 0);
    templates.AnswerAll();
    ASSERT_NE(windows.NoticePanel(), nullptr);
    EXPECT_EQ(used, 1);
    const auto children = root->Children();
    const auto panels = std::count_if(children.begin(), children.end(), [](const GameObject* child) {
        return child->GetComponent<Module::SysmsgNotice::SysmsgNoticePanel>() != nullptr;
    });
    EXPECT_EQ(panels, 1) << "one announcement panel";
    // With the panel already there the callback runs at once, without another AnswerAll, and used
    // goes from 1 to 2.
    windows.WhenNoticeLoaded([&](Module::SysmsgNotice::SysmsgNoticePanel& panel) {
        EXPECT_EQ(&panel, windows.NoticePanel());
        ++used;
    });
    EXPECT_EQ(used, 2);
}

TEST_F(FlowViewTest, TheNoticeTemplatesCheckBoxGreysTheConfirmButtonAndOnlyTheFadeOfAnOrdinaryNoticeCloses) {
    templates.templates["SysmsgNoticePanel"] = Build("SysmsgNoticePanel.json", templatesRoot);
    FlowWindows windows(templates, *root);
    windows.LoadListedWindows(templates);
    Module::SysmsgNotice::SysmsgNoticePanel* panel = windows.NoticePanel();
    ASSERT_NE(panel, nullptr);
    GameObject* self = panel->GetGameObject();
    EXPECT_FALSE(self->ActiveSelf());
    // The server list's flag bit 1 asks for the fixed text with its check box.
    GameObject* holder = GameObject::Create("PlatformManager");
    holder->SetActive(false);
    auto* platform = holder->AddComponent<PlatformManager>();
    // 2 is bit 1 set. The panel gets this flag through PlatformManager and not through UpdateView,
    // so it must be in place before that call.
    platform->mServerData.emplace().flag = 2;
    auto* effect = self->GetComponentAt<Module::Widgets::ColorEffect>("Body/Confirm");
    ASSERT_NE(effect, nullptr);
    // This checks the whole parent chain, so an object that is active under a hidden parent counts
    // as not shown.
    const auto Shown = [](GameObject* at, std::string_view path) {
        return at->FindChild(path)->ActiveInHierarchy();
    };
    const auto Click = [](GameObject* at, std::string_view path) {
        at->FindChild(path)->SendMessage("OnClick");
    };
    const auto Text = [](GameObject* at, std::string_view path) {
        return at->GetComponentAt<Engine::UILabel>(path)->text();
    };
    int closed = 0;

    panel->UpdateView({}, false, true, [&] { ++closed; });
    Frame(2);
    EXPECT_TRUE(Shown(self, "Body/AppleTitle"));
    EXPECT_FALSE(Shown(self, "Body/NomalTitle"));
    EXPECT_TRUE(Shown(self, "Body/CheckBG/Tick"));
    // The confirm button stands at x 169 beside the check box and at 20 when there is none.
    EXPECT_EQ(self->FindChild("Body/Confirm")->LocalPosition().x, 169);
    // The box starts ticked, so this first click takes the tick away and greys the button.
    Click(self, "Body/CheckBG");
    EXPECT_FALSE(Shown(self, "Body/CheckBG/Tick"));
    EXPECT_EQ(effect->etype, Module::Widgets::ColorEffectType::Gray);
    Click(self, "Body/Confirm");
    Click(self, "Body/Shade");
    // Enough frames for a fade-out to finish had one begun; the alpha of 1 below shows that none
    // did.
    Frame(40);
    EXPECT_TRUE(self->ActiveSelf()) << "neither an unticked confirm nor the fade closes it";
    EXPECT_EQ(self->GetComponentAt<Engine::UIWidget>("Body")->alpha(), 1.f);
    Click(self, "Body/CheckBG");
    EXPECT_EQ(effect->etype, Module::Widgets::ColorEffectType::Normal);
    // Confirm closes the panel within the click, while closing through the shade is given 40
    // frames further down.
    Click(self, "Body/Confirm");
    EXPECT_FALSE(self->ActiveSelf());
    EXPECT_EQ(closed, 1);

    // An ordinary notice: no address to ask, so the fallback text; the fade closes it.
    platform->mServerData->flag = 0;
    panel->UpdateView({}, false, false, [&] { ++closed; });
    Frame(2);
    EXPECT_TRUE(Shown(self, "Body/NomalTitle"));
    EXPECT_FALSE(Shown(self, "Body/CheckBG"));
    EXPECT_EQ(self->FindChild("Body/Confirm")->LocalPosition().x, 20);
    EXPECT_EQ(Text(self, "Body/Normal/Content"),
              Utils::Localized::Instance().Replace(std::string_view("temp29")));
    Click(self, "Body/Shade");
    Frame(40);
    EXPECT_FALSE(self->ActiveSelf());
    EXPECT_EQ(closed, 2);
}

TEST_F(FlowViewTest, TheIndicatorTemplateIsTheIndicatorsObjectShownOnALongWaitWithTheReconnectText) {
    // Text 614 has two placeholders; IndicumReconn(1, 3) fills them to give attempt 1 of 3.
    Utils::Localized::Instance().ReadToDic("test", 0, "614;attempt {0} of {1}\n");
    templates.templates["Indicum"] = Build("Indicum.json", templatesRoot);
    FlowWindows windows(templates, *root);
    windows.LoadListedWindows(templates);
    GameObject* shown = indicum->indicum.Get();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->Parent(), root);
    double now = 0;
    // The service's clock is replaced by a local variable, so the test decides how long the wait
    // has lasted: 0 is too short to show anything, 1.5 is past the one-second limit.
    indicum->now = [&now] { return now; };
    view->IndicumChange(16, 240);
    indicum->Update();
    EXPECT_FALSE(shown->ActiveSelf()) << "not before a second of waiting";
    now = 1.5;
    indicum->Update();
    EXPECT_TRUE(shown->ActiveSelf());
    view->IndicumReconn(1, 3);
    GameObject* label = shown->FindChild("Label");
    EXPECT_TRUE(label->ActiveSelf());
    EXPECT_EQ(label->GetComponent<Engine::UILabel>()->text(), "attempt 1 of 3");
    // Zero for both numbers takes the reconnect text away while the indicator itself stays up.
    view->IndicumReconn(0, 0);
    EXPECT_FALSE(label->ActiveSelf());
    // Clearing the bits set at the start ends the wait, and the next Update hides the object.
    view->IndicumChange(0, 240);
    indicum->Update();
    EXPECT_FALSE(shown->ActiveSelf());
}

TEST_F(FlowViewTest, MissingFlowWindowTemplateIsLoggedAndSkipped) {
    FlowView::Parts parts;
    FlowWindows windows(templates, *root);
    // No template was stored under these names, so loading leaves a log line and a null window,
    // and the call through the filled parts below does nothing.
    windows.FillParts(parts);
    EXPECT_EQ(windows.StartupWindow(), nullptr);
    EXPECT_TRUE(Logged("StartupWindow has no template"));
    FlowView(parts).StartupWindow("nobody sees this", true);
}

} // namespace
} // namespace Vek::Core::Testing
