/*
 * Turns bracket markup into runs of uniformly styled text. The parser scans once and collects
 * plain characters in a pending buffer; a recognised tag flushes that buffer under the old style
 * before it changes the state. StripMarkup joins the text of the same runs, so both functions
 * agree on what counts as a tag.
 */
#include "engine/ui/TextMarkup.h"

#include <array>
#include <utility>

namespace Vek::Engine {
namespace {

struct FlagTag {
    std::string_view name;
    bool TextStyleState::*flag;
};

constexpr std::array<FlagTag, 6> kFlagTags{{
    {"b", &TextStyleState::bold},
    {"i", &TextStyleState::italic},
    {"u", &TextStyleState::underline},
    {"s", &TextStyleState::strike},
    {"sub", &TextStyleState::sub},
    {"sup", &TextStyleState::sup},
}};

class MarkupParser {
public:
    std::vector<TextRun> Parse(std::string_view text) {
        std::size_t i = 0;
        while (i < text.size()) {
            if (text[i] == '[') {
                std::size_t close = text.find(']', i + 1);
                // When the tag is not recognised only the bracket itself is taken as text and
                // scanning resumes right after it, so "[x[b]" yields "[x" and then turns bold on.
                if (close != std::string_view::npos && ApplyTag(text.substr(i + 1, close - i - 1))) {
                    i = close + 1;
                    continue;
                }
            }
            pending_.push_back(text[i]);
            ++i;
        }
        Flush();
        return std::move(runs_);
    }

private:
    bool ApplyTag(std::string_view tag) {
        if (tag == "-") {
            Flush();
            // Colours nest: in "[ff0000]a[00ff00]b[-]c" the pop returns c to red. With the stack
            // empty the colour is unset, and a surplus "[-]" is still consumed.
            if (!colors_.empty()) colors_.pop_back();
            state_.color = colors_.empty() ? std::nullopt : std::optional<Color>(colors_.back());
            return true;
        }
        if (auto color = Color::ParseHex(tag)) {
            Flush();
            colors_.push_back(*color);
            state_.color = *color;
            return true;
        }
        bool closing = !tag.empty() && tag.front() == '/';
        std::string_view name = closing ? tag.substr(1) : tag;
        for (const FlagTag& flagTag : kFlagTags) {
            if (name == flagTag.name) {
                Flush();
                // Flags do not nest: a single "[/b]" ends bold however many "[b]" came before it.
                state_.*flagTag.flag = !closing;
                return true;
            }
        }
        if (closing && name == "url") {
            Flush();
            state_.url.clear();
            return true;
        }
        if (!closing && tag.starts_with("url=")) {
            Flush();
            state_.url = std::string(tag.substr(4));
            return true;
        }
        return false;
    }

    // Has to run before a style change, because the pending text belongs to the style in force
    // until then. Joining neighbours of equal style makes "a[b][/b]b" one run instead of two.
    void Flush() {
        if (pending_.empty()) return;
        if (!runs_.empty() && runs_.back().style == state_)
            runs_.back().text += pending_;
        else
            runs_.push_back({pending_, state_});
        pending_.clear();
    }

    std::vector<TextRun> runs_;
    std::vector<Color> colors_;
    TextStyleState state_;
    std::string pending_;
};

} // namespace

std::vector<TextRun> ParseMarkup(std::string_view text, bool encoding) {
    if (!encoding)
        return text.empty() ? std::vector<TextRun>{} : std::vector<TextRun>{{std::string(text), {}}};
    return MarkupParser().Parse(text);
}

std::string StripMarkup(std::string_view text) {
    std::string plain;
    for (const TextRun& run : ParseMarkup(text)) plain += run.text;
    return plain;
}

} // namespace Vek::Engine
