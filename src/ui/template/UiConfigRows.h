#pragma once
// The user interface's configuration tables as the configuration manager and the
// content compiler see them: the menu table (blob "menu", stable across reloads) and
// the system-message table (blob "sysmsg"), both keyed by an int32 id. The rows travel
// as message rows and become the framework's own row types here.

#include "data/config/ConfigRow.h"
#include "proto/MenuConfig.h"
#include "proto/Message.h"
#include "proto/MessageData.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

template <>
struct Vek::Core::ConfigRow<Vek::Core::PB::MenuConfig> {
    static constexpr std::string_view fullName = "Vek.Module.UI.MenuConfig";
    static constexpr ConfigPathAttribute path{"menu", ConfigType::CSV, true};
    using Key = std::int32_t;
    static Key KeyOf(const Vek::Core::PB::MenuConfig& row) { return row.menuId(); }
};
VEK_CONFIG_ROW(MessageData, "Vek.Module.Sysmsg", "sysmsg", std::int32_t, row.id());

namespace Vek::Core {
class ConfigManager;
}
namespace Vek::Module::Sysmsg {
class MessageData;
}

namespace Vek::Module::UI {

struct MenuConfig;

// Both row classes, for the content compiler.
std::span<const Core::RowClassInfo> UiConfigRowClasses();
// Registers the message table with a configuration manager (a ConfigManager registrar); the
// menu table is registered on its first request.
void RegisterUiConfigs(Core::ConfigManager& manager);

Core::PB::MenuConfig ToMenuRow(const MenuConfig& row);
// Board lists exist exactly when the row shows the main HUD, as the text form makes them.
MenuConfig FromMenuRow(const Core::PB::MenuConfig& row);
Sysmsg::MessageData FromMessageRow(const Core::PB::MessageData& row);

// The menu table's text form (one row per line, the framework's cell rules) as encoded
// rows, in menu id order. Every problem the parser reports is appended to `problems`.
std::vector<Core::PB::Bytes> MenuRowsFromText(std::string_view text, std::vector<std::string>& problems);

} // namespace Vek::Module::UI
