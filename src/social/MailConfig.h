#pragma once
// The mail template table "mail": one row per template number, with the title, the
// icon kind, the retention in days and the body with numbered and keyed placeholders.

#include "data/config/ConfigRow.h"
#include "data/config/ConfigSet.h"
#include "proto/MailConfig.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

VEK_CONFIG_ROW(MailConfig, "Vek.Core", "mail", std::int32_t, row.id());

namespace Vek::Utils {
class FormatArg;
}

namespace Vek::Core {

using MailConfig = PB::MailConfig;
using MailConfigSet = ConfigSet<std::int32_t, MailConfig>;

// The row's body filled with the arguments; nothing (and the error in the log) when
// the template does not fit them.
std::optional<std::string> FormatMailContent(const MailConfig& row, std::span<const Utils::FormatArg> args);

} // namespace Vek::Core
