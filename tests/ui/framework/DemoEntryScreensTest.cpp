// The demo menu table's login, role creation and loading screens lead into the game once:
// a battle fought after them, whose result closes to the home city, never brings one of
// them back, not even for a frame.

#include "DemoMenuFixture.h"

#include <vector>

namespace Vek::Module::UI::Testing {
namespace {

constexpr int kDemoLogin = 2, kDemoCreateRole = 3, kDemoLoading = 21, kDemoBattle = 48, kDemoResult = 52;

struct EntryRoad {
    const char* name;
    std::vector<int> screens; // opened in this order before the battle
};

class DemoEntryScreens : public DemoMenuFixture, public ::testing::WithParamInterface<EntryRoad> {
protected:
    // Serves `frames` frames, failing on each one that shows an entry screen.
    void ExpectNoEntryScreenFor(int frames) {
        for (int i = 0; i < frames; ++i) {
            Frame();
            for (const int screen : {kDemoLogin, kDemoCreateRole, kDemoLoading})
                EXPECT_FALSE(Visible(screen)) << "menu " << screen << " shows again on frame " << i;
        }
    }
};

TEST_P(DemoEntryScreens, ABattleAfterThemClosesToTheHomeCityWithoutThem) {
    for (const int screen : GetParam().screens) Enter(screen);
    Enter(kDemoBattle);
    Enter(kDemoResult);
    menus->CloseMenu(kDemoResult);
    ExpectNoEntryScreenFor(4);
    menus->CloseMenu(kDemoBattle);
    ExpectNoEntryScreenFor(4);
    EXPECT_TRUE(Visible(kDemoHomeCity));
}

INSTANTIATE_TEST_SUITE_P(
    Roads, DemoEntryScreens,
    ::testing::Values(EntryRoad{"ALordLogsIn", {kDemoLogin, kDemoLoading, kDemoHomeCity}},
                      EntryRoad{"ANewLordsGuideBattle", {kDemoLogin, kDemoCreateRole, kDemoLoading}}),
    [](const ::testing::TestParamInfo<EntryRoad>& road) { return road.param.name; });

} // namespace
} // namespace Vek::Module::UI::Testing
