#include "engine/log/EngineLog.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

using namespace Vek::Engine;

TEST(EngineLog, ListenersSeeEveryEntryEvenWhenTheConsoleIsQuiet) {
    EngineLog::SetConsoleEnabled(false);
    std::vector<std::string> seen;
    const int id =
        EngineLog::AddListener([&](LogType type, std::string_view message, std::string_view, bool) {
            seen.push_back(std::string(LogTypeName(type)) + ":" + std::string(message));
        });
    EngineLog::Write(LogType::Info, "hello");
    EngineLog::Write(LogType::Error, "broken");
    EngineLog::RemoveListener(id);
    EngineLog::Write(LogType::Info, "after removal");
    EngineLog::SetConsoleEnabled(true);
    EXPECT_EQ(seen, (std::vector<std::string>{"info:hello", "error:broken"}));
}

TEST(EngineLog, EntriesFromOtherThreadsAreNotMainThreadEntries) {
    EngineLog::SetConsoleEnabled(false);
    EngineLog::MarkMainThread();
    std::vector<bool> mainFlags;
    const int id = EngineLog::AddListener(
        [&](LogType, std::string_view, std::string_view, bool main) { mainFlags.push_back(main); });
    EngineLog::Write(LogType::Info, "main");
    std::thread([] { EngineLog::Write(LogType::Info, "socket"); }).join();
    EngineLog::RemoveListener(id);
    EngineLog::SetConsoleEnabled(true);
    EXPECT_EQ(mainFlags, (std::vector<bool>{true, false}));
}
