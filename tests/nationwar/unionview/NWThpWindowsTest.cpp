// The thousand-people windows: the entry's buttons, texts and applied mark by stage, its
// countdown to the end of the open stage, the enter press without an application, the
// effects' places by faction, the ranking it opens on the war's own board; the generals
// window's rows, their sprites and the tabs' requests.

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"
#include "engine/ui/Animation.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "nationwar/rank/NationWarRankView.h"
#include "nationwar/union/NWUnionService.h"
#include "nationwar/union/NationWarSignals.h"
#include "nationwar/unionview/NWThpEntry.h"
#include "nationwar/unionview/NWThpGeneral.h"
#include "nationwar/unionview/NWThpViewPorts.h"
#include "nationwar/unionview/ThpAnmPlayEnd.h"
#include "nationwar/unionview/UnionViews.h"
#include "net/PacketManager.h"
#include "net/SocketManager.h"
#include "proto/C_NationWar_GeneralRank_0x836.h"
#include "proto/Codec.h"
#include "proto/RequestTable.h"
#include "proto/S_NationWar_GeneralRankRes_0x836.h"
#include "proto/S_NationWar_MoraleInfoRes_0x837.h"
#include "proto/S_NationWar_Status_0x800.h"
#include "tests/net/NetTestKit.h"
#include "tests/ui/ShippedWindows.h"
#include "ui/text/Localized.h"
#include "widgets/icons/CommonPlayer.h"

#include <gtest/gtest.h>

#include <map>

namespace Vek::Module::NationWar {
namespace {

using Engine::GameObject;
namespace PB = Core::PB;

// The fixture runs a real service and real packet managers over recording senders, so tests can
// feed server messages in and read the requests that go out. System messages, time of day and
// faction come from members that a test may change at any moment, because the ports read them at
// each call.
class NWThpWindowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        clock = Engine::Time::UseVirtualClock();
        scene = std::make_unique<Engine::Scene>();
        scene->MakeActive();
        packets.Initialize(&sockets, &flow, &login, &sender);
        packets.Run(Core::SocketId::Main);
        // The second manager has its own sockets and sender. A test can switch the service to it
        // to get a connection on which no request is waiting for a reply yet.
        secondPackets.Initialize(&secondSockets, &flow, &login, &secondSender);
        secondPackets.Run(Core::SocketId::Main);
        service.packetManager = &packets;
        // The lookup uses the map's operator[], so an unknown id yields an empty list and adds it
        // to the map.
        service.ports.constant = [this](int id) { return constants[id]; };
        NWThpViewPorts& ports = NWThpViewPorts::Current();
        ports.service = [this] { return &service; };
        ports.sysmsg = [this](int id) { sysmsgs.push_back(id); };
        ports.secondsOfDay = [this] { return secondsOfDay; };
        ports.faction = [this] { return faction; };
        // Each dictionary line is a key, a semicolon and the text. The spaces in "Still " and " to
        // end" matter, since the countdown joins these texts around the time without adding any.
        Utils::Localized::Instance().ReadToDic(
            Utils::Localized::path, 0,
            std::string("671;Enter\n870;Still \n871; to start\n872; to end\n"
                        "873;Over\n874;Applied\n875;Apply\nNWThpEntry1;Open\n"
                        "NWThpEntry2;Applying\nNWThpEntry3;Ready\n"));
    }
    // The port lambdas capture this, so they must not stay in the shared ports once the fixture is
    // gone.
    void TearDown() override { NWThpViewPorts::Current() = {}; }

    // Puts the service into a stage the way the server does, with a status message followed by a
    // morale reply that carries the player's own state. It does not refresh an entry by itself;
    // tests that need the new look call UpdateBtnAndTime.
    void Stage(ThousPeopleStage stage, std::uint32_t astate) {
        PB::S_NationWar_Status_0x800 status;
        // The stage sits from bit 5 upwards and the value 3 fills bits 3 and 4, so a stage
        // numbered 2 would give 64 + 24 = 88.
        status.status = static_cast<std::uint32_t>(stage) << 5 | (3u << 3);
        service.OnNationWarStatus(status);
        PB::S_NationWar_MoraleInfoRes_0x837 morale;
        morale.morale = {1, 2, 3};
        morale.astate(astate);
        service.OnMoraleRes(morale);
    }

