// The lord's windows on small hand-made objects: the rename filter and its refusals,
// the lock page's entry checks, the settings' push rows and display bits, the lord
// panel's experience bar, layout and stamina countdown, and the decree rows.

#include "player/lord/ImperialDecreeManager.h"
#include "player/lord/LockSetView.h"
#include "player/lord/LordInfoPanelView.h"
#include "player/lord/LordInjectables.h"
#include "player/lord/LordPorts.h"
#include "player/lord/LordServices.h"
#include "player/lord/RenameView.h"
#include "player/lord/SystemAssetsPanel.h"
#include "player/lord/SystemSetPanel.h"
#include "player/lord/SystemUserPanel.h"

#include "core/TimeManager.h"
#include "data/Preferences.h"
#include "engine/scene/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Animation.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "login/HarmonyCheck.h"
#include "nationwar/taskview/NationWarID.h"
#include "player/account/UserData.h"
#include "proto/C_Player_Rename_0x2E.h"
#include "proto/S_Player_Rename_0x2E.h"
#include "tests/login/LoginTestKit.h"
#include "tests/player/lord/LordTestKit.h"
#include "tests/ui/ShippedWindows.h"
#include "ui/sysmsg/SysmsgManager.h"
#include "ui/template/UiWiring.h"
#include "ui/text/Localized.h"
#include "widgets/icons/PlayerWidgets.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Vek::Module::LordInfo {
namespace {

// A filter that lists one word.
class OneListedWord final : public Core::IHarmonyCheck {
public:
    // True marks the text as listed. The match is a substring search, so "systemlord" is caught
    // although the word is only its beginning.
    bool HarmonyCheck(const std::string& text) override { return text.find("system") != std::string::npos; }
};

// The windows reach their collaborators through the LordServices::current pointer and the
// LordPorts functions, so the fixture fills both with its own members. A test changes `user` or a
// port, acts on a window, then reads labels, `sysmsgs` or the captured packets.
class LordWindowsTest : public ::testing::Test,
                        public Testing::SceneClock,
                        public Core::Testing::PacketsFixture {
protected:
    // Everything global is set here, before a test body creates its first window: the text table,
    // the message listener and the services. The destructor undoes the listener, the ports and the
    // services pointer.
    LordWindowsTest() {
        std::string text;
        // Each pair becomes one line of the form key, semicolon, value, such as "795;Lord name".
        // The tests compare window texts with these values, so changing one here changes what they
        // must expect.
        for (auto [key, value] :
             std::initializer_list<std::pair<const char*, const char*>>{{"795", "Lord name"},
                                                                        {"796", "New name"},
                                                                        {"799", "Refused"},
                                                                        {"800", "Taken"},
                                                                        {"309", "Lv "},
                                                                        {"313", "Stamina "},
                                                                        {"314", " until full"},
                                                                        {"311", "Guild: "},
                                                                        {"312", "none"}})
            text += std::string(key) + ";" + value + "\n";
        Utils::Localized::Instance().ReadToDic(Utils::Localized::path, 0, text);
        // Only the message id is kept, in the order raised, which lets a test compare a whole run
        // of refusals at once. The lambda captures `this` and the signal is reached through a
        // static function, so the returned id is stored for removal in the destructor.
        sysmsgListener_ = Sysmsg::SysmsgManager::Signal().AddListener(
            [this](int id, Core::SysmsgArgs, Core::SysmsgOk, Core::SysmsgClose) { sysmsgs.push_back(id); });
        // The services hold plain pointers to members of the fixture. They stay valid for as long
        // as the fixture lives, which is why the windows have to be gone before it is.
        services.packets = &pm;
        services.userData = &user;
        services.timeManager = &time;
        services.harmony = &listed;
        LordServices::current = &services;
    }
    ~LordWindowsTest() override {
        // The ports go first (they hold the test's locals), then the windows, which
        // still hold the clock and the user record.
        LordPorts::Current() = LordPorts{};
        // `scene` comes from a base class, so left alone it would be destroyed after this class's
        // own members, `time` and `user` among them. Resetting it here destroys the windows while
        // those members still exist.
        scene.reset();
        Sysmsg::SysmsgManager::Signal().RemoveListener(sysmsgListener_);
        // `services` is a member of this fixture, so the global pointer would dangle into the next
        // test if it were left set.
        LordServices::current = nullptr;
    }

    // The object's name matters as much as its label, because the windows are built from children
    // with fixed names such as "Tip" and "Stamina".
    static Engine::UILabel* AddLabel(const char* name, Engine::GameObject* parent) {
        return Engine::GameObject::Create(name, parent)->AddComponent<Engine::UILabel>();
    }

    // Builds the smallest window that RenameView works with: an "Input" child with a UIInput and a
    // "Tip" label. Both exist before the view is added, so they are there whenever it looks for
    // them.
    RenameView* MakeRename() {
        Engine::GameObject* window = Engine::GameObject::Create("RenameView");
        Engine::GameObject* field = Engine::GameObject::Create("Input", window);
        field->AddComponent<Engine::UIInput>();
        AddLabel("Tip", window);
        auto* view = window->AddComponent<RenameView>();
        // Kind 0 is the lord's own name: the tip then reads "Lord name" and the request is sent
        // with type 0.
        view->SetData(0);
        return view;
    }

    Core::TimeManager time;
    OneListedWord listed;
    // Windows see this record through the services pointer, so a test may change the account after
    // a window is built and refresh the window to show it.
    Core::UserData user;
    LordServices services;
    std::vector<int> sysmsgs;
    Engine::ListenerId sysmsgListener_ = 0;
};

TEST_F(LordWindowsTest, TheRenameInputKeepsLettersAndDigitsWithinTheLordsWidth) {
    struct Case {
        const char* typed;
        const char* kept;
    };
    // In the mixed case, "a" and four wide characters make 1 + 8 = 9, and a fifth would make 11,
    // so it is dropped whole. The last case has bytes that form no valid UTF-8 character; they go
    // and the letters around them stay. Its literal is split because a "b" written straight after
    // \xc3 would be read as another hex digit of the escape.
    for (const Case c :
         {Case{"ab_c d!", "abcd"}, Case{"abcdefghij", "abcdefghij"}, Case{"abcdefghijk", "abcdefghij"},
          Case{"\u738b\u738b\u738b\u738b\u738b", "\u738b\u738b\u738b\u738b\u738b"},
          Case{"\u738b\u738b\u738b\u738b\u738b\u738b", "\u738b\u738b\u738b\u738b\u738b"},
          Case{"a\u738b\u738b\u738b\u738b\u738b", "a\u738b\u738b\u738b\u738b"},
          // Punctuation, spaces and pictures of other scripts go as ASCII's do.
          Case{"\u738b\uff01\u3000\u3002\u00e9\u2605\U0001F600\uff11", "\u738b\u00e9\uff11"},
          Case{"a\xff\xc3"
               "b",
               "ab"}}) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(RenameView::Filter(c.typed, RenameView::kLordLimit), c.kept);
    }
    // The cases above call the static filter directly. This part proves that the input is wired to
    // it, by setting the same text through the input and reading back the filtered one.
    RenameView* view = MakeRename();
    view->Input()->value("ab_c d!");
    EXPECT_EQ(view->Input()->value(), "abcd") << "the input filters as the player types";
    EXPECT_EQ(view->Tip()->text(), "Lord name");
}

