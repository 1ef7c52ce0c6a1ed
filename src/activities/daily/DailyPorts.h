#pragma once
// What the daily board reads of the features it shows and of the window manager. Each
// feature's wiring plugs what the board reads of it; a port left unplugged answers its
// neutral default (nothing to do, no count left).

#include "core/Hook.h"

#include <functional>
#include <optional>

namespace Vek::Module::Activity {

// The VIP row's daily allowances at the player's VIP level.
struct DailyVipCounts {
    int cartSendCount = 0, cartRobCount = 0, snatchFightCount = 0, trialResetCount = 0;
};

struct DailyPorts {
    // Window manager and main screen.
    Core::Hook<bool(int menuId)> isMenuUnlocked{"DailyPorts.isMenuUnlocked", [](int) { return false; }};
    Core::Hook<void(int menuId)> openMenu{"DailyPorts.openMenu", [](int) {}};
    Core::Hook<void(int menuId, bool on)> markMenu{"DailyPorts.markMenu", [](int, bool) {}};
    Core::Hook<std::optional<DailyVipCounts>()> vipCounts{"DailyPorts.vipCounts",
                                                          [] { return std::nullopt; }};
    // True when the scenario player is idle.
    Core::Hook<bool()> scenarioIdle{"DailyPorts.scenarioIdle", [] { return true; }};

    // Built features.
    Core::Hook<int()> trialResetCount{"DailyPorts.trialResetCount", [] { return 0; }};
    // Days until the schedule's activity opens; none without a schedule entry.
    Core::Hook<std::optional<int>(int actId)> actToOpenDay{"DailyPorts.actToOpenDay",
                                                           [](int) { return std::nullopt; }};
    // The schedule row's daily-board id of an activity; none without a row. Unset without
    // the schedule service.
    Core::Hook<std::optional<int>(int actId)> actDailyId{"DailyPorts.actDailyId"};
    // The gem boss's open bosses and those still open today.
    Core::Hook<int()> gemMaxCanFightCount{"DailyPorts.gemMaxCanFightCount", [] { return 0; }};
    Core::Hook<int()> gemPassFightCount{"DailyPorts.gemPassFightCount", [] { return 0; }};
    // The equipment boss's tries left and its daily tries.
    Core::Hook<int()> equipBossLeft{"DailyPorts.equipBossLeft", [] { return 0; }};
    Core::Hook<int()> equipBossMax{"DailyPorts.equipBossMax", [] { return 0; }};
    // The hero-soul boss's damage; none without its data (the boss then counts as spent).
    Core::Hook<std::optional<float>()> heroSoulBossHart{"DailyPorts.heroSoulBossHart",
                                                        [] { return std::nullopt; }};

    // The nation-war state (Closed 0, Waiting 1, Opened 2, End 3) and the union service's
    // entry queries.
    Core::Hook<int()> nationWarState{"DailyPorts.nationWarState", [] { return 0; }};
    Core::Hook<bool()> unionIsShow{"DailyPorts.unionIsShow", [] { return false; }};
    Core::Hook<bool()> unionCanEnter{"DailyPorts.unionCanEnter", [] { return false; }};
    Core::Hook<bool()> unionIsEnd{"DailyPorts.unionIsEnd", [] { return false; }};
    Core::Hook<bool()> unionCanNWEnter{"DailyPorts.unionCanNWEnter", [] { return false; }};

    // The escort carts: whether their counters are known, carts and robs left today.
    Core::Hook<bool()> cartRunning{"DailyPorts.cartRunning", [] { return false; }};
    Core::Hook<int()> cartsLeft{"DailyPorts.cartsLeft", [] { return 0; }};
    Core::Hook<int()> robsLeft{"DailyPorts.robsLeft", [] { return 0; }};

    // The snatch model's current level; none without snatch data.
    Core::Hook<std::optional<int>()> snatchLevel{"DailyPorts.snatch.level"};
    // The player's siege city's red state; none without the siege model.
    Core::Hook<std::optional<int>()> siegeRedState{"DailyPorts.siege.redState"};
    Core::Hook<void()> siegeOpenMenu{"DailyPorts.siege.OpenMenu"};

    static DailyPorts& Current();
};

} // namespace Vek::Module::Activity
