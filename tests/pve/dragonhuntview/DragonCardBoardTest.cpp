// The dragon hunt's board over a hand-made template of two slots: an ordinary flip with
// its face materials, its blocker and its reward pop-up; the dragon coming to the front
// and going back; the touch interval; a refresh nobody asked for waiting for the running
// animation.

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/Animation.h"
#include "engine/ui/Renderer.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "items/core/ItemFactory.h"
#include "net/PacketManager.h"
#include "net/SocketManager.h"
#include "proto/Codec.h"
#include "proto/RequestTable.h"
#include "pve/campaignview/DungeonViewKit.h"
#include "pve/dragonhunt/DragonHuntService.h"
#include "pve/dragonhuntview/DragonCardPanel.h"
#include "pve/dragonhuntview/DragonShowCardPanel.h"
#include "tests/net/NetTestKit.h"

#include <gtest/gtest.h>

namespace Vek::Module::DragonHunt {
namespace {

using Engine::GameObject;

// Clip lengths of the six card states (the idle ones loop).
constexpr std::array<float, 6> kBoardClipSeconds{1.f, 1.f, 0.4f, 0.25f, 0.2f, 0.3f};

// Builds one slot by hand. Each component goes on after the children it works with: DragonHuntCard
// after the six clip nodes, DragonPopText after its label, and DragonUICard last, when the whole
// slot stands. Keep that order when adding nodes.
GameObject* MakeBoardSlot(GameObject* cards, int k) {
    GameObject* slot = GameObject::Create("card" + std::to_string(k), cards);
    GameObject* card = GameObject::Create("card", slot);
    // The place depends on k, so slot 1's card rests at (10, 5, 0). The dragon test expects
    // exactly that point when the card has gone back.
    card->SetLocalPosition({10.f * static_cast<float>(k), 5.f, 0.f});
    GameObject::Create("back", card);
    GameObject::Create("face", card);
    // The same i picks the hook's name and its length from kBoardClipSeconds, so both arrays must
    // keep one order and kHooks must not grow past six entries without a new length.
    for (std::size_t i = 0; i < DragonHuntCard::kHooks.size(); ++i) {
        auto* clip = GameObject::Create(DragonHuntCard::kHooks[i], card)->AddComponent<Engine::Animation>();
        clip->clipName = DragonHuntCard::kHooks[i];
        clip->clipLength = kBoardClipSeconds[i];
        // No clip starts by itself, so a state seen in a test comes from the card and not from a
        // clip that was already running.
        clip->playAutomatically = false;
        // Clips 0 and 1 loop without an end. The other four play once, which gives a flip an end
        // that can lead on to the next state.
        clip->wrapMode = i < 2 ? Engine::AnimationWrap::Loop : Engine::AnimationWrap::Once;
    }
    card->AddComponent<DragonHuntCard>();
    GameObject::Create("uiPopUpPoint", slot)->SetLocalPosition({0.f, -120.f, 0.f});
    // This node is there from the start under the name popItem. The tests look for a child named
    // pop, which is missing before the reward shows and again after it.
    GameObject* pop = GameObject::Create("popItem", slot);
    GameObject::Create("bgPop", pop);
    GameObject::Create("labelItemName", pop)->AddComponent<Engine::UILabel>();
    pop->AddComponent<DragonPopText>();
    slot->AddComponent<DragonUICard>();
    return slot;
}

// The virtual clock is installed by a member initializer, before SetUp builds anything. The panel
// and the slots are reached through plain pointers, and the fixture deletes none of them.
class DragonCardBoardTest : public ::testing::Test {
protected:
    void SetUp() override {
        // GameObject::Create is given no scene, so the scene has to be the active one before the
        // first node is made.
        scene.MakeActive();
        packets.Initialize(&sockets, &flow, &login, &sender);
        packets.Run(Core::SocketId::Main);
        // What the board asks of the server goes through this manager and ends in sender.frames,
        // where Flips counts it. No socket is opened.
        service.packetManager = &packets;
        // The view's time is the engine's game time, so running frames with Seconds also moves the
        // clock for the touch interval.
        Dungeon::DungeonViewPorts::Current().now = [] {
            return static_cast<float>(Engine::Time::GameTime());
        };
        Dungeon::DungeonViewPorts::Current().showSysmsg = [this](int id, std::vector<std::string>) {
            sysmsgs.push_back(id);
        };
        // A kind finds its faces by name: the material name Silver goes with the nodes called
        // DH_Silver, and Dragon with DH_Dragon. Change both sides together.
        silver.materialName("Silver");
        dragon.materialName("Dragon");
        auto& board = service.model().cardList;
        board.resize(2);
        board[0].index = 0;
        board[1].index = 1;
        service.model().leftCount = 3;

        GameObject* root = GameObject::Create("cardPanel");
        GameObject* cards = GameObject::Create("cards", root);
        for (int k = 0; k < 2; ++k) MakeBoardSlot(cards, k);
        // Silver stands first and third, with the dragon between. A search that stopped at the
        // first match would find one silver face instead of entries 0 and 2.
        GameObject* faces = faces_ = GameObject::Create("materialList", root);
        for (const char* name : {"DH_Silver", "DH_Dragon", "DH_Silver"})
            GameObject::Create(name, faces)->AddComponent<Engine::UITexture>()->mainTexture =
                std::make_shared<Engine::Texture2D>(4, 4, Engine::Color::White());
        for (const char* name : {"box", "dragonFlyObj", "dragonIcon"}) GameObject::Create(name, root);
        // The slots, the faces and the three named nodes exist before the panel is added and
        // InitPanel runs. Slot() then indexes cards() without a check, so it relies on the panel
        // having taken in both slots.
        panel = root->AddComponent<DragonCardPanel>();
        panel->InitPanel(false);
    }
    // The ports are shared by the whole program and showSysmsg captures this fixture, so they are
    // emptied before the fixture is gone.
    void TearDown() override { Dungeon::DungeonViewPorts::Current() = {}; }

