/*
 * Cuts log text into display lines, works out which of them a scroll offset shows, and carries out
 * a typed console line. The functions keep no state: the console's effects go through the hooks in
 * LogConsoleActions, and an unset hook makes its command do nothing.
 */
#include "devtools/console/LogConsoleText.h"

#include "core/Debugger.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <sstream>

namespace Vek::Module::DevTools {
namespace {

std::string Upper(std::string text) {
    // The unsigned char parameter matters, because std::toupper is undefined for negative char
    // values.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

} // namespace

std::vector<std::string> SplitDisplayLines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        // The break stays with its line: "a\nb" gives "a\n" and "b". A final break adds no empty
        // line, and empty text gives no lines.
        const std::size_t take = end == std::string_view::npos ? text.size() : end + 1;
        lines.emplace_back(text.substr(0, take));
        text.remove_prefix(take);
    }
    return lines;
}

std::pair<int, int> VisibleSlice(float y, int lineCount) {
    // The sign of y is ignored. For y = -45, 45 / 19 is floored to 2, so 150 lines give {2, 102}
    // and 50 lines give {2, 50}. Past the end, start equals end and the slice is empty.
    const int band = static_cast<int>(std::floor(std::fabs(y / kLogLineHeight)));
    const int start = std::min(lineCount, band);
    return {start, std::min(start + kLogLinesShown, lineCount)};
}

void RunLogConsoleCommand(const std::string& line, const LogConsoleActions& actions) {
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string word; in >> word;) words.push_back(word);
    const std::string first = words.empty() ? std::string() : Upper(words[0]);
    if (first == "OUTPUT") {
        // "output battle" targets ".\battle.txt"; without a second word the name is log.txt.
        const std::string file = words.size() > 1 ? words[1] + ".txt" : std::string("log.txt");
        if (actions.writeLogToFile)
            actions.writeLogToFile(actions.plainLogText ? actions.plainLogText() : std::string(),
                                   ".\\" + file);
    } else if (first == "SNAPSHOT") {
        if (actions.debugSnapshot) actions.debugSnapshot(words.size() > 1 && Upper(words[1]) == "END");
    } else if (first == "CLEAN") {
        if (actions.clean) actions.clean();
    } else if (first == "SHOWM") {
        if (actions.showColorEffects) actions.showColorEffects();
    } else if (first == "OPENMENU") {
        int menuId = 0;
        const std::string id = words.size() > 1 ? words[1] : std::string();
        // The number must use up the whole word, so "12x" is refused although it begins with
        // digits.
        const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), menuId);
        // Without a menu id there is nothing to open.
        if (id.empty() || error != std::errc() || end != id.data() + id.size())
            Core::Debugger::LogWarning("OPENMENU needs a menu id");
        else if (actions.openMenu)
            actions.openMenu(menuId);
    } else if (actions.sendGmCommand) {
        // Cuts the untouched line, keeping its case and spaces: "a||b" sends "a", "" and "b". A
        // blank line also gets here and is sent as one piece.
        for (std::size_t start = 0;;) {
            const std::size_t bar = line.find('|', start);
            actions.sendGmCommand(line.substr(start, bar == std::string::npos ? bar : bar - start));
            if (bar == std::string::npos) break;
            start = bar + 1;
        }
    }
}

} // namespace Vek::Module::DevTools
