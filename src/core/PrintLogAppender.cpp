#include "core/PrintLogAppender.h"

#include <algorithm>

namespace Vek::Core {

PrintLogAppender::PrintLogAppender(int eventCapacity) : capacity(eventCapacity), events_(eventCapacity) {}

void PrintLogAppender::doAppend(const LoggingEvent& event) {
    // A capacity below one keeps nothing (the listener is still told), rather than
    // failing on an empty ring.
    events_.push(event);
    if (eventAction) eventAction(event);
}

std::string PrintLogAppender::getLogString(int first, int end) {
    first = std::max(first, 0);
    end = std::min(end, static_cast<int>(events_.size()));
    std::string text;
    for (int i = first; i < end; ++i) {
        const LoggingEvent event = events_[static_cast<std::size_t>(i)];
        text += formatter_.process(&event);
    }
    return text;
}

std::string PrintLogAppender::getLogString() { return getLogString(0, static_cast<int>(events_.size())); }

std::string PrintLogAppender::getLogString(const LoggingEvent* event) { return formatter_.process(event); }

void PrintLogAppender::clean() {
    events_.clear();
    formatter_.clean();
}

} // namespace Vek::Core
