#pragma once
// Bracket markup of displayed texts: "[ff0000]red[-]", "[b]", "[i]", "[u]", "[s]",
// "[sub]", "[sup]", "[url=target]...[/url]". A bracket that is not a known tag is
// plain text, so player-typed brackets survive.

#include "engine/ui/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vek::Engine {

struct TextStyleState {
    std::optional<Color> color; // nothing: the label's own colour
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    bool sub = false;
    bool sup = false;
    std::string url; // empty: not a link
    bool operator==(const TextStyleState&) const = default;
};

struct TextRun {
    std::string text; // UTF-8, no markup
    TextStyleState style;
};

// Splits the text into runs of one style. With encoding off the whole text is one plain run.
std::vector<TextRun> ParseMarkup(std::string_view text, bool encoding = true);

// The text without its markup tags.
std::string StripMarkup(std::string_view text);

} // namespace Vek::Engine
