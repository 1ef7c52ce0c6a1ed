#include "core/LogEventRing.h"
#include "core/PrintLogAppender.h"

#include <gtest/gtest.h>

#include <deque>
#include <random>
#include <string>
#include <vector>

using namespace Vek::Core;

namespace {

void ExpectSameEvent(const LoggingEvent& kept, const LoggingEvent& pushed) {
    EXPECT_EQ(kept.level, pushed.level);
    EXPECT_EQ(kept.time, pushed.time);
    EXPECT_EQ(kept.message, pushed.message);
}

void ExpectKeeps(const LogEventRing& ring, const std::deque<LoggingEvent>& expected) {
    ASSERT_EQ(ring.size(), expected.size());
    std::size_t index = 0;
    for (const LoggingEvent& kept : ring) {
        SCOPED_TRACE(index);
        ExpectSameEvent(kept, expected[index++]);
    }
    EXPECT_EQ(index, expected.size());
}

// Lines from empty to longer than a chunk, with bytes a C string would stop at.
std::string LineOf(std::mt19937& random, int serial) {
    const std::size_t lengths[] = {0, 1, 15, 16, 200, 5000, LogEventRing::kChunkBytes + 3};
    std::string line(lengths[random() % std::size(lengths)], static_cast<char>('a' + serial % 26));
    if (line.size() > 2) line[line.size() / 2] = '\0';
    return line + std::to_string(serial);
}

// Events of every shape pushed far past the capacity, so that the ring wraps many times
// and its chunks are let go and taken again, read back against a plain list as they go.
TEST(LogEventRing, KeepsTheNewestEventsAsTheyCameThroughManyWraps) {
    const LogLevel* levels[] = {&LogLevel::INFO, &LogLevel::WARN, &LogLevel::ERROR};
    constexpr std::size_t kCapacity = 50;
    LogEventRing ring(kCapacity);
    std::deque<LoggingEvent> expected;
    std::mt19937 random(7);
    for (int serial = 0; serial < 3000; ++serial) {
        std::vector<std::string> lines(random() % 4);
        for (std::string& line : lines) line = LineOf(random, serial);
        const LoggingEvent event(*levels[serial % 3], lines, std::to_string(serial % 12 + 1) + ":00:00");
        ring.push(event);
        expected.push_back(event);
        if (expected.size() > kCapacity) expected.pop_front();
        SCOPED_TRACE(serial);
        ASSERT_EQ(ring.size(), expected.size());
        ExpectSameEvent(ring.front(), expected.front());
        ExpectSameEvent(ring.back(), expected.back());
        if (serial % 97 == 0) ExpectKeeps(ring, expected);
    }
    ExpectKeeps(ring, expected);
}

// A message is held in full however long, in the ring and in the console's text, and
// goes like any other when newer events push it out.
TEST(LogEventRing, HoldsLongMessagesWhole) {
    PrintLogAppender appender(2);
    std::string longLine(5 * LogEventRing::kChunkBytes + 11, 'x');
    longLine.back() = 'y';
    const LoggingEvent longEvent(LogLevel::WARN, {"head", longLine, ""}, "01:02:03");
    appender.doAppend(longEvent);
    appender.doAppend(LoggingEvent(LogLevel::INFO, {"short"}, "01:02:04"));
    ExpectSameEvent(appender.events().front(), longEvent);
    EXPECT_EQ(appender.getLogString(0, 1), "01:02:03 [00CCFF]head\n" + longLine + "\n[-]\n");

    appender.doAppend(LoggingEvent(LogLevel::INFO, {"later"}, "01:02:05"));
    ASSERT_EQ(appender.events().size(), 2u);
    EXPECT_EQ(appender.getLogString(), "01:02:04 [33FF00]short[-]\n01:02:05 [33FF00]later[-]\n");
}

// Emptied, whether full or wrapped, the ring keeps nothing and fills again from the start.
TEST(LogEventRing, ClearingEmptiesItForANewStart) {
    for (const int pushed : {0, 1, 3, 7, 1000}) {
        SCOPED_TRACE(pushed);
        LogEventRing ring(3);
        for (int i = 0; i < pushed; ++i) ring.push(LoggingEvent(LogLevel::INFO, {std::to_string(i)}, "t"));
        ring.clear();
        EXPECT_TRUE(ring.empty());
        EXPECT_TRUE(ring.begin() == ring.end());
        std::deque<LoggingEvent> expected;
        for (const char* line : {"a", "b", "c", "d"}) {
            const LoggingEvent event(LogLevel::ERROR, {line}, "12:00:00");
            ring.push(event);
            expected.push_back(event);
            if (expected.size() > 3) expected.pop_front();
        }
        ExpectKeeps(ring, expected);
    }
}

TEST(LogEventRing, ACapacityOfOneKeepsTheLastEventAndBelowOneNothing) {
    LogEventRing one(1), none(0), negative(-4);
    for (const char* line : {"a", "b", "c"}) {
        const LoggingEvent event(LogLevel::INFO, {line}, "t");
        for (LogEventRing* ring : {&one, &none, &negative}) ring->push(event);
    }
    ExpectKeeps(one, {LoggingEvent(LogLevel::INFO, {"c"}, "t")});
    EXPECT_TRUE(none.empty());
    EXPECT_TRUE(negative.empty());
}

} // namespace
