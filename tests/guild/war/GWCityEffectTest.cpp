// A camp's marker and the bar over the camp map, built from bare objects: the marker's
// status, flag, sword and bubbles by state, half and row; the bar's widgets by state,
// half and mode, and its buff icons.

#include "GuildWarTestKit.h"
#include "engine/scene/Scene.h"
#include "engine/ui/SpriteFrameAnimation.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "guild/war/view/GWCityEffect.h"
#include "guild/war/view/GWMainUIView.h"
#include "guild/war/view/GuildWarCity.h"
#include "guild/war/view/GuildWarViews.h"

namespace Vek::Module::GuildWar::Testing {
namespace {

using Engine::GameObject;

// Assembles markers, the bar and camp buttons from bare objects and checks how they follow the
// guild war model. The fixture wires one shared GuildWarViews to the service, guild and user, and
// the components reach their data and callbacks through it. Tests set the model's state and lists
// first, then build or refresh a component, because a refresh reads whatever the model holds at
// that moment. The fixtures derived from this one call its SetUp before adding their own objects
// and callbacks.
class GWCityEffectTest : public GuildWarFixture {
protected:
    void SetUp() override {
        GuildWarFixture::SetUp();
        // The scene is made active before any object is built, since the Create calls name no
        // scene.
        scene.MakeActive();
        views.service = &service;
        views.guildModel = &guild;
        views.userData = user.get();
        views.menuUnlocked = [](int) { return true; };
        // This red point is lit throughout, so a camp that shows no hint is dark for another
        // reason than this callback.
        views.clashRedPoint = [] { return true; };
        service.writeInitData();
    }
    // The named children come first, then the component, then its views, and the camp data last,
    // so that setData finds the rest in place. Tests that check the flag or the status follow up
    // with campAliveNum.
    GWCityEffect* Marker(int campId) {
        GameObject* object = GameObject::Create("effect" + std::to_string(campId));
        GameObject::Create("sp", object)->AddComponent<Engine::UISprite>();
        GameObject::Create("sword", object);
        GameObject::Create("tuxiGT", object);
        GameObject* reward = GameObject::Create("reward", object);
        GameObject::Create("rewardIcon", reward)->AddComponent<Engine::UISprite>();
        auto* marker = object->AddComponent<GWCityEffect>();
        marker->views = &views;
        marker->setData(service.Model().Camp(campId));
        return marker;
    }
    // Reads the child's own active flag, whatever its parents are. The child must be one that
    // Marker created, because the lookup result is used directly.
    static bool Shown(const GWCityEffect* marker, const char* child) {
        return marker->GetGameObject()->FindChild(child)->ActiveSelf();
    }