    static GameObject* Label(const char* name, GameObject* parent) {
        GameObject* object = GameObject::Create(name, parent);
        object->AddComponent<Engine::UILabel>();
        return object;
    }
    static std::string Text(GameObject* root, std::string_view path) {
        GameObject* object = root->FindChild(path);
        auto* label = object ? object->GetComponent<Engine::UILabel>() : nullptr;
        return label ? label->text() : "<none>";
    }
    // This looks at the object's own active flag and not at its parents. A missing child counts as
    // not shown.
    static bool Shown(GameObject* root, std::string_view path) {
        GameObject* object = root->FindChild(path);
        return object && object->ActiveSelf();
    }

    // Builds the children the entry looks up and adds the entry last. Adding it already sends the
    // morale request 0x837 if the service has a packet manager, without waiting for a frame.
    NWThpEntry* MakeEntry() {
        GameObject* root = GameObject::Create("NWThpEntry");
        for (const char* name : {"weiValue", "shuValue", "wuValue", "timeDesc"}) Label(name, root);
        for (const char* name :
             {"AppliedSp", "CheerEffect", "ApplyEffect", "MoraleEffect", "sodierPartical", "CheerBtn"})
            GameObject::Create(name, root);
        Label("redBtnLabel", GameObject::Create("entryRedBtn", root));
        Label("greyBtnLabel", GameObject::Create("entryGreyBtn", root));
        Label("warZoneLabel", GameObject::Create("warZoneContainer", root));
        return root->AddComponent<NWThpEntry>();
    }

    // Without the tab bar, tests choose tabs by calling tabButtonSelect. With it, three tabs with
    // a light and a dark look are built before the component is added. The row template is
    // switched off, and the rows made from it start hidden too.
    NWThpGeneral* MakeGeneral(bool withTabBar = false) {
        GameObject* root = GameObject::Create("NWThpGeneral");
        GameObject::Create("rows", root);
        if (withTabBar) {
            GameObject* tabs = GameObject::Create("tabList", root);
            for (const char* name : {"tab0", "tab1", "tab2"}) {
                GameObject* tab = GameObject::Create(name, tabs);
                for (const char* look : {"lightBg", "darkBg"})
                    GameObject::Create(look, tab)->AddComponent<Engine::UISprite>();
            }
        }
        GameObject* row = GameObject::Create("rowTemplate", root);
        row->SetActive(false);
        for (const char* name : {"rankSp", "rankBg"})
            GameObject::Create(name, row)->AddComponent<Engine::UISprite>();
        Label("battlePointLabel", row);
        row->AddComponent<NWThpGeneralCell>();
        return root->AddComponent<NWThpGeneral>();
    }

    // Collects the requested country of each 0x836 request in sending order and skips other
    // opcodes. It reads the first connection's sender only.
    std::vector<std::uint32_t> GeneralTabsSent() const {
        std::vector<std::uint32_t> tabs;
        for (const auto& frame : sender.frames) {
            if (frame.opcode != 0x836) continue;
            PB::C_NationWar_GeneralRank_0x836 message;
            EXPECT_TRUE(PB::Decode(message, frame.body));
            tabs.push_back(message.fac);
        }
        return tabs;
    }

    std::shared_ptr<Engine::VirtualClockSource> clock;
    std::unique_ptr<Engine::Scene> scene;
    Core::SocketManager sockets;
    Core::Testing::RecordingSender sender;
    Core::Testing::FakeFlow flow;
    Core::Testing::FakeLogin login;
    Core::PacketManager packets{PB::RequestTable::Instance()};
    Core::SocketManager secondSockets;
    Core::Testing::RecordingSender secondSender;
    Core::PacketManager secondPackets{PB::RequestTable::Instance()};
    NWUnionService service;
    // 75600 is 21 * 3600, the second of the day at which the open stage ends.
    std::map<int, std::vector<int>> constants{{347, {75600}}, {338, {5}}};
    std::vector<int> sysmsgs;
    // 20:00 is 72000 seconds, which leaves exactly one hour to the end in constant 347.
    int secondsOfDay = 20 * 3600;
    int faction = 0;
};

