#pragma once
// Show classes, destroy types and button places of menu rows.

#include <cstdint>
#include <string>
#include <string_view>

namespace Vek::Module::UI {

enum class MenuShowType : int { None = 0, FullScreen = 1, MainUI = 2, Popup = 3, Special = 4, Stick = 5 };

enum class MenuDestroyType : int {
    InitiativeDestroy = 0,
    DontDestroy = 1,
    ForceDestroy = 2,
    FreeDestroy = 3
};

enum class MenuPosType : int {
    None = 0,
    MainUI_Bottom = 1,
    MainUI_Top = 2,
    MainUI_Left = 3,
    MainUI_Right = 4,
    MainUI_BottomLeft = 5,
    MainUI_TopRight = 6,
    Divide = 10,
};

// The show class of a show number: 0 full screen, 1 main HUD, 2..100 popup,
// 101..200 special, 201..300 stick, anything else none.
MenuShowType GetMenuShowType(std::int32_t showType);

// Name of a destroy type for log lines; "Unknown(n)" style text outside the table.
std::string DestroyTypeName(std::int32_t destroyType);

} // namespace Vek::Module::UI
