/*
 * Runs the three tabs as one exclusive group. Hook gives each button a callback into Click, which
 * first updates the selection and then reports the number through TabelClick. SetTabel changes the
 * selection without reporting it, and remvoe takes the callbacks off the buttons again.
 */
#include "nationwar/taskview/NWTabelList.h"

#include "engine/scene/GameObject.h"
#include "nationwar/taskview/NWTabelBtn.h"
#include "nationwar/taskview/TaskViewPorts.h"

namespace Vek::Module::NationWar {
namespace {

constexpr const char* kTabs[] = {"nationBtn", "myselfBtn", "evtBtn"};
constexpr std::int32_t kEventTab = 3;

} // namespace

// Types count from 1 while kTabs counts from 0, so type 2 finds "myselfBtn". Other numbers, and
// tabs missing from the template, give null, which the callers here check.
NWTabelBtn* NWTabelList::Tab(std::int32_t type) const {
    if (type < 1 || type > static_cast<std::int32_t>(std::size(kTabs))) return nullptr;
    Engine::GameObject* tab = GetGameObject()->FindChild(kTabs[type - 1]);
    return tab ? tab->GetComponent<NWTabelBtn>() : nullptr;
}

void NWTabelList::Hook() {
    const auto& constant = TaskViewPorts::Current().constant;
    // With the constant port unset there is no value to compare, and the event tab stays visible.
    const std::optional<int> eventSwitch = constant ? constant(kEventSwitch) : std::nullopt;
    const bool eventHidden = eventSwitch && *eventSwitch == kEventHidden;
    const std::function<void()> clicks[] = {[this] { NationClickBtn(); }, [this] { MyselfClickBtn(); },
                                            [this] { EvtClickBtn(); }};
    for (std::int32_t type = 1; type <= kEventTab; ++type) {
        NWTabelBtn* tab = Tab(type);
        if (!tab) continue;
        const bool hooked = type != kEventTab || !eventHidden;
        tab->GetGameObject()->SetActive(hooked);
        tab->isClick = hooked ? clicks[type - 1] : nullptr;
    }
}

void NWTabelList::Click(std::int32_t type) {
    SetTabel(type);
    if (TabelClick) TabelClick(type);
}

void NWTabelList::SetTabel(std::int32_t type) {
    // Every tab is visited so that the previous one goes dark; a type outside 1 to 3 leaves all of
    // them unselected.
    for (std::int32_t tab = 1; tab <= kEventTab; ++tab)
        if (NWTabelBtn* button = Tab(tab)) button->isSelect(tab == type);
}

void NWTabelList::SetRedPoint(std::int32_t type, bool show) {
    if (NWTabelBtn* tab = Tab(type)) tab->SetRedPoint(show);
}

void NWTabelList::remvoe() {
    for (std::int32_t type = 1; type <= kEventTab; ++type)
        if (NWTabelBtn* tab = Tab(type)) tab->isClick = nullptr;
}

} // namespace Vek::Module::NationWar
