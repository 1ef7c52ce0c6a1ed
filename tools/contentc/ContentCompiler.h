#pragma once
// Turns readable content sources into the binary forms the client reads:
//
//   table source (JSON)  {"row": "Vek.Core.ConstVarsConfig", "rows": [{"id": 602, "value": [8]}]}
//                        or, for a comma-separated source beside it,
//                        {"row": "...", "csv": "const_vars.csv", "skipLines": 1,
//                         "columns": {"id": {"column": 0}, "value": {"column": 2, "separators": ",|"}}}
//                        "blob" overrides the row class's blob name.
//   configuration bundle  every table source's rows as one blob each, in the order given
//   text asset            UTF-8 without a byte-order mark, line feeds only
//   battle data unit list {"units": [{"typeCode": 1, "instanceId": 1, "customId": 0,
//                                     "data": "<twin class>", "content": {...}}]}

#include "proto/Message.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Vek::Core {
struct RowClassInfo;
}
namespace Vek::Core::PB {
struct MessageDescriptor;
}

namespace Vek::Tools::Content {

class ContentCompiler {
public:
    // The row classes the table sources may name (by full or class name).
    explicit ContentCompiler(std::span<const Core::RowClassInfo> rowClasses) : rowClasses_(rowClasses) {}

    Core::PB::Bytes CompileBundle(const std::vector<std::filesystem::path>& tableSources) const;
    // One table source: its blob name and content.
    std::pair<std::string, Core::PB::Bytes> CompileTable(const nlohmann::json& source, const std::filesystem::path& folder,
                                                        const std::string& where) const;

    static std::string CompileText(std::string_view text);

    // Twin classes are found among `twins` by class name.
    static Core::PB::Bytes CompileUnits(const nlohmann::json& source,
                                        std::span<const Core::PB::MessageDescriptor* const> twins,
                                        const std::string& where);

private:
    const Core::RowClassInfo& FindRow(std::string_view name, const std::string& where) const;

    std::span<const Core::RowClassInfo> rowClasses_;
};

} // namespace Vek::Tools::Content
