/*
 * Raises and lowers reminders and watches the bubbles they put on a single dwelling. The fixture
 * loads the remind rows, lists the dwelling and connects RemindService to the city service. Set
 * and UnSet then reach the structure's bubbles, and a counter on the change signal tells real
 * updates from calls that did nothing.
 */
#include "CityTestSupport.h"

#include "player/city/RemindService.h"

#include <gtest/gtest.h>

namespace Vek::Module::ImperialCity::Test {
namespace {

// param1 names structure 1, param2 the bubble's menu, so id 2 appears as menu 202, and param3 is
// the sprite.
Core::PB::RemindConfig Remind(std::int32_t id, std::int32_t group, std::int32_t priority,
                              std::string sprite) {
    Core::PB::RemindConfig row;
    row.id(id);
    row.group(group);
    row.priority(priority);
    row.type(0);
    row.param1(1);
    row.param2(200 + id);
    row.param3(std::move(sprite));
    return row;
}

class RemindServiceTest : public ::testing::Test, public CityFixture {
protected:
    template <class... Rows>
    void Start(Rows&&... remindRows) {
        auto rows = RowList<Core::PB::RemindConfig>(std::forward<Rows>(remindRows)...);
        InfoConfig dwelling = Info(1, 1, 1);
        Bundle bundle;
        bundle.Table("manor", RowList<InfoConfig>(std::move(dwelling))).Table("remind", rows);
        CityFixture::Start(bundle);
        List(2, Structure(1, 1));
        // Connected after List, so the counter holds only changes made by the reminders.
        service->voChangeSignal->AddListener([this](ImperialCityStructureVO*) { ++changes; });
        remind.configManager = config.get();
        remind.cityService = service.get();
        remind.Initialize();
    }
    // The sprite of each menu's bubble on the dwelling.
    std::map<std::int32_t, std::string> Bubbles() const {
        std::map<std::int32_t, std::string> shown;
        // A lowered bubble stays in the list with an empty sprite, which is why the expected maps
        // keep its menu.
        for (const auto& bubble : service->GetStructureVO(1)->bubbles) shown[bubble.menuId] = bubble.asset;
        return shown;
    }
    RemindService remind;
    int changes = 0;
};

// Priority 0 beats 1 within the group. Reminder 2 stays raised while it is covered, so lowering 1
// brings it back without another Set.
TEST_F(RemindServiceTest, TheLowestRaisedPriorityOfAGroupIsShown) {
    Start(Remind(1, 0, 0, "zero"), Remind(2, 0, 1, "one"));
    remind.Set(2);
    EXPECT_EQ(Bubbles(), (std::map<std::int32_t, std::string>{{202, "one"}}));
    remind.Set(1);
    EXPECT_EQ(Bubbles(), (std::map<std::int32_t, std::string>{{201, "zero"}, {202, ""}}));
    remind.UnSet(1);
    EXPECT_EQ(Bubbles(), (std::map<std::int32_t, std::string>{{201, ""}, {202, "one"}}));
    remind.UnSet(2);
    EXPECT_EQ(Bubbles(), (std::map<std::int32_t, std::string>{{201, ""}, {202, ""}}));
}

TEST_F(RemindServiceTest, ARepeatedRaiseCallsNothing) {
    Start(Remind(1, 0, 0, "zero"));
    remind.Set(1);
    const int before = changes;
    remind.Set(1);
    remind.Set(99); // no row
    EXPECT_EQ(changes, before);
}

// A negative group, a negative priority and priority 256 fall outside the grid. Row 5 has the
// group and priority of row 4, and the first row keeps the place.
TEST_F(RemindServiceTest, RowsOutsideTheGridAreSkippedNotIndexed) {
    Start(Remind(1, -1, 0, "neg group"), Remind(2, 0, -3, "neg prio"), Remind(3, 0, 256, "too high"),
          Remind(4, 0, 0, "kept"), Remind(5, 0, 0, "same key"));
    for (int id : {1, 2, 3, 5}) remind.Set(id);
    EXPECT_TRUE(Bubbles().empty());
    remind.Set(4);
    EXPECT_EQ(Bubbles(), (std::map<std::int32_t, std::string>{{204, "kept"}}));
}

// The bubble outlives the logout, but the raised state does not: the next Set counts as new and
// causes the second change.
TEST_F(RemindServiceTest, LogoutLowersEveryReminderWithoutClearingBubbles) {
    Start(Remind(1, 0, 0, "zero"));
    remind.Set(1);
    remind.Logout();
    EXPECT_EQ(Bubbles(), (std::map<std::int32_t, std::string>{{201, "zero"}}));
    remind.Set(1); // raised again from down: shown again
    EXPECT_EQ(changes, 2);
}

} // namespace
} // namespace Vek::Module::ImperialCity::Test
