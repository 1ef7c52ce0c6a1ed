/*
 * Turns the text cells of a menu row into typed fields and tests the unlock rule of a menu.
 * ParseCsv reads cells by position through small lambdas that treat a missing cell as empty text,
 * so short rows are accepted. Numbers and lists go through ParseInt and ParseIntList, which accept
 * a text as a whole or not at all.
 */
#include "ui/framework/MenuConfig.h"

#include <charconv>

namespace Vek::Module::UI {
namespace {

std::optional<std::int32_t> ParseInt(std::string_view text) {
    std::int32_t value = 0;
    if (text.empty()) return std::nullopt;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it can't use, so the end test is what refuses "12a".
    // Blanks, a leading plus sign and values outside 32 bits are refused as well.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<std::vector<std::int32_t>> ParseIntList(std::string_view text) {
    std::vector<std::int32_t> values;
    while (true) {
        std::size_t comma = text.find(',');
        auto value = ParseInt(text.substr(0, comma));
        // One bad piece fails the whole list: "3,4," ends in an empty piece and yields nothing,
        // not 3 and 4.
        if (!value) return std::nullopt;
        values.push_back(*value);
        if (comma == std::string_view::npos) return values;
        text.remove_prefix(comma + 1);
    }
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    // The result has at least one part, even for empty text, so callers may read parts[0] without
    // a size test.
    while (true) {
        std::size_t at = text.find(separator);
        parts.push_back(text.substr(0, at));
        if (at == std::string_view::npos) return parts;
        text.remove_prefix(at + 1);
    }
}

} // namespace

MenuShowType GetMenuShowType(std::int32_t showType) {
    if (showType == 0) return MenuShowType::FullScreen;
    if (showType == 1) return MenuShowType::MainUI;
    if (showType >= 2 && showType <= 100) return MenuShowType::Popup;
    if (showType >= 101 && showType <= 200) return MenuShowType::Special;
    if (showType >= 201 && showType <= 300) return MenuShowType::Stick;
    return MenuShowType::None;
}

std::string DestroyTypeName(std::int32_t destroyType) {
    switch (static_cast<MenuDestroyType>(destroyType)) {
        case MenuDestroyType::InitiativeDestroy:
            return "InitiativeDestroy";
        case MenuDestroyType::DontDestroy:
            return "DontDestroy";
        case MenuDestroyType::ForceDestroy:
            return "ForceDestroy";
        case MenuDestroyType::FreeDestroy:
            return "FreeDestroy";
    }
    return std::to_string(destroyType);
}

void MenuConfig::ParseCsv(const std::vector<std::string>& cells, std::vector<std::string>* problems) {
    auto cell = [&cells](std::size_t i) -> std::string_view {
        return i < cells.size() ? std::string_view(cells[i]) : "";
    };
    auto number = [&](std::size_t i) { return ParseInt(cell(i)).value_or(0); };
    auto flag = [&](std::size_t i) { return cell(i) == "1"; };
    auto report = [problems](std::string text) {
        if (problems) problems->push_back(std::move(text));
    };

    menuId = number(0);
    name = std::string(cell(1));
    openLevel = number(2);
    showType = number(3);
    stackMutexId = number(4);
    moduleId = number(5);
    path = std::string(cell(6));
    std::size_t slash = path.find_last_of("/\\");
    // Takes what follows the last slash or backslash: "a/b" gives "b", and a path without either
    // is used whole.
    prefabName = slash == std::string::npos ? path : path.substr(slash + 1);

    std::string_view boards = cell(7);
    isShowMainUI = !boards.empty();
    isShowUserBoard = false;
    moneyBoardIds.reset();
    menuBoardIds.reset();
    if (isShowMainUI) {
        // Both lists exist from here on, though empty, whenever the cell has text. "1|3,4|" shows
        // the user board, sets the money boards to 3 and 4 and leaves the menu boards an empty
        // list.
        moneyBoardIds.emplace();
        menuBoardIds.emplace();
        std::vector<std::string_view> parts = Split(boards, '|');
        isShowUserBoard = parts[0] == "1";
        auto fillList = [&](std::size_t part, std::optional<std::vector<std::int32_t>>& list,
                            const char* what) {
            if (parts.size() <= part || parts[part].empty()) return;
            if (auto values = ParseIntList(parts[part]))
                *list = std::move(*values);
            else
                report(std::string(what) + " list of menu " + std::to_string(menuId) +
                       " is not a list of numbers: " + std::string(parts[part]));
        };
        fillList(1, moneyBoardIds, "money board");
        fillList(2, menuBoardIds, "menu board");
    }

    posType = 0;
    posSortId = 0;
    if (std::string_view place = cell(8); !place.empty()) {
        std::vector<std::string_view> parts = Split(place, '|');
        posType = ParseInt(parts[0]).value_or(0);
        posSortId = parts.size() > 1 ? ParseInt(parts[1]).value_or(0) : 0;
    }
    assetName = std::string(cell(9));
    destroyType = number(10);
    isPreLoad = flag(11);
    isUnLoadAsset = flag(12);
    sysmsgId = number(13);
    isLua = flag(14);
    if (cell(15).empty()) {
        // -1 stands for no structure; the menu manager skips its structure check for negative ids.
        // 0 is a real id, so an empty cell can't fall back to 0 as other numbers do.
        imperialCityId = -1;
    } else if (auto structure = ParseInt(cell(15))) {
        imperialCityId = *structure;
    } else {
        imperialCityId = -1;
        report("structure id of menu " + std::to_string(menuId) +
               " is not a number: " + std::string(cell(15)));
    }
}

bool CheckUnlockLevel(std::int32_t openLevel, const IPlayerProgress& progress) {
    if (openLevel < 0) {
        // Division truncates toward zero: -(3 * 100000 + 15) needs guild level 3, then lord level 15.
        std::int32_t guildLevelNeeded = openLevel / -100000;
        if (progress.GuildLevel() < guildLevelNeeded) return false;
        // The remainder of a negative number is negative, hence the sign change. -301200 needs
        // guild level 3, then leaves 1200, which is tested as a campaign level below.
        openLevel = -(openLevel % 100000);
    }
    if (openLevel < 1000) return progress.LordLevel() >= openLevel;
    return progress.CheckDungeonLevelPass(openLevel);
}

} // namespace Vek::Module::UI
