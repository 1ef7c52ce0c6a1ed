#pragma once
// The menu table as the window manager reads it: rows by menu id. The configuration
// manager implements the source interface once it exists; the CSV form here feeds
// the demo and the tests.

#include "ui/framework/MenuConfig.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Vek::Module::UI {

class IMenuConfigSource {
public:
    virtual ~IMenuConfigSource() = default;
    virtual const MenuConfig* Get(std::int32_t menuId) const = 0;
    virtual MenuConfig* GetMutable(std::int32_t menuId) = 0;
    virtual std::size_t Count() const = 0;
    virtual std::vector<MenuConfig*> Values() = 0; // table order
};

class MenuConfigTable final : public IMenuConfigSource {
public:
    // One row per line; cells separated by commas, a cell in double quotes may hold
    // commas and doubled quotes. Empty lines and lines starting with '#' are skipped,
    // and so is a line whose first cell is not a menu id (a header). Problems are
    // appended to `problems` (bad lines, duplicate ids: the later row wins).
    static std::unique_ptr<MenuConfigTable> ParseCsvText(std::string_view text,
                                                         std::vector<std::string>* problems);

    void Add(MenuConfig row);

    const MenuConfig* Get(std::int32_t menuId) const override;
    MenuConfig* GetMutable(std::int32_t menuId) override;
    std::size_t Count() const override { return rows_.size(); }
    std::vector<MenuConfig*> Values() override;

private:
    std::map<std::int32_t, MenuConfig> rows_;
};

// Cells of one CSV line.
std::vector<std::string> SplitCsvLine(std::string_view line);

// Hands `each` the cells and the number (from 1) of every line of a CSV text that is
// neither empty nor a comment ('#'); a line's '\r' ending is dropped first.
template <class Each>
void ForEachCsvLine(std::string_view text, Each&& each) {
    int lineNumber = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.front() == '#') continue;
        each(SplitCsvLine(line), lineNumber);
    }
}

} // namespace Vek::Module::UI
