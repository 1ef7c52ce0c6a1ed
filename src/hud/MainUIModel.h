#pragma once
// What the main HUD shows that belongs to no single feature: the marks features put
// on menu buttons, the stamina purchases of the day and the fold state.

#include <cstdint>
#include <map>
#include <string>

namespace Vek::Module::UI {
class MenuManager;
}

namespace Vek::Module::MainUI {

enum class MenuButtonMark : int {
    None = 0,
    RedPoint = 1,
    YellowArrow = 2,
    YellowExclamation = 3,
    CircleEffect = 4,
    WordNew = 5
};

struct MenuButtonMarkVO {
    std::int32_t menuId = 0;
    bool isShow = false;
    MenuButtonMark mark = MenuButtonMark::None;

    // Whether the player meets the menu's unlock condition (asked without a message).
    bool isOpened(UI::MenuManager* menuManager) const;
};

// Key of one mark record: menu id, "-", mark kind, both in decimal ("12-1").
std::string MenuButtonMarkKey(std::int32_t menuId, MenuButtonMark mark);

struct MainUIModel {
    std::uint32_t buyStamina_hadBuyCount = 0;
    bool buyStamina_isStopRegain = false;
    std::uint32_t buyStamina_leftRegainTime = 0;
    std::uint32_t buyStamina_currentBuyCount = 1;
    std::uint32_t buyStamina_buyResult = 0;
    std::uint32_t buyStamina_unitCount = 0;
    std::map<std::string, MenuButtonMarkVO> menuButtonMarkDict;
    bool isMainUIShrink = false;
};

} // namespace Vek::Module::MainUI
