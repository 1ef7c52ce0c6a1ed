// The error message box's layout for short, long and very long messages, and when its
// closing callback runs or stays.

#include "devtools/panels/ErrorReportCallback.h"
#include "devtools/panels/ErrorReportLayout.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace Vek::Module::DevTools {
namespace {

// The layout is tested with plain numbers and the callback holder with direct calls, so neither
// test opens a window or shares state. A table of measured heights goes through the layout
// function first. The second test then follows one stored callback through refused, accepted and
// failing clicks.
TEST(ErrorReportTest, ShortTextsStayNarrowLongOnesWidenAndTallOnesScroll) {
    struct Case {
        int heightAt500, heightAt300, width, area, boxWidth, boxHeight;
        float areaY, buttonY;
    };
    // Button height 41: box = area + 30 + 50 + 41 + 30; area y = box/2 (whole) - area/2 - 30.
    for (const Case& c :
         std::vector<Case>{{20, 20, 300, 20, 350, 171, 85 - 10 - 30, 45 - 10 - 20 - 50},
                           {120, 200, 500, 120, 550, 271, 135 - 60 - 30, 45 - 60 - 20 - 50},
                           {900, 1500, 500, 300, 550, 451, 225 - 150 - 30, 45 - 150 - 20 - 50}}) {
        // The fake measurer answers by width, so the second case's area of 120 shows that the
        // height at 500 was used, not the 200 at 300. In the third, 900 is cut to 300.
        const ErrorReportLayout layout =
            LayOutErrorReport([&c](int width) { return width == 500 ? c.heightAt500 : c.heightAt300; }, 41);
        EXPECT_EQ(layout.labelWidth, c.width);
        EXPECT_EQ(layout.areaHeight, c.area);
        EXPECT_EQ(layout.boxWidth, c.boxWidth);
        EXPECT_EQ(layout.boxHeight, c.boxHeight);
        EXPECT_FLOAT_EQ(layout.areaY, c.areaY);
        EXPECT_FLOAT_EQ(layout.buttonY, c.buttonY);
        EXPECT_FLOAT_EQ(layout.containerX, -c.width / 2.0f);
    }
}

TEST(ErrorReportTest, TheCallbackRunsOnTheButtonOrAnAllowedOutsideClickAndStaysWhenItThrows) {
    ErrorReportCallback box;
    int runs = 0;
    box.Show([&runs] { ++runs; }, false);
    box.OnContainerClick();
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(box.Stored());
    box.OnButtonClick();
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(box.Stored());

    box.Show([&runs] { ++runs; }, true);
    box.OnContainerClick();
    EXPECT_EQ(runs, 2);

    // A throwing callback must neither escape the click nor be dropped: it is still stored
    // afterwards.
    box.Show([] { throw std::runtime_error("broken"); }, false);
    EXPECT_NO_THROW(box.OnButtonClick());
    EXPECT_TRUE(box.Stored());
}

} // namespace
} // namespace Vek::Module::DevTools
