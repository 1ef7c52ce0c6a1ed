/*
 * Counts a structure's build, production and gold-window seconds, each through a step that edits
 * the server state in place and then passes the new value to that step's listeners. AddStep places
 * a step on the shared tick list, and RemoveStep or Stop takes it off. The list must outlive the
 * record, whose destructor still erases from it.
 */
#include "player/city/ImperialCityStructureVO.h"

#include "player/city/ImperialCityTypes.h"
#include "proto/ManorStructure.h"

namespace Vek::Module::ImperialCity {
namespace {

void Notify(const SecondListeners& listeners, std::uint32_t value) {
    // A copy: a listener may remove itself or clear the list.
    const SecondListeners snapshot = listeners;
    for (const auto& listener : snapshot)
        if (listener.call) listener.call(value);
}

} // namespace

ImperialCityStructureVO::ImperialCityStructureVO(SecondTick* tick) : tick_(tick) {}

ImperialCityStructureVO::~ImperialCityStructureVO() { Stop(); }

bool ImperialCityStructureVO::IsGold() const {
    return infoConfig && infoConfig->levelUpTypeId() == LEVEL_UP_GOLD_TYPE;
}

void ImperialCityStructureVO::OnBuildCountDown() {
    // Stopping at zero keeps the unsigned count from wrapping; listeners hear 0 once, on the step
    // from 1.
    if (!ms || ms->buildTm == 0) return;
    --ms->buildTm;
    Notify(OnBuildSecond, ms->buildTm);
}

void ImperialCityStructureVO::OnProduceCountUp() {
    if (!ms) return;
    if (IsGold() && ms->endTmSpecified()) {
        const std::int64_t hours = goldStructureMaxHours ? goldStructureMaxHours() : 0;
        const auto window = static_cast<std::uint32_t>(hours * 3600);
        // Gold accrues only while 0 < endTm < window: with 2 hours the window is 7200, so 7200
        // adds nothing and 7199 does. An unset hook gives a window of 0, which blocks counting.
        if (ms->endTm() == 0 || ms->endTm() >= window) return;
    }
    ++ms->costTm;
    Notify(OnProduceSecond, ms->costTm);
}

void ImperialCityStructureVO::OnEndTimeCountDown() {
    if (!ms || !ms->endTmSpecified() || ms->endTm() == 0) return;
    ms->endTm(ms->endTm() - 1);
    Notify(OnEndTimeSecond, ms->endTm());
}

void ImperialCityStructureVO::RemoveStep(Step step) {
    if (!steps_[step]) return;
    *steps_[step]->live = false;
    // List iterators stay valid while other entries come and go, so the stored position can be
    // erased directly.
    if (tick_) tick_->erase(steps_[step]->at);
    steps_[step].reset();
}

void ImperialCityStructureVO::AddStep(Step step) {
    RemoveStep(step);
    if (!tick_) return;
    // Indexed by Step, so the order must match the enum.
    static constexpr void (ImperialCityStructureVO::*kSteps[])() = {
        &ImperialCityStructureVO::OnBuildCountDown, &ImperialCityStructureVO::OnProduceCountUp,
        &ImperialCityStructureVO::OnEndTimeCountDown};
    auto method = kSteps[step];
    auto live = std::make_shared<bool>(true);
    const auto at = tick_->insert(tick_->end(), [this, method, live] {
        if (*live) (this->*method)();
    });
    steps_[step] = Registered{at, std::move(live)};
}

void ImperialCityStructureVO::RemoveListeners(const void* owner) {
    for (SecondListeners* list : {&OnBuildSecond, &OnProduceSecond, &OnEndTimeSecond})
        std::erase_if(*list, [owner](const SecondListener& listener) { return listener.owner == owner; });
}

void ImperialCityStructureVO::Stop() {
    for (Step step : {Build, Produce, EndTime}) RemoveStep(step);
    OnBuildSecond.clear();
    OnProduceSecond.clear();
    OnEndTimeSecond.clear();
}

} // namespace Vek::Module::ImperialCity
