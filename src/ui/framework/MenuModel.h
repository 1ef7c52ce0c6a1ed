/*
 * Plain state with no methods, so the code that uses it must keep the lists in step.
 */
#pragma once
// State of the window manager: the windows it keeps, its queues and the request
// being opened.

#include "ui/framework/MenuChangeVO.h"
#include "ui/framework/Window.h"

#include <deque>
#include <vector>

namespace Vek::Module::UI {

struct MenuModel {
    static constexpr int FULLSCREEN_MENU = 0;
    static constexpr int MAINUI_MENU = 1;
    static constexpr int POPUP_MENU = 2;
    static constexpr int SPECIAL_MENU = 101;
    static constexpr int STICK_MENU = 201;
    static constexpr int MAX_MENU = 300;
    static constexpr int UNSTACK = 1;
    // Menu kinds and container values are separate scales that reuse numbers: 101 is SPECIAL_MENU
    // above but UI_CONTAINER_MAINUI here, so one must not be passed for the other.
    static constexpr int UI_CONTAINER_FULLSCREEN = 1;
    static constexpr int UI_CONTAINER_MAINUI = 101;
    static constexpr int UI_CONTAINER_POPUP = 201;
    static constexpr int UI_CONTAINER_SPECIAL = 301;
    static constexpr int UI_CONTAINER_STICK = 401;
    static constexpr int UI_CONTAINER_MAX = 500;

    WindowDict windowDict;
    // Holds whole requests, while openedList and waitCloseList hold only ids.
    std::deque<MenuChangeVOPtr> waitOpenList;
    std::vector<std::int32_t> openedList;
    std::deque<std::int32_t> waitCloseList;
    MenuChangeVOPtr currentOpeningVo;
    bool isBackToImperialCity = false;
    std::vector<MenuChangeVOPtr> cachedMenuChangeVOList;
};

} // namespace Vek::Module::UI
