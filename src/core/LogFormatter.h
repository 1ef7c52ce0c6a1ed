#pragma once
// Formatters turn console-log events into the bracket-markup text the log console shows.

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Vek::Core {

struct LoggingEvent;

class ILogFormatter {
public:
    virtual ~ILogFormatter() = default;
    // A missing event gives an empty text.
    virtual std::string process(const LoggingEvent* event) = 0;
    virtual void clean() = 0;
};

class ColorFormatter : public ILogFormatter {
public:
    ColorFormatter();

    std::string process(const LoggingEvent* event) override;
    void clean() override;

    // Every line followed by the line break.
    std::string format(const std::vector<std::string>& lines, std::string_view lineBreak) const;
    // The colour code of a level name; empty for a name without a colour.
    std::string getColor(std::string_view levelName) const;

    const std::map<std::string, std::string, std::less<>> colorDic;

protected:
    std::string sb; // reused between calls
};

class PrintLogFormatter : public ColorFormatter {
public:
    // "<time> <colour>line\n...line[-]\n"
    std::string process(const LoggingEvent* event) override;
};

} // namespace Vek::Core
