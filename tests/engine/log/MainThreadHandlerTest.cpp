/*
 * Checks the single main thread handler of the log and the facts reported about the device. The
 * handler receives message, stack and type for entries of the marked thread, and setting another
 * one replaces it. The device test reads a shared SystemInfo object and the name of a texture
 * support level.
 */
#include "engine/log/EngineLog.h"
#include "engine/log/SystemInfo.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

using namespace Vek::Engine;

TEST(MainThreadHandlerTest, OnlyEntriesOfTheMainThreadReachTheOneHandler) {
    EngineLog::MarkMainThread();
    EngineLog::SetConsoleEnabled(false);
    std::vector<std::string> first, second;
    EngineLog::SetMainThreadHandler(
        [&](std::string_view message, std::string_view, LogType) { first.emplace_back(message); });
    EngineLog::Write(LogType::Error, "main");
    std::thread([] { EngineLog::Write(LogType::Error, "socket thread"); }).join();
    // Replaces the first handler instead of joining it, so first stays at its one entry while
    // "later" goes to second alone.
    EngineLog::SetMainThreadHandler([&](std::string_view message, std::string_view stack, LogType type) {
        second.push_back(std::string(message) + "|" + std::string(stack) + "|" +
                         std::string(LogTypeName(type)));
    });
    EngineLog::Write(LogType::Warning, "later", "at frame 3");
    // Null takes the handler off. It refers to local vectors, so it must not stay installed after
    // the test.
    EngineLog::SetMainThreadHandler(nullptr);
    EngineLog::Write(LogType::Info, "unheard");
    EngineLog::SetConsoleEnabled(true);
    EXPECT_EQ(first, std::vector<std::string>{"main"});
    EXPECT_EQ(second, std::vector<std::string>{"later|at frame 3|warning"});
}

TEST(MainThreadHandlerTest, TheDeviceTellsItsSystemAndTextureSupport) {
    const SystemInfo& info = SystemInfo::Current();
    EXPECT_FALSE(info.operatingSystem.empty());
    EXPECT_GT(info.systemMemorySize, 0);
    EXPECT_EQ(NPOTSupportName(NPOTSupport::Restricted), "Restricted");
    // Comparing addresses shows that both calls return the same object, not equal copies.
    EXPECT_EQ(&info, &SystemInfo::Current());
}
