#pragma once
// The connection-health reporter: every account web API attempt and every socket
// error goes to the analytics SDK's "serverHealth" (seconds, success, text).
// Socket errors are reported from the network thread, so a report is only queued
// where it is made; the main thread hands the queued reports to the SDK once per
// frame (Flush), in the order they were made.

#include "data/WWWex.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Vek::Core {

class NetworkReporter final : public Utils::IWWWexReporter {
public:
    // The analytics SDK's "serverHealth" call.
    using HealthSink = std::function<void(std::int64_t seconds, bool success, const std::string& text)>;
    // The analytics SDK's Java entry class, which takes the reports.
    static const char* const trackerClass;

    static std::shared_ptr<NetworkReporter> instance();
    // Reports go to the analytics SDK's "serverHealth" on the Java side.
    NetworkReporter();

    // Any thread.
    void Report(int result, float timecost, const std::string& error) override;
    // Main thread: delivers the queued reports to the sink.
    void Flush();

    // Replaces the Java side (tests); without a sink, reports are dropped at Flush.
    void SetSink(HealthSink sink);
    std::size_t Pending() const;

private:
    struct Entry {
        std::int64_t seconds;
        bool success;
        std::string text;
    };
    mutable std::mutex mutex_;
    std::vector<Entry> queue_;
    HealthSink sink_;
};

} // namespace Vek::Core