TEST_F(NWThpWindowsTest, TheEntrysButtonTextsAndAppliedMarkFollowTheStage) {
    // State 2 stands for an application made and 0 for none. The red button appears in two cases:
    // in Apply while nothing has been applied, and in Open once it has. The applied mark belongs
    // to the Apply stage alone and is gone again in Ready.
    struct Case {
        ThousPeopleStage stage;
        std::uint32_t astate;
        bool red;
        const char* button;
        const char* time;
        bool appliedMark;
    } const cases[] = {
        {ThousPeopleStage::Apply, 0, true, "Apply", "Applying", false},
        {ThousPeopleStage::Apply, 2, false, "Applied", "Applying", true},
        {ThousPeopleStage::Ready, 2, false, "Enter", "Ready", false},
        {ThousPeopleStage::Open, 2, true, "Enter", "Open", false},
        {ThousPeopleStage::Open, 0, false, "Enter", "Open", false},
        {ThousPeopleStage::End, 2, false, "Enter", "Over", false},
    };
    for (const Case& c : cases) {
        // The trace joins both inputs into one number, the stage times ten plus the state, so a
        // failure names its case.
        SCOPED_TRACE(static_cast<int>(c.stage) * 10 + static_cast<int>(c.astate));
        NWThpEntry* entry = MakeEntry();
        GameObject* root = entry->GetGameObject();
        Stage(c.stage, c.astate);
        entry->UpdateBtnAndTime();
        EXPECT_EQ(Shown(root, "entryRedBtn"), c.red);
        EXPECT_EQ(Shown(root, "entryGreyBtn"), !c.red);
        // Each button has its own label, so the text is read from the one that should be visible.
        EXPECT_EQ(Text(root, c.red ? "entryRedBtn/redBtnLabel" : "entryGreyBtn/greyBtnLabel"), c.button);
        EXPECT_EQ(Text(root, "timeDesc"), c.time);
        EXPECT_EQ(Shown(root, "AppliedSp"), c.appliedMark);
        Engine::Object::Destroy(root);
    }
}

TEST_F(NWThpWindowsTest, TheOpenStageCountsDownToTheSecondOfConstant347) {
    NWThpEntry* entry = MakeEntry();
    GameObject* root = entry->GetGameObject();
    Stage(ThousPeopleStage::Open, 2);
    entry->UpdateBtnAndTime();
    // 75600 - 72000 = 3600 seconds.
    EXPECT_EQ(entry->LaveTime(), 3600u) << "20:00 with the stage ending at 21:00";
    // A step of zero writes the text without using up any time. It is text 870, the time and text
    // 872, each in its own colour tag.
    entry->UpdateTime(0);
    EXPECT_EQ(Text(root, "timeDesc"), "[ffe11a]Still [-][11d311]01:00:00[-][ffe11a] to end[-]");
    // The argument is the time passed since the last call: 3600 - 5 = 3595.
    entry->UpdateTime(5);
    EXPECT_EQ(entry->LaveTime(), 3595u);
    // One second past the end the difference would be -1, and the remaining time has to stop at
    // zero.
    secondsOfDay = 21 * 3600 + 1;
    entry->UpdateBtnAndTime();
    EXPECT_EQ(entry->LaveTime(), 0u) << "past 21:00 there is nothing left";
    entry->UpdateTime(1);
    EXPECT_EQ(Text(root, "timeDesc"), "Open") << "no countdown is written";
    // With no time left the entry also stops listening to the counter.
    EXPECT_FALSE(entry->FollowsCounter());
}