// Each Confirm must raise exactly one message, since the whole list is compared at the end:
// unchanged default, empty name, listed word. An empty name shares its message with the untouched
// default.
TEST_F(LordWindowsTest, TheUntouchedDefaultOrAnEmptyNameIsRefusedAndNothingIsSent) {
    RenameView* view = MakeRename();
    EXPECT_EQ(view->Input()->value(), "Newname") << "the default passes the filter like typed text";
    view->Confirm();
    view->Input()->value("");
    view->Confirm();
    // The ten letters just fit the lord's width, so the filter leaves the name whole and the word
    // check is what refuses it.
    view->Input()->value("systemlord");
    view->Confirm();
    EXPECT_EQ(sysmsgs, (std::vector<int>{RenameView::kUnchangedMessage, RenameView::kUnchangedMessage,
                                         RenameView::kListedWordMessage}));
    EXPECT_TRUE(Sent<Core::PB::C_Player_Rename_0x2E>().empty());
}

// Follows one request through its life: sent, acknowledged, answered, and its handler removed.
// Then a second request is made to see a refusal reach the tip.
TEST_F(LordWindowsTest, TheServersAnswerShowsInTheTipAndResultZeroChangesNothing) {
    RenameView* view = MakeRename();
    view->Input()->value("Newlord");
    view->Confirm();
    const auto sent = Sent<Core::PB::C_Player_Rename_0x2E>();
    // An ASSERT, because the next lines index the first packet and would read past an empty list.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->name, "Newlord");
    EXPECT_EQ(sent[0]->type, 0u);
    // The acknowledgement only confirms delivery. The request stays pending until
    // S_Player_Rename_0x2E arrives, and that answer is what brings the count to 0.
    AckAll();
    EXPECT_EQ(Pending(), 1u) << "the request waits for its answer";
    // A default-built answer carries result 0, so it completes the request while the tip keeps its
    // text.
    Deliver(Core::PB::S_Player_Rename_0x2E{});
    EXPECT_EQ(Pending(), 0u);
    EXPECT_EQ(view->Tip()->text(), "Lord name");
    // No request is open at this point, so an answer with result 3 finds no handler and must leave
    // the tip alone.
    Core::PB::S_Player_Rename_0x2E taken;
    taken.result = 3;
    Deliver(std::move(taken));
    EXPECT_EQ(view->Tip()->text(), "Lord name") << "the handler went with the first answer";
    // Confirming again sends a new request and listens again, so this time result 2 gets through
    // and shows text 799, "Refused".
    view->Confirm();
    AckAll();
    Core::PB::S_Player_Rename_0x2E refused;
    refused.result = 2;
    Deliver(std::move(refused));
    EXPECT_EQ(view->Tip()->text(), "Refused");
}

