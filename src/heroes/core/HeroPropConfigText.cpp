/*
 * Parses attribute rows of text cells, with state carried from the header to the rows after it.
 * The header has to come first: its ids in propConfigs give meaning to the cells of later rows by
 * position.
 */
#include "heroes/core/HeroPropConfigText.h"

#include "core/Debugger.h"
#include "player/props/PropStatic.h"

#include <charconv>
#include <optional>

namespace Vek::Module::Hero {
namespace {

template <class T>
std::optional<T> Read(const std::string& cell) {
    T value{};
    const char* end = cell.data() + cell.size();
    const auto [at, error] = std::from_chars(cell.data(), end, value);
    // The whole cell must be a number: "12a" and an empty cell both count as unreadable.
    if (error != std::errc() || at != end) return std::nullopt;
    return value;
}

} // namespace

bool HeroPropConfigText::ParseCsv(const std::vector<std::string>& cells, Core::PB::HeroPropConfig& row) {
    const std::optional<int> id = cells.empty() ? std::nullopt : Read<int>(cells[0]);
    if (!id) {
        Core::Debugger::LogError("hero_prop: a text row without a readable id is skipped");
        return false;
    }
    if (*id == 0) {
        // Only the first header counts. An unreadable cell is stored as 0 rather than dropped, so
        // later columns keep their position.
        if (propConfigs.empty())
            for (std::size_t i = 1; i < cells.size(); ++i)
                propConfigs.push_back(Read<int>(cells[i]).value_or(0));
        return false;
    }
    row.id(*id);
    row.props.clear();
    for (std::size_t i = 1; i < cells.size(); ++i) {
        // Cell i belongs to column i - 1, as cell 0 is the id. Surplus cells are dropped, but the
        // row still counts as read.
        if (i - 1 >= propConfigs.size()) {
            Core::Debugger::LogError("hero_prop: hero " + std::to_string(*id) +
                                     " has more cells than the header");
            break;
        }
        const float value = Read<float>(cells[i]).value_or(0.0f);
        row.props.push_back(Props::PropStatic::Register(propConfigs[i - 1], value, 0));
    }
    return true;
}

} // namespace Vek::Module::Hero
