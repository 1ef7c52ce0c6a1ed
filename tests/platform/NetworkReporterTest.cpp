// Connection-health reports reach the analytics sink on the main thread only.

#include "platform/NetworkReporter.h"

#include "engine/device/JavaBridge.h"
#include "tests/core/LogCapture.h"

#include <gtest/gtest.h>

#include <thread>

namespace Vek::Testing {
namespace {

using Core::NetworkReporter;

// Records what the reporter hands to its sink, while another test reads the Java calls made when
// no sink is set. Report only queues, on the main thread or a socket thread; Flush sends the queue
// in order on the thread that calls it, and nothing arrives before that. The thread id kept with
// each delivery lets the threaded test prove where the sink ran.
struct Sent {
    std::int64_t seconds;
    bool success;
    std::string text;
    std::thread::id thread;
};

// Code 0 is sent as a success with a fixed text, code 1 as a failure with its message behind a
// prefix. Seconds are cut and not rounded: 2.9 gives 2 and 3.2 gives 3.
TEST(NetworkReporterTest, ReportTable) {
    NetworkReporter reporter;
    std::vector<Sent> sent;
    reporter.SetSink([&](std::int64_t s, bool ok, const std::string& text) {
        sent.push_back({s, ok, text, std::this_thread::get_id()});
    });
    reporter.Report(0, 2.9f, "");
    reporter.Report(1, 3.2f, "request timeout !!!");
    reporter.Report(1, 0.0f, "game 127.0.0.1:9000 connection reset");
    EXPECT_TRUE(sent.empty()) << "nothing is sent before the main thread flushes";
    reporter.Flush();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].seconds, 2);
    EXPECT_TRUE(sent[0].success);
    EXPECT_EQ(sent[0].text, "success");
    EXPECT_EQ(sent[1].seconds, 3);
    EXPECT_FALSE(sent[1].success);
    EXPECT_EQ(sent[1].text, "failed , error = request timeout !!!");
    EXPECT_EQ(sent[2].text, "failed , error = game 127.0.0.1:9000 connection reset");
}

// Without a sink of its own the reporter calls the analytics SDK's Java class; a Java
// failure is logged, and the next report still goes out.
TEST(NetworkReporterTest, ReportsReachTheAnalyticsSdksServerHealth) {
    // The bridge's recorded calls and set failures are static, so they are reset at both ends of
    // the test.
    Engine::JavaBridge::Reset();
    NetworkReporter reporter;
    reporter.Report(0, 2.9f, "");
    reporter.Report(1, 1.5f, "request timeout !!!");
    reporter.Flush();
    const std::vector<Engine::JavaCall> calls =
        Engine::JavaBridge::CallsTo(NetworkReporter::trackerClass, "serverHealth");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].args, (std::vector<Engine::JavaValue>{std::int64_t{2}, true, std::string("success")}));
    EXPECT_EQ(calls[1].args,
              (std::vector<Engine::JavaValue>{std::int64_t{1}, false,
                                              std::string("failed , error = request timeout !!!")}));

    // From here the Java call fails; Flush logs the failure and returns normally.
    Engine::JavaBridge::Fail(NetworkReporter::trackerClass, "serverHealth", "no tracker");
    Core::Testing::LogCapture log;
    reporter.Report(0, 0.5f, "");
    reporter.Flush();
    EXPECT_TRUE(log.Contains("no tracker"));
    Engine::JavaBridge::Reset();
}

TEST(NetworkReporterTest, SocketThreadReportsAreDeliveredOnTheFlushingThread) {
    NetworkReporter reporter;
    std::vector<Sent> sent;
    reporter.SetSink([&](std::int64_t s, bool ok, const std::string& text) {
        sent.push_back({s, ok, text, std::this_thread::get_id()});
    });
    std::thread socketThread([&] {
        for (int i = 0; i < 100; ++i) reporter.Report(1, 0, "error " + std::to_string(i));
    });
    // Joined before the count is read, so all 100 reports are queued and Pending can be compared
    // exactly.
    socketThread.join();
    EXPECT_EQ(reporter.Pending(), 100u);
    reporter.Flush();
    ASSERT_EQ(sent.size(), 100u);
    for (std::size_t i = 0; i < sent.size(); ++i) {
        EXPECT_EQ(sent[i].thread, std::this_thread::get_id());
        EXPECT_EQ(sent[i].text, "failed , error = error " + std::to_string(i)) << "in the order made";
    }
    EXPECT_EQ(reporter.Pending(), 0u);
}

} // namespace
} // namespace Vek::Testing
