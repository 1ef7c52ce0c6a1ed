// The refine box: the take's reward list (equipment and jewels one entry per unit, capped),
// the open-box panel's places, the lit goods of an information message, the cool-down
// label with the box out of reach, the goods' tips and the effect hidden with the view.

#include "activities/timed/OpenActModel.h"
#include "activities/timed/OpenActSignal.h"
#include "activities/timed/views/RefineBoxView.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITweener.h"
#include "proto/S_FineTreasure_Info_0xA50.h"
#include "tests/login/LoginTestKit.h"
#include "widgets/controls/PressControls.h"

#include <gtest/gtest.h>

using namespace Vek;
using namespace Vek::Module::Activity;

namespace {

// Packs an id into the low 16 bits and a count above them, so Word(501, 2) is 501 + 2 * 65536 =
// 131573. An id of 65536 or more would run into the count.
constexpr std::uint64_t Word(std::uint64_t id, std::uint64_t count) { return id | count << 16; }

TEST(RefineTakeTest, EquipmentAndJewelsAreListedPerUnitUpToTheCap) {
    // Kinds 3 and 5 are the ones listed unit by unit. An id without an entry gives no kind at all,
    // which is different from a kind that stays as one counted entry.
    const auto rough = [](int id) -> std::optional<int> {
        if (id == 2001) return 3; // equipment
        if (id == 21) return 5;   // jewel
        if (id == 501) return 1;
        return std::nullopt;
    };
    // Two of 2001 become two entries of one, while seven of 501 stay together. The entries keep
    // the order of the words they came from.
    const std::vector<std::uint64_t> list =
        TakeRewardWords({Word(2001, 2), Word(501, 7), Word(21, 1)}, rough);
    EXPECT_EQ(list, (std::vector<std::uint64_t>{Word(2001, 1), Word(2001, 1), Word(501, 7), Word(21, 1)}));

    // A server count near 2^48 lists the cap one by one and the rest as one counted entry.
    const std::uint64_t huge = (std::uint64_t(1) << 48) - 1;
    const std::vector<std::uint64_t> capped = TakeRewardWords({Word(2001, huge)}, rough);
    // The extra entry carries what the cap left over, so the counts still add up to the full
    // amount. A count equal to the cap leaves no remainder and so makes no extra entry.
    ASSERT_EQ(capped.size(), kMaxUnitEntries + 1);
    EXPECT_EQ(capped.front(), Word(2001, 1));
    EXPECT_EQ(capped.back(), Word(2001, huge - kMaxUnitEntries));
    EXPECT_EQ(TakeRewardWords({Word(2001, kMaxUnitEntries)}, rough).size(), kMaxUnitEntries);
}

TEST(RefineTakeTest, TheOpenPanelCentresItsLitGoods) {
    // Places are 75 apart and centred on zero: index 0 of 3 stands one step left of the middle, at
    // (0 - 1) * 75 = -75.
    EXPECT_FLOAT_EQ(RefineTipX(0, 3), -75.f);
    EXPECT_FLOAT_EQ(RefineTipX(1, 3), 0.f);
    EXPECT_FLOAT_EQ(RefineTipX(2, 3), 75.f);
}

// The view and object pointers are plain references into the scene and are not deleted here. The
// clock is the member now, which the tests move by hand, so no result depends on real time.
class RefineBoxViewTest : public Core::Testing::PacketsFixture, public ::testing::Test {
protected:
    // The model gets its packet manager and clock before Initialize, and the cells exist before
    // the view is added and given its data.
    RefineBoxViewTest() {
        scene.MakeActive();
        model.packetManager = &pm;
        model.ports.serverNow = [this] { return now; };
        model.Initialize();
        Engine::GameObject* root = Engine::GameObject::Create("refineBoxView");
        timeLabel = Engine::GameObject::Create("timeLabel", root);
        timeLabel->AddComponent<Engine::UILabel>();
        box = Engine::GameObject::Create("box", root);
        box->AddComponent<Engine::UICollider>();
        box->AddComponent<Engine::TweenScale>();
        Engine::GameObject* cells = Engine::GameObject::Create("cells", root);
        // The three cells are named by their index and match the three goods that Info sends, so
        // "cells/1" is the cell of the second good.
        for (int i = 0; i < 3; ++i) {
            Engine::GameObject* cell = Engine::GameObject::Create(std::to_string(i), cells);
            Engine::GameObject::Create("got", cell);
            cell->AddComponent<RefineBoxCell>();
        }
        view = root->AddComponent<RefineBoxView>();
        view->setData(std::make_shared<OpenActVO>());
    }
    ~RefineBoxViewTest() override { model.Cleanup(); }
    // Delivers one information message at a chosen time. The clock is set first, because the
    // cool-down runs from the moment the message arrives. In activated, bit 0 is the box itself
    // and bit 1 onwards are the goods: 0b1011 means an opened box with the first and third goods
    // lit.
    void Info(std::uint32_t activated, std::uint32_t boxes, std::uint32_t cooldown, std::uint32_t sentAt) {
        now = sentAt;
        Core::PB::S_FineTreasure_Info_0xA50 info;
        info.items = {Word(501, 2), Word(502, 3), Word(601, 1)};
        info.activated = activated;
        info.boxes = boxes;
        info.cooldown = cooldown;
        Deliver(std::move(info));
    }
    std::string Time() const { return timeLabel->GetComponent<Engine::UILabel>()->text(); }
    bool Touchable() const { return box->GetComponent<Engine::UICollider>()->Enabled(); }

