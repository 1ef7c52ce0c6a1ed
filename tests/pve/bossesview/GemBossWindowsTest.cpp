// The gem boss windows: the info window's short and long button layouts by the lord
// level, the fight, sweep or refusal of a difficulty button with its 3-second interval,
// and the list's get-all button from lord level 100.

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "net/PacketManager.h"
#include "net/SocketManager.h"
#include "proto/C_GemBoss_Fight_0x181.h"
#include "proto/Codec.h"
#include "proto/RequestTable.h"
#include "pve/bosses/GemBossService.h"
#include "pve/bossesview/BossViewKit.h"
#include "pve/bossesview/GemBossInfoView.h"
#include "pve/bossesview/GemBossPanelView.h"
#include "tests/net/NetTestKit.h"

#include <gtest/gtest.h>

#include <any>

namespace Vek::Module::GemBoss {
namespace {

using Engine::GameObject;
namespace PB = Core::PB;

// A button press runs through the real service and packet manager into a recording sender, and
// Sent decodes what arrived there. Lord level, clock and system messages go through ports bound to
// fixture members, so a test can change them while a window is open.
class GemBossWindowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = std::make_unique<Engine::Scene>();
        scene->MakeActive();
        packets.Initialize(&sockets, &flow, &login, &sender);
        packets.Run(Core::SocketId::Main);
        service.packetManager = &packets;
        row.id(1);
        row.name("Ruby Golem");
        // Both lists are indexed by difficulty: at lord level 30 the first two are open, and index
        // 2 opens at 40.
        row.openLevels = {1, 10, 40, 60};
        row.difficultyName = {"Easy", "Normal", "Hard", "Hell"};
        boss.id = 1;
        // The boss points at the fixture's row, so a test that edits row changes what the next
        // ShowInfoView lays out.
        boss.config = &row;
        BossViewPorts::Current().lordLevel = [this] { return lord; };
        // The press interval is measured on this clock, so a test moves time on by adding to now
        // and does not wait.
        Dungeon::DungeonViewPorts::Current().now = [this] { return now; };
        Dungeon::DungeonViewPorts::Current().showSysmsg = [this](int id, std::vector<std::string>) {
            sysmsgs.push_back(id);
        };
    }
    // The three lambdas capture the fixture; left in the ports, they would point at a destroyed
    // object in the next test.
    void TearDown() override {
        BossViewPorts::Current().lordLevel = nullptr;
        Dungeon::DungeonViewPorts::Current().now = nullptr;
        Dungeon::DungeonViewPorts::Current().showSysmsg = nullptr;
    }

    // The info window's parts: a 400-wide scroll panel and a 200-wide button template.
    GemBossInfoView* MakeInfo() {
        // The window is built but not shown, so a test can still set the lord level, the row and
        // maxDifficulty before it calls ShowInfoView.
        GameObject* root = GameObject::Create("GemBossInfo");
        GameObject::Create("targetInfoLabel", root)->AddComponent<Engine::UILabel>();
        GameObject::Create("itemIconContainer", root);
        // Centred on 0 and 400 wide, the panel reaches from -200 to 200.
        GameObject::Create("scrollView", root)->AddComponent<Engine::UIPanel>()->baseClipRegion = {0, 0, 400,
                                                                                                   160};
        GameObject* cell = GameObject::Create("buttonCell", root);
        cell->SetActive(false);
        // Each slot is as wide as the template, so the long row's first button, flush with the
        // left edge, has its centre at -200 + 100 = -100.
        cell->AddComponent<Engine::UIWidget>()->width(200);
        GameObject* button = GameObject::Create("buttonSprite", cell);
        button->AddComponent<Engine::UISprite>();
        button->AddComponent<Engine::UICollider>();
        for (const char* name : {"nameLabel", "hintLabel"})
            GameObject::Create(name, cell)->AddComponent<Engine::UILabel>();
        GameObject::Create("wipeIcon", cell);
        cell->AddComponent<GemBossButtonCell>();
        auto* view = root->AddComponent<GemBossInfoView>();
        // std::any gives back exactly the stored type, so the parameter has to be a GemBossVO
        // pointer.
        view->parameters = std::make_shared<std::vector<std::any>>(std::vector<std::any>{&boss});
        return view;
    }
    // Lists the places in child order; a difficulty that is not offered has no entry.
    std::vector<float> ButtonXs(GemBossInfoView& view) {
        std::vector<float> xs;
        for (GameObject* child : view.GetGameObject()->FindChild("scrollView")->Children())
            xs.push_back(child->LocalPosition().x);
        return xs;
    }
    // The index is the difficulty, not the position in the row. Gives null when there is no such
    // button, and the tests call through the result unchecked.
    GemBossButtonCell* Button(GemBossInfoView& view, int idx) {
        GameObject* button = view.GetGameObject()->FindChild("scrollView/button" + std::to_string(idx));
        return button ? button->GetComponent<GemBossButtonCell>() : nullptr;
    }
    // Other opcodes are skipped, so the tests count fights and sweeps alone. A frame that fails to
    // decode fails the test but is still listed.
    std::vector<PB::C_GemBoss_Fight_0x181> Sent() const {
        std::vector<PB::C_GemBoss_Fight_0x181> out;
        for (const auto& frame : sender.frames) {
            if (frame.opcode != 0x181) continue;
            PB::C_GemBoss_Fight_0x181 message;
            EXPECT_TRUE(PB::Decode(message, frame.body));
            out.push_back(std::move(message));
        }
        return out;
    }

