// The turntable: the ten-spin's count and cost by tickets and gold spins, the wheel's
// target angles, the spin buttons freed by a refusal, by the reward window's close and
// by a drawn spin that brings nothing to show.

#include "TimedTestKit.h"
#include "activities/timed/OpenActModel.h"
#include "activities/timed/OpenActSignal.h"
#include "activities/timed/views/TurnTableView.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "proto/C_WonderActivity_TurntableStart_0x950.h"
#include "proto/S_WonderActivity_TurntableInfoRes_0x951.h"
#include "proto/S_WonderActivity_TurntableRes_0x950.h"
#include "tests/login/LoginTestKit.h"

#include <gtest/gtest.h>

using namespace Vek;
using namespace Vek::Module::Activity;

namespace {

// Checks the turntable in two layers: the pure functions that plan a ten-spin and compute the
// wheel's angle, then a live view on a real model. In the view tests a click goes out as a packet,
// a delivered reply updates the model, and updateData makes the view act on the draw. The
// fixture's ports supply the tickets, the gold spin allowance and the reward window, and keep the
// window's close callback for the test to call. This function wraps a text id in angle brackets,
// so an expected cost shows which text was used and where.
std::string Tag(int id) { return "<" + std::to_string(id) + ">"; }

TEST(TurnTablePlanTest, TenSpinsNameTheirCountAndCost) {
    const int p = 20;
    // Tickets are spent first and gold spins fill up to ten. With 4 tickets and 3 gold spins the
    // count is 7 and the gold part 3 * 20 = 60; with 8 and 5 only 2 gold spins are needed, so 40.
    const struct {
        int tickets, goldSpins, count;
        std::string cost;
    } cases[] = {
        {12, 0, 10, "Ticket<363>"}, {4, 3, 7, "Ticket4<364>60"}, {8, 5, 10, "Ticket8<364>40"},
        {0, 5, 5, "<349>100"},      {3, 0, 3, "Ticket3"},        {0, 0, 0, ""},
    };
    for (const auto& c : cases) {
        const TenSpinPlan plan = PlanTenSpins(c.tickets, c.goldSpins, p, "Ticket", Tag);
        EXPECT_EQ(plan.count, c.count) << c.tickets << " tickets, " << c.goldSpins << " gold spins";
        EXPECT_EQ(plan.cost, c.cost) << c.tickets << " tickets, " << c.goldSpins << " gold spins";
    }
}

TEST(TurnTablePlanTest, TheWheelRestsOnTheDrawnSlot) {
    // Slot 1 lies four full turns back, 4 * -360 = -1440, and each further slot adds -36, so slot
    // 10 gives -1440 - 9 * 36 = -1764.
    EXPECT_EQ(TurnTableAngle(1), -1440);
    EXPECT_EQ(TurnTableAngle(10), -1764);
    for (int slot = 1; slot <= 10; ++slot) EXPECT_EQ((TurnTableAngle(slot) + 36 * (slot - 1)) % 360, 0);
}

class TurnTableViewTest : public Core::Testing::PacketsFixture, public ::testing::Test {
protected:
    TurnTableViewTest() {
        scene.MakeActive();
        model.packetManager = &pm;
        model.configs = &configs;
        // The ports read the fixture's fields when called, so a test can change tickets or
        // allowance after construction.
        model.ports.ownedItem = [this](int) {
            return std::optional<OpenActPorts::OwnedItem>({"Ticket", "T_Ticket", tickets});
        };
        model.ports.vipTurnTableCount = [this] { return allowance; };
        model.ports.showItems = [this](std::vector<std::uint64_t> items, auto, auto,
                                       std::function<void()> closed) {
            // Kept even for an empty list, where the port returns false to say that no window
            // opened.
            onClosed = std::move(closed);
            return !items.empty();
        };
        configs.Initialize();
        model.Initialize();
        Engine::GameObject* root = Engine::GameObject::Create("turnTableView");
        Engine::GameObject::Create("costGroup", root);
        view = root->AddComponent<TurnTableView>();
    }
    ~TurnTableViewTest() override {
        // The model points at configs, so it is cleaned up first.
        model.Cleanup();
        configs.Cleanup();
    }
    void Drawn(std::vector<std::uint64_t> items) {
        AckAll();
        Core::PB::S_WonderActivity_TurntableRes_0x950 reply;
        // The top byte holds 3, the drawn slot the wheel test expects.
        reply.count = 3u << 24 | 1;
        reply.items = std::move(items);
        Deliver(std::move(reply));
        // The panel forwards the draw to the shown turntable; the wheel has no object to turn.
        view->updateData();
    }

    Engine::Scene scene;
    OpenActConfigManager configs;
    OpenActModel model;
    TurnTableView* view = nullptr;
    std::int64_t tickets = 2;
    int allowance = 0;
    std::function<void()> onClosed;
};

TEST_F(TurnTableViewTest, TheSpinButtonsWorkAgainOnceTheDrawIsShownOrBringsNothing) {
    int freed = 0;
    // The listener sets the flag itself, so isClick turning true shows that the signal was sent.
    const int listener = OpenActSignal::turnTableClickSignal.AddListener([&] {
        ++freed;
        view->isClick = true;
    });
    view->setData(nullptr, true);
    view->onTurnClick();
    ASSERT_EQ(Sent<Core::PB::C_WonderActivity_TurntableStart_0x950>().size(), 1u);
    EXPECT_FALSE(view->isClick);
    view->onTurnClick();
    EXPECT_EQ(Sent<Core::PB::C_WonderActivity_TurntableStart_0x950>().size(), 1u) << "a spin is under way";

    Drawn({1 | 5u << 16});
    // Slot 3 gives -1440 - 2 * 36 = -1512.
    EXPECT_EQ(view->zRotate, -1512);
    EXPECT_FALSE(view->isClick) << "the reward window is open";
    ASSERT_TRUE(onClosed);
    onClosed();
    EXPECT_TRUE(view->isClick);

    view->onTurnClick();
    Drawn({});
    EXPECT_EQ(freed, 2);
    EXPECT_TRUE(view->isClick) << "no window opens for an empty draw";
    OpenActSignal::turnTableClickSignal.RemoveListener(listener);
}

TEST_F(TurnTableViewTest, WithoutTicketsOrGoldSpinsNothingIsSent) {
    tickets = 0;
    allowance = 1;
    Core::PB::S_WonderActivity_TurntableInfoRes_0x951 info;
    // The allowance of 1 is below both packed numbers, 2 and 5, so the remainder must stop at zero
    // and not go negative.
    info.count = 2u << 16 | 5;
    Deliver(std::move(info));
    view->setData(nullptr, true);
    EXPECT_EQ(view->GoldSpinsLeft(), 0) << "an allowance below the gold spins used leaves none";
    view->onTurnClick();
    view->onTurnTenClick();
    EXPECT_TRUE(Sent<Core::PB::C_WonderActivity_TurntableStart_0x950>().empty());
    // No listener sets the flag in this test, so a refused click has to leave it true without that
    // help.
    EXPECT_TRUE(view->isClick);
}

} // namespace