    Engine::Scene scene;
    OpenActModel model;
    RefineBoxView* view = nullptr;
    Engine::GameObject *timeLabel = nullptr, *box = nullptr;
    std::uint32_t now = 1000;
};

TEST_F(RefineBoxViewTest, AnOpenedBoxCoolsDownOutOfReach) {
    Info(0b1011, 2, 120, 1000);
    const RefineBoxVO& vo = model.refineBoxVO();
    ASSERT_EQ(vo.items.size(), 3u);
    EXPECT_TRUE(vo.isBoxGet);
    EXPECT_TRUE(vo.items[0].isGet);
    EXPECT_FALSE(vo.items[1].isGet);
    EXPECT_TRUE(vo.items[2].isGet);
    EXPECT_FALSE(view->isClick());

    // The message came at 1000 with 120 seconds to wait, so at 1030 there are 1000 + 120 - 1030 =
    // 90 left, shown as 01:30.
    now = 1030;
    view->updateCards();
    EXPECT_EQ(Time(), "01:30");
    EXPECT_EQ(view->timeStamp, 90);
    EXPECT_FALSE(Touchable());
    // The clock still says 1030, so the step from 90 to 89 comes from the tick itself and not from
    // a new look at the time.
    view->OnCountDown();
    EXPECT_EQ(view->timeStamp, 89);

    // 3700 seconds are 1 hour, 1 minute and 40 seconds, and the label keeps only the last two
    // parts.
    Info(0b1011, 2, 3700, 1000);
    EXPECT_EQ(Time(), "01:40") << "whole hours are dropped";

    Info(0b1011, 0, 120, 1000);
    EXPECT_FALSE(timeLabel->ActiveSelf()) << "no box is left to wait for";
    EXPECT_FALSE(view->isClick()) << "an opened box refuses refines and openings";
}

TEST_F(RefineBoxViewTest, ALongPressOnAGoodShowsItsTipAndAHiddenViewHidesTheEffect) {
    std::vector<std::pair<int, int>> tips;
    int hidden = 0;
    model.ports.showTips = [&](int id, int count, Engine::GameObject*, int) { tips.emplace_back(id, count); };
    model.ports.hideTips = [&] { ++hidden; };
    Engine::GameObject* root = view->GetGameObject();
    Engine::GameObject* effect = Engine::GameObject::Create("effect", root);
    Info(0b0010, 2, 0, 1000);
    scene.RunFrame();

    auto* press = root->FindChild("cells/1")->GetComponent<Module::Widgets::LongPressedHandler>();
    ASSERT_NE(press, nullptr) << "every good takes a long press";
    press->OnLongPressHandler();
    press->OnPressUpHandler();
    // The cell at index 1 shows the second word of the message, three of good 502.
    EXPECT_EQ(tips, (std::vector<std::pair<int, int>>{{502, 3}}));
    EXPECT_EQ(hidden, 1);

    effect->SetActive(true);
    // ActiveSelf is the child's own flag, which hiding a parent does not change by itself. It can
    // turn false here only because the view switches the effect off when it is hidden.
    root->SetActive(false);
    EXPECT_FALSE(effect->ActiveSelf()) << "the refine effect goes with the view";
}

TEST_F(RefineBoxViewTest, ABoxBeingRefinedPulsesAndCanBeOpened) {
    // Bit 0 is clear, so the box is not opened yet, and no cool-down runs. Together these make it
    // clickable, keep its scale tween running and leave the label with nothing to count.
    Info(0b0010, 2, 0, 1000);
    EXPECT_TRUE(view->isClick());
    EXPECT_TRUE(Touchable());
    EXPECT_TRUE(box->GetComponent<Engine::TweenScale>()->Enabled());
    EXPECT_FALSE(timeLabel->ActiveSelf());
}

} // namespace
