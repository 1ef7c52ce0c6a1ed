// Neutral defaults of unwired ports: the answer, the single warning, and the list of
// ports still on their default.

#include "LogCapture.h"
#include "core/PortDefault.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

namespace Vek::Core {
namespace {

bool Listed(const std::string& port) {
    const auto ports = PortDefaults::OnDefault();
    return std::find(ports.begin(), ports.end(), port) != ports.end();
}

std::size_t Warnings(const Testing::LogCapture& log, const std::string& port) {
    return std::count_if(log.entries.begin(), log.entries.end(), [&](const Testing::LogEntry& entry) {
        return entry.message == "Port " + port + " answers its neutral default: its subsystem is not wired";
    });
}

TEST(PortDefaultTest, AnswersNeutrallyAndWarnsOnceByName) {
    Testing::LogCapture log;
    std::function<int(const std::string&)> count = DefaultPort<int(const std::string&)>("Test.count");
    std::function<void()> act = DefaultPort<void()>("Test.act");
    std::function<std::string()> named =
        DefaultPort<std::string()>("Test.named", [] { return std::string("none"); });
    EXPECT_TRUE(log.entries.empty()) << "a default that is never used says nothing";

    EXPECT_EQ(count("x"), 0);
    EXPECT_EQ(count("y"), 0);
    act();
    EXPECT_EQ(named(), "none");
    // A second default of the same port (a second port set) does not warn again.
    std::function<int(const std::string&)> again = DefaultPort<int(const std::string&)>("Test.count");
    EXPECT_EQ(again("z"), 0);

    EXPECT_EQ(Warnings(log, "Test.count"), 1u);
    EXPECT_EQ(Warnings(log, "Test.act"), 1u);
    EXPECT_EQ(Warnings(log, "Test.named"), 1u);
}

TEST(PortDefaultTest, AWiredPortLeavesTheListOnceEveryCopyOfItsDefaultIsGone) {
    std::function<bool()> first = DefaultPort<bool()>("Test.wired");
    std::function<bool()> copy = first;
    EXPECT_TRUE(Listed("Test.wired"));
    first = [] { return true; };
    EXPECT_TRUE(Listed("Test.wired")) << "a copy of the default still answers somewhere";
    copy = [] { return true; };
    EXPECT_FALSE(Listed("Test.wired"));
    EXPECT_TRUE(copy());
}

TEST(PortDefaultTest, TheListIsSortedWithEachPortOnce) {
    std::function<void()> b = DefaultPort<void()>("Test.list.b");
    std::function<void()> a1 = DefaultPort<void()>("Test.list.a");
    std::function<void()> a2 = DefaultPort<void()>("Test.list.a");
    auto ports = PortDefaults::OnDefault();
    std::erase_if(ports, [](const std::string& port) { return !port.starts_with("Test.list."); });
    EXPECT_EQ(ports, (std::vector<std::string>{"Test.list.a", "Test.list.b"}));
}

} // namespace
} // namespace Vek::Core