// CheckEntries returns the id of the message to show, or 0 when the entries may be sent.
TEST_F(LordWindowsTest, PasswordEntriesThatDifferOrAreShortAreCaughtBeforeSending) {
    using LockSet::LockSetView;
    struct Case {
        const char* first;
        const char* second;
        int message;
    };
    // The order of the checks shows in "abc" against "abd": the pair is both too short and
    // different, and the difference is what gets reported. Three equal letters are too short, four
    // are enough.
    for (const Case c :
         {Case{"abc", "abc", LockSetView::kTooShortMessage},
          Case{"abcd", "abce", LockSetView::kDifferMessage}, Case{"abc", "abd", LockSetView::kDifferMessage},
          Case{"abcd", "abcd", 0}, Case{"\u738b\u738b\u738b\u738b", "\u738b\u738b\u738b\u738b", 0}}) {
        SCOPED_TRACE(std::string(c.first) + " " + c.second);
        EXPECT_EQ(LockSetView::CheckEntries(c.first, c.second, c.first), c.message);
    }
}

TEST_F(LordWindowsTest, FivePushRowsAreLaidOutInTwoColumns) {
    LordPorts::Current().pushList = [] { return std::vector<PushVO>(5, PushVO{}); };
    // The panel needs two children here: "ItemTemplate", from which the rows are made, and
    // "Items", which holds them. Both are created before the component is added.
    Engine::GameObject* tab = Engine::GameObject::Create("Settings");
    Engine::GameObject* rowTemplate = Engine::GameObject::Create("ItemTemplate", tab);
    AddLabel("Title", rowTemplate);
    Engine::GameObject::Create("Items", tab);
    auto* panel = tab->AddComponent<SystemSetPanel>();
    panel->initData();
    ASSERT_EQ(panel->Items().size(), 5u);
    const float expected[5][2] = {{0, 0}, {212, 0}, {0, -79}, {212, -79}, {0, -158}};
    for (int i = 0; i < 5; ++i) {
        const Engine::Vector3 at =
            panel->Items()[static_cast<std::size_t>(i)]->GetGameObject()->LocalPosition();
        EXPECT_EQ(at.x, expected[i][0]) << i;
        EXPECT_EQ(at.y, expected[i][1]) << i;
    }
    // A second call must replace the rows. If it appended to them, the list would hold ten and the
    // old rows would lie under the new ones.
    panel->initData();
    EXPECT_EQ(panel->Items().size(), 5u) << "rebuilt, not added to";
}

