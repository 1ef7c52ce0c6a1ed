#pragma once
// One item per currency slot, and the local growth of stamina and iron between
// server messages: every message that carries a currency count overwrites it, and
// the stamina and nobility messages re-anchor the timing. The account record
// mirrors its currencies from here.

#include "core/Hook.h"
#include "engine/inject/Signal.h"
#include "engine/scene/Object.h"
#include "items/core/IItemSubSys.h"
#include "player/CurrencyStore.h"
#include "player/CurrencyType.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

namespace Vek::Core {
class TimeManager;
class UserData;
} // namespace Vek::Core
namespace Vek::Engine {
class Injector;
}

namespace Vek::Module::Inventory {

class ItemModel;

// The main screen's stamina rules and the time value of the last stamina message.
struct StaminaRules {
    Core::Hook<int()> gapTime{"StaminaRules.gapTime"};
    Core::Hook<int()> gapCount{"StaminaRules.gapCount"};
    Core::Hook<int()> max{"StaminaRules.max"};
    Core::Hook<int()> messageTime{"StaminaRules.messageTime"};
};

class SubSysCurrency final : public IItemSubSys, public Account::ICurrencyStore {
public:
    static constexpr int kSlots = static_cast<int>(Core::CurrencyType::Max);
    static constexpr int kIronSpan = 600;

    SubSysCurrency();
    ~SubSysCurrency() override;

    ItemModel* model = nullptr;
    // Weak: the time manager may go first (a root torn down before the context).
    Engine::Ref<Core::TimeManager> timeManager;
    // The account record, whose nobility rank sets iron's salary.
    std::shared_ptr<Core::UserData> userData;
    StaminaRules stamina;

    void Inject(Engine::Injector& injector);
    void Initialize() override;
    void Cleanup() override;
    void Logout() override;
    // Keeps the growth settings and anchors: only the items go.
    void ForgetItems() override;
    Core::InitState Status() const override { return status; }

    void Add(const ItemPtr& item) override;
    void Load(const ItemPtr& item) override { Add(item); }
    void Remove(const ItemPtr&) override {}
    void LoadEnd() override {}
    void ChangeCount(const ItemPtr&, std::int64_t) override {}
    void ChangePosition(const ItemPtr&, std::int64_t) override {}
    void PreChangeAttribute(const ItemPtr&) override {}
    void ChangeAttribute(const ItemPtr&) override {}
    void PreAlter(const ItemPtr&, std::uint32_t) override {}
    void PostAlter(const ItemPtr&, std::uint32_t) override {}

    // The slot's item; made through the item model (count 0) when none is held.
    ItemPtr GetCurrencyItem(int slot);
    ItemPtr GetCurrencyItem(Core::CurrencyType type) { return GetCurrencyItem(static_cast<int>(type)); }
    void CurrencyAutoGain(int slot, int span, int tick, int limit);
    void SetLastGain(int slot, int seconds);
    void SetTotalGain(int slot, int total);
    int GetAddup(int slot) const;
    // Seconds until the slot reaches its limit; -1 when it does not regenerate.
    int GetFulfilTime(int slot);
    // Hooks the per-second step exactly once; every game start calls it.
    void InitTimer();
    void OnStaminaChange();
    // The player's nobility rank changed: iron grows by the salary of the rank's row (none
    // without a row).
    void OnLordChange();
    // The per-second step.
    void Frame();

    // The account's view.
    std::int64_t Count(Core::CurrencyType currency) const override;
    std::int64_t IronAddup() const override { return GetAddup(static_cast<int>(Core::CurrencyType::Iron)); }
    // The latest watcher of a currency replaces an earlier one; it runs on every count
    // write, and once when the slot gets a new item (a new full list).
    void Watch(Core::CurrencyType currency, std::function<void()> changed) override;

private:
    Engine::ListenerId secondHook_ = 0;
    int lordListener_ = 0;
    struct Slot {
        int lastGain = 0;
        int gainSpan = 0;
        int gainTick = 0;
        int totalGain = 0;
        int limit = 0;
        ItemPtr currency;
        int listener = 0;
    };
    static bool Valid(int slot) { return slot >= 0 && slot < kSlots; }
    int Now() const;
    // Takes this sub-system's step out of the time manager's per-second list (found by
    // its type, as the time manager may have emptied and refilled the list meanwhile).
    void Unhook();
    void StopFollowingLord();
    void Attach(Slot& slot, int index, const ItemPtr& item);
    void Detach(Slot& slot);

    Core::InitState status = Core::InitState::None;
    std::array<Slot, kSlots> slots_;
    std::array<std::function<void()>, kSlots> watchers_;
};

} // namespace Vek::Module::Inventory
