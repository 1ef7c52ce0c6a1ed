#include "platform/NetworkReporter.h"

namespace Vek::Core {

std::shared_ptr<NetworkReporter> NetworkReporter::instance() {
    static const std::shared_ptr<NetworkReporter> reporter = std::make_shared<NetworkReporter>();
    return reporter;
}

void NetworkReporter::Report(int result, float timecost, const std::string& error) {
    Entry entry{std::int64_t(timecost), result == 0, result == 0 ? "success" : "failed , error = " + error};
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(entry));
}

void NetworkReporter::Flush() {
    std::vector<Entry> ready;
    HealthSink sink;
    {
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
