/*
 * Reads formation technology rows from text cells and registers the three formation tables with
 * the config manager. ParseCsv builds on three helpers: Split cuts a cell, Int reads one number
 * strictly and Ints combines the two for lists, so one unreadable part refuses the whole row.
 */
#include "heroes/formation/FormationTables.h"

#include "core/Debugger.h"
#include "data/config/ConfigManager.h"
#include "proto/MessageDescriptor.h"

#include <charconv>
#include <optional>

namespace Vek::Module::UIFormation {
namespace {

// Empty parts are kept: "a||b" gives "a", "" and "b", and a trailing separator adds a last empty
// part. Only an empty text gives no parts.
std::vector<std::string> Split(const std::string& text, char at) {
    std::vector<std::string> parts;
    if (text.empty()) return parts;
    std::size_t from = 0;
    for (std::size_t next; (next = text.find(at, from)) != std::string::npos; from = next + 1)
        parts.push_back(text.substr(from, next - from));
    parts.push_back(text.substr(from));
    return parts;
}

// An empty cell counts as 0; otherwise the whole cell must be a number, so "12x", " 12" and a
// value too large for int are refused.
std::optional<int> Int(const std::string& cell) {
    if (cell.empty()) return 0;
    int value = 0;
    const char* end = cell.data() + cell.size();
    const auto [at, error] = std::from_chars(cell.data(), end, value);
    if (error != std::errc() || at != end) return std::nullopt;
    return value;
}

std::optional<std::vector<int>> Ints(const std::string& cell) {
    std::vector<int> values;
    for (const std::string& part : Split(cell, ',')) {
        const auto value = Int(part);
        if (!value) return std::nullopt;
        values.push_back(*value);
    }
    return values;
}

} // namespace

// A bad material is found only after techId, level and the earlier materials are written, so a row
// refused there is left partly filled.
bool ParseCsv(const std::vector<std::string>& cells, Core::PB::FormationUpgradeConfig& row,
              const std::function<int(const std::string& name)>& regProp) {
    constexpr std::size_t kColumns = 11;
    auto refuse = [&](const std::string& why) {
        Core::Debugger::LogError("formation_update: text row refused: " + why);
        return false;
    };
    if (cells.size() < kColumns) return refuse(std::to_string(cells.size()) + " cells of 11");
    const auto techId = Int(cells[0]), level = Int(cells[1]), iconstyle = Int(cells[8]),
               quality = Int(cells[10]);
    const auto targets = Ints(cells[3]);
    const auto depends = Ints(cells[5]);
    if (!techId || !level || !iconstyle || !quality || !targets || !depends)
        return refuse("unreadable number");
    row.techId(*techId);
    row.level(*level);
    row.materials.clear();
    for (const std::string& entry : Split(cells[2], '|')) {
        // "7,20" gives id 7 and count 20; "7" alone, or the empty entry after a trailing "|",
        // refuses the row.
        const auto pair = Ints(entry);
        if (!pair || pair->size() != 2) return refuse("material \"" + entry + "\"");
        auto& item = row.materials.emplace_back();
        item.id((*pair)[0]);
        item.num((*pair)[1]);
    }
    // The cell "1,4" gives 5, an empty cell 0.
    int target = 0;
    for (int bit : *targets) target |= bit;
    row.target(target);
    row.property.clear();
    // Without regProp each name still takes its place in the list, as 0.
    for (const std::string& name : Split(cells[4], '|')) row.property.push_back(regProp ? regProp(name) : 0);
    row.depends = *depends;
    row.name(cells[6]);
    row.desc(cells[7]);
    row.iconstyle(*iconstyle);
    row.iconname(cells[9]);
    row.quality(*quality);
    return true;
}

void RegisterFormationTables(Core::ConfigManager& manager) {
    manager.Register<Core::PB::FormationConfig>();
    manager.Register<Core::PB::FormationSkillConfig>();
    manager.Register<Core::PB::FormationUpgradeConfig>();
}

std::span<const Core::RowClassInfo> FormationRowClasses() {
    static const Core::RowClassInfo kClasses[] = {Core::RowClassInfoOf<Core::PB::FormationConfig>(),
                                                  Core::RowClassInfoOf<Core::PB::FormationSkillConfig>(),
                                                  Core::RowClassInfoOf<Core::PB::FormationUpgradeConfig>()};
    return kClasses;
}

} // namespace Vek::Module::UIFormation