    Engine::Scene scene;
    // Components keep the address of this one object, so a callback replaced in a test also
    // reaches components that were built earlier.
    GuildWarViews views;
};

TEST_F(GWCityEffectTest, StatusFlagAndSwordFollowTheListsAndTheShownHalf) {
    GWModel& model = service.Model();
    model.guildState = Battle;
    model.isOurGuild = false;
    model.side = 1; // the enemy half shown is side 0's, the red camps
    // The four lists name different camps, so each case is decided by a single list. Camp 3 is in
    // none of them and stays idle.
    model.allowAttackList = {9};
    model.failList = {12};
    model.rewardList = {14};
    model.alreadyGetList = {1};
    struct Case {
        int camp, status;
        bool white, sword;
    } const cases[] = {{9, GWCityEffect::Attackable, false, true},
                       {1, GWCityEffect::Collected, true, false},
                       {14, GWCityEffect::RewardDue, true, false},
                       {12, GWCityEffect::Fallen, true, false},
                       {3, GWCityEffect::Idle, false, false}};
    for (const Case& c : cases) {
        GWCityEffect* marker = Marker(c.camp);
        // One defender is alive in each case, so the white flags come from the lists and not from
        // an empty camp.
        marker->campAliveNum(1);
        EXPECT_EQ(marker->currentStatus(), c.status) << c.camp;
        EXPECT_EQ(marker->flagSprite, c.white ? "T_WhiteFlag_0001" : "T_RedFlag_0001") << c.camp;
        EXPECT_EQ(Shown(marker, "sword"), c.sword) << c.camp;
    }
    // A fallen enemy camp with its reward due shows the reward bubble.
    EXPECT_TRUE(Shown(Marker(14), "reward"));
    // In the deployment the flags keep the shown half's colour.
    model.guildState = Deploying;
    GWCityEffect* fallen = Marker(12);
    // Camp 12 is still in failList and now has nobody alive, yet its flag stays red outside the
    // battle.
    fallen->campAliveNum(0);
    EXPECT_EQ(fallen->flagSprite, "T_RedFlag_0001");
}

TEST_F(GWCityEffectTest, TheFlagWavesThroughTheFramesOfItsColourSizedToItsPicture) {
    auto flags = std::make_shared<Engine::UIAtlas>();
    // The colours have different numbers of frames, two red, three white and one blue, so frames
    // taken from the wrong colour give a list that cannot match.
    for (const char* name : {"T_RedFlag_0001", "T_RedFlag_0002", "T_WhiteFlag_0001", "T_WhiteFlag_0002",
                             "T_WhiteFlag_0003", "T_BlueFlag_0001"})
        flags->AddSprite({.name = name, .width = 22, .height = 30});
    GWModel& model = service.Model();
    model.guildState = Battle;
    model.isOurGuild = false;
    model.side = 1;
    model.failList = {12};
    struct Case {
        int camp;
        std::vector<std::string> frames;
    } const cases[] = {{3, {"T_RedFlag_0001", "T_RedFlag_0002"}},
                       {12, {"T_WhiteFlag_0001", "T_WhiteFlag_0002", "T_WhiteFlag_0003"}}};
    for (const Case& c : cases) {
        GWCityEffect* marker = Marker(c.camp);
        GameObject* flag = marker->GetGameObject()->FindChild("sp");
        // Marker builds the sprite without an atlas, so the atlas has to be in place before
        // campAliveNum, the update that collects the frames from it.
        flag->GetComponent<Engine::UISprite>()->atlas = flags;
        marker->campAliveNum(1);
        // Marker's helper code adds no animation to the sprite's object. Finding one here means
        // that the component attached it itself.
        auto* spa = flag->GetComponent<Engine::SpriteFrameAnimation>();
        ASSERT_NE(spa, nullptr) << c.camp;
        EXPECT_EQ(spa->frames, c.frames) << c.camp;
        EXPECT_TRUE(spa->IsPlaying()) << c.camp;
        // The width must come from the 22 wide pictures put in the atlas above.
        EXPECT_EQ(flag->GetComponent<Engine::UISprite>()->width(), 22) << c.camp;
    }
}

TEST_F(GWCityEffectTest, HintsByRowWithTheSwitchedOffCampsNeverLit) {
    // The sources of the hints are switched on together, so a false in the table means that the
    // camp gives no hint even then, as with 3, 4 and 10.
    JoinGuild(4, 3);
    guild.selfGuild->appliers(2);
    guild.hasCraftRedPoint = true;
    service.Model().signUp = true;
    user->Account.treasureFlag = 1;
    struct Case {
        int camp;
        bool hint;
    } const cases[] = {{1, true}, {2, true}, {3, false}, {9, true}, {10, false}, {11, true}, {4, false}};
    for (const Case& c : cases) {
        GWCityEffect* marker = Marker(c.camp);
        marker->campAliveNum(2);
        EXPECT_EQ(marker->hasBubble, c.hint) << c.camp;
        EXPECT_EQ(Shown(marker, "reward"), c.hint) << c.camp;
    }
    // An own camp that fell has no reward to show even at the war's end.
    service.Model().guildState = Ended;
    GWCityEffect* fallen = Marker(14);
    fallen->campAliveNum(0);
    EXPECT_FALSE(fallen->hasReward);
    // A fresh marker for the same camp carries nothing over from the fallen one, so the alive
    // count, 1 against 0, is what separates the two results.
    GWCityEffect* held = Marker(14);
    held->campAliveNum(1);
    EXPECT_TRUE(held->hasReward);
}

TEST_F(GWCityEffectTest, BuildProgressIsTheLevelsShareAndFullWithoutAStep) {
    GWCampVO* camp = service.Model().Camp(5);
    // Steps of 100, 200 and 400; five described levels.
    camp->description = {"a", "b", "c", "d", "e"};
    // Level 1 measures its 50 points against the second step: 50 / 200 = 0.25. Level 3 has used up
    // the three steps but is below the five described levels, so the bar is full whatever the
    // points. Level 0 hides the group, and so does level 5, where the descriptions end.
    struct Case {
        int level, exp;
        bool shown;
        float value;
    } const cases[] = {{1, 50, true, 0.25f}, {3, 10, true, 1.f}, {0, 0, false, 0}, {5, 10, false, 0}};
    for (const Case& c : cases) {
        camp->buildLevel = c.level;
        camp->exp = c.exp;
        GWCityEffect* marker = Marker(5);
        // Marker does not create this group, so it is added here before updateHammer looks for it.
        GameObject* group = GameObject::Create("buildInfo", marker->GetGameObject());
        auto* bar = GameObject::Create("progress", group)->AddComponent<Engine::UIProgressBar>();
        marker->updateHammer(camp);
        EXPECT_EQ(group->ActiveSelf(), c.shown) << c.level;
        // The value in a hidden row is only a filler and is not compared.
        if (c.shown) {
            EXPECT_FLOAT_EQ(bar->value(), c.value) << c.level;
        }
    }
}

// Adds the bar to the marker fixture. The root gets the named children that the bar switches on
// and off, the honor label and a row of buff cells, all before the bar component is attached. A
// test then changes the model and calls one of the bar's own methods.
class GWMainUIViewTest : public GWCityEffectTest {
protected:
    void SetUp() override {
        GWCityEffectTest::SetUp();
        GameObject* root = GameObject::Create("mainUIView");
        for (const char* child : {"guildInfoPanel", "modelEntryBtn", "modelExitBtn", "noticeBtnObj",
                                  "vsInfoPanel", "battleReport", "readyReport", "honorWidget", "timeLabel"})
            GameObject::Create(child, root);
        GameObject::Create("honorNum", root->FindChild("honorWidget"))->AddComponent<Engine::UILabel>();
        GameObject* buffs = GameObject::Create("buffIcons", root);
        // The cells are named by index from Buff0, and the buff test finds them again by these
        // names. Each needs its own pointer to the views.
        for (int i = 0; i < GWMainUIView::kBuffIcons; ++i)
            GameObject::Create("Buff" + std::to_string(i), buffs)->AddComponent<GWBuffCell>()->views = &views;
        bar = root->AddComponent<GWMainUIView>();
        bar->views = &views;
    }
    // Accepts a path such as "buffIcons/Buff1" as well as a direct child. It reports the object's
    // own flag, so a hidden parent would go unnoticed.
    bool Visible(const char* child) const { return bar->GetGameObject()->FindChild(child)->ActiveSelf(); }
    GWMainUIView* bar = nullptr;
};

TEST_F(GWMainUIViewTest, TheBarShowsItsWidgetsByStateHalfAndMode) {
    // The guild panel has no column because it simply follows `our`. Entry and exit exclude each
    // other: on the own half in the deployment phase, `deploy` swaps the entry button for the exit
    // button. On the enemy half neither shows, and only there, during the battle, does the battle
    // report appear.
    struct Case {
        int state;
        bool our, deploy;
        bool entry, exit, report, ready, honor, notice;
    } const cases[] = {
        {SignUpOpen, true, false, false, false, false, false, false, false},
        {Deploying, true, false, true, false, false, true, true, true},
        {Deploying, true, true, false, true, false, true, true, true},
        {Battle, false, false, false, false, true, false, true, true},
        {Battle, true, false, true, false, false, false, true, true},
        {Ended, false, false, false, false, false, false, false, true},
    };
    // One bar runs through all the rows, so each update must also hide what an earlier row showed.
    // The exit button of the third row, for example, has to be gone in the fourth.
    for (const Case& c : cases) {
        service.Model().guildState = c.state;
        service.Model().isOurGuild = c.our;
        service.isDeployUI = c.deploy;
        bar->updateCount();
        EXPECT_EQ(Visible("guildInfoPanel"), c.our) << c.state;
        EXPECT_EQ(Visible("modelEntryBtn"), c.entry) << c.state << c.our << c.deploy;
        EXPECT_EQ(Visible("modelExitBtn"), c.exit) << c.state << c.our << c.deploy;
        EXPECT_EQ(Visible("battleReport"), c.report) << c.state << c.our;
        EXPECT_EQ(Visible("readyReport"), c.ready) << c.state;
        EXPECT_EQ(Visible("honorWidget"), c.honor) << c.state;
        EXPECT_EQ(Visible("noticeBtnObj"), c.notice) << c.state;
    }
}

TEST_F(GWMainUIViewTest, BuffIconsShowThePositiveBuffsOnlyInTheBattle) {
    // Zero and negative entries are skipped and the rest move up in order: 3 and 5 stand at places
    // 1 and 3 of the array but land in icons 0 and 1.
    service.Model().buffArray = {0, 3, -1, 5, 0, 0};
    service.Model().guildState = Deploying;
    bar->updateBuffIcons();
    // The same array gives no icons in the deployment phase, so the state alone empties the list.
    EXPECT_TRUE(bar->buffIdList.empty());
    service.Model().guildState = Battle;
    bar->updateBuffIcons();
    EXPECT_EQ(bar->buffIdList, (std::vector<int>{3, 5}));
    for (int i = 0; i < GWMainUIView::kBuffIcons; ++i)
        EXPECT_EQ(Visible(("buffIcons/Buff" + std::to_string(i)).c_str()), i < 2) << i;
    EXPECT_EQ(bar->GetGameObject()->FindChild("buffIcons/Buff1")->GetComponent<GWBuffCell>()->id(), 5);
}

TEST_F(GWMainUIViewTest, DeployAllButtonsShowOnlyInTheReadyPhasesDeploymentModeAndStartHidden) {
    JoinGuild(4, 3);
    // The two buttons belong to this test only. They must exist before the first UIModelChange,
    // which looks for them below the bar.
    GameObject* bottom = GameObject::Create("BottomObject", bar->GetGameObject());
    GameObject* deployAll = GameObject::Create("allDeployBtn", bottom);
    GameObject* withdrawAll = GameObject::Create("allUnLoadBtn", bottom);
    GWModel& model = service.Model();
    model.guildState = Deploying;
    model.myJob = 3;
    // The flag is put back to false before each UIModelChange, so each call starts outside the
    // deployment mode and tries to enter it.
    service.isDeployUI = false;
    bar->UIModelChange();
    EXPECT_TRUE(deployAll->ActiveSelf());
    EXPECT_TRUE(withdrawAll->ActiveSelf());
    // The window kept from that visit starts again out of the deployment mode, in the battle.
    model.guildState = Battle;
    service.isDeployUI = false;
    // Both buttons are still active from the first visit, so initView has to hide them itself and
    // cannot rely on how the template left them.
    bar->initView();
    EXPECT_FALSE(deployAll->ActiveSelf());
    EXPECT_FALSE(withdrawAll->ActiveSelf());
    bar->UIModelChange();
    EXPECT_FALSE(deployAll->ActiveSelf()) << "no deployment in the battle";
    model.guildState = Deploying;
    // The phase is the deployment again, so the job, 0 instead of 3, is the one thing that keeps
    // the button hidden.
    model.myJob = 0;
    service.isDeployUI = false;
    bar->UIModelChange();
    EXPECT_FALSE(withdrawAll->ActiveSelf()) << "a member without a job";
}

TEST_F(GWMainUIViewTest, ABuffsTipShowsItsCardsTextWhileTheIconIsPressed) {
    // The bar's own cells have no children, so this one is put together by hand with the icon and
    // the tip that the press needs.
    GameObject* cell = GameObject::Create("cell");
    GameObject* icon = GameObject::Create("icon", cell);
    icon->AddComponent<Engine::UISprite>();
    GameObject* tip = GameObject::Create("bg", cell);
    GameObject::Create("desc", tip)->AddComponent<Engine::UILabel>();
    // The tip starts hidden, so only the press can be what shows it.
    tip->SetActive(false);
    auto* buff = cell->AddComponent<GWBuffCell>();
    buff->views = &views;
    // The id is set after the views, and it decides the text: card 2 gives "buff2". The press
    // below goes through the icon's listener, which must be hooked up by then.
    buff->id(2);
    Engine::UIEventListener::Get(icon)->onPress(icon, true);
    EXPECT_TRUE(tip->ActiveSelf());
    EXPECT_EQ(tip->FindChild("desc")->GetComponent<Engine::UILabel>()->text(), "buff2");
    EXPECT_FLOAT_EQ(tip->LocalPosition().x, GWBuffCell::kTipOffset.x);
    EXPECT_FLOAT_EQ(tip->LocalPosition().y, GWBuffCell::kTipOffset.y);
    Engine::UIEventListener::Get(icon)->onPress(icon, false);
    EXPECT_FALSE(tip->ActiveSelf());
}

TEST_F(GWMainUIViewTest, TheAnnouncementWaitsForTheRealNameCheckWhenItIsAsked) {
    std::vector<int> opened;
    views.openMenu = [&opened](int menu) { opened.push_back(menu); };
    std::vector<int> asked;
    bool verificationNeeded = true;
    // The gate answers true when the verification is needed, and that keeps the menu closed. It
    // captures the flag by reference, so changing the flag between the clicks changes the answer.
    views.realNameGate = [&](int action) {
        asked.push_back(action);
        return verificationNeeded;
    };
    bar->onWarNoticeClick();
    EXPECT_TRUE(opened.empty()) << "the verification opened instead";
    verificationNeeded = false;
    bar->onWarNoticeClick();
    EXPECT_EQ(opened, (std::vector<int>{GWMainUIView::kNoticeMenu}));
    // The gate is asked again on each click and no answer is remembered: two clicks give two
    // questions but only one opened menu.
    EXPECT_EQ(asked, (std::vector<int>{GWMainUIView::kRealNameNotice, GWMainUIView::kRealNameNotice}));
}

} // namespace
} // namespace Vek::Module::GuildWar::Testing