TEST_F(NWThpWindowsTest, EnteringTheOpenStageWithoutApplyingIsRefusedAndTheApplyStageSendsTheApplication) {
    NWThpEntry* entry = MakeEntry();
    ASSERT_EQ(sender.Opcodes(), (std::vector<int>{0x837})) << "the entry asks for the morale when it shows";
    // A second entry, made without the connection, so that the morale request waiting for
    // its reply holds nothing back.
    sender.frames.clear();
    service.packetManager = nullptr;
    // The first entry is removed at once, so only the second one is there when the connection
    // comes back.
    Engine::Object::DestroyImmediate(entry->GetGameObject());
    entry = MakeEntry();
    // From here on requests go to the second sender, which starts out empty.
    service.packetManager = &secondPackets;
    Stage(ThousPeopleStage::Open, 0);
    entry->OnClickApply();
    // The refusal is decided on the client: the player gets system message 554, and the server
    // hears nothing.
    EXPECT_EQ(sysmsgs, (std::vector<int>{554}));
    EXPECT_TRUE(secondSender.frames.empty()) << "nothing is sent";
    Stage(ThousPeopleStage::Apply, 0);
    entry->OnClickApply();
    EXPECT_EQ(secondSender.Opcodes(), (std::vector<int>{0x834}));
    Stage(ThousPeopleStage::Ready, 0);
    entry->OnClickApply();
    // The count stays at the one request from the Apply stage, so the press in Ready added none.
    EXPECT_EQ(secondSender.Opcodes().size(), 1u) << "the Ready stage does nothing";
}

TEST_F(NWThpWindowsTest, TheEffectsStandAtTheOwnFactionsPlaceAndAnUnknownFactionKeepsTheTemplates) {
    struct Case {
        int faction;
        Engine::Vector3 place;
        // Factions 2 and 1 have fixed places, and only faction 2 turns the soldiers by 180
        // degrees. Faction 7 is unknown, so its expected place is the one the template was given
        // below.
        float soldierTurn;
    } const cases[] = {
        {2, {300.f, -159.f, 0.f}, 180.f}, {1, {-301.f, -197.f, 0.f}, 0.f}, {7, {5.f, 6.f, 0.f}, 0.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.faction);
        faction = c.faction;
        NWThpEntry* entry = MakeEntry();
        GameObject* root = entry->GetGameObject();
        // The starting place differs from both faction places, so a moved effect can be told from
        // one left alone.
        for (const char* effect : {"ApplyEffect", "MoraleEffect"})
            root->FindChild(effect)->SetLocalPosition({5.f, 6.f, 0.f});
        // The effects are placed when the entry starts, which takes a frame, so the positions are
        // read only after it.
        scene->RunFrames(*clock, 1);
        ASSERT_TRUE(entry->IsHadStarted());
        EXPECT_EQ(root->FindChild("ApplyEffect")->LocalPosition(), c.place);
        EXPECT_EQ(root->FindChild("MoraleEffect")->LocalPosition(), c.place);
        EXPECT_FALSE(Shown(root, "ApplyEffect"));
        EXPECT_EQ(root->FindChild("sodierPartical")->LocalEulerAngles().y, c.soldierTurn);
        EXPECT_EQ(service.NWType, 2);
        Engine::Object::Destroy(root);
        // This frame lets the destroyed entry leave the scene before the next case builds its own.
        scene->RunFrames(*clock, 1);
    }
}

TEST_F(NWThpWindowsTest, TheGeneralsRowsStandByPlaceWithMedalsForTheFirstThree) {
    NWThpGeneral* general = MakeGeneral();
    general->CreateCell();
    ASSERT_EQ(general->Cells().size(), 5u);
    // Rows are 96 units apart, starting at 143: 143 - 96 = 47, then -49, -145 and -241.
    const float heights[] = {143.f, 47.f, -49.f, -145.f, -241.f};
    for (std::size_t i = 0; i < 5; ++i) {
        GameObject* row = general->Cells()[i]->GetGameObject();
        EXPECT_EQ(row->LocalPosition(), (Engine::Vector3{-7.f, heights[i], 1.f}));
        // The rows exist before any data does and stay hidden until a list fills them.
        EXPECT_FALSE(row->ActiveSelf());
    }
    GameObject* first = general->Cells()[0]->GetGameObject();
    GameObject* fourth = general->Cells()[3]->GetGameObject();
    // Index 0 is place 1. Its sprites carry the place number, while place 4 switches to a number
    // sprite and to the common background 0.
    EXPECT_EQ(first->FindChild("rankSp")->GetComponent<Engine::UISprite>()->spriteName, "T_TrialRank_Rank1");
    EXPECT_EQ(first->FindChild("rankBg")->GetComponent<Engine::UISprite>()->spriteName,
              "T_CommonUI_List_ItemBg1");
    EXPECT_EQ(fourth->FindChild("rankSp")->GetComponent<Engine::UISprite>()->spriteName,
              "T_TrialRank_Number4");
    EXPECT_EQ(fourth->FindChild("rankBg")->GetComponent<Engine::UISprite>()->spriteName,
              "T_CommonUI_List_ItemBg0");
}

