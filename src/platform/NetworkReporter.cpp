/*
 * Carries health reports from whichever thread makes them to the main thread through one queue
 * guarded by a mutex. The default sink calls the Java tracker and catches its std::exception, so a
 * failed delivery does not stop the rest of the batch.
 */
#include "platform/NetworkReporter.h"

#include "core/Debugger.h"
#include "engine/device/JavaBridge.h"
#include "engine/sdk/GameAnalytics.h"

namespace Vek::Core {

const char* const NetworkReporter::trackerClass = Engine::GameAnalytics::SDK_CLASS;

namespace {

// A report the Java side refuses is logged and dropped; the request it tells of goes on.
void ServerHealth(std::int64_t seconds, bool success, const std::string& text) {
    try {
        Engine::JavaBridge::CallStatic(NetworkReporter::trackerClass, "serverHealth",
                                       {seconds, success, text});
    } catch (const std::exception& error) {
        Debugger::LogException("NetworkReporter serverHealth : ", error);
    }
}

} // namespace

NetworkReporter::NetworkReporter() : sink_(&ServerHealth) {}

std::shared_ptr<NetworkReporter> NetworkReporter::instance() {
    static const std::shared_ptr<NetworkReporter> reporter = std::make_shared<NetworkReporter>();
    return reporter;
}

void NetworkReporter::Report(int result, float timecost, const std::string& error) {
    // Only result 0 is a success. The cast drops the fraction, so 2.7 is reported as 2 and 0.9 as
    // 0.
    Entry entry{std::int64_t(timecost), result == 0, result == 0 ? "success" : "failed , error = " + error};
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(entry));
}

void NetworkReporter::Flush() {
    std::vector<Entry> ready;
    HealthSink sink;
    {
        // The sink runs after this lock is released, so a sink that calls Report does not
        // deadlock; its entry waits for the next Flush.
        std::lock_guard lock(mutex_);
        ready.swap(queue_);
        sink = sink_;
    }
    if (!sink) return;
    for (const Entry& entry : ready) sink(entry.seconds, entry.success, entry.text);
}

void NetworkReporter::SetSink(HealthSink sink) {
    std::lock_guard lock(mutex_);
    sink_ = std::move(sink);
}

std::size_t NetworkReporter::Pending() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

} // namespace Vek::Core
