/*
 * Builds an event's console text in sb, a buffer kept between calls, so one formatter object must
 * not process events on two threads at once.
 */
#include "core/LogFormatter.h"

#include "core/LoggingEvent.h"

namespace Vek::Core {

ColorFormatter::ColorFormatter()
    : colorDic{{"DEBUG", "[33FF00]"}, {"INFO", "[33FF00]"}, {"WARN", "[00CCFF]"}, {"ERROR", "[FF9900]"},
               {"FATAL", "[FF66FF]"}, {"OFF", "[FF66FF]"},  {"STATS", "[DE5522]"}} {}

std::string ColorFormatter::process(const LoggingEvent*) { return {}; }

void ColorFormatter::clean() { sb.clear(); }

std::string ColorFormatter::format(const std::vector<std::string>& lines, std::string_view lineBreak) const {
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += lineBreak;
    }
    return text;
}

std::string ColorFormatter::getColor(std::string_view levelName) const {
    // The map's transparent comparator allows a lookup by string_view without building a string.
    const auto found = colorDic.find(levelName);
    return found == colorDic.end() ? std::string() : found->second;
}

// An INFO event made at 01:05:09 with the lines a and b first becomes "01:05:09 [33FF00]a\nb\n";
// the insert then turns it into "01:05:09 [33FF00]a\nb[-]\n".
std::string PrintLogFormatter::process(const LoggingEvent* event) {
    if (event == nullptr) return {};
    sb.clear();
    sb += event->time;
    sb += ' ';
    sb += getColor(event->level->name());
    sb += format(event->message, "\n");
    // The closing mark goes before the final character so that the line break
    // stays last.
    sb.insert(sb.size() - 1, "[-]");
    return sb;
}

} // namespace Vek::Core
