/*
 * Carries text settings into the crawler's fields through a table that pairs each name with a
 * pointer to a member. The table drives the work: each entry's name is looked up in the texts, and
 * the member's type picks the Read overload that parses the value. A parser writes to the field
 * after the whole text has been accepted, so a rejected value leaves the field as it was.
 */
#include "devtools/crawler/AutoGuideSettings.h"

#include "devtools/crawler/AutoGuideImperial.h"
#include "engine/log/EngineLog.h"

#include <charconv>
#include <string>
#include <variant>

namespace Vek::Module::DevTools {
namespace {

using Field = std::variant<int AutoGuideImperial::*, float AutoGuideImperial::*, bool AutoGuideImperial::*>;

struct Setting {
    const char* name;
    Field field;
};
// A new setting needs a line here, and its field must be an int, a float or a bool. Texts whose
// names are not listed are passed over without a warning.
const Setting kSettings[] = {
    {"longPressTime", &AutoGuideImperial::longPressTime},
    {"Screenshot", &AutoGuideImperial::Screenshot},
    {"ItemiconPress", &AutoGuideImperial::ItemiconPress},
    {"Scroll", &AutoGuideImperial::Scroll},
    {"scrollTime", &AutoGuideImperial::scrollTime},
    {"RecursiveDepth", &AutoGuideImperial::RecursiveDepth},
    {"timeScale", &AutoGuideImperial::timeScale},
    {"SkipBattle", &AutoGuideImperial::SkipBattle},
    {"SameBtnClickTime", &AutoGuideImperial::SameBtnClickTime},
    {"SameViewOpenTime", &AutoGuideImperial::SameViewOpenTime},
    {"StartStructure", &AutoGuideImperial::StartStructure},
    {"EndStructure", &AutoGuideImperial::EndStructure},
    {"StartMainUI", &AutoGuideImperial::StartMainUI},
    {"EndMainUI", &AutoGuideImperial::EndMainUI},
};

// The number must fill the whole text: "12" reads as an int, while "12x", "1.5", " 12" and an
// empty text do not.
template <class T>
bool ReadNumber(const std::string& text, T& into) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || at != end) return false;
    into = value;
    return true;
}

// Just the two lowercase words are accepted; "True" or "1" is refused.
bool Read(const std::string& text, bool& into) {
    if (text != "true" && text != "false") return false;
    into = text == "true";
    return true;
}
bool Read(const std::string& text, int& into) { return ReadNumber(text, into); }
bool Read(const std::string& text, float& into) { return ReadNumber(text, into); }

} // namespace

void ApplyGuideSettings(AutoGuideImperial& crawler, const UI::TemplateTexts& texts) {
    for (const Setting& setting : kSettings) {
        const auto found = texts.find(setting.name);
        if (found == texts.end()) continue;
        // The visitor is instantiated for each member type, and the reference `crawler.*member`
        // selects the matching overload. Values are not checked against each other or against a
        // range.
        const bool read = std::visit(
            [&crawler, &found](auto member) { return Read(found->second, crawler.*member); }, setting.field);
        if (!read)
            Engine::EngineLog::Write(Engine::LogType::Warning, "AutoGuideImperial: setting " +
                                                                   std::string(setting.name) +
                                                                   " takes no \"" + found->second + "\"");
    }
}

} // namespace Vek::Module::DevTools
