/*
 * Sends events through the static Logger to a PrintLogAppender and checks which events it keeps
 * and the text it makes of them. The appender stores an event with its time, tells its eventAction
 * listener and gives the kept events as coloured text through getLogString. The last two tests
 * call the appender and the ColorFormatter directly, without the Logger.
 */
#include "core/LocalClock.h"
#include "core/Logger.h"
#include "core/PrintLogAppender.h"

#include <gtest/gtest.h>

using namespace Vek::Core;

namespace {

// Fixes the clock so that event times are known, and owns the appender it adds.
class ConsoleLog : public ::testing::Test {
protected:
    void SetUp() override {
        // An afternoon hour, so that the twelve-hour form shows: 15:04:05 becomes 03:04:05.
        LocalClock::SetSource([] { return LocalTime{15, 4, 5, 0}; });
        Logger::addAppender(appender);
    }
    // Logger and clock are shared by the whole process; an appender left registered would go on
    // collecting events from later tests.
    void TearDown() override {
        Logger::removeAppender(appender);
        LocalClock::SetSource(nullptr);
    }
    std::shared_ptr<PrintLogAppender> appender = std::make_shared<PrintLogAppender>(6000);
};

// The parts of one message are joined by line breaks inside a single colour pair, so two parts
// still make one event.
TEST_F(ConsoleLog, EventsAreFormattedAsColouredMarkupWithTheTwelveHourTime) {
    Logger::warn({"first", "second"});
    Logger::info({"hello"});
    Logger::error({"broken"});
    EXPECT_EQ(appender->getLogString(),
              "03:04:05 [00CCFF]first\nsecond[-]\n"
              "03:04:05 [33FF00]hello[-]\n"
              "03:04:05 [FF9900]broken[-]\n");
    ASSERT_EQ(appender->events().size(), 3u);
    // Levels are compared by address, so an event must point at the shared LogLevel object and not
    // at a copy. Without a formatter the text is empty.
    EXPECT_EQ(appender->events()[0].level, &LogLevel::WARN);
    EXPECT_EQ(appender->events()[0].time, "03:04:05");
    EXPECT_EQ(appender->getLogString(nullptr), "");
}

TEST_F(ConsoleLog, AppendersAreToldInTheOrderTheyWereAdded) {
    auto second = std::make_shared<PrintLogAppender>();
    std::vector<std::string> order;
    appender->eventAction = [&](const LoggingEvent&) { order.push_back("first"); };
    second->eventAction = [&](const LoggingEvent& event) {
        order.push_back(std::string(event.level->name()));
    };
    Logger::addAppender(second);
    Logger::info({"x"});
    Logger::removeAppender(second);
    // The second appender is gone by now, so only the first one hears this event.
    Logger::info({"y"});
    EXPECT_EQ(order, (std::vector<std::string>{"first", "INFO", "first"}));
}

TEST_F(ConsoleLog, TheRingKeepsTheNewestEventsUpToItsCapacity) {
    // One more than fits: "1" drops out and "2" becomes the oldest.
    for (int i = 1; i <= 6001; ++i) Logger::info({std::to_string(i)});
    ASSERT_EQ(appender->events().size(), 6000u);
    EXPECT_EQ(appender->events().front().message[0], "2");
    EXPECT_EQ(appender->events().back().message[0], "6001");
    appender->clean();
    EXPECT_TRUE(appender->events().empty());
}

// A range counts from zero and leaves out its end: 1 to 2 gives only b. From -5 to 100 is cut to 0
// to 3, and a reversed or empty range gives no text.
TEST_F(ConsoleLog, RangesAreClampedToTheKeptEvents) {
    for (const char* line : {"a", "b", "c"}) Logger::info({line});
    const std::string all = appender->getLogString();
    const struct {
        int first, end;
        std::string expected;
    } cases[] = {
        {-5, 100, all},
        {1, 2, "03:04:05 [33FF00]b[-]\n"},
        {2, 1, ""},
        {3, 3, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(appender->getLogString(c.first, c.end), c.expected) << c.first;
}

TEST(PrintLogAppender, ACapacityBelowOneKeepsNothingButStillTellsItsListener) {
    PrintLogAppender appender(0);
    int told = 0;
    appender.eventAction = [&](const LoggingEvent&) { ++told; };
    appender.doAppend(LoggingEvent(LogLevel::INFO, {"x"}));
    EXPECT_TRUE(appender.events().empty());
    EXPECT_EQ(told, 1);
    EXPECT_EQ(appender.getName(), "PrintLogAppender");
    EXPECT_EQ(PrintLogAppender().capacity, 1000);
}

TEST(ColorFormatter, KnowsTheLevelColoursAndNothingElse) {
    ColorFormatter formatter;
    const std::pair<const char*, const char*> cases[] = {
        {"DEBUG", "[33FF00]"}, {"INFO", "[33FF00]"}, {"WARN", "[00CCFF]"},  {"ERROR", "[FF9900]"},
        {"FATAL", "[FF66FF]"}, {"OFF", "[FF66FF]"},  {"STATS", "[DE5522]"}, {"REPORT", ""},
    };
    for (const auto& [name, colour] : cases) EXPECT_EQ(formatter.getColor(name), colour) << name;
    // The separator follows each part, the last one too.
    EXPECT_EQ(formatter.format({"a", "b"}, "\r\n"), "a\r\nb\r\n");
    const LoggingEvent event(LogLevel::INFO, {"a"});
    EXPECT_EQ(formatter.process(&event), "");
}

} // namespace
