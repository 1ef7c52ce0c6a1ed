// The order in which the walk taps the buttons of one window, and which buttons it taps
// again after another choice in the window.

#include "devtools/crawler/WindowButtons.h"

#include <gtest/gtest.h>

namespace Vek::Module::DevTools {
namespace {

std::vector<std::string> Taps(const WindowButtons& buttons) {
    std::vector<std::string> taps;
    for (const WindowButtons::Entry& entry : buttons.entries()) {
        std::string tap;
        for (const std::string& lead : entry.lead) tap += lead + " > ";
        taps.push_back(tap + entry.path);
    }
    return taps;
}

// The equipment window: two heads, each showing the piece page of its hero; the second
// head's hero wears a piece with sockets of its own.
TEST(WindowButtonsTest, AButtonAChoiceBroughtIsTappedOnceMoreAfterAnotherChoiceThatBringsButtons) {
    WindowButtons buttons;
    EXPECT_EQ(buttons.List({"Heads/A", "Heads/B", "Tabs/Tab1"}, {}, 0), 3u);
    // Head A brings the page's evolve button.
    EXPECT_EQ(buttons.List({"Heads/A", "Heads/B", "Tabs/Tab1", "Page/Evolve"}, {"Heads/A"}, 1), 1u);
    // Head B (tapped from the window opened afresh) brings a socket and shows the evolve
    // button again: that goes under B once more; the heads and the tab, there from the
    // start, do not.
    EXPECT_EQ(buttons.List({"Heads/A", "Heads/B", "Tabs/Tab1", "Page/Evolve", "Page/Socket"}, {"Heads/B"}, 3),
              2u);
    EXPECT_EQ(Taps(buttons),
              (std::vector<std::string>{"Heads/A", "Heads/A > Page/Evolve", "Heads/B",
                                        "Heads/B > Page/Socket", "Heads/B > Page/Evolve", "Tabs/Tab1"}));
}

TEST(WindowButtonsTest, AChoiceBringingNothingNewListsNothingAndAButtonGoesTwiceAtMost) {
    struct Case {
        const char* name;
        std::vector<std::string> showing;
        TapPath lead;
        std::size_t listed;
    };
    WindowButtons buttons;
    buttons.List({"Cells/A", "Cells/B", "Cells/C", "Cells/D"}, {}, 0);
    buttons.List({"Cells/A", "Cells/B", "Cells/C", "Cells/D", "Info/Use"}, {"Cells/A"}, 1);
    const Case cases[] = {
        // The same info panel for another cell: nothing new, so no second tap of its button.
        {"nothing new", {"Cells/A", "Cells/B", "Cells/C", "Cells/D", "Info/Use"}, {"Cells/B"}, 0},
        {"new and again",
         {"Cells/A", "Cells/B", "Cells/C", "Cells/D", "Info/Use", "Info/Sell"},
         {"Cells/C"},
         2},
        // Listed twice already: only what is new goes.
        {"twice already",
         {"Cells/A", "Cells/B", "Cells/C", "Cells/D", "Info/Use", "Info/Sell", "Info/Split"},
         {"Cells/D"},
         2},
    };
    std::size_t before = buttons.entries().size();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_EQ(buttons.List(test.showing, test.lead, before), test.listed);
        EXPECT_EQ(buttons.entries().size(), before + test.listed);
        before = buttons.entries().size();
    }
    int uses = 0;
    for (const WindowButtons::Entry& entry : buttons.entries()) uses += entry.path == "Info/Use";
    EXPECT_EQ(uses, 2);
}

// The guild-war map: its switch to the enemy's half hides itself and shows the switch back;
// the camps, tapped on the own half already, open the enemy's camps on the other.
TEST(WindowButtonsTest, AChoiceThatHidesItselfListsTheButtonsOfBothFacesOnceMoreBeforeTheNewOnes) {
    WindowButtons buttons;
    EXPECT_EQ(buttons.List({"Camps/A/btn", "Camps/B/btn", "ToEnemy", "Close"}, {}, 0), 4u);
    EXPECT_EQ(buttons.List({"Camps/A/btn", "Camps/B/btn", "ToOwn", "Close"}, {"ToEnemy"}, 3), 4u);
    EXPECT_EQ(Taps(buttons), (std::vector<std::string>{"Camps/A/btn", "Camps/B/btn", "ToEnemy",
                                                       "ToEnemy > Camps/A/btn", "ToEnemy > Camps/B/btn",
                                                       "ToEnemy > Close", "ToEnemy > ToOwn", "Close"}));
    // The switch back turns the window over once more, but the camps went twice already.
    EXPECT_EQ(buttons.List({"Camps/A/btn", "Camps/B/btn", "ToEnemy", "Close"}, {"ToEnemy", "ToOwn"}, 7), 0u);
}

} // namespace
} // namespace Vek::Module::DevTools
