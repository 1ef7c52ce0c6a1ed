/*
 * Turns the text of the two home-city tables into encoded rows. The text is cut into lines of
 * cells, lines without a leading number are passed over, and each remaining line fills a fresh row
 * through the ParseCsv overload for its type, which is then encoded. Cell reading goes through one
 * small reader that knows the table's name, so a bad cell adds a message to the caller's problem
 * list and reads as 0 instead of stopping the table. Only a line that is too short loses its row.
 */
#include "player/city/CityTableCsv.h"

#include "proto/CVector3.h"
#include "proto/Codec.h"
#include "ui/framework/MenuConfigTable.h"

#include <charconv>
#include <memory>
#include <optional>

namespace Vek::Module::ImperialCity {
namespace {

// Cells 0 to 4 must be there, as the fifth holds the options or the cost; those after it may be
// missing.
constexpr std::size_t kRequiredCells = 5;

// Strips spaces and carriage returns at both ends, so the last cell of a line that ends in "\r\n"
// still compares and parses; tabs are kept.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\r')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\r')) text.remove_suffix(1);
    return text;
}

// An empty cell is a valid 0, while text that is no number gives nullopt, so callers can tell the
// two apart.
template <class Number>
std::optional<Number> Read(std::string_view text) {
    text = Trimmed(text);
    Number value{};
    if (text.empty()) return value;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be used up: "12" reads as 12, but "12a" fails, and so does a value too
    // large for the type.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The parts are views into the given text and live no longer than it does. Blank text gives no
// parts, but an empty part between or after separators is kept: "4||6" gives "4", "" and "6".
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    if (Trimmed(text).empty()) return parts;
    for (std::size_t at = 0;;) {
        const std::size_t next = text.find(separator, at);
        parts.push_back(text.substr(at, next == std::string_view::npos ? std::string_view::npos : next - at));
        if (next == std::string_view::npos) return parts;
        at = next + 1;
    }
}

// The cells of one line, read with the table's name in every problem.
class Cells {
public:
    Cells(const std::vector<std::string>& cells, const char* table, std::vector<std::string>& problems)
        : cells_(cells), table_(table), problems_(problems) {}

    // A cell beyond the line reads as empty text, which lets the optional cells at the end be left
    // out.
    std::string_view Text(std::size_t i) const {
        return i < cells_.size() ? std::string_view(cells_[i]) : "";
    }
    bool Flag(std::size_t i) const { return Trimmed(Text(i)) == "1"; }

    template <class Number = std::int32_t>
    Number Int(std::size_t i) const {
        return Value<Number>(Text(i), i);
    }

    // Takes the text apart from the cell index, so that one part of a list can be read while the
    // problem still names its whole cell.
    template <class Number>
    Number Value(std::string_view text, std::size_t i) const {
        if (const std::optional<Number> value = Read<Number>(text)) return *value;
        problems_.push_back(std::string(table_) + " cell " + std::to_string(i) + ": \"" + std::string(text) +
                            "\" is no number");
        return 0;
    }

    // Three numbers separated by commas; the fallback when the cell is empty.
    std::unique_ptr<Core::PB::CVector3> Vector(std::size_t i, float fallback) const {
        // An empty cell uses the fallback without a report. With fallback 1, "2,3" is reported and
        // gives 2, 3, 1; of four parts the first three are used, also with a report.
        auto vector = std::make_unique<Core::PB::CVector3>();
        const std::vector<std::string_view> parts = Split(Text(i), ',');
        float values[3] = {fallback, fallback, fallback};
        if (!parts.empty()) {
            if (parts.size() != 3)
                problems_.push_back(std::string(table_) + " cell " + std::to_string(i) + ": \"" +
                                    std::string(Text(i)) + "\" is not three numbers");
            for (std::size_t k = 0; k < 3; ++k)
                values[k] = k < parts.size() ? ReadFloat(parts[k], i) : fallback;
        }
        vector->x(values[0]);
        vector->y(values[1]);
        vector->z(values[2]);
        return vector;
    }

private:
    // Unlike Read, an empty text is a problem here: in "1,,2" the middle number is reported and
    // becomes 0, not the fallback.
    float ReadFloat(std::string_view text, std::size_t i) const {
        text = Trimmed(text);
        float value = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (text.empty() || ec != std::errc() || end != text.data() + text.size()) {
            problems_.push_back(std::string(table_) + " cell " + std::to_string(i) + ": \"" +
                                std::string(text) + "\" is no number");
            return 0;
        }
        return value;
    }

