/*
 * Turns a menu id into the dispatch of one signal type, found by a linear search of a constant
 * table and fetched from the binder passed in. The table stands apart from the one behind
 * RunOptionAction, so an id added to one is unknown to the other.
 */
#include "player/cityview/OptionEntrySignals.h"

#include "engine/inject/InjectionBinder.h"
#include "startup/AppSignals.h"

#include <algorithm>
#include <iterator>

namespace Vek::Module::ImperialCity {
namespace {

template <class S>
void Dispatch(Engine::InjectionBinder& binder) {
    binder.GetOrBindSingle<S>()->Dispatch();
}

// The function pointer hides the signal type: every instantiation of Dispatch has this one
// signature, so different signals fit in one array.
struct OptionEntry {
    std::int32_t menuId;
    void (*dispatch)(Engine::InjectionBinder&);
};

constexpr OptionEntry kEntries[] = {
    {325, &Dispatch<Core::MinionEnterSignal>},          {620, &Dispatch<Core::GoldHeroOpenTrigramSignal>},
    {730, &Dispatch<Core::WorkShopOpenSignal>},         {740, &Dispatch<Core::WorkShopResourceSignal>},
    {840, &Dispatch<Core::CarmotCollectEnterSignal>},   {843, &Dispatch<Core::CarmotHeroEntrySignal>},
    {980, &Dispatch<Core::DarkHeroCollectEntrySignal>}, {981, &Dispatch<Core::DarkHeroEntrySignal>},
    {1000, &Dispatch<Core::ExtraEntrySignal1>},         {1010, &Dispatch<Core::ExtraEntrySignal2>},
    {1020, &Dispatch<Core::ExtraEntrySignal3>},         {1030, &Dispatch<Core::ExtraEntrySignal4>},
    {1040, &Dispatch<Core::ExtraEntrySignal5>},         {1050, &Dispatch<Core::ExtraEntrySignal6>},
};

} // namespace

bool DispatchOptionEntry(Engine::InjectionBinder& binder, std::int32_t menuId) {
    const auto* entry = std::find_if(std::begin(kEntries), std::end(kEntries),
                                     [menuId](const OptionEntry& e) { return e.menuId == menuId; });
    if (entry == std::end(kEntries)) return false;
    entry->dispatch(binder);
    return true;
}

} // namespace Vek::Module::ImperialCity