namespace Vek::Module::GuildWar::Testing {
namespace {

// Swaps the window and message callbacks for recorders, then clicks a camp button and reads what
// was recorded. Both ways of opening a window write to one list, with an empty method name for
// openMenu, so a test can check the menu number without knowing which way was taken.
class GuildWarCityTest : public GWCityEffectTest {
protected:
    void SetUp() override {
        GWCityEffectTest::SetUp();
        views.openWith = [this](int menu, const std::string& method, std::vector<std::any>) {
            windows.emplace_back(menu, method);
        };
        views.openMenu = [this](int menu) { windows.emplace_back(menu, ""); };
        views.showSysmsg = [this](int id) { messages.push_back(id); };
        // Only the message id is kept, and the format arguments are dropped.
        views.showSysmsgArgs = [this](int id, std::vector<Utils::FormatArg>) { messages.push_back(id); };
    }
    GuildWarCity* City(int id) {
        GameObject* object = GameObject::Create("City" + std::to_string(id));
        for (const char* child : {"btn", "buildLevelLabel", "alertLabel"})
            GameObject::Create(child, object)->AddComponent<Engine::UILabel>();
        GameObject::Create("Label", GameObject::Create("city_name", object))->AddComponent<Engine::UILabel>();
        auto* city = object->AddComponent<GuildWarCity>();
        city->views = &views;
        // The id comes last because setting it already fills the labels, and for that the children
        // and the views must be there. The name "camp9" is read later with no further call.
        city->id(id);
        return city;
    }
    std::vector<std::pair<int, std::string>> windows;
};

TEST_F(GuildWarCityTest, CampsOpenTheirWindowsOrSayWhyNot) {
    JoinGuild(4, 3);
    struct Case {
        int id;
        int menu;    // the window opened, 0 for none
        int message; // the system message shown, 0 for none
    } const cases[] = {{1, 100, 0}, {2, 109, 0},   {3, 0, 1639}, {5, 214, 0},
                       {9, 206, 0}, {10, 0, 1234}, {11, 160, 0}};
    for (const Case& c : cases) {
        // Both records are emptied before each click, so front() belongs to the camp being tested
        // and an empty list counts as 0.
        windows.clear();
        messages.clear();
        City(c.id)->ClickCampBtn();
        EXPECT_EQ(windows.empty() ? 0 : windows.front().first, c.menu) << c.id;
        EXPECT_EQ(messages.empty() ? 0 : messages.front(), c.message) << c.id;
    }
    // The switched-off clash gate shows no lock text though its level is not reached.
    EXPECT_EQ(City(10)->GetGameObject()->FindChild("alertLabel")->GetComponent<Engine::UILabel>()->text(),
              "");
    EXPECT_EQ(City(9)->GetGameObject()->FindChild("city_name/Label")->GetComponent<Engine::UILabel>()->text(),
              "camp9");
}

TEST_F(GuildWarCityTest, EnemyCampsOutOfReachRefuseAndRaidTargetsAskFirst) {
    JoinGuild(4, 3);
    GWModel& model = service.Model();
    model.guildState = Battle;
    model.isOurGuild = false; // side 0: the blue camps are shown
    // The lists hold ids counted over both halves, while the buttons run from 1 to 16 on either
    // half. With the second half shown, button 14 stands for 14 + 16 = 30 and button 12 for 28.
    // Button 13 stands for 29, which is in neither list and is refused.
    model.allowAttackList = {30};
    model.canRaidList = {28};
    int asked = 0;
    // The recorder notes the question but does not run the callback, so the raid itself is not
    // started.
    views.confirm = [&asked](int id, std::function<void()>) { asked = id; };
    City(14)->ClickCampBtn();
    EXPECT_EQ(windows.front().first, GuildWarCity::kCampMenu);
    City(12)->ClickCampBtn();
    EXPECT_EQ(asked, GuildWarCity::kRaidConfirm);
    City(13)->ClickCampBtn();
    EXPECT_EQ(messages.back(), GuildWarCity::kOutOfReachMessage);
}

} // namespace
} // namespace Vek::Module::GuildWar::Testing