// The shipped settings window lays its push rows two to a line 212 apart: each row's title
// and switch stay inside its own column, so no row is drawn over its neighbour, whatever the
// length of the activity's push title.
TEST_F(LordWindowsTest, TheShippedPushRowsKeepTheirTitlesAndSwitchesInTheirOwnColumns) {
    // Both registrations come before the window is instantiated, because the shipped layout
    // carries components such as SystemSetPanel that the test looks up afterwards.
    UI::UiWiring::RegisterTemplateComponents();
    RegisterLordTemplateComponents();
    // The third title is much longer than the others and stands in the left column, where an
    // unclipped text would run into the switch column of its neighbour.
    const std::vector<std::string> titles = {"Evening muster", "Border siege",
                                             "Guild war deployment, second day", "Nation war"};
    // The port keeps a reference to `titles`, so it may only be called while this test body runs.
    LordPorts::Current().pushList = [&titles] {
        std::vector<PushVO> entries;
        // The rows alternate between on and off, so both looks of the switch are measured. The
        // activity ids run from 5 to 8.
        for (std::size_t i = 0; i < titles.size(); ++i)
            entries.push_back(
                {.activityId = static_cast<int>(i + 5), .isOn = i % 2 == 0, .title = titles[i]});
        return entries;
    };
    Engine::GameObject* window = Vek::Testing::InstantiateShippedWindow("SystemSet");
    ASSERT_NE(window, nullptr);
    auto* panel = window->GetComponentAt<SystemSetPanel>("Panels/Settings");
    ASSERT_NE(panel, nullptr);
    panel->initData();
    // Besides checking the count, this makes it valid to use one index for both `rows` and
    // `titles` in the failure text below.
    ASSERT_EQ(panel->Items().size(), titles.size());
    // What each row draws: its title's text and the switch it shows.
    struct Span {
        float left, bottom, right, top;
    };
    std::vector<Span> rows;
    for (SystemSetItem* item : panel->Items()) {
        // The span starts inside out, with its left and bottom at a huge value and its right and
        // top at a huge negative one. The first corner therefore sets all four sides, and later
        // corners only widen them.
        Span span{1e9f, 1e9f, -1e9f, -1e9f};
        for (const char* part : {"Title", "On", "Off"}) {
            const Engine::GameObject* drawn = item->GetGameObject()->FindChild(part);
            // A part that is absent or hidden draws nothing, so it must not widen the row. This
            // leaves out whichever switch look the row is not showing.
            if (!drawn || !drawn->ActiveInHierarchy()) continue;
            // World corners put parts with different parents into one coordinate system, which the
            // comparison between rows needs.
            for (const Engine::Vector3& corner : Engine::WorldCornersOf(*drawn)) {
                span = {std::min(span.left, corner.x), std::min(span.bottom, corner.y),
                        std::max(span.right, corner.x), std::max(span.top, corner.y)};
            }
        }
        rows.push_back(span);
    }
    // Each pair is visited once, since j starts after i. That is enough because the test for being
    // apart is symmetric.
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (std::size_t j = i + 1; j < rows.size(); ++j) {
            // Two rectangles are apart if one ends before the other begins on either axis. Equal
            // edges count as apart, so rows may touch.
            const bool apart = rows[i].right <= rows[j].left || rows[j].right <= rows[i].left ||
                               rows[i].top <= rows[j].bottom || rows[j].top <= rows[i].bottom;
            EXPECT_TRUE(apart) << "\"" << titles[i] << "\" and \"" << titles[j]
                               << "\" are drawn over each other";
        }
    // The window is destroyed while `titles`, which the port still refers to, is alive.
    Engine::Object::DestroyImmediate(window);
}

// The shipped settings tab shows its achievement button and keeps its two other buttons
// hidden; the log-out button is one of them, bound all the same.
TEST_F(LordWindowsTest, TheShippedSettingsTabHidesItsLogOutButtonAndTheButtonLogsOut) {
    UI::UiWiring::RegisterTemplateComponents();
    RegisterLordTemplateComponents();
    LordPorts::Current().pushList = [] { return std::vector<PushVO>{}; };
    int logouts = 0;
    // The port only counts, so the test can tell one log-out from none or from two.
    LordPorts::Current().logout = [&logouts] { ++logouts; };
    Engine::GameObject* window = Vek::Testing::InstantiateShippedWindow("SystemSet");
    ASSERT_NE(window, nullptr);
    auto* panel = window->GetComponentAt<SystemSetPanel>("Panels/Settings");
    ASSERT_NE(panel, nullptr);
    panel->initData();
    Engine::GameObject* tab = panel->GetGameObject();
    ASSERT_NE(tab->FindChild("Achievement"), nullptr);
    EXPECT_TRUE(tab->FindChild("Achievement")->ActiveSelf());
    Engine::GameObject* logOut = tab->FindChild("LogOut");
    ASSERT_NE(logOut, nullptr) << "the settings tab's log-out button";
    EXPECT_FALSE(logOut->ActiveSelf());
    ASSERT_NE(tab->FindChild("Extra2"), nullptr);
    EXPECT_FALSE(tab->FindChild("Extra2")->ActiveSelf());
    // The button is inactive, so the handler is called directly through its listener. This shows
    // that the panel binds the click even on a button it keeps hidden.
    Engine::UIEventListener::Get(logOut)->onClick(logOut);
    EXPECT_EQ(logouts, 1);
    Engine::Object::DestroyImmediate(window);
}