TEST_F(NWThpWindowsTest, AListOfThreeGeneralsFillsThreeRowsAndTheSelectedTabIsNotAskedAgain) {
    NWThpGeneral* general = MakeGeneral();
    general->CreateCell();
    general->tabButtonSelect(0);
    // Choosing the tab that is already selected returns without a request, so one request for
    // country 0 remains.
    general->tabButtonSelect(0);
    EXPECT_EQ(GeneralTabsSent(), (std::vector<std::uint32_t>{0}));
    PB::S_NationWar_GeneralRankRes_0x836 reply;
    // The points arrive unsorted as 300, 100, 200, while the rows are expected from high to low,
    // so the order of the reply must not reach the screen.
    for (std::uint64_t points : {300ull, 100ull, 200ull}) {
        PB::CommonPlayerInfo info;
        info.userId = static_cast<std::uint32_t>(points);
        info.name(std::string("G") + std::to_string(points));
        info.battlePoint = points;
        reply.player.push_back(std::move(info));
    }
    service.OnGeneralRankRes(reply);
    // The rows are filled by this explicit call after the service has taken the reply. Three
    // players fill three rows, and the other two of the five stay off.
    general->UpdateCells();
    std::vector<std::string> shown;
    // A hidden row is written as "-", so one comparison covers both the order and the number of
    // visible rows.
    for (NWThpGeneralCell* cell : general->Cells())
        shown.push_back(cell->GetGameObject()->ActiveSelf() ? Text(cell->GetGameObject(), "battlePointLabel")
                                                            : "-");
    EXPECT_EQ(shown, (std::vector<std::string>{"300", "200", "100", "-", "-"}));
}

TEST_F(NWThpWindowsTest, TheTabBarAsksForTheFirstCountryAndLightsTheChosenTab) {
    NWThpGeneral* general = MakeGeneral(true);
    GameObject* tabs = general->GetGameObject()->FindChild("tabList");
    ASSERT_NE(general->tabList(), nullptr);
    // The first frame starts the window, which selects tab 0 by itself and asks for its list.
    scene->RunFrame();
    EXPECT_EQ(GeneralTabsSent(), (std::vector<std::uint32_t>{0}));
    EXPECT_TRUE(tabs->FindChild("tab0/lightBg")->ActiveSelf());
    EXPECT_FALSE(tabs->FindChild("tab0/darkBg")->ActiveSelf());

    // The message reaches the tab the way a click does, and the looks must change within the call.
    // Both sprites are checked on the old tab, as it has to go dark as well as lose its light.
    tabs->FindChild("tab2")->SendMessage("OnClick");
    EXPECT_EQ(general->SelectedTab(), 2);
    EXPECT_TRUE(tabs->FindChild("tab2/lightBg")->ActiveSelf());
    EXPECT_FALSE(tabs->FindChild("tab0/lightBg")->ActiveSelf());
    EXPECT_TRUE(tabs->FindChild("tab0/darkBg")->ActiveSelf());
}