    // Time passes in whole frames of 1/60 second. Adding 0.5 rounds to the nearest frame, so 0.3
    // seconds gives 18 frames even if the product comes out just under 18.
    void Seconds(double seconds) {
        scene.RunFrames(*clock, static_cast<int>(seconds * 60.0 + 0.5), 1.0 / 60.0);
    }
    DragonUICard* Slot(int k) const { return panel->cards()[static_cast<std::size_t>(k)]; }
    int StateOf(int k) const { return Slot(k)->card()->state(); }
    // Changes the model only. The card on the board stays as it is until DHOpenCardSignal is
    // dispatched. The VO keeps a pointer to the kind, so pass one that lives as long as the test,
    // such as silver or dragon.
    void Open(int k, const Core::PB::DragonHuntConfig& kind) {
        DragonHuntCardVO& card = service.model().cardList[static_cast<std::size_t>(k)];
        card.isOpen = true;
        card.config = &kind;
        // The shift binds before the or, so the word holds 501 in its low 16 bits and 2 above
        // them.
        card.itemlist = {factory.MakeItem(std::uint64_t{2} << 16 | 501)};
    }
    std::size_t Flips() const {
        std::size_t count = 0;
        for (const auto& frame : sender.frames) count += frame.opcode == 0x997 ? 1 : 0;
        return count;
    }

