// The log console's slices of the display lines and its command line.

#include "devtools/console/LogConsoleText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vek::Module::DevTools {
namespace {

TEST(LogConsoleTextTest, SlicesFollowTheClipOffsetInNineteenUnitBands) {
    struct Case {
        float y;
        int count, start, end;
    };
    for (const Case& c : std::vector<Case>{{0, 250, 0, 100},
                                           {1900, 250, 100, 200},
                                           {-1900, 250, 100, 200},
                                           {5000, 250, 250, 250},
                                           {18.9f, 250, 0, 100},
                                           {19, 250, 1, 101},
                                           {0, 3, 0, 3}}) {
        const auto [start, end] = VisibleSlice(c.y, c.count);
        EXPECT_EQ(start, c.start) << c.y;
        EXPECT_EQ(end, c.end) << c.y;
    }
}

// A piece keeps its own line break, so joining the pieces gives back the input. A blank line
// becomes a lone break, and the last piece has none if the text does not end with one.
TEST(LogConsoleTextTest, DisplayLinesKeepTheirMarkupAndLineBreaks) {
    EXPECT_EQ(SplitDisplayLines("[ff0000]a[-]\nb\n\nc"),
              (std::vector<std::string>{"[ff0000]a[-]\n", "b\n", "\n", "c"}));
    EXPECT_TRUE(SplitDisplayLines("").empty());
}

// Stands in for the console's surroundings and records each action. The callbacks capture this
// object's address, so it must stay where it was built and not be copied.
struct Recorded {
    std::vector<std::string> sent, files;
    std::vector<bool> snapshots;
    std::vector<int> menus;
    int cleans = 0, effects = 0;
    LogConsoleActions actions;
    Recorded() {
        actions.sendGmCommand = [this](const std::string& content) { sent.push_back(content); };
        actions.writeLogToFile = [this](const std::string& text, const std::string& path) {
            EXPECT_EQ(text, "plain");
            files.push_back(path);
        };
        actions.plainLogText = [] { return std::string("plain"); };
        actions.debugSnapshot = [this](bool end) { snapshots.push_back(end); };
        actions.clean = [this] { ++cleans; };
        actions.showColorEffects = [this] { ++effects; };
        actions.openMenu = [this](int id) { menus.push_back(id); };
    }
};

TEST(LogConsoleTextTest, TheFiveCommandsInAnyCaseAndEveryOtherLineSentPieceByPiece) {
    Recorded r;
    // "output" without a name falls back to log.txt, and "snapshot" passes true for "end" alone.
    // "OPENMENU" without a number opens nothing and is not sent either. The line with two bars
    // splits into three pieces, so the empty one after the last bar is sent too.
    for (const char* line : {"output", "Output mine", "snapshot end", "SNAPSHOT", "snapshot other", "Clean",
                             "showm", "openmenu 95", "OPENMENU", "addgold 5|additem 7 1|", "plain"})
        RunLogConsoleCommand(line, r.actions);
    EXPECT_EQ(r.files, (std::vector<std::string>{".\\log.txt", ".\\mine.txt"}));
    EXPECT_EQ(r.snapshots, (std::vector<bool>{true, false, false}));
    EXPECT_EQ(r.cleans, 1);
    EXPECT_EQ(r.effects, 1);
    EXPECT_EQ(r.menus, std::vector<int>{95});
    EXPECT_EQ(r.sent, (std::vector<std::string>{"addgold 5", "additem 7 1", "", "plain"}));
}

} // namespace
} // namespace Vek::Module::DevTools
