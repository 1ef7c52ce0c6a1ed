// The strategy card window: picking and unpicking cards drives the large card's panel and
// its animator, an accepted card locks the toggles, plays and closes the window, and the
// food label follows the own record.

#include "NationWarTestKit.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Animation.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "nationwar/cards/StrategyCardCell.h"
#include "nationwar/map/NationWarStrategyView.h"
#include "proto/C_NationWar_SCardUse_0x824.h"
#include "proto/Codec.h"
#include "proto/S_NationWar_Info_0x801.h"
#include "proto/S_NationWar_SCardUse_0x824.h"

#include <algorithm>

namespace Vek::Module::NationWar::Testing {
namespace {

// Drives a real view over a hand-built object tree with no rendering or input. SetUp leaves the
// window shown and one frame old, so each test starts with two cells, no card picked and the hint
// visible. Tests act through Click, the view's own methods or messages handed to the service, then
// read back labels, active flags and the animator's state.
class NationWarStrategyViewTest : public NationWarFixture {
protected:
    void SetUp() override {
        NationWarFixture::SetUp();
        scene.RunFrames(*clock, 1, 0.1); // the world's model starts before a city is entered, as in play
        Enter({{1, 1, 0, 0, 0, 0, 0}});
        // Every card gets the same numbers, so the expected texts follow from the uses alone: 2
        // free uses minus 1 used shows "1".
        for (const int id : model->cardList) {
            model->GetCard(id)->config.maxUse = 3;
            model->GetCard(id)->config.cost = 10;
            model->GetCard(id)->config.freeCount = 2;
        }
        // The names and nesting matter: the tests look objects up by paths such as
        // "main/cardCell/nameLabel", so a rename here has to be repeated there. A single "item" is
        // enough, although two cells are expected later.
        root = Engine::GameObject::Create("NationWarStrategy", worldObject);
        Engine::GameObject* list = Engine::GameObject::Create("cardList", root);
        Engine::GameObject* item = Engine::GameObject::Create("item", list);
        item->AddComponent<StrategyCardCell>();
        Engine::GameObject::Create("freeLabel", item)->AddComponent<Engine::UILabel>();
        Engine::GameObject* main = Engine::GameObject::Create("main", root);
        Engine::GameObject::Create("container", main)->AddComponent<Engine::UISprite>();
        Engine::GameObject::Create("cardCell", main)->AddComponent<StrategyCardCell>();
        Engine::GameObject::Create("nameLabel", main->FindChild("cardCell"))->AddComponent<Engine::UILabel>();
        Engine::GameObject::Create("hint", root);
        Engine::GameObject::Create("foodLabel", root)->AddComponent<Engine::UILabel>();
        Engine::GameObject::Create("effect", Engine::GameObject::Create("fx", root));
        view = root->AddComponent<NationWarStrategyView>();
        // The service and model are assigned by hand and must be in place before the cards are set
        // and the window is shown.
        view->service = service;
        view->model = model;
        view->SetCards();
        view->Show();
        scene.RunFrames(*clock, 1, 0.1);
    }
    StrategyCardCell& Cell(std::size_t i) { return *view->cells().at(i).Get(); }
    // Calls the cell's handler directly, then runs one frame so the animator can take up the new
    // state. Each click therefore also costs 0.1 s, which counts in the timing test below.
    void Click(std::size_t i) {
        Cell(i).OnClick();
        scene.RunFrames(*clock, 1, 0.1);
    }
    int State() const { return view->cardAnimator()->currentStateHash(); }
    static int Hash(const char* state) { return Engine::Animator::StringToHash(state); }
    bool Shown(const char* path) const { return root->FindChild(path)->ActiveSelf(); }
    std::string LargeName() const {
        return root->GetComponentAt<Engine::UILabel>("main/cardCell/nameLabel")->text();
    }

