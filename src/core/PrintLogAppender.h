#pragma once
// Keeps the most recent console-log events for the in-game log console and formats
// them as coloured lines.

#include "core/LogAppender.h"
#include "core/LogEventRing.h"
#include "core/LogFormatter.h"

#include <functional>

namespace Vek::Core {

class PrintLogAppender : public IAppender {
public:
    explicit PrintLogAppender(int capacity = 1000);

    ILogFormatter* formatter() override { return &formatter_; }
    void addFilter(std::shared_ptr<Filter>) override {}
    std::shared_ptr<Filter> getFilter() override { return nullptr; }
    void clearFilters() override {}
    void close() override {}
    // Drops the oldest event when full, keeps the new one and tells eventAction.
    void doAppend(const LoggingEvent& event) override;
    void setName(std::string) override {}
    std::string getName() override { return name; }

    // Texts of the kept events [first, end), clamped to what is kept, joined
    // without separator.
    std::string getLogString(int first, int end);
    std::string getLogString();
    std::string getLogString(const LoggingEvent* event);
    void clean();

    const LogEventRing& events() const { return events_; }

    const std::string name = "PrintLogAppender";
    const int capacity;
    std::function<void(const LoggingEvent&)> eventAction;

private:
    PrintLogFormatter formatter_;
    LogEventRing events_;
};

} // namespace Vek::Core
