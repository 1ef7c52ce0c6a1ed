/*
 * Fills a template's body through StringUtils::Format; a failure is logged with the row's id and
 * the formatter's message, and the caller gets an empty optional.
 */
#include "social/MailConfig.h"

#include "core/Debugger.h"
#include "ui/text/FormatArg.h"
#include "ui/text/StringUtils.h"

namespace Vek::Core {

std::optional<std::string> FormatMailContent(const MailConfig& row, std::span<const Utils::FormatArg> args) {
    std::string error;
    std::optional<std::string> text = Utils::StringUtils::Format(row.content(), args, &error);
    if (!text) Debugger::LogError("MailConfig error id = " + std::to_string(row.id()) + "\n" + error);
    return text;
}

} // namespace Vek::Core
