/*
 * Decides what a command row does when its button is pressed. RunGmRow() picks the text and then
 * one of two paths: SendRow() forwards the content and may add a local follow-up, while RunLocal()
 * only looks for a matching debug action. Both reach the client through the ports in
 * DevToolsServices, testing each before its call. Number arguments pass through Number(), so a bad
 * one is logged and its action dropped.
 */
#include "devtools/gm/GmRowAction.h"

#include "core/Debugger.h"
#include "data/Preferences.h"
#include "devtools/gm/DevToolsServices.h"
#include "devtools/gm/GMInfoVO.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <sstream>
#include <vector>

namespace Vek::Module::DevTools {

// Prints the entries whose keys are in the second snapshot but not in the first.
const char* const kLuaSnapshot =
    "\n\t\tprint('start snapshot!')\n"
    "\t\tlocal S1 = snapshot.snapshot()\n\n"
    "\t\tlocal tmp = {}\n\n"
    "\t\tlocal S2 =snapshot.snapshot()\n\n"
    "\t\tfor k,v in pairs(S2) do\n"
    "\t\t\tif S1[k] == nil then\n"
    "\t\t\t\tprint(k,v)\n"
    "\t\t\tend\n"
    "\t\tend";

namespace {

std::string Lower(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    // A text of blanks alone has no first character to cut from and gives an empty string.
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// The number of the text, or nothing with a log line: the commands need a decimal number.
template <class T>
std::optional<T> Number(const std::string& text, const char* command) {
    T value{};
    const std::string trimmed = Trim(text);
    // from_chars skips no leading blanks, hence the trim.
    const auto [end, error] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), value);
    // The whole text must be used up: "12" passes, while "12a", an empty text, a value too large
    // for T, or "-1" for an unsigned T is refused.
    if (error == std::errc() && end == trimmed.data() + trimmed.size() && !trimmed.empty()) return value;
    Core::Debugger::LogWarning(std::string("GM : ") + command + " needs a decimal number, not \"" + text +
                               "\"");
    return std::nullopt;
}

void SendRow(const GMInfoVO& row, const std::string& text, DevToolsServices& services) {
    // The word "SETNEW" with the text "12" gives "SETNEW 12". With an empty text the blank stays
    // at the end of what is sent.
    const std::string content = row.enPart.empty() ? text : row.enPart + " " + text;
    Core::Debugger::Log("GM : " + content);
    // An empty send port does not end the method: the local follow-up below still runs.
    if (services.sendGmCommand) services.sendGmCommand(content);
    // Trimming drops that trailing blank, so a bare "PassDay " still matches. The whole content is
    // compared here, so "passday 3" matches nothing, whereas SETNEW is recognised by its first
    // word.
    const std::string word = Lower(Trim(content));
    if (word == "passday") {
        if (services.debugPassDay) services.debugPassDay();
    } else if (word == "lua") {
        if (services.runLua) services.runLua(kLuaSnapshot, "LuaState");
    } else if (const std::vector<std::string> words = Words(content);
               !words.empty() && Lower(words[0]) == "setnew") {
        // The step is parsed before the port is tested, so a bad number is logged even when nobody
        // takes the report. Words after the step are ignored.
        if (words.size() < 2) {
            Core::Debugger::LogWarning("GM : SETNEW needs a guide step");
        } else if (const auto step = Number<int>(words[1], "SETNEW"); step && services.reportGuideStep) {
            services.reportGuideStep(*step);
        }
    }
}

void RunSys(const std::string& text, DevToolsServices& services) {
    if (!services.showSysmsg) return;
    const std::vector<std::string> words = Words(text);
    // Blank text is not an error: it shows the debug message with a fixed filler argument.
    if (words.empty()) return services.showSysmsg(kDebugMessage, std::string("aaaaaasdfsdfsfsfsdf"));
    const auto id = Number<int>(words[0], "RunSys");
    if (!id) return;
    // Only the second word becomes the argument: "903 a b" shows message 903 with "a", and "903"
    // alone passes no argument.
    services.showSysmsg(*id, words.size() > 1 ? std::optional(words[1]) : std::nullopt);
}

void RunLocal(const GMInfoVO& row, const std::string& typed, const std::string& text,
              DevToolsServices& services) {
    // Command words are compared with exact case here, unlike the follow-ups of a sending row. The
    // first match wins, and a row that matches nothing does nothing.
    if (row.enPart == "LookPlayer") {
        if (const auto id = Number<std::uint32_t>(text, "LookPlayer"); id && services.lookPlayer)
            services.lookPlayer(*id);
    } else if (row.enPart == "RunSys") {
        RunSys(text, services);
    } else if (row.enPart == "Harmony") {
        // With no check port the answer shown is "False".
        const bool listed = services.harmonyCheck && services.harmonyCheck(text);
        if (services.showSysmsg) services.showSysmsg(kDebugMessage, std::string(listed ? "True" : "False"));
    } else if (row.enPart == "LookReport") {
        if (const auto id = Number<std::uint64_t>(text, "LookReport"); id && services.requestReplay)
            services.requestReplay(*id);
    } else if (row.enPart == "PrintState") {
        if (services.showSysmsg)
            services.showSysmsg(kDebugMessage, std::to_string(services.flowState ? services.flowState() : 0));
    } else if (typed == "dumpitem") {
        // Chosen by what was typed, not by the row's word or its default, so it works from any
        // local row whose word is not matched above.
        if (services.dumpItems) services.dumpItems();
    } else if (row.enPart == "replay") {
        if (services.reconstructBattle) services.reconstructBattle(text);
    } else if (row.enPart == "workshopPlus") {
        // Both values are reset before the one Save(), and without preferences the row does
        // nothing.
        if (Core::IPreferences* prefs = services.prefs) {
            prefs->SetInt("workShopPlus", 0);
            prefs->SetInt("plusBubbleWheel", 0);
            prefs->Save();
        }
    }
}

} // namespace

void RunGmRow(const GMInfoVO& row, const std::string& typed, DevToolsServices& services) {
    // Only a truly empty input takes the default; typed blanks count as text and replace it. The
    // raw input is passed on as well, because RunLocal() must tell typed text from a default.
    const std::string text = typed.empty() ? row.numPart : typed;
    if (row.sendMessage)
        SendRow(row, text, services);
    else
        RunLocal(row, typed, text, services);
}

} // namespace Vek::Module::DevTools
