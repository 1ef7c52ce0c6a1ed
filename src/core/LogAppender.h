/*
 * Declares the interface through which an event reaches its receivers, and a base class whose
 * operations do nothing. A class derived from Appender overrides doAppend to receive events and
 * fills the protected fields itself, because the base's setters ignore what they are given.
 */
#pragma once
// Appenders receive the console log's events from Logger.

#include <memory>
#include <string>

namespace Vek::Core {

class ILogFormatter;
struct LoggingEvent;

class Filter {
public:
    virtual ~Filter() = default;
    virtual void activateOptions() {}
};

class IAppender {
public:
    virtual ~IAppender() = default;
    virtual ILogFormatter* formatter() = 0;
    virtual void addFilter(std::shared_ptr<Filter> filter) = 0;
    virtual std::shared_ptr<Filter> getFilter() = 0;
    virtual void clearFilters() = 0;
    virtual void close() = 0;
    virtual void doAppend(const LoggingEvent& event) = 0;
    virtual void setName(std::string name) = 0;
    virtual std::string getName() = 0;
};

// A do-nothing appender that only answers its name, formatter and filter.
class Appender : public IAppender {
public:
    // Lends a plain pointer that the appender still owns; it is null until a derived class sets
    // formatter_.
    ILogFormatter* formatter() override { return formatter_.get(); }
    void addFilter(std::shared_ptr<Filter>) override {}
    std::shared_ptr<Filter> getFilter() override { return filter_; }
    void clearFilters() override {}
    void close() override {}
    void doAppend(const LoggingEvent&) override {}
    // The name is dropped, so getName keeps answering whatever name_ holds.
    void setName(std::string) override {}
    std::string getName() override { return name_; }

protected:
    std::string name_;
    std::shared_ptr<ILogFormatter> formatter_;
    std::shared_ptr<Filter> filter_;
};

} // namespace Vek::Core
