// The card's played silver draw (the multipliers' schedule and the reward delay) and
// the hero selection's confirm.

#include "WorshipTestKit.h"

#include "activities/shop/events/WorshipItem.h"
#include "activities/shop/events/WorshipSelectPanelView.h"

#include <algorithm>

namespace Vek::Module::Worship::Testing {
namespace {

class WorshipCardTest : public WorshipFixture {
protected:
    void SetUp() override {
        WorshipFixture::SetUp();
        card.manager = &manager;
        select.manager = &manager;
        manager.ports.closeMenu = [this](int menu) { closed.push_back(menu); };
    }
    std::size_t Sent(std::uint16_t opcode) const {
        return static_cast<std::size_t>(
            std::count_if(sender.frames.begin(), sender.frames.end(),
                          [opcode](const auto& f) { return f.opcode == opcode; }));
    }
    WorshipItem card;
    WorshipSelectPanelView select;
    std::vector<int> closed;
};

TEST_F(WorshipCardTest, SilverMultipliersFloatInOrderBeforeTheRewards) {
    card.index(0);
    manager.model().crit = {1, 3, 2};
    EXPECT_EQ(card.CritSchedule(), (std::vector<std::pair<unsigned, float>>{{2, 0.2f}, {3, 0.7f}}));
    EXPECT_FLOAT_EQ(card.RewardDelay(), 1.5f);
    // Other types flash and open the rewards after 0.2 s, whatever the multipliers.
    card.index(1);
    EXPECT_TRUE(card.CritSchedule().empty());
    EXPECT_FLOAT_EQ(card.RewardDelay(), 0.2f);
}

TEST_F(WorshipCardTest, ConfirmWithoutAClickClosesAndSendsNothing) {
    select.selectBtn();
    EXPECT_EQ(closed, std::vector<int>{WorshipSelectPanelView::kMenuId});
    EXPECT_EQ(Sent(0x902), 0u);
    select.btnState(102);
    select.selectBtn();
    EXPECT_EQ(select.heroId(), 102);
    EXPECT_EQ(Sent(0x902), 1u);
    EXPECT_EQ(closed.size(), 1u);
}

} // namespace
} // namespace Vek::Module::Worship::Testing
