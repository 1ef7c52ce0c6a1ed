#pragma once
// The signals the account model raises when the own player's record changes. Each is
// a single instance of the application context; listeners read the new values from
// UserData. (The core's AccountInfoInitSignal, raised just before UserInfoInitSignal,
// is declared with the application signals.)

#include "engine/inject/Signal.h"
#include "player/CurrencyType.h"

#include <cstdint>
#include <vector>

namespace Vek::Core {

// The player information has arrived and the record holds it.
class UserInfoInitSignal : public Engine::Signal<> {};
// An information-change message has been applied.
class UserInfoChangeSignal : public Engine::Signal<> {};
// Old level, new level.
class UserLevelChangeSignal : public Engine::Signal<int, int> {};
class UserVoucherChangeSignal : public Engine::Signal<> {};
// Experience, VIP level, first top-up flags, total top-up or the VIP month-card end
// arrived or changed.
class UserExpChangeSignal : public Engine::Signal<> {};
class UserVipChangeSignal : public Engine::Signal<> {};
class UserFirstTopupChangeSignal : public Engine::Signal<> {};
class UserTotalTopupChangeSignal : public Engine::Signal<> {};
class UserVipMonthCardChangeSignal : public Engine::Signal<> {};
// The daily update's VIP data, raised by the time service when no new day began.
class VipDataChangeSignal : public Engine::Signal<std::vector<std::uint64_t>> {};
// A mirrored currency count changed: the currency and its new count.
class UserCurrencyChangeSignal : public Engine::Signal<CurrencyType, std::int64_t> {};

} // namespace Vek::Core