    std::unique_ptr<Engine::Scene> scene;
    Core::SocketManager sockets;
    Core::Testing::RecordingSender sender;
    Core::Testing::FakeFlow flow;
    Core::Testing::FakeLogin login;
    Core::PacketManager packets{PB::RequestTable::Instance()};
    GemBossService service;
    GemBossConfig row;
    // The windows find the boss in the service's roster by its id.
    GemBossVO& boss = service.Model().vos.emplace_back();
    int lord = 30;
    float now = 100.f;
    std::vector<int> sysmsgs;
};

TEST_F(GemBossWindowsTest, BelowTheThirdDifficultysLevelThreeButtonsStandCentred) {
    GemBossInfoView* view = MakeInfo();
    view->ShowInfoView();
    // At lord level 30 three of the four difficulties get a button, with centres one button width
    // of 200 apart around 0.
    EXPECT_EQ(ButtonXs(*view), (std::vector<float>{-200, 0, 200}));
    EXPECT_TRUE(view->GetGameObject()->FindChild("scrollView/button2/hintLabel")->ActiveSelf())
        << "the third difficulty opens at 40";
    EXPECT_FALSE(view->GetGameObject()->FindChild("scrollView/button0/hintLabel")->ActiveSelf());
}

TEST_F(GemBossWindowsTest, FromTheThirdDifficultysLevelTheRowScrollsToTheFirstUnbeaten) {
    lord = 40;
    row.openLevels = {1, 10, 40, 9999, 60, 70};
    row.difficultyName = {"D0", "D1", "D2", "D3", "D4", "D5"};
    // Difficulties below maxDifficulty count as beaten, here 0 to 2, and lord level 40 opens those
    // same three.
    boss.maxDifficulty = 3;
    GemBossInfoView* view = MakeInfo();
    view->ShowInfoView();
    // Slots from the panel's left edge on; the difficulty not offered leaves its slot empty.
    EXPECT_EQ(ButtonXs(*view), (std::vector<float>{-100, 100, 300, 700, 900}));
    // Beaten and open: 0 to 2, 600 wide; the content of 1000 scrolls at most 600.
    GameObject* scroll = view->GetGameObject()->FindChild("scrollView");
    EXPECT_EQ(scroll->LocalPosition().x, -600.f);
    EXPECT_EQ(scroll->GetComponent<Engine::UIPanel>()->clipOffset().x, 600.f);
}

