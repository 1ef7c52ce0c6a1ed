// The run's timeline: notes in order, and one entry per stretch of paced frames.

#include "RunTimeline.h"

#include "engine/log/EngineLog.h"

#include <gtest/gtest.h>

namespace Vek::App {
namespace {

// Feeds a timeline notes, paced waits and log lines, then checks the text that Lines returns.
// Waits that follow each other on the same cause are added into one entry, while another cause or
// a note between them starts a new one. Game requests arrive through the engine's log.
TEST(RunTimelineTest, FramesInARowWaitingOnTheSameThingMakeOneEntry) {
    RunTimeline timeline(RunTimeline::Clock::now());
    timeline.Note("state 3 InitServerListState");
    for (int i = 0; i < 3; ++i) timeline.Waited(0.010, "web requests");
    timeline.Waited(0.020, "the game or chat connection");
    timeline.Note("state 17 GamePlayState");
    timeline.Waited(0.005, "the game or chat connection");
    const std::vector<std::string> lines = timeline.Lines();
    // Six calls make five lines: the three waits of 0.010 s become one of 0.030 s.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_NE(lines[0].find("  state 3 InitServerListState"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("paced 0.030 s over 3 frames, waiting on web requests"), std::string::npos)
        << lines[1];
    EXPECT_NE(lines[2].find("paced 0.020 s over 1 frames, waiting on the game or chat connection"),
              std::string::npos)
        << lines[2];
    EXPECT_NE(lines[4].find("paced 0.005 s over 1 frames"), std::string::npos)
        << lines[4] << ": a note between two waits parts them";
    EXPECT_EQ(lines[0].rfind("+0.0", 0), 0u) << lines[0] << ": times count from the start";
}

TEST(RunTimelineTest, ItFollowsTheGameRequestsTheQueuesWrite) {
    RunTimeline timeline(RunTimeline::Clock::now());
    Engine::EngineLog::SetConsoleEnabled(false);
    Engine::EngineLog::Write(Engine::LogType::Info, "C===>S : Enqueue 0x1001 to Main");
    Engine::EngineLog::Write(Engine::LogType::Info, "C===>S : Sending 0x1001 to Main");
    const std::vector<std::string> lines = timeline.Lines();
    // Both log lines name the same request, yet only one entry comes of them, so a request is not
    // counted twice on its way out.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("game request 0x1001 to Main"), std::string::npos) << lines[0];
}

} // namespace
} // namespace Vek::App
