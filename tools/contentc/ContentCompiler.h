#pragma once
// Turns readable content sources into the binary forms the client reads:
//
//   table source (JSON)  {"row": "Vek.Core.ConstVarsConfig", "rows": [{"id": 602, "value": [8]}]}
//                        or, for a comma-separated source beside it,
//                        {"row": "...", "csv": "const_vars.csv", "skipLines": 1,
//                         "columns": {"id": {"column": 0}, "value": {"column": 2, "separators": ",|"}}}
//                        or, for a row class with its own text form (the menu table),
//                        {"row": "...", "text": "menu.csv"}
//                        "blob" overrides the row class's blob name; "propCells": ["props"] names
//                        integer list fields written as attribute texts ("6,12.5" or "6,12.5,3"),
//                        which become handles of the bundle's interning table
//                        (the bundle's "props" buckets).
//   configuration bundle  every table source's rows as one blob each, in the order given
//   text asset            UTF-8 without a byte-order mark, line feeds only
//   battle data unit list {"units": [{"typeCode": 1, "instanceId": 1, "customId": 0,
//                                     "data": "<twin class>", "content": {...}}]}
//                         with the battle data's classes, "typeCode" and "customId" follow
//                         from the twin class and its content and may be left out

#include "proto/Message.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <filesystem>
#include <functional>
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
namespace Vek::Module::Props {
class PropProvider;
}
namespace Vek::Tools::Obj2Bin {
class TypeTable;
}

namespace Vek::Tools::Content {

// The classes of a unit list: the twins a unit's "data" may name and, when known, the
// type code of each twin class (0 for one that is no unit class) and the type table
// that computes each unit's key (its customId) from its content.
struct UnitClasses {
    std::span<const Core::PB::MessageDescriptor* const> twins;
    std::function<std::int32_t(std::string_view twinName)> codeOf;
    const Tools::Obj2Bin::TypeTable* types = nullptr;
};

// A row class whose table source is a text file in the row's own line form: its
// reader turns the text into encoded rows and appends what it refused to `problems`.
struct TextTableReader {
    std::string_view rowFullName;
    std::vector<Core::PB::Bytes> (*read)(std::string_view text, std::vector<std::string>& problems);
};

class ContentCompiler {
public:
    // The row classes the table sources may name (by full or class name), the readers
    // of those with a text form, and the classes of tables that are one whole message
    // rather than a list of rows ({"message": <class>, "blob": <name>, "content": {...}}).
    explicit ContentCompiler(std::span<const Core::RowClassInfo> rowClasses,
                             std::span<const TextTableReader> textReaders = {},
                             std::span<const Core::PB::MessageDescriptor* const> messageClasses = {})
        : rowClasses_(rowClasses), textReaders_(textReaders), messageClasses_(messageClasses) {}

    Core::PB::Bytes CompileBundle(const std::vector<std::filesystem::path>& tableSources) const;
    // One table source: its blob name and content. Attribute cells are registered in
    // `props`; a source with attribute cells and no table to register them in is refused.
    std::pair<std::string, Core::PB::Bytes> CompileTable(const nlohmann::json& source,
                                                         const std::filesystem::path& folder,
                                                         const std::string& where,
                                                         Module::Props::PropProvider* props = nullptr) const;

    static std::string CompileText(std::string_view text);

    // Twin classes are found among `twins` by class name.
    static Core::PB::Bytes CompileUnits(const nlohmann::json& source,
                                        std::span<const Core::PB::MessageDescriptor* const> twins,
                                        const std::string& where);
    // A given typeCode or customId that contradicts the classes is refused.
    static Core::PB::Bytes CompileUnits(const nlohmann::json& source, const UnitClasses& classes,
                                        const std::string& where);

private:
    const Core::RowClassInfo& FindRow(std::string_view name, const std::string& where) const;
    std::pair<std::string, Core::PB::Bytes> CompileMessage(const nlohmann::json& source,
                                                           const std::string& where) const;

    std::vector<Core::PB::Bytes> RowsFromText(const nlohmann::json& source, const Core::RowClassInfo& row,
                                              const std::filesystem::path& folder,
                                              const std::string& where) const;

    std::span<const Core::RowClassInfo> rowClasses_;
    std::span<const TextTableReader> textReaders_;
    std::span<const Core::PB::MessageDescriptor* const> messageClasses_;
};

} // namespace Vek::Tools::Content