// The shipped settings window's tab bar draws its chosen tab lit and shows that tab's panel:
// tab 0 from the first frame, then the tab the player touches.
TEST_F(LordWindowsTest, TheShippedSettingsTabBarLightsTheChosenTabAndShowsItsPanel) {
    UI::UiWiring::RegisterTemplateComponents();
    RegisterLordTemplateComponents();
    LordPorts::Current().pushList = [] { return std::vector<PushVO>{}; };
    Engine::GameObject* window = Vek::Testing::InstantiateShippedWindow("SystemSet");
    ASSERT_NE(window, nullptr);
    // The scene has to run briefly before the first check, because the initial choice of tab 0 is
    // looked for only once frames have passed.
    Seconds(0.05);
    // The position in this list is the tab's number, so "Tabs/Tab2" belongs with "Panels/User".
    const std::vector<std::string> panels = {"Settings", "Display", "User", "Lock"};
    // Checks all four tabs, not just the chosen one, so a light or panel left on from the previous
    // choice fails too. A failing ASSERT inside leaves only this lambda; the test itself goes on.
    auto expectChosen = [&](int chosen) {
        for (int i = 0; i < static_cast<int>(panels.size()); ++i) {
            const Engine::GameObject* light = window->FindChild("Tabs/Tab" + std::to_string(i) + "/lightBg");
            ASSERT_NE(light, nullptr) << "tab " << i << " has no selected look";
            EXPECT_EQ(light->ActiveSelf(), i == chosen) << "tab " << i;
            EXPECT_EQ(window->FindChild("Panels/" + panels[static_cast<std::size_t>(i)])->ActiveSelf(),
                      i == chosen)
                << panels[static_cast<std::size_t>(i)];
        }
    };
    expectChosen(0);
    // Sending "OnClick" to the tab stands for the player's touch, without needing a pointer
    // position or a camera.
    window->FindChild("Tabs/Tab2")->SendMessage("OnClick");
    expectChosen(2);
    Engine::Object::DestroyImmediate(window);
}

// The display word stores what is switched off: a set bit means the switch is inactive. The word
// starts at 0, so every switch starts active.
TEST_F(LordWindowsTest, SwitchingTheSoldiersOffSetsBitTwoAndOnlyAChangedWordIsStored) {
    std::uint32_t word = 0;
    std::vector<std::uint32_t> stored;
    LordPorts::Current().gameVar = [&] { return word; };
    LordPorts::Current().resetGameVar = [&](std::uint32_t value) {
        if (value == word) return;
        word = value;
        stored.push_back(value);
    };
    Engine::GameObject* tab = Engine::GameObject::Create("Display");
    // The rows are named for the value of their bit, and the panel lists them in this order: index
    // 1 is the bit worth 2 and index 2 the bit worth 8.
    for (const char* name : {"Bit1", "Bit2", "Bit8"}) {
        Engine::GameObject* row = Engine::GameObject::Create(name, tab);
        row->AddComponent<SystemAssetsSetItem>();
    }
    auto* panel = tab->AddComponent<SystemAssetsPanel>();
    panel->Init();
    ASSERT_EQ(panel->Items().size(), 3u);
    EXPECT_TRUE(panel->Items()[1]->state) << "a clear bit is an active switch";
    panel->Items()[1]->BtnClick();
    EXPECT_EQ(panel->gameVar, 2u);
    // Hiding the panel hands its word to the port. The first call changes 0 to 2 and is recorded;
    // the second brings 2 again and adds nothing.
    panel->toHide();
    panel->toHide();
    EXPECT_EQ(stored, std::vector<std::uint32_t>{2u});
    // The new bit joins the one already set: 2 + 8 = 10.
    panel->Items()[2]->BtnClick();
    EXPECT_EQ(panel->gameVar, 10u);
}