TEST_F(NWThpWindowsTest, TheOpeningAnimationsEndHidesItAndListsTheEntrysItemsAgain) {
    NWThpEntry* entry = MakeEntry();
    GameObject* opening = GameObject::Create("openAnm", entry->GetGameObject());
    auto* clip = opening->AddComponent<Engine::Animation>();
    // The clip lasts 0.25 seconds and the loop below advances 4 * 0.125 = 0.5 seconds, so the end
    // is certainly passed.
    clip->clipLength = 0.25f;
    opening->AddComponent<ThpAnmPlayEnd>();
    service.items = {23ull | (5ull << 16)};
    int listed = 0;
    // The stand-alone counter replaces the item window and ignores its arguments; only the fact of
    // listing matters here.
    NWThpViewPorts::Current().showItems = [&listed](const std::vector<std::uint64_t>&,
                                                    std::function<void()>) { ++listed; };
    for (int frame = 0; frame < 4; ++frame) {
        clock->Advance(0.125);
        scene->RunFrame();
    }
    EXPECT_FALSE(opening->ActiveSelf());
    EXPECT_GE(listed, 1);
}

TEST_F(NWThpWindowsTest, TheShippedEffectsPlayTheirClipsAndTheCheersRewardsFollowItsEnd) {
    // The component types have to be registered before the window is built, because the template
    // refers to them.
    RegisterUnionViewTemplateComponents();
    GameObject* root = Vek::Testing::InstantiateShippedWindow("NWThpEntry");
    ASSERT_NE(root, nullptr);
    auto* entry = root->GetComponent<NWThpEntry>();
    ASSERT_NE(entry, nullptr);
    service.items = {23ull | (5ull << 16)};
    int listed = 0;
    NWThpViewPorts::Current().showItems = [&listed](const std::vector<std::uint64_t>&,
                                                    std::function<void()>) { ++listed; };
    // The clock moves before each frame, so every frame sees a step of 0.125 seconds.
    const auto frames = [this](int count) {
        for (int i = 0; i < count; ++i) {
            clock->Advance(0.125);
            scene->RunFrame();
        }
    };
    // The entry needs its first frame before the signal is raised, so that it is already started
    // when the cheer comes.
    frames(1);
    NationWarSignals::onThpCheer.Invoke();
    entry->OnThpApply();
    EXPECT_TRUE(Shown(root, "CheerEffect"));
    EXPECT_TRUE(Shown(root, "ApplyEffect"));
    // Two frames are 0.25 seconds, at which point the cheer's clip must still be running and the
    // rewards held back.
    frames(2);
    EXPECT_EQ(listed, 0) << "the rewards wait for the cheer's effect";
    EXPECT_TRUE(Shown(root, "CheerEffect"));
    // Twelve more frames bring the total to 14 * 0.125 = 1.75 seconds, past the end of both
    // effects. The rewards must then have been listed exactly once.
    frames(12);
    EXPECT_EQ(listed, 1);
    EXPECT_FALSE(Shown(root, "CheerEffect")) << "played once, it is gone";
    EXPECT_FALSE(Shown(root, "ApplyEffect"));
    // The window goes while the local counter captured by the showItems lambda still exists.
    Engine::Object::DestroyImmediate(root);
}

TEST_F(NWThpWindowsTest, TheRankButtonOpensTheRankingOnTheThousandPeopleBoard) {
    NWThpEntry* entry = MakeEntry();
    std::vector<int> menus;
    std::function<void(UI::Window&)> onOpen;
    // The fake menu opens nothing. It keeps the callback, so the test can run it on a window of
    // its own choosing.
    NWThpViewPorts::Current().openMenu = [&](int menu, std::function<void(UI::Window&)> opened) {
        menus.push_back(menu);
        onOpen = std::move(opened);
    };
    entry->OnClickRank();
    ASSERT_EQ(menus, std::vector<int>{NationWarRankView::kMenuId});
    ASSERT_TRUE(onOpen);
    GameObject* window = GameObject::Create("NationWarRank");
    auto* rank = window->AddComponent<NationWarRankView>();
    // The flag is cleared first, so finding it set afterwards proves that the callback did it.
    rank->IsOpenNW = false;
    onOpen(*rank);
    EXPECT_TRUE(rank->IsOpenNW);
    EXPECT_EQ(rank->ThpRank, 1) << "the siege board asked for is the thousand-people war's";
    GameObject::DestroyImmediate(window);
}

} // namespace
} // namespace Vek::Module::NationWar