    const std::vector<std::string>& cells_;
    const char* table_;
    std::vector<std::string>& problems_;
};

// Reports the short line by its first cell and answers true, on which the caller leaves its row
// untouched.
bool MissesCells(const std::vector<std::string>& cells, const char* table,
                 std::vector<std::string>& problems) {
    if (cells.size() >= kRequiredCells) return false;
    problems.push_back(std::string(table) + " line \"" + (cells.empty() ? std::string() : cells[0]) +
                       "\" has fewer than five cells; skipped");
    return true;
}

template <class Row>
std::vector<Core::PB::Bytes> RowsFromText(std::string_view text, std::vector<std::string>& problems) {
    std::vector<Core::PB::Bytes> rows;
    UI::ForEachCsvLine(text, [&](const std::vector<std::string>& cells, int) {
        // The first cell is a whole number in both tables (id or kind), so this test drops
        // headings without adding a problem.
        if (cells.empty() || Trimmed(cells[0]).empty() || !Read<std::int32_t>(cells[0])) return;
        Row row;
        if (ParseCsv(row, cells, problems)) rows.push_back(Core::PB::Encode(row));
    });
    return rows;
}

} // namespace

// Number problems do not make this fail; the row is filled with 0 in those places and still
// counts. Option ids are appended, so the row passed in should be new.
bool ParseCsv(InfoConfig& row, const std::vector<std::string>& line, std::vector<std::string>& problems) {
    if (MissesCells(line, "manor", problems)) return false;
    const Cells cells(line, "manor", problems);
    row.id(cells.Int(0));
    row.typeId(cells.Int(1));
    row.name(std::string(cells.Text(2)));
    row.openLevel(cells.Int(3));
    // "3|7" adds the options 3 and 7; an empty cell adds none.
    for (const std::string_view option : Split(cells.Text(4), '|'))
        row.optionIds.push_back(cells.Value<std::int32_t>(option, 4));
    row.isCanLevelUp(cells.Flag(5));
    row.levelUpTypeId(cells.Int(6));
    row.isCanProduce(cells.Flag(7));
    row.upLevelPanelAssetName(std::string(cells.Text(8)));
    // Missing angles mean no rotation and a missing scale means full size, hence the different
    // fallbacks 0 and 1.
    row.upLevelPanelAssetLocalEulerAngles = cells.Vector(9, 0.f);
    row.upLevelPanelAssetLocalScale = cells.Vector(10, 1.f);
    row.description(std::string(cells.Text(11)));
    row.showLevel(cells.Int(12));
    return true;
}

// The first two cells, kind and level, together make the row's text key, so they matter more than
// the rest: a bad one reads as 0 and changes the key.
bool ParseCsv(LevelConfig& row, const std::vector<std::string>& line, std::vector<std::string>& problems) {
    if (MissesCells(line, "manor_structure", problems)) return false;
    const Cells cells(line, "manor_structure", problems);
    row.typeId(cells.Int(0));
    row.level(cells.Int(1));
    row.name(std::string(cells.Text(2)));
    row.openLevel(cells.Int(3));
    // The cost: item id and amount; a cell of fewer than two parts costs nothing.
    const std::vector<std::string_view> cost = Split(cells.Text(4), '|');
    // "5|200" costs 200 of item 5; "5" alone costs nothing, and a third part would be ignored.
    row.upLevelItemId(cost.size() >= 2 ? cells.Value<std::int32_t>(cost[0], 4) : 0);
    row.upLevelItemCount(cost.size() >= 2 ? cells.Value<std::int32_t>(cost[1], 4) : 0);
    // Read as unsigned, so a negative time is reported and becomes 0.
    row.upLevelTime(cells.Int<std::uint32_t>(5));
    row.produceItemId(cells.Int(6));
    row.produceItemCount(cells.Int(7));
    row.produceGapTime(cells.Int(8));
    row.maxCapacity(cells.Int(9));
    row.maxSummon(cells.Int(10));
    return true;
}

std::vector<Core::PB::Bytes> InfoRowsFromCsvText(std::string_view text, std::vector<std::string>& problems) {
    return RowsFromText<InfoConfig>(text, problems);
}

std::vector<Core::PB::Bytes> LevelRowsFromCsvText(std::string_view text, std::vector<std::string>& problems) {
    return RowsFromText<LevelConfig>(text, problems);
}

} // namespace Vek::Module::ImperialCity
