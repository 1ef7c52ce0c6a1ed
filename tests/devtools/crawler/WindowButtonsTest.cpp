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

// The equipment window keeps the slot last tapped: the temper tab, found after the slots,
// is tried after a hero and the first slot tapped since, after the accessory that brought
// its sockets, and then after a slot that changed the page; a slot that opened a window, a
// head that changed nothing and the other tab are no selection of a piece.
TEST(WindowButtonsTest, AChoiceFoundAfterSelectionsOfOtherGroupsIsListedAgainAfterEachOfThem) {
    WindowButtons buttons;
    const std::vector<std::string> shown = {"Heads/A", "Heads/B",   "Slots/S0",  "Slots/S3",
                                            "Acc/S6",  "Tabs/Tab1", "Tabs/Tab2", "Close"};
    buttons.List(shown, {}, 0);
    buttons.Tapped("Heads/A", {}, false, false, false);
    buttons.Tapped("Heads/B", {}, true, false, true);
    buttons.Tapped("Slots/S0", {}, true, true, false);
    buttons.Tapped("Slots/S3", {}, true, false, false);
    buttons.Tapped("Acc/S6", {}, true, false, true);
    buttons.Tapped("Tabs/Tab1", {}, true, false, true);
    buttons.Tapped("Tabs/Tab2", {}, true, false, true);
    EXPECT_EQ(buttons.Combine("Tabs/Tab2", {}, 7), 4u);
    const std::vector<std::string> taps = Taps(buttons);
    EXPECT_EQ(std::vector<std::string>(taps.begin() + 7, taps.end()),
              (std::vector<std::string>{"Heads/B > Slots/S0 > Tabs/Tab2", "Heads/B > Acc/S6 > Tabs/Tab2",
                                        "Acc/S6 > Tabs/Tab2", "Slots/S3 > Tabs/Tab2", "Close"}));
    // Once for a choice: tapped again after those, it lists nothing more.
    buttons.Tapped("Tabs/Tab2", {"Slots/S3"}, true, false, true);
    EXPECT_EQ(buttons.Combine("Tabs/Tab2", {}, 8), 0u);
    // Taps at another lead are not its selections.
    EXPECT_EQ(buttons.Combine("Tabs/Tab2", {"Heads/B"}, 8), 0u);
}

TEST(WindowButtonsTest, ChoicesAreListedAgainAfterTenSelectionsEachAndThirtySixInAWindow) {
    WindowButtons buttons;
    std::vector<std::string> shown;
    for (int cell = 0; cell < 30; ++cell) shown.push_back("Cells/C" + std::to_string(cell));
    for (int tab = 0; tab < 5; ++tab) shown.push_back("Tabs/T" + std::to_string(tab));
    buttons.List(shown, {}, 0);
    for (int cell = 0; cell < 30; ++cell)
        buttons.Tapped("Cells/C" + std::to_string(cell), {}, true, false, false);
    const std::size_t expected[] = {10, 10, 10, 6, 0};
    for (int tab = 0; tab < 5; ++tab) {
        SCOPED_TRACE(tab);
        EXPECT_EQ(buttons.Combine("Tabs/T" + std::to_string(tab), {}, buttons.entries().size()),
                  expected[tab]);
        // The cells tapped last come first.
        if (tab == 0) {
            EXPECT_EQ(Taps(buttons).back(), "Cells/C20 > Tabs/T0");
        }
    }
}

} // namespace
} // namespace Vek::Module::DevTools
