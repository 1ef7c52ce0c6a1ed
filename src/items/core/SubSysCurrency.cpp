/*
 * Holds currency items in slots by index and lets their counts grow with time. Add puts an item in
 * its slot and listens to it, so a count change reaches the callback set by Watch.
 * CurrencyAutoGain sets the rate and cap, SetLastGain the start time, and InitTimer hooks the
 * second tick that runs Frame. Frame passes over a slot that lacks an item, a span, a tick or a
 * start time, so the order of these calls is free but none may be left out.
 */
#include "items/core/SubSysCurrency.h"

#include "core/Debugger.h"
#include "core/TimeManager.h"
#include "engine/inject/Injector.h"
#include "items/core/Item.h"
#include "items/core/ItemModel.h"
#include "items/core/RoughKind.h"
#include "player/account/UserData.h"

#include <algorithm>

namespace Vek::Module::Inventory {

SubSysCurrency::SubSysCurrency() = default;

// The second tick, the lord signal and the item listeners all capture this, so they are removed
// before the object goes.
SubSysCurrency::~SubSysCurrency() {
    Unhook();
    StopFollowingLord();
    for (Slot& slot : slots_) Detach(slot);
}

void SubSysCurrency::StopFollowingLord() {
    if (userData && lordListener_) userData->Account.OnLordChange.Remove(lordListener_);
    lordListener_ = 0;
}

void SubSysCurrency::Unhook() {
    if (!timeManager) return;
    timeManager->OnSecond.RemoveListener(secondHook_);
    secondHook_ = 0;
}

void SubSysCurrency::Inject(Engine::Injector& injector) {
    if (auto time = injector.Get<Core::TimeManager>()) timeManager = time.get();
    if (auto user = injector.Get<Core::UserData>()) userData = std::move(user);
}

void SubSysCurrency::Initialize() {
    // The id check keeps a repeated Initialize from adding a second listener.
    if (userData && !lordListener_)
        lordListener_ = userData->Account.OnLordChange.Add([this] { OnLordChange(); });
    status = Core::InitState::Inited;
}

void SubSysCurrency::Cleanup() {
    Unhook();
    StopFollowingLord();
    status = Core::InitState::None;
}

void SubSysCurrency::Logout() {
    for (Slot& slot : slots_) {
        Detach(slot);
        // Logout drops the gain settings together with the item, while ForgetItems keeps them for
        // the next item. The callbacks in watchers_ survive both.
        slot = Slot{};
    }
}

void SubSysCurrency::ForgetItems() {
    for (Slot& slot : slots_) {
        Detach(slot);
        slot.currency.reset();
    }
}

int SubSysCurrency::Now() const {
    Core::TimeManager* time = timeManager ? timeManager.Get() : Core::TimeManager::Instance();
    return time ? static_cast<int>(time->RealTimeStamp()) : 0;
}

void SubSysCurrency::Detach(Slot& slot) {
    if (slot.currency && slot.listener) slot.currency->OnItemChange.Remove(slot.listener);
    slot.listener = 0;
}

void SubSysCurrency::Attach(Slot& slot, int index, const ItemPtr& item) {
    // Adding the held item again neither doubles its listener nor calls the watcher.
    if (slot.currency == item) return;
    Detach(slot);
    slot.currency = item;
    // The callback is looked up by index at each change, so Watch may be called before or after
    // the item arrives.
    slot.listener = item->OnItemChange.Add([this, index] {
        if (watchers_[static_cast<std::size_t>(index)]) watchers_[static_cast<std::size_t>(index)]();
    });
    // A new item (a new full list) may carry a count the watcher has not seen.
    if (watchers_[static_cast<std::size_t>(index)]) watchers_[static_cast<std::size_t>(index)]();
}

void SubSysCurrency::Add(const ItemPtr& item) {
    if (!item || !item->itemConfig || !item->itemTypeConfig ||
        item->itemTypeConfig->rough() != Rough::Currency)
        return;
    // For a currency, the type row's info is the slot index.
    const int index = item->itemTypeConfig->info();
    if (!Valid(index)) {
        Core::Debugger::LogWarning("SubSysCurrency: item " + std::to_string(item->ItemId()) +
                                   " names currency slot " + std::to_string(index) +
                                   ", outside 0..13; not kept");
        return;
    }
    Attach(slots_[static_cast<std::size_t>(index)], index, item);
}

ItemPtr SubSysCurrency::GetCurrencyItem(int index) {
    if (!Valid(index)) return nullptr;
    // A held item wins. One that comes from the model is returned but not put in the slot, so
    // Frame does not make it grow.
    if (const ItemPtr& held = slots_[static_cast<std::size_t>(index)].currency) return held;
    return model ? model->GetCurrencyItem(index) : nullptr;
}

void SubSysCurrency::CurrencyAutoGain(int index, int span, int tick, int limit) {
    if (!Valid(index)) return;
    Slot& slot = slots_[static_cast<std::size_t>(index)];
    // Only the rate and the cap change; lastGain and totalGain stay, so a new rate carries on from
    // the last step already counted.
    slot.gainSpan = span;
    slot.gainTick = tick;
    slot.limit = limit;
}

void SubSysCurrency::SetLastGain(int index, int seconds) {
    // The argument is the time passed since the last gain, not a time stamp: at 5000 with 120
    // seconds passed, lastGain becomes 4880.
    if (Valid(index)) slots_[static_cast<std::size_t>(index)].lastGain = Now() - seconds;
}

void SubSysCurrency::SetTotalGain(int index, int total) {
    if (!Valid(index)) return;
    Slot& slot = slots_[static_cast<std::size_t>(index)];
    slot.totalGain = total;
    // The count itself has not changed, so the item's listeners have to be told by hand that the
    // total has.
    if (slot.currency) slot.currency->NotifyChange();
}

int SubSysCurrency::GetAddup(int index) const {
    return Valid(index) ? slots_[static_cast<std::size_t>(index)].totalGain : 0;
}

int SubSysCurrency::GetFulfilTime(int index) {
    if (!Valid(index)) return -1;
    const Slot& slot = slots_[static_cast<std::size_t>(index)];
    // -1 means that no time can be given, which differs from 0, the answer for a count already at
    // its limit.
    if (!slot.currency || slot.limit == 0 || slot.gainTick == 0 || slot.gainSpan == 0) return -1;
    const std::int64_t count = slot.currency->Count();
    if (count >= slot.limit) return 0;
    const auto missing = static_cast<std::int32_t>(slot.limit - count);
    // With 50 missing, a tick of 5 and a span of 360, ten steps remain. They end 3600 seconds
    // after lastGain, and taking off Now() leaves the time still to wait.
    return slot.lastGain + (missing / slot.gainTick) * slot.gainSpan - Now();
}

void SubSysCurrency::InitTimer() {
    Core::TimeManager* time = timeManager ? timeManager.Get() : Core::TimeManager::Instance();
    if (!time) return;
    // The manager is kept so that Unhook removes the listener from the one it was added to.
    // Unhooking first keeps a repeated InitTimer from running Frame twice a second.
    timeManager = time;
    Unhook();
    secondHook_ = time->OnSecond.AddListener([this] { Frame(); });
}

void SubSysCurrency::OnStaminaChange() {
    // A function that is not set reads as 0, and a span or tick of 0 makes Frame skip stamina.
    const auto read = [](const std::function<int()>& value) { return value ? value() : 0; };
    const int index = static_cast<int>(Core::CurrencyType::Stamina);
    CurrencyAutoGain(index, read(stamina.gapTime), read(stamina.gapCount), read(stamina.max));
    SetLastGain(index, read(stamina.messageTime));
}

void SubSysCurrency::OnLordChange() {
    const auto& row = userData ? userData->Account.nobilityConfig : nullptr;
    // Without a nobility row the tick is 0 and iron stops growing. The limit of -1 means no cap in
    // Frame. The start time is not set here, so iron grows only once SetLastGain has given one.
    CurrencyAutoGain(static_cast<int>(Core::CurrencyType::Iron), kIronSpan, row ? row->salaryPer10Mins : 0,
                     -1);
}

void SubSysCurrency::Frame() {
    const int now = Now();
    for (Slot& slot : slots_) {
        if (!slot.currency || slot.gainTick <= 0 || slot.lastGain <= 0 || slot.gainSpan <= 0) continue;
        // Several missed steps (a paused client) are caught up at once.
        while (now - slot.lastGain >= slot.gainSpan) {
            // The time moves on by whole spans, not to now, so the rest is not lost. With lastGain
            // 1000, a span of 600 and now 2250, steps fall at 1600 and 2200, and 50 seconds count
            // towards the next.
            slot.lastGain += slot.gainSpan;
            const std::int64_t count = slot.currency->Count();
            if (slot.limit < 0 || count + slot.gainTick <= slot.limit) {
                slot.currency->SetCount(count + slot.gainTick);
                slot.totalGain += slot.gainTick;
            } else {
                // The last step is cut to fit: 98 with a tick of 5 and a limit of 100 becomes 100,
                // and the total grows by 2. A count already above the limit, such as 120, is kept
                // and adds 0.
                const std::int64_t capped = std::max<std::int64_t>(slot.limit, count);
                slot.currency->SetCount(capped);
                slot.totalGain += static_cast<int>(capped - count);
            }
        }
    }
}

std::int64_t SubSysCurrency::Count(Core::CurrencyType currency) const {
    const int index = static_cast<int>(currency);
    if (!Valid(index)) return 0;
    const ItemPtr& held = slots_[static_cast<std::size_t>(index)].currency;
    if (held) return held->Count();
    const ItemPtr made = model ? model->GetCurrencyItem(index) : nullptr;
    return made ? made->Count() : 0;
}

void SubSysCurrency::Watch(Core::CurrencyType currency, std::function<void()> changed) {
    const int index = static_cast<int>(currency);
    // Each currency has one callback, so a later Watch replaces the earlier one. It is not called
    // here but at the next change or new item.
    if (Valid(index)) watchers_[static_cast<std::size_t>(index)] = std::move(changed);
}

} // namespace Vek::Module::Inventory