    Engine::Scene scene;
    std::shared_ptr<Engine::VirtualClockSource> clock = Engine::Time::UseVirtualClock();
    Core::SocketManager sockets;
    Core::Testing::RecordingSender sender;
    Core::Testing::FakeFlow flow;
    Core::Testing::FakeLogin login;
    Core::PacketManager packets{Core::PB::RequestTable::Instance()};
    Inventory::ItemFactory factory;
    DragonHuntService service;
    Core::PB::DragonHuntConfig silver, dragon;
    DragonCardPanel* panel = nullptr;
    GameObject* faces_ = nullptr;
    std::vector<int> sysmsgs;
};

// The waits add up to 0.5, 1.5 and 2.6 seconds after the flip. Each lies a little past an event:
// the blocker closing at 0.4, the pop-up at 1.4 and its end at 2.4.
TEST_F(DragonCardBoardTest, AnOrdinaryFlipShowsItsFaceThenItsRewardForASecond) {
    EXPECT_EQ(StateOf(0), DragonHuntCard::FaceDown);
    Open(0, silver);
    DragonHuntSignal::DHOpenCardSignal.Dispatch(&service.model().cardList[0], false);
    EXPECT_EQ(StateOf(0), DragonHuntCard::Flip);
    EXPECT_TRUE(panel->isAnimator);
    EXPECT_TRUE(panel->BoxShown()) << "no touches while the card flips";
    // The card's mesh is its face, which draws the picture of the kind's first material.
    GameObject* face = Slot(0)->cardObject()->FindChild("face");
    EXPECT_TRUE(face->ActiveSelf());
    const auto* renderer = face->GetComponent<Engine::Renderer>();
    ASSERT_TRUE(renderer);
    ASSERT_EQ(renderer->materials.size(), 2u) << "both faces named DH_Silver";
    EXPECT_EQ(renderer->materials[0], panel->materialList()[0].material);
    EXPECT_EQ(renderer->materials[1], panel->materialList()[2].material);
    // Each face was given a texture object of its own, so equal pointers prove which picture is
    // drawn, though all three are white.
    EXPECT_EQ(renderer->material()->mainTexture(),
              faces_->FindChild("DH_Silver")->GetComponent<Engine::UITexture>()->mainTexture);

    Seconds(0.5);
    EXPECT_FALSE(panel->BoxShown()) << "the blocker closes 0.4 s after the flip";
    EXPECT_EQ(StateOf(0), DragonHuntCard::FaceUp) << "the flip's clip ends face up";
    EXPECT_EQ(Slot(0)->GetGameObject()->FindChild("pop"), nullptr);
    Seconds(1.0);
    GameObject* pop = Slot(0)->GetGameObject()->FindChild("pop");
    ASSERT_NE(pop, nullptr) << "the reward pops up 1.4 s after the flip";
    EXPECT_FLOAT_EQ(pop->LocalPosition().y, -120.f);
    EXPECT_TRUE(pop->FindChild("bgPop")->ActiveSelf()) << "a pop-up line keeps its background";
    Seconds(1.1);
    EXPECT_EQ(Slot(0)->GetGameObject()->FindChild("pop"), nullptr) << "and stays a second";
}

TEST_F(DragonCardBoardTest, TheDragonComesToTheFrontAndGoesBackToItsSlot) {
    std::vector<DragonHuntCardVO*> shown;
    const Engine::ListenerId id = DragonHuntSignal::DHOpenUIShowCardSignal.AddListener(
        [&shown](DragonHuntCardVO* card) { shown.push_back(card); });
    Open(1, dragon);
    DragonHuntCardVO* card = &service.model().cardList[1];
    GameObject* object = Slot(1)->cardObject();
    // A slot away from the panel's middle: the front is the panel's, not the slot's.
    Slot(1)->GetGameObject()->SetLocalPosition({300.f, -200.f, 0.f});
    DragonHuntSignal::DHOpenCardSignal.Dispatch(card, true);
    EXPECT_EQ(StateOf(1), DragonHuntCard::DragonFlip);
    Seconds(0.3);
    // Position is the world position. Had the card been moved to moveVec inside its slot, it would
    // end 300 to the right and 200 below this point.
    EXPECT_EQ(object->Position(), DragonCardPanel::moveVec);
    EXPECT_FALSE(object->ActiveSelf()) << "the showcase takes over";
    EXPECT_EQ(shown, std::vector<DragonHuntCardVO*>{card});
    EXPECT_TRUE(panel->BoxShown());

    DragonHuntSignal::DHCardPanelCloseSigan.Dispatch(card);
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_EQ(StateOf(1), DragonHuntCard::DragonBack);
    Seconds(0.3);
    EXPECT_EQ(object->LocalPosition(), (Engine::Vector3{10.f, 5.f, 0.f})) << "back at its origin";
    EXPECT_TRUE(panel->BoxShown()) << "the blocker waits half a second more";
    Seconds(0.5);
    EXPECT_FALSE(panel->BoxShown());
    // The listener writes into a local vector while the signal outlives the test, so it must be
    // taken off here. The test uses EXPECT throughout, so a failed check still reaches this line.
    DragonHuntSignal::DHOpenUIShowCardSignal.RemoveListener(id);
}

TEST_F(DragonCardBoardTest, TheShowcaseFilledWhileHiddenShowsTheDragonsFaceWhenItOpens) {
    GameObject* showcase = GameObject::Create("showCardPanel");
    // The root is switched off before any component is added and on again only after UpdateView,
    // so the fill runs entirely while the window is hidden.
    showcase->SetActive(false);
    GameObject* card = GameObject::Create("card", showcase);
    GameObject* face = GameObject::Create("face", card);
    card->AddComponent<DragonHuntCard>();
    GameObject::Create("propItem", showcase)->AddComponent<DragonPopText>();
    auto* view = showcase->AddComponent<DragonShowCardPanel>();
    // The showcase builds no faces of its own here and gets the panel's list. That is why its
    // material can be compared with entry 1 of the panel.
    view->materialList = panel->materialList();
    Open(1, dragon);
    view->UpdateView(&service.model().cardList[1]);
    showcase->SetActive(true);
    const auto* mesh = face->GetComponent<Engine::Renderer>();
    ASSERT_TRUE(mesh) << "the card's mesh is made for the face it was given";
    ASSERT_EQ(mesh->materials.size(), 1u);
    EXPECT_EQ(mesh->materials[0], panel->materialList()[1].material) << "DH_Dragon";
}

TEST_F(DragonCardBoardTest, ACardTouchCountsOnceInPointSevenSecondsAndNeedsAFlipLeft) {
    // Runs the clock past 0.7 seconds first, so the first touch cannot fall inside an interval
    // counted from time zero.
    Seconds(1.0);
    Slot(0)->OnClick();
    Slot(0)->OnClick();
    EXPECT_EQ(Flips(), 1u) << "the second touch came at once";
    // 0.8 seconds is longer than the interval, so only the missing flip can stop the third touch.
    // The single message at the end also shows that the early second touch was dropped silently.
    Seconds(0.8);
    service.model().leftCount = 0;
    Slot(0)->OnClick();
    EXPECT_EQ(Flips(), 1u);
    EXPECT_EQ(sysmsgs, std::vector<int>{DragonCardPanel::kNoFlipsMessage});
}

TEST_F(DragonCardBoardTest, ARefreshNobodyAskedForWaitsForTheRunningAnimation) {
    Open(0, silver);
    DragonHuntSignal::DHOpenCardSignal.Dispatch(&service.model().cardList[0], false);
    int counted = 0;
    panel->RedealAfterAnimation([&counted] { ++counted; });
    // The blocker closes at 0.4 seconds and the re-deal starts one second later, at 1.4. The
    // checks at 1.3 and 1.5 seconds stand on either side of it.
    Seconds(1.3);
    EXPECT_TRUE(panel->BoxShown()) << "the flip's blocker closed and the re-deal holds the board";
    EXPECT_EQ(counted, 0);
    EXPECT_EQ(StateOf(0), DragonHuntCard::FaceUp);
    Seconds(0.2);
    EXPECT_EQ(counted, 1) << "a second after the blocker closed the board is dealt again";
    // The board has two slots, and the index has reached that number.
    EXPECT_EQ(panel->refreshIndex, 2);
    Seconds(1.0);
    EXPECT_EQ(StateOf(0), DragonHuntCard::FaceDown) << "each card re-dealt within half a second, face down";
    EXPECT_FALSE(panel->BoxShown());
}

} // namespace
} // namespace Vek::Module::DragonHunt