TEST_F(LordWindowsTest, TheAgreementIsMarkedOpenedOnceAndTheLinkGoesToTheBrowser) {
    // The name of the preference comes from the configuration, from the first string of row 1734,
    // so the key checked below has to match this text.
    auto config = Testing::ConstantConfig(R"([{"id": 1734, "strValue": ["Agreement_opened"]}])");
    Core::MemoryPreferences prefs;
    services.configManager = config.get();
    services.prefs = &prefs;
    auto* panel = Engine::GameObject::Create("User")->AddComponent<SystemUserPanel>();
    panel->services = &services;
    panel->onclickOpenAgreement();
    // Opening the agreement a second time must leave the preference at 1: it is a mark, not a
    // count.
    panel->onclickOpenAgreement();
    EXPECT_EQ(prefs.GetInt("Agreement_opened"), 1);
    panel->OnLink();
    EXPECT_EQ(Engine::Application::LastOpenedURL(), SystemUserPanel::kFilingRecordUrl);
}

// Adds a lord panel for a level 5 account whose stamina is full, 150 of 150. The constructor of
// LordWindowsTest has already run by then, so the services and the text table are in place.
class LordPanelTest : public LordWindowsTest {
protected:
    LordPanelTest() {
        // An empty configuration holds no experience rows. Tests that need them replace `config`
        // and point the services at the new one.
        config = Testing::ConstantConfig("[]");
        services.configManager = config.get();
        user.Account.name = "Lord";
        user.Account.level = 5;
        user.Account.stamina = 150;
        // Both ports read the fixture's fields on each call, so a test can change `maxStamina` or
        // `fillTime` after the panel is built and see it at the next refresh.
        LordPorts::Current().maxStamina = [this] { return maxStamina; };
        LordPorts::Current().staminaFillTime = [this] { return fillTime; };
        Engine::GameObject* window = Engine::GameObject::Create("LordInfo");
        AddLabel("Name", window);
        AddLabel("Stamina", window);
        AddLabel("Exp", window);
        Engine::GameObject::Create("ExpBar", window);
        Engine::GameObject::Create("Vip", window);
        Engine::GameObject::Create("Power", window);
        view = window->AddComponent<LordInfoPanelView>();
        view->services = &services;
    }

    // The fixture owns the configuration, while the services keep only a plain pointer to it.
    // Whoever replaces it must set services.configManager again.
    std::unique_ptr<Core::ConfigManager> config;
    LordInfoPanelView* view = nullptr;
    std::int64_t maxStamina = 150;
    int fillTime = 0;
};

// Two fallbacks are checked together: no experience row exists for the account, so the bar shows
// full, and the account's VIP level was not set, so the VIP group is hidden and the power group
// takes its place.
TEST_F(LordPanelTest, WithoutAnExperienceValueTheBarIsFullAndVipZeroMovesThePowerGroupToItsFloor) {
    view->InitList();
    EXPECT_EQ(view->ExpBar()->value(), 1.f);
    EXPECT_FALSE(view->VipGroup()->ActiveSelf());
    EXPECT_EQ(view->NameLabel()->text(), "Lord");
    EXPECT_EQ(view->PowerGroup()->LocalPosition().x, 140.f) << "a short name ends before the floor";
}

TEST_F(LordPanelTest, TheBarFillsByTheNextLevelsValueAndIsFullAtTheTopOrAtAValueOfZero) {
    struct Case {
        int level;
        std::uint32_t exp;
        const char* label;
        float fill;
    };
    // Level 5 is measured against the row of level 6: 200 / 800 = 0.25. Level 6 has no next row,
    // so its own 800 is used, and 900 is capped to "800/800". Level 2 looks at level 3, whose
    // value is 0; the bar is set full there without dividing, and the label keeps the uncapped 10.
    config = Testing::TableConfig("Vek.Core.Exp", R"([{"level": 5, "upExp": 400}, {"level": 6, "upExp": 800},
                                                      {"level": 2, "upExp": 0}, {"level": 3, "upExp": 0}])");
    // Assigning `config` destroyed the old manager, so the services' pointer has to be renewed
    // before the panel reads a row.
    services.configManager = config.get();
    for (const Case c :
         {Case{5, 200, "200/800", 0.25f}, Case{6, 900, "800/800", 1.f}, Case{2, 10, "10/0", 1.f}}) {
        SCOPED_TRACE(c.level);
        user.Account.level = c.level;
        user.Account.exp = c.exp;
        view->updateLabel();
        EXPECT_EQ(view->ExpLabel()->text(), c.label);
        EXPECT_EQ(view->ExpBar()->value(), c.fill);
    }
}

