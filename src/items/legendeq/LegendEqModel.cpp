/*
 * Turns a hero's legend numbers into attribute lists. ParseLegendElements unpacks the element
 * word, keeps the previous values and signals the change; the update methods each empty one list
 * on the hero, refill it from config rows and notify. Row keys are built from the hero id and a
 * level or step, so they have to agree with the key formulas of the tables. The refine list also
 * depends on the element states, so a state change on a legend hero rebuilds it.
 */
#include "items/legendeq/LegendEqModel.h"

#include "core/Debugger.h"
#include "heroes/core/HeroVO.h"
#include "items/legendeq/LegendEqConfigManager.h"
#include "player/props/Prop.h"
#include "player/props/PropList.h"
#include "player/props/PropStatic.h"

#include <span>

namespace Vek::Module::LegendEquip {
namespace {

constexpr int kPlainPropIds = 1000;

// Handle 0 marks an unused slot, and a handle that yields no attribute is skipped, so a partly
// filled row is fine.
void Append(Props::PropList& list, std::span<const int> handles) {
    for (const int handle : handles)
        if (handle != 0)
            if (auto prop = Props::PropStatic::ToProp(handle)) list.Add(std::move(prop), false);
}

// A missing row becomes an empty span, so callers can append without a null check. The span only
// views the row's handles and must not outlive them.
template <class Row>
std::span<const int> Handles(const Row* row) {
    return row ? std::span<const int>(row->props) : std::span<const int>();
}

} // namespace

// Word 0x02100021 gives levels {1, 2, 0, 0, 0} and states {1, 0, 0, 0, 2}.
LegendElements LegendElements::Unpack(std::uint32_t word) {
    LegendElements unpacked;
    for (int i = 0; i < LegendEqModel::kElements; ++i) {
        const auto at = static_cast<std::size_t>(i);
        unpacked.levels[at] = static_cast<int>((word >> (4 * i)) & 0xFu);
        unpacked.states[at] =
            i < 4 ? static_cast<int>((word >> (20 + i)) & 1u) : static_cast<int>(word >> 24);
    }
    return unpacked;
}

void LegendEqModel::Plug() {
    Hero::HeroGrowthLines::makeLegendEq = [](Hero::HeroVO& hero) {
        return std::make_unique<LegendEqModel>(hero);
    };
}

// Null when the hero's line is of another type or absent.
LegendEqModel* LegendEqModel::Of(Hero::HeroVO& hero) {
    return dynamic_cast<LegendEqModel*>(hero.legendEqModel());
}

LegendEqModel::LegendEqModel(Hero::HeroVO& hero) : heroVO_(&hero) {}

// Looked up on every call, so a model may exist before the manager does; callers handle null.
LegendEqConfigManager* LegendEqModel::Manager() const { return LegendEqConfigManager::instance; }

void LegendEqModel::ParseLegendElements(std::uint32_t word, bool change) {
    // Saved before unpacking, since the comparisons below and the old-value getters need it.
    old_ = elements_;
    elements_ = LegendElements::Unpack(word);
    bool RefineLVup = true;
    std::vector<int> changedElements, changedStates;
    for (int i = 0; i < kElements; ++i) {
        const auto at = static_cast<std::size_t>(i);
        // Stays true only while every new level is 0.
        RefineLVup = RefineLVup && elements_.levels[at] == 0;
        if (elements_.levels[at] != old_.levels[at]) changedElements.push_back(i);
        if (elements_.states[at] != old_.states[at]) changedStates.push_back(i);
    }
    // Rebuilt before the signals, so listeners find the refine list up to date.
    if (!changedStates.empty() && heroVO_->legendIsLegend) updateRefineProp();
    heroVO_->legendEqChange.Dispatch(0);
    if (change) heroVO_->legendEqQuenchChange.Dispatch(RefineLVup, changedElements, changedStates);
}

void LegendEqModel::updateForgeProp() {
    Props::PropList& list = *heroVO_->legendLvlProps;
    list.Clear();
    // Hero 12 at forge level 3 adds rows 12001, 12002 and 12003: levels accumulate.
    if (LegendEqConfigManager* manager = Manager())
        for (int level = 1; level <= heroVO_->legendLvl; ++level)
            Append(list, Handles(manager->getForgeConfigInfo(heroVO_->id() * 1000 + level)));
    list.NotifyChange();
}

void LegendEqModel::updateStepProp() {
    Props::PropList& list = *heroVO_->legendStepProps;
    list.Clear();
    if (LegendEqConfigManager* manager = Manager())
        for (int step = 1; step <= heroVO_->legendStep; ++step) {
            // A step without a record repeats the previous step's attributes.
            if (const StepVO* vo = manager->Step(heroVO_->id() * 100 + step)) _stepVO = *vo;
            Append(list, _stepVO.props);
        }
    list.NotifyChange();
}

void LegendEqModel::updateQuenchProp() {
    Props::PropList& list = *heroVO_->legendQuenchProps;
    list.Clear();
    if (LegendEqConfigManager* manager = Manager())
        for (int level = 1; level <= heroVO_->legendQuench; ++level) {
            const std::span<const int> handles =
                Handles(manager->getQuenchConfiginfo(heroVO_->id() * 10000 + level));
            // Quench rows carry plain attributes; an id past them is a table fault worth seeing.
            for (const int handle : handles)
                if (const auto prop = handle != 0 ? Props::PropStatic::ToProp(handle) : nullptr;
                    prop && prop->id() > kPlainPropIds)
                    Core::Debugger::Log("quench attribute " + std::to_string(prop->id()) + " at level " +
                                        std::to_string(level) + "             精炼等级");
            Append(list, handles);
        }
    list.NotifyChange();
}

void LegendEqModel::updateRefineProp() {
    Props::PropList& list = *heroVO_->legendRefineProps;
    list.Clear();
    const int refine = heroVO_->legendRefineStep;
    LegendEqConfigManager* manager = Manager();
    if (refine < 1 || !manager) return;
    const int id = heroVO_->id();
    Append(list, Handles(manager->getUnsealConfig(id)));
    // Finished steps count for all five elements; the current step counts only where the state is
    // exactly 1. Hero 12 at refine step 3 adds steps 1 and 2 of each element, then row 12303 if
    // the third element is set.
    for (int step = 1; step < refine; ++step)
        for (int element = 1; element <= kElements; ++element)
            Append(list, Handles(manager->getRefineConfiginfo(id * 1000 + element * 100 + step)));
    for (int i = 0; i < kElements; ++i) {
        if (elements_.states[static_cast<std::size_t>(i)] != 1) continue;
        const int key = id * 1000 + (i + 1) * 100 + refine;
        const LegendEqRefineConfig* row = manager->getRefineConfiginfo(key);
        if (!row) Core::Debugger::LogWarning("not find refineConfig where id = " + std::to_string(key));
        Append(list, Handles(row));
    }
    list.NotifyChange();
}

} // namespace Vek::Module::LegendEquip
