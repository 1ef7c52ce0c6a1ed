/*
 * Builds the menu table from CSV text and looks rows up by id. ParseCsvText receives lines already
 * split by SplitCsvLine, skips those whose first cell is not a whole number, lets MenuConfig read
 * the rest and stores each row under its id.
 */
#include "ui/framework/MenuConfigTable.h"

#include <charconv>

namespace Vek::Module::UI {

std::vector<std::string> SplitCsvLine(std::string_view line) {
    std::vector<std::string> cells(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        if (quoted) {
            // Must be tested before the closing quote: a doubled quote inside quotes stands for
            // one, so "a""b",c gives the cells a"b and c.
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                cells.back().push_back('"');
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                cells.back().push_back(c);
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            cells.emplace_back();
        } else if (c != '\r') {
            cells.back().push_back(c);
        }
    }
    return cells;
}

std::unique_ptr<MenuConfigTable> MenuConfigTable::ParseCsvText(std::string_view text,
                                                               std::vector<std::string>* problems) {
    auto table = std::make_unique<MenuConfigTable>();
    ForEachCsvLine(text, [&](const std::vector<std::string>& cells, int lineNumber) {
        std::int32_t id = 0;
        const std::string& first = cells[0];
        auto [ptr, ec] = std::from_chars(first.data(), first.data() + first.size(), id);
        if (first.empty() || ec != std::errc() || ptr != first.data() + first.size()) {
            if (problems && lineNumber > 1)
                problems->push_back("menu table line " + std::to_string(lineNumber) +
                                    " has no menu id: " + first);
            return;
        }
        MenuConfig row;
        row.ParseCsv(cells, problems);
        // Checked before Add, which replaces the earlier row and would hide the repeat.
        if (problems && table->Get(row.menuId))
            problems->push_back("menu table line " + std::to_string(lineNumber) + " repeats menu " +
                                std::to_string(row.menuId));
        table->Add(std::move(row));
    });
    return table;
}

void MenuConfigTable::Add(MenuConfig row) {
    std::int32_t key = row.menuId;
    rows_.insert_or_assign(key, std::move(row));
}

const MenuConfig* MenuConfigTable::Get(std::int32_t menuId) const {
    auto it = rows_.find(menuId);
    // The pointer stays valid while other rows are added, since map nodes don't move; adding the
    // same id again overwrites the row it points to.
    return it == rows_.end() ? nullptr : &it->second;
}

MenuConfig* MenuConfigTable::GetMutable(std::int32_t menuId) {
    auto it = rows_.find(menuId);
    return it == rows_.end() ? nullptr : &it->second;
}

std::vector<MenuConfig*> MenuConfigTable::Values() {
    std::vector<MenuConfig*> values;
    values.reserve(rows_.size());
    // Rows come out by ascending menu id, not in the order of the text.
    for (auto& [id, row] : rows_) values.push_back(&row);
    return values;
}

} // namespace Vek::Module::UI
