/*
 * Fills one message row from split table cells and later expands its text with the caller's
 * arguments. An expansion that fails is logged with the row's id and gives an empty string, so a
 * caller needs no error path of its own.
 */
#include "ui/sysmsg/MessageData.h"

#include "core/BitUtils.h"
#include "core/Debugger.h"
#include "ui/text/StringUtils.h"

namespace Vek::Module::Sysmsg {

using Utils::StringUtils;

void MessageData::ParseCsv(std::span<const std::string> cells) {
    if (cells.size() < 4) return;
    id = StringUtils::ToInt32(cells[0]);
    level = StringUtils::ToInt32(cells[2]);
    content = cells[3];
    if (cells.size() > 4) type = StringUtils::ToInt32(cells[4]);
    if (cells.size() > 5) isWaring = StringUtils::ToInt32(cells[5]) == 1;
    if (cells.size() > 6) preStr = cells[6];
    if (cells.size() > 7) nationWarSiege = StringUtils::ToInt32(cells[7]) == 1;
    if (cells.size() > 8) nationWarWorld = StringUtils::ToInt32(cells[8]) == 1;
    chatFix = 0;
    // Cell 9 feeds bit 0: a 1 in cells 9 and 11 gives chatFix 5. The bound of 32 keeps the bit
    // index inside the mask.
    for (std::size_t i = 9; i < cells.size() && i - 9 < 32; ++i)
        if (StringUtils::ToInt32(cells[i]) == 1)
            chatFix = Utils::BitUtils::BitSet(chatFix, static_cast<int>(i - 9));
}

std::string MessageData::Format(std::span<const Utils::FormatArg> args) const {
    std::string error;
    if (auto text = StringUtils::Format(content, args, &error)) return *text;
    Core::Debugger::LogError("messageData error id = " + std::to_string(id) + "\n" + error);
    return {};
}

} // namespace Vek::Module::Sysmsg
