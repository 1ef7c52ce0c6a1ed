#pragma once
// What the daily board reads of the features it shows and of the window manager. The
// features not built yet answer through their neutral defaults (nothing to do, no count
// left); the program wires the others.

#include "core/PortDefault.h"

#include <functional>
#include <optional>

namespace Vek::Module::Activity {

// The VIP row's daily allowances at the player's VIP level.
struct DailyVipCounts {
    int cartSendCount = 0, cartRobCount = 0, snatchFightCount = 0, trialResetCount = 0;
};

struct DailyPorts {
    template <class Sig>
    using Port = Core::DefaultPort<Sig>;

    // Window manager and main screen.
    std::function<bool(int menuId)> isMenuUnlocked = [](int) { return false; };
    std::function<void(int menuId)> openMenu = [](int) {};
    std::function<void(int menuId, bool on)> markMenu = [](int, bool) {};
    std::function<std::optional<DailyVipCounts>()> vipCounts = [] { return std::nullopt; };
    // True when the scenario player is idle.
    std::function<bool()> scenarioIdle = [] { return true; };

    // Built features.
    std::function<int()> trialResetCount = [] { return 0; };
    // Days until the schedule's activity opens; none without a schedule entry.
    std::function<std::optional<int>(int actId)> actToOpenDay = [](int) { return std::nullopt; };
    // The schedule row's daily-board id of an activity; none without a row. Unset without
    // the schedule service.
    std::function<std::optional<int>(int actId)> actDailyId;
    // The gem boss's open bosses and those still open today.
    std::function<int()> gemMaxCanFightCount = [] { return 0; };
    std::function<int()> gemPassFightCount = [] { return 0; };
    // The equipment boss's tries left and its daily tries.
    std::function<int()> equipBossLeft = [] { return 0; };
    std::function<int()> equipBossMax = [] { return 0; };
    // The hero-soul boss's damage; none without its data (the boss then counts as spent).
    std::function<std::optional<float>()> heroSoulBossHart = [] { return std::nullopt; };

    // The nation-war state (Closed 0, Waiting 1, Opened 2, End 3) and the union service's
    // entry queries.
    std::function<int()> nationWarState = [] { return 0; };
    std::function<bool()> unionIsShow = [] { return false; };
    std::function<bool()> unionCanEnter = [] { return false; };
    std::function<bool()> unionIsEnd = [] { return false; };
    std::function<bool()> unionCanNWEnter = [] { return false; };

    // The escort carts: whether their counters are known, carts and robs left today.
    std::function<bool()> cartRunning = [] { return false; };
    std::function<int()> cartsLeft = [] { return 0; };
    std::function<int()> robsLeft = [] { return 0; };

    // The snatch model's current level; none without snatch data.
    std::function<std::optional<int>()> snatchLevel = Port<std::optional<int>()>("DailyPorts.snatch.level");
    // The player's siege city's red state; none without the siege model.
    std::function<std::optional<int>()> siegeRedState =
        Port<std::optional<int>()>("DailyPorts.siege.redState");
    std::function<void()> siegeOpenMenu = Port<void()>("DailyPorts.siege.OpenMenu");

    static DailyPorts& Current();
};

} // namespace Vek::Module::Activity