TEST_F(LordPanelTest, FullStaminaShowsNoCountdownAndOneMissingPointCountsDownToZero) {
    view->InitList();
    EXPECT_EQ(view->fullTime, 0u);
    EXPECT_EQ(view->StaminaLabel()->text().find("until full"), std::string::npos);
    // One point short of the maximum is enough to start the countdown. It takes its two seconds
    // from the fill-time port when the label is refreshed.
    user.Account.stamina = 149;
    fillTime = 2;
    view->updateLabel();
    EXPECT_EQ(view->fullTime, 2u);
    EXPECT_NE(view->StaminaLabel()->text().find("00:00:02"), std::string::npos)
        << view->StaminaLabel()->text();
    // Three ticks are given to a countdown of two seconds. The extra one shows that it stops at 0
    // instead of running past it, and the text then loses its "until full" part.
    for (int i = 0; i < 3; ++i) view->onTimeCountDown();
    EXPECT_EQ(view->fullTime, 0u);
    EXPECT_EQ(view->StaminaLabel()->text().find("until full"), std::string::npos);
}

TEST_F(LordPanelTest, ACountdownOfMoreThanADayShowsTheRemainderAfterWholeDays) {
    user.Account.stamina = 1;
    // One day plus 3661 seconds: 3661 is one hour, one minute and one second, so dropping the
    // whole day leaves 01:01:01.
    fillTime = 86400 + 3661;
    view->InitList();
    EXPECT_NE(view->StaminaLabel()->text().find("01:01:01"), std::string::npos)
        << view->StaminaLabel()->text();
}

TEST_F(LordPanelTest, TheFigureOfTheLordsSexIdlesAndHoldsTheWeaponOfHisRank) {
    for (const char* name : {"Male", "Female"}) {
        Engine::GameObject* figure = Engine::GameObject::Create(name, view->GetGameObject());
        auto* idle = figure->AddComponent<Engine::Animation>();
        // With automatic play off, an animation found playing later can only have been started by
        // the panel.
        idle->playAutomatically = false;
        idle->clipName = LordInfoPanelView::kIdleState;
        auto* avatar = figure->AddComponent<CommonUI::Player3DAvatar>();
        for (const char* weapon : {"weapon", "kingWeapon"})
            avatar->weapons.push_back(Engine::GameObject::Create(weapon, figure));
    }
    // A copy wakes with the figures in place, as a window made from its template does.
    Engine::GameObject* copy = Engine::Object::Instantiate(*view->GetGameObject());
    auto* panel = copy->GetComponent<LordInfoPanelView>();
    // The checks run on the copy's own panel and not on `view`, so that panel is given its
    // services before InitList reads the account.
    panel->services = &services;
    // Sex 1 selects the "Female" figure and hides the "Male" one.
    user.Account.sex = 1;
    user.Account.lord(CommonUI::Player3DAvatar::MAX_LORD);
    panel->InitList();
    Engine::GameObject* shown = copy->FindChild("Female");
    Engine::GameObject* hidden = copy->FindChild("Male");
    ASSERT_TRUE(shown->ActiveSelf());
    EXPECT_FALSE(hidden->ActiveSelf());
    EXPECT_TRUE(shown->GetComponent<Engine::Animation>()->isPlaying()) << "the figure plays its idle state";
    EXPECT_TRUE(shown->FindChild("kingWeapon")->ActiveSelf()) << "the highest rank holds the king's weapon";
    EXPECT_FALSE(shown->FindChild("weapon")->ActiveSelf());
}

TEST_F(LordPanelTest, APlayerWithoutAGuildSeesTheNoGuildText) {
    // The fixture's window has no "Guild" label and its view already exists, so the label is added
    // first and a copy is made whose panel wakes with it in place.
    Engine::GameObject::Create("Guild", view->GetGameObject())->AddComponent<Engine::UILabel>();
    Engine::GameObject* copy = Engine::Object::Instantiate(*view->GetGameObject());
    auto* panel = copy->GetComponent<LordInfoPanelView>();
    panel->services = &services;
    // An empty guild name stands for no guild. The label then joins texts 311 and 312 into "Guild:
    // none".
    LordPorts::Current().guildName = [] { return std::string(); };
    panel->InitList();
    EXPECT_EQ(panel->GuildLabel()->text(), "Guild: none");
}