TEST_F(GemBossWindowsTest, AReusedWindowLaysItsButtonsOutFromTheRowsStart) {
    lord = 40;
    row.openLevels = {1, 10, 40, 9999, 60, 70};
    row.difficultyName = {"D0", "D1", "D2", "D3", "D4", "D5"};
    boss.maxDifficulty = 3;
    GemBossInfoView* view = MakeInfo();
    view->ShowInfoView();
    GameObject* scroll = view->GetGameObject()->FindChild("scrollView");
    auto* panel = scroll->GetComponent<Engine::UIPanel>();
    auto* drag = scroll->AddComponent<Engine::UIScrollView>();
    // The row has to be scrolled at this point; from 0, the first case below would pass without
    // any reset.
    ASSERT_EQ(scroll->LocalPosition().x, -600.f);
    const struct {
        const char* shown;
        int lord;
        std::vector<int> openLevels;
        float x;
    } shows[] = {
        {"the short layout", 30, {1, 10, 40, 60, 70, 80}, 0.f},
        {"a long row that fits the panel", 40, {1, 9999, 40, 9999}, 0.f},
        {"the long layout again", 40, {1, 10, 40, 9999, 60, 70}, -600.f},
    };
    // The second case offers two buttons, 2 * 200 = 400 wide, which just fits the panel and leaves
    // nothing to scroll. The third needs the full 600 again, measured from the row's start and not
    // from where the drag left it.
    for (const auto& show : shows) {
        SCOPED_TRACE(show.shown);
        // The player drags the row between the shows.
        drag->MoveRelative({-35.f, 0.f, 0.f});
        lord = show.lord;
        row.openLevels = show.openLevels;
        view->ShowInfoView();
        EXPECT_EQ(scroll->LocalPosition().x, show.x);
        // The clip offset mirrors the position. For a place of 0 this compares with -0.f, which
        // equals 0.f.
        EXPECT_EQ(panel->clipOffset().x, -show.x);
    }
}

TEST_F(GemBossWindowsTest, ABossOfTwoDifficultiesShowsNoButtons) {
    // The four difficulty names stay, so it is the number of open levels that leaves the row
    // empty.
    row.openLevels = {1, 10};
    GemBossInfoView* view = MakeInfo();
    view->ShowInfoView();
    EXPECT_TRUE(ButtonXs(*view).empty());
}

TEST_F(GemBossWindowsTest, TheHighestOpenDifficultyFightsOnceInThreeSeconds) {
    boss.maxDifficulty = 1;
    GemBossInfoView* view = MakeInfo();
    view->ShowInfoView();
    Button(*view, 2)->OnButtonClick();
    EXPECT_TRUE(Sent().empty()) << "a difficulty above the lord level does nothing";
    // The window is not shown again: the press itself reads the new lord level. Difficulty 2 is
    // now open by level, but it lies above maxDifficulty 1 and is refused with a message.
    lord = 45;
    Button(*view, 2)->OnButtonClick();
    EXPECT_EQ(sysmsgs, std::vector<int>{392}) << "a difficulty not yet reached";
    // This press follows the refusal at the same clock time and still sends, so a refused press
    // does not start the interval. The next one, 2.5 seconds later, falls inside it.
    Button(*view, 1)->OnButtonClick();
    now += 2.5f;
    Button(*view, 1)->OnButtonClick();
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    // The boss field carries the difficulty in the second byte and the boss id in the lowest:
    // difficulty 1 of boss 1 gives 0x0101.
    EXPECT_EQ(sent[0].boss, 0x0101u);
    EXPECT_EQ(sent[0].type, 0u) << "the highest open difficulty is fought";
}

TEST_F(GemBossWindowsTest, ABeatenDifficultyIsSwept) {
    boss.maxDifficulty = 2;
    GemBossInfoView* view = MakeInfo();
    view->ShowInfoView();
    EXPECT_TRUE(view->GetGameObject()->FindChild("scrollView/button0/wipeIcon")->ActiveSelf());
    EXPECT_FALSE(view->GetGameObject()->FindChild("scrollView/button2/wipeIcon")->ActiveSelf());
    Button(*view, 0)->OnButtonClick();
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    // Difficulty 0 leaves the second byte empty, so just the boss id 1 remains; type 1 marks the
    // sweep.
    EXPECT_EQ(sent[0].boss, 0x0001u);
    EXPECT_EQ(sent[0].type, 1u);
}

TEST_F(GemBossWindowsTest, TheGetAllButtonShowsFromLordLevelOneHundred) {
    // The two levels on either side of the limit pin it down: 99 hides the button and 100 shows
    // it. Each round builds a window of its own.
    for (const auto& [level, shown] : {std::pair{99, false}, std::pair{100, true}}) {
        lord = level;
        GameObject* root = GameObject::Create("GemBoss");
        GameObject::Create("cells", root);
        GameObject::Create("getAll", root);
        auto* view = root->AddComponent<GemBossPanelView>();
        view->checkFlag();
        EXPECT_EQ(root->FindChild("getAll")->ActiveSelf(), shown) << level;
    }
}

} // namespace
} // namespace Vek::Module::GemBoss
