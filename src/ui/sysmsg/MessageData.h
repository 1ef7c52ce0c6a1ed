#pragma once
// One row of the system-message table: who sees the message (lord level), how it is
// shown (alert type, floating warning, chat channels) and its text with placeholders.

#include "ui/text/FormatArg.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Vek::Module::Sysmsg {

class MessageData {
public:
    int id = 0;
    int level = 0;
    int type = 0; // 1 alert with OK, 2 alert with OK and cancel, other: no alert
    std::string content;
    bool isWaring = false;
    std::string preStr;
    std::uint32_t chatFix = 0; // bit 0 world, 1 country, 2 guild, 3 personal
    bool nationWarSiege = false;
    bool nationWarWorld = false;

    int Key() const { return id; }

    // The row's text-line form: id, (unused), level, content, then optional type,
    // warning flag, prefix, the two news flags and one cell per chat channel. Lines
    // of fewer than four cells leave the row at its defaults.
    void ParseCsv(std::span<const std::string> cells);

    // The content with the placeholder keys expanded; "" (and a logged error) when the
    // text does not fit the arguments.
    std::string Format(std::span<const Utils::FormatArg> args) const;
};

} // namespace Vek::Module::Sysmsg
