/*
 * Exercises the process-wide log: who hears an entry, how entries of other threads are flagged,
 * and in what order text reaches the console. The log's state is static, so each test that adds a
 * listener or silences the console undoes it before ending. The last test points both standard
 * streams at a temporary file and compares the bytes written.
 */
#include "engine/log/EngineLog.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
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
    // The listener captures seen by reference, so it must be off before the test returns. The
    // entry written next shows that removal takes effect at once.
    EngineLog::RemoveListener(id);
    EngineLog::Write(LogType::Info, "after removal");
    EngineLog::SetConsoleEnabled(true);
    EXPECT_EQ(seen, (std::vector<std::string>{"info:hello", "error:broken"}));
}

TEST(EngineLog, EntriesFromOtherThreadsAreNotMainThreadEntries) {
    EngineLog::SetConsoleEnabled(false);
    // Names the calling thread as the main one, which the flag passed to listeners is measured
    // against.
    EngineLog::MarkMainThread();
    std::vector<bool> mainFlags;
    const int id = EngineLog::AddListener(
        [&](LogType, std::string_view, std::string_view, bool main) { mainFlags.push_back(main); });
    EngineLog::Write(LogType::Info, "main");
    // Joining here orders the two writes and keeps mainFlags from being touched by two threads at
    // once.
    std::thread([] { EngineLog::Write(LogType::Info, "socket"); }).join();
    EngineLog::RemoveListener(id);
    EngineLog::SetConsoleEnabled(true);
    EXPECT_EQ(mainFlags, (std::vector<bool>{true, false}));
}

// Both console streams go to one file: a warning comes out after the information logged
// before it, and Flush writes out what information is held.
TEST(EngineLog, TheConsoleKeepsTheOrderOfItsTwoStreams) {
    // Empties what earlier tests left in the stream buffers, which would otherwise end up in the
    // temporary file.
    std::fflush(stdout);
    std::fflush(stderr);
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    // Keeps duplicates of the real descriptors so that the console can be restored afterwards.
    const int savedOut = dup(fileno(stdout));
    const int savedErr = dup(fileno(stderr));
    // Both streams now share the file's single offset, so their writes follow one another instead
    // of overwriting.
    dup2(fileno(file), fileno(stdout));
    dup2(fileno(file), fileno(stderr));
    EngineLog::Write(LogType::Info, "first");
    EngineLog::Write(LogType::Warning, "second");
    EngineLog::Write(LogType::Info, "third");
    // Must come before the descriptors are restored, or a held "third" would go to the real
    // console and be absent from the file.
    EngineLog::Flush();
    dup2(savedOut, fileno(stdout));
    dup2(savedErr, fileno(stderr));
    close(savedOut);
    close(savedErr);
    std::rewind(file);
    std::string written;
    for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) written.push_back(static_cast<char>(c));
    std::fclose(file);
    EXPECT_EQ(written, "[info] first\n[warning] second\n[info] third\n");
}