    Engine::Scene scene;
    Engine::GameObject* root = nullptr;
    NationWarStrategyView* view = nullptr;
};

TEST_F(NationWarStrategyViewTest, PickingShowsTheLargeCardOnceAndUnpickingTheLastHidesIt) {
    ASSERT_EQ(view->cells().size(), 2u);
    EXPECT_TRUE(Shown("hint"));
    EXPECT_FALSE(Shown("main"));

    Click(0);
    EXPECT_EQ(view->selectedCell(), &Cell(0));
    EXPECT_EQ(State(), Hash(NationWarStrategyView::kShowState));
    EXPECT_TRUE(Shown("main"));
    EXPECT_FALSE(Shown("hint"));
    EXPECT_EQ(LargeName(), "Fire");

    // Switching cards shows the other card without playing "show" again, and lets go of the first.
    view->cardAnimator()->Play(Hash(NationWarStrategyView::kIdleState));
    // The idle state forced just before serves as a marker: had this click played "show" again,
    // the state would no longer be idle at the end of the block.
    Click(1);
    EXPECT_EQ(view->selectedCell(), &Cell(1));
    EXPECT_FALSE(Cell(0).toggleOn());
    EXPECT_EQ(LargeName(), "Ice");
    EXPECT_EQ(State(), Hash(NationWarStrategyView::kIdleState));

    // A second click on the picked cell unpicks it, and with no other card picked the selection
    // becomes null.
    Click(1);
    EXPECT_EQ(view->selectedCell(), nullptr);
    EXPECT_EQ(State(), Hash(NationWarStrategyView::kHideState));
    EXPECT_TRUE(Shown("hint"));
    EXPECT_FALSE(Shown("main"));
}

TEST_F(NationWarStrategyViewTest, ReopeningKeepsThePickedCardInTheIdleState) {
    Click(0);
    // The cards are handed over while the window is inactive, so the pick has to survive both the
    // hiding and the new SetCards call.
    root->SetActive(false);
    view->SetCards(); // the screen hands the cards over on every opening
    root->SetActive(true);
    EXPECT_EQ(view->selectedCell(), &Cell(0));
    EXPECT_EQ(State(), Hash(NationWarStrategyView::kIdleState));
    EXPECT_FLOAT_EQ(root->GetComponentAt<Engine::UISprite>("main/container")->alpha(), 0.001f);
    EXPECT_TRUE(Shown("main"));
}

TEST_F(NationWarStrategyViewTest, AnAcceptedCardLocksTheTogglesAndClosesAfterItsAnimation) {
    Click(0);
    // The world's start asked for the war's information: its answer frees the session.
    packets.Update();
    // Confirms every frame sent so far, before the answer is delivered. The OK press comes only
    // after that answer has been processed.
    for (const auto& frame : sender.frames) packets.OnSendOK(frame.id, frame.opcode, frame.generation);
    auto info = std::make_shared<PB::S_NationWar_Info_0x801>();
    info->cityId = 1;
    info->food = 100;
    packets.Handle(Core::SocketId::Main, Core::NetObject{info, nullptr});
    packets.Update();
    view->OnClickOKButton();
    packets.Update();
    const auto sent = std::find_if(sender.frames.begin(), sender.frames.end(),
                                   [](const auto& frame) { return frame.opcode == 0x824; });
    // Has to be an ASSERT, since the next line dereferences the iterator.
    ASSERT_NE(sent, sender.frames.end());
    EXPECT_EQ(PB::DecodeAs<PB::C_NationWar_SCardUse_0x824>(sent->body)->cardType, 1u);

    // Reads the label anew on each call, so the same lambda serves before and after the card is
    // played.
    const auto freeUses = [this] {
        return Cell(0).GetGameObject()->GetComponentAt<Engine::UILabel>("freeLabel")->text();
    };
    EXPECT_EQ(freeUses(), "2");
    // The server's acceptance, built by hand: card type 1, the first cell's card, now used once.
    // The service takes it before PlayCard runs, and 2 free uses minus 1 leaves "1".
    PB::S_NationWar_SCardUse_0x824 accepted;
    accepted.result = 0;
    accepted.cardType = 1;
    accepted.count(1);
    service->OnNationWarSCardUse(accepted);
    view->PlayCard();
    EXPECT_EQ(freeUses(), "1") << "the played card shows its free uses left";
    EXPECT_EQ(State(), Hash(NationWarStrategyView::kPlayState));
    Click(1);
    EXPECT_FALSE(Cell(1).toggleOn()) << "locked while the card plays";
    // The refused click already spent 0.1 s, so 13 more frames reach 1.4 s after PlayCard with the
    // window still open. Two further frames reach 1.6 s, so the close must fall between those
    // times, and it must be reported exactly once.
    scene.RunFrames(*clock, 13, 0.1);
    EXPECT_TRUE(closed.empty());
    scene.RunFrames(*clock, 2, 0.1);
    EXPECT_EQ(std::count(closed.begin(), closed.end(), NationWarStrategyView::kMenuId), 1);

    // The effect is switched on by hand so that the check after hiding can fail: its own active
    // flag must be cleared, not just its parent's.
    root->FindChild("fx/effect")->SetActive(true);
    root->SetActive(false);
    EXPECT_FALSE(root->FindChild("fx/effect")->ActiveSelf());
    root->SetActive(true);
    Click(1);
    EXPECT_TRUE(Cell(1).toggleOn()) << "closing unlocks the toggles";
}

// The server's information recounts the cards while the window is open: every cell shows
// its new count at once.
TEST_F(NationWarStrategyViewTest, TheCellsFollowTheCardsTheServerRecounts) {
    const auto freeUses = [this](std::size_t i) {
        return Cell(i).GetGameObject()->GetComponentAt<Engine::UILabel>("freeLabel")->text();
    };
    ASSERT_EQ(freeUses(0), "2");
    PB::S_NationWar_Info_0x801 info;
    info.cityId = 1;
    // Uses are indexed by card type: type 1 was used once and type 2 twice. With 2 free uses each,
    // the first cell shows 2 - 1 = "1" and the second has 0 left, shown as empty text rather than
    // "0".
    info.cards = {0, 1u, 2u};
    service->OnNationWarInfo(info);
    // No frame runs between the service call and these checks, so the labels have to change within
    // the call itself.
    EXPECT_EQ(freeUses(0), "1");
    EXPECT_EQ(freeUses(1), "") << "both free uses spent";
}

TEST_F(NationWarStrategyViewTest, TheFoodLabelFollowsTheOwnRecordWhileShown) {
    const auto label = [this] { return root->GetComponentAt<Engine::UILabel>("foodLabel")->text(); };
    EXPECT_EQ(label(), "100");
    // The test raises the change notice itself after setting the value, and the label must follow
    // without a frame being run.
    model->selfPlayerVO->food(70);
    model->selfPlayerVO->onAssetChanged();
    EXPECT_EQ(label(), "70");
    // Once hidden, the view must ignore the notice: food drops to 40 but the label keeps the 70 it
    // last showed.
    view->Hide();
    model->selfPlayerVO->food(40);
    model->selfPlayerVO->onAssetChanged();
    EXPECT_EQ(label(), "70");
}

} // namespace
} // namespace Vek::Module::NationWar::Testing