TEST(ImperialDecreeTest, AFactionRowShowsOnlyToItsFactionAndARowWithoutIconGetsTheDefault) {
    auto config = Testing::ConstantConfig("[]");
    (void)config;
    // The decree table comes through its own small bundle.
    const auto folder =
        std::filesystem::temp_directory_path() / ("vek_lord_decree_" + std::to_string(::getpid()));
    // The folder's name holds the process id, so test programs running side by side do not write
    // into each other's table.
    std::filesystem::create_directories(folder);
    // Faction -1 opens a row to every faction. Row 2 leaves out its icon to get the default, and
    // row 3 has a step of its own for the window check. The stream is a temporary, so the file is
    // closed and complete when this statement ends.
    std::ofstream(folder / "decree.json") << R"({"row": "Vek.Module.ImperialDecreeConfig", "rows": [
        {"moduleId": 1, "step": 1, "id": 1, "faction": -1, "name": "All", "iconAssets": "Icon_A"},
        {"moduleId": 1, "step": 1, "id": 2, "faction": 2, "name": "West"},
        {"moduleId": 1, "step": 2, "id": 3, "faction": -1, "name": "Decree of Harvest",
         "dec": "Every field yields twice."}]})";
    std::vector<Core::RowClassInfo> classes(LordTableRowClasses().begin(), LordTableRowClasses().end());
    Tools::Content::ContentCompiler compiler(classes);
    const Core::PB::Bytes bytes = compiler.CompileBundle({folder / "decree.json"});
    // The compiled bundle is already in memory, so the source folder can go before the manager
    // reads anything.
    std::filesystem::remove_all(folder);
    auto asset = std::make_shared<Engine::TextAsset>("config", std::string(bytes.begin(), bytes.end()));
    Core::ConfigManager decrees;
    RegisterLordTables(decrees);
    // The loader answers within the call with the compiled bundle. It is set, and the tables
    // registered, before Initialize asks for them.
    decrees.assetLoader = [asset](const std::string& name, bool, auto callback) { callback(name, asset); };
    decrees.Initialize();
    ImperialDecreeManager::configManager = &decrees;
    // The arguments are module, step and faction. Faction 2 gets the open row and its own, while
    // faction 1 below gets only the open one.
    const DecreeList west = ImperialDecreeManager::Decrees(1, 1, 2);
    ASSERT_EQ(west.size(), 2u);
    EXPECT_EQ(west[0]->iconAssets(), "Icon_A");
    EXPECT_EQ(west[1]->name(), "West");
    EXPECT_EQ(west[1]->iconAssets(), "Quest_Icon_1");
    const DecreeList east = ImperialDecreeManager::Decrees(1, 1, 1);
    ASSERT_EQ(east.size(), 1u);
    EXPECT_EQ(east[0]->name(), "All");
    EXPECT_TRUE(ImperialDecreeManager::Decrees(3, 1, 1).empty());
    // The decree window takes the entries, and names its title picture by the step.
    Engine::Scene scene;
    // This test has no fixture to provide a scene, so it makes its own active before creating
    // objects.
    scene.MakeActive();
    auto* window = Engine::GameObject::Create("NationWarID")->AddComponent<NationWar::NationWarID>();
    Engine::GameObject::Create("img", window->GetGameObject())->AddComponent<Engine::UISprite>();
    // Step 2 of module 1 holds only the harvest decree. The same step is the number at the end of
    // the sprite name, "N_Icon_ID_Text2".
    window->SetParameters(ImperialDecreeManager::WindowParameters(1, 2, 1));
    ASSERT_EQ(window->vos().size(), 1u);
    EXPECT_EQ(window->vos()[0]->name(), "Decree of Harvest");
    EXPECT_EQ(window->vos()[0]->describes(), "Every field yields twice.");
    EXPECT_EQ(window->layeStr(), "2");
    EXPECT_EQ(window->GetGameObject()->GetComponentAt<Engine::UISprite>("img")->spriteName,
              "N_Icon_ID_Text2");
    // The manager is a local object and the pointer to it is static, so the pointer must be
    // cleared before the test returns.
    ImperialDecreeManager::configManager = nullptr;
}

} // namespace
} // namespace Vek::Module::LordInfo
