/*
 * Encodes JSON table sources, with the CSV or text files they point to, into one bundle of named
 * blobs, and also normalises text assets and builds unit lists. CompileBundle parses each source
 * and hands it to CompileTable, which takes the message, text, CSV or inline-row path and decodes
 * the result again before accepting it. One PropProvider is shared by all tables of a bundle, so
 * the handles in the rows belong to the props stored beside them. Refusals made here throw
 * ContentError with the place in the source, while exceptions from the JSON library's own
 * accessors pass through.
 */
#include "tools/contentc/ContentCompiler.h"

#include "data/config/ConfigRow.h"
#include "data/config/RowListReader.h"
#include "data/serial/UnitList.h"
#include "data/serial/Utils.h"
#include "player/props/PropProvider.h"
#include "proto/Codec.h"
#include "proto/ConfigInfo.h"
#include "proto/ConfigInfoList.h"
#include "proto/MessageDescriptor.h"
#include "tools/contentc/CsvText.h"
#include "tools/contentc/JsonToWire.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <set>
#include <sstream>

namespace Vek::Tools::Content {

namespace PB = Core::PB;
namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Binary mode keeps the bytes as they are, so line ends are left to the later steps. An empty file
// gives an empty string: inserting nothing sets only the failbit of the string stream, which does
// not affect str().
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ContentError(path.string() + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Parsing with exceptions turned off yields a discarded value on bad input, which lets the error
// name the source.
json ParseJson(const std::string& text, const std::string& where) {
    json value = json::parse(text, nullptr, false);
    if (value.is_discarded()) throw ContentError(where + ": not valid JSON");
    return value;
}

const PB::FieldDescriptor* FieldNamed(const PB::MessageDescriptor& type, std::string_view name) {
    for (const PB::FieldDescriptor& f : type.Fields())
        if (f.name == name) return &f;
    return nullptr;
}

// A cell as the JSON value its field takes.
json CellValue(const PB::FieldDescriptor& f, const std::string& text, const std::string& where) {
    // Field types without a case of their own are read as integers through the JSON parser, so its
    // number rules apply: "-7" is accepted, while "12.5", "1e3", "007" and "+5" are refused.
    switch (f.type) {
        case PB::FieldType::String:
        case PB::FieldType::Bytes:
            return text;
        case PB::FieldType::Bool:
            if (text == "1" || text == "true" || text == "TRUE") return true;
            if (text == "0" || text == "false" || text == "FALSE") return false;
            throw ContentError(where + ": \"" + text + "\" is no truth value");
        case PB::FieldType::Record:
            throw ContentError(where + ": records cannot come from a cell");
        default: {
            json number = json::parse(text, nullptr, false);
            if (number.is_discarded() || !number.is_number_integer())
                throw ContentError(where + ": \"" + text + "\" is no integer");
            return number;
        }
    }
}

// Builds one JSON object per line, so CSV rows go through the same encoding as rows written
// inline. The "columns" map decides which fields are read, and columns of the file it does not
// name are ignored.
json RowsFromCsv(const json& source, const PB::MessageDescriptor& type, const fs::path& folder,
                 const std::string& where) {
    fs::path file = folder / source.at("csv").get<std::string>();
    auto lines = ParseCsv(ReadFile(file));
    std::size_t skip = source.value("skipLines", 0u);
    json rows = json::array();
    for (std::size_t line = skip; line < lines.size(); ++line) {
        json row = json::object();
        std::string at = file.filename().string() + ":" + std::to_string(line + 1);
        for (const auto& [name, column] : source.at("columns").items()) {
            const PB::FieldDescriptor* f = FieldNamed(type, name);
            if (f == nullptr)
                throw ContentError(where + ": " + std::string(type.name) + " has no field \"" + name + "\"");
            auto index = column.at("column").get<std::size_t>();
            // A short line or an empty cell leaves the field out of the row. Passing the empty
            // text on would make CellValue refuse it for integer and truth fields.
            if (index >= lines[line].size() || lines[line][index].empty()) continue;
            const std::string& cell = lines[line][index];
            if (f->IsRepeated()) {
                json list = json::array();
                for (const std::string& part : SplitCell(cell, column.value("separators", std::string(","))))
                    list.push_back(CellValue(*f, part, at + " " + name));
                row[name] = std::move(list);
            } else {
                row[name] = CellValue(*f, cell, at + " " + name);
            }
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// The attribute texts of the named fields become interning-table handles.
void InternPropCells(const json& source, json& rows, Module::Props::PropProvider* props,
                     const std::string& where) {
    // A source without attribute cells needs no interning table, so a null props is accepted up to
    // this point.
    if (!source.contains("propCells")) return;
    if (props == nullptr) throw ContentError(where + ": attribute cells need the bundle's interning table");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        for (const json& field : source.at("propCells")) {
            const std::string name = field.get<std::string>();
            if (!rows[i].contains(name)) continue;
            json& cells = rows[i][name];
            const std::string at = where + " rows[" + std::to_string(i) + "] " + name;
            const auto intern = [&](json& cell) {
                // Entries of a list that are not text, such as numbers, stay as they are.
                if (!cell.is_string()) return;
                // A handle of 0 means the text was not accepted, so it never gets into a row.
                const int handle = props->RegProp(cell.get<std::string>());
                if (handle == 0)
                    throw ContentError(at + ": \"" + cell.get<std::string>() + "\" is no attribute");
                cell = handle;
            };
            // A single attribute field holds one cell, a repeated one a list of them.
            if (cells.is_string()) {
                intern(cells);
                continue;
            }
            if (!cells.is_array()) throw ContentError(at + ": a list");
            for (json& cell : cells) intern(cell);
        }
    }
}

} // namespace

// Takes the first class that matches by full or short name. It throws rather than returning
// nothing, so callers can use the reference unchecked; it points into the span given to the
// constructor.
const Core::RowClassInfo& ContentCompiler::FindRow(std::string_view name, const std::string& where) const {
    for (const Core::RowClassInfo& info : rowClasses_)
        if (info.fullName == name || info.descriptor->name == name) return info;
    throw ContentError(where + ": no row class \"" + std::string(name) + "\"");
}

std::pair<std::string, PB::Bytes> ContentCompiler::CompileMessage(const json& source,
                                                                  const std::string& where) const {
    // A "message" that is not text becomes an empty name and ends in the class error below, not in
    // a type error from the JSON library.
    const std::string name =
        source.at("message").is_string() ? source.at("message").get<std::string>() : std::string();
    const PB::MessageDescriptor* type = nullptr;
    for (const PB::MessageDescriptor* candidate : messageClasses_)
        if (candidate->fullName == name || candidate->name == name) type = candidate;
    if (type == nullptr) throw ContentError(where + ": no whole-message table class \"" + name + "\"");
    // There is no row class here to supply a default blob name, so the source has to give one.
    if (!source.contains("blob") || !source.at("blob").is_string() ||
        source.at("blob").get<std::string>().empty())
        throw ContentError(where + ": a whole-message table names its \"blob\"");
    PB::Bytes content = EncodeJson(*type, source.value("content", json::object()), where + " content");
    if (!PB::DecodeNew(*type, content)) throw ContentError(where + ": does not decode as " + name);
    return {source.at("blob").get<std::string>(), std::move(content)};
}

std::pair<std::string, PB::Bytes> ContentCompiler::CompileTable(const json& source, const fs::path& folder,
                                                                const std::string& where,
                                                                Module::Props::PropProvider* props) const {
    // Tested before "row" because a whole-message source need not have one; a source with both is
    // compiled as a message.
    if (source.is_object() && source.contains("message")) return CompileMessage(source, where);
    if (!source.is_object() || !source.contains("row"))
        throw ContentError(where + ": a table source names its \"row\" class");
    const Core::RowClassInfo& row = FindRow(source.at("row").get<std::string>(), where);
    std::string blob = source.value("blob", std::string(row.assetName));
    std::vector<PB::Bytes> encoded;
    // "text" wins over "csv", and "csv" over "rows". Text rows come from their reader already
    // encoded, so they skip the attribute step; a source with none of the three gives an empty
    // table.
    if (source.contains("text")) {
        encoded = RowsFromText(source, row, folder, where);
    } else {
        json rows = source.contains("csv") ? RowsFromCsv(source, *row.descriptor, folder, where)
                                           : source.value("rows", json::array());
        if (!rows.is_array()) throw ContentError(where + ": \"rows\" is a list");
        // Has to run before EncodeJson, because the fields are integers and the texts must have
        // become handles by then.
        InternPropCells(source, rows, props, where);
        for (std::size_t i = 0; i < rows.size(); ++i)
            encoded.push_back(
                EncodeJson(*row.descriptor, rows[i], where + " rows[" + std::to_string(i) + "]"));
    }
    PB::Bytes content;
    // Keys are compared within one table only, so two tables may use the same key. The key text is
    // taken from the decoded row, not from the source.
    std::set<std::string> keys;
    for (std::size_t i = 0; i < encoded.size(); ++i) {
        std::string at = where + " rows[" + std::to_string(i) + "]";
        const PB::Bytes& bytes = encoded[i];
        // The client refuses a blob that does not decode or repeats a key; refuse it here.
        auto decoded = PB::DecodeNew(*row.descriptor, bytes);
        if (!decoded) throw ContentError(at + ": does not decode as its row class");
        std::string key = row.keyText(*decoded);
        if (!keys.insert(key).second) throw ContentError(at + ": a second row with the key " + key);
        Core::AppendRow(content, bytes);
    }
    return {std::move(blob), std::move(content)};
}

std::vector<PB::Bytes> ContentCompiler::RowsFromText(const json& source, const Core::RowClassInfo& row,
                                                     const fs::path& folder, const std::string& where) const {
    for (const TextTableReader& reader : textReaders_) {
        // Compares full names because FindRow has already resolved whichever form the source used.
        if (reader.rowFullName != row.fullName) continue;
        fs::path file = folder / source.at("text").get<std::string>();
        std::vector<std::string> problems;
        std::vector<PB::Bytes> rows = reader.read(ReadFile(file), problems);
        // One refused line rejects the whole file, and only the first problem is reported.
        if (!problems.empty()) throw ContentError(file.filename().string() + ": " + problems.front());
        return rows;
    }
    throw ContentError(where + ": the row class " + std::string(row.fullName) + " has no text form");
}

PB::Bytes ContentCompiler::CompileBundle(const std::vector<fs::path>& tableSources) const {
    PB::ConfigInfoList bundle;
    std::set<std::string> names;
    Module::Props::PropProvider props;
    for (const fs::path& path : tableSources) {
        std::string where = path.filename().string();
        // CSV and text files are looked up relative to the folder of the table source that names
        // them.
        auto [blob, content] =
            CompileTable(ParseJson(ReadFile(path), where), path.parent_path(), where, &props);
        // Checked before the blob name is moved into the bundle below, since the message still
        // needs it.
        if (!names.insert(blob).second)
            throw ContentError(where + ": a second table for the blob \"" + blob + "\"");
        PB::ConfigInfo& info = bundle.datas.emplace_back();
        info.name(std::move(blob));
        info.content(std::move(content));
    }
    // Stored only after the last table, because each CompileTable call may add attributes.
    bundle.props = props.Serialize();
    return PB::Encode(bundle);
}

// Turns both CR LF and a lone CR into one line feed, so "a\r\nb\rc" becomes "a\nb\nc". A
// byte-order mark is dropped only at the very start.
std::string ContentCompiler::CompileText(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            out.push_back('\n');
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

// With neither codeOf nor types set, the type codes and custom ids are written as the source gives
// them, 0 where left out.
PB::Bytes ContentCompiler::CompileUnits(const json& source,
                                        std::span<const PB::MessageDescriptor* const> twins,
                                        const std::string& where) {
    return CompileUnits(source, UnitClasses{.twins = twins}, where);
}

// Works in two passes when a type table is given: the units are written once and read back so that
// each key can be computed with the whole list at hand, then written again with those keys.
PB::Bytes ContentCompiler::CompileUnits(const json& source, const UnitClasses& classes,
                                        const std::string& where) {
    if (!source.is_object() || !source.contains("units") || !source.at("units").is_array())
        throw ContentError(where + ": a unit list source holds \"units\"");
    std::vector<Tools::Obj2Bin::Unit> units;
    std::set<std::int32_t> ids;
    for (std::size_t i = 0; i < source.at("units").size(); ++i) {
        const json& entry = source.at("units")[i];
        std::string at = where + " units[" + std::to_string(i) + "]";
        Tools::Obj2Bin::Unit unit;
        unit.instanceId = entry.value("instanceId", 0);
        // The insert runs only for ids other than 0, and its result exposes a repeated one.
        if (unit.instanceId == 0 || !ids.insert(unit.instanceId).second)
            throw ContentError(at + ": instance ids are unique and not 0");
        std::string twinName = entry.value("data", std::string());
        const PB::MessageDescriptor* twin = nullptr;
        for (const PB::MessageDescriptor* d : classes.twins)
            if (d->name == twinName) twin = d;
        if (twin == nullptr) throw ContentError(at + ": no data twin class \"" + twinName + "\"");
        unit.typeCode = entry.value("typeCode", 0);
        if (classes.codeOf) {
            std::int32_t code = classes.codeOf(twinName);
            if (code == 0) throw ContentError(at + ": " + twinName + " is embedded in its owner, not a unit");
            // A type code left out is filled in from the class, but one that is written must
            // agree, even if it is 0.
            if (entry.contains("typeCode") && unit.typeCode != code)
                throw ContentError(at + ": " + twinName + " has the type code " + std::to_string(code));
            unit.typeCode = code;
        }
        // Provisional when a type table is present, as the second pass replaces it.
        unit.customId = entry.value("customId", 0);
        unit.content = EncodeJson(*twin, entry.value("content", json::object()), at);
        units.push_back(std::move(unit));
    }
    PB::Bytes bytes = Tools::Obj2Bin::UnitList::Write(units);
    if (classes.types == nullptr) return bytes;
    // The keys the lookups compare are what each twin reports, so they are computed here
    // rather than trusted to the source.
    try {
        // The checks below pair list entry i with source entry i, so they rely on the list keeping
        // the order in which the units were written.
        auto list = Tools::Obj2Bin::UnitList::Read(bytes, *classes.types);
        for (std::size_t i = 0; i < list->Count(); ++i) {
            Tools::Obj2Bin::Unit& unit = list->Units()[i];
            // Must come before the key is computed, because getID is given the dereferenced data.
            Tools::Obj2Bin::Utils::EnsureData(unit);
            // A type without getID has the key 0, so any other customId written for it is refused.
            std::int32_t key = unit.type->getID ? unit.type->getID(*unit.data, *list) : 0;
            const json& entry = source.at("units")[i];
            if (entry.contains("customId") && entry.value("customId", 0) != key)
                throw ContentError(where + " units[" + std::to_string(i) + "]: its key is " +
                                   std::to_string(key));
            // The key goes into the local units, not the list read back, because the final Write
            // takes the local ones.
            units[i].customId = key;
        }
    } catch (const Tools::Obj2Bin::SerializerError& error) {
        throw ContentError(where + ": " + error.what());
    }
    return Tools::Obj2Bin::UnitList::Write(units);
}

} // namespace Vek::Tools::Content
