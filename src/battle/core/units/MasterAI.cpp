/*
 * Runs the lord's two separate sources of casts. Master skills wait for a request and a full
 * gauge, and a flag per skill keeps each to one cast between resets; library skills are cast by a
 * clock in the step, with an index pointing at the next one. Both end in CastSkill, with different
 * flags. ResetMasterSkillState sets up the state the two share with the digest and must run before
 * a master skill can be cast, as an index without a flag is refused.
 */
#include "battle/core/units/MasterAI.h"

#include "battle/core/data/UnitRecords.h"
#include "battle/core/world/BattleTime.h"
#include "battle/core/world/BattleUtility.h"
#include "battle/core/world/DigestSink.h"
#include "core/Debugger.h"
#include "data/config/ConfigManager.h"
#include "data/config/ConstVars.h"

#include <algorithm>
#include <utility>

namespace Vek::Module::Battle {

namespace {

// Returns a copy, since the span points into a table that only the local handle is sure to hold.
// Without a config manager the list is empty, and then no library skill gets a time.
std::vector<int> ReadLibraryTimes() {
    if (!Core::ConfigManager::instance) return {};
    const auto table = Core::ConfigManager::instance->GetConfig<std::int32_t, Core::PB::ConstVarsConfig>();
    const std::span<const std::int32_t> values =
        Core::ConstVars(table.get()).GetIntValues(MasterAI::kLibraryTimesRow);
    return {values.begin(), values.end()};
}

} // namespace

void MasterAI::ResetMasterSkillState(int count) {
    masterSkillStates.assign(static_cast<std::size_t>(std::max(count, 0)), false);
    libraryCD = 0.0f;
    _libraryNum = 0;
    libraryTimes_ = ReadLibraryTimes();
    timesShortLogged_ = false;
    Wake();
    WakeGaugeWatcher(); // its skills may be cast again
}

void MasterAI::libraryData(const LibraryData* library) {
    libraryData_ = library;
    Wake();
}

void MasterAI::libraryTimes(std::vector<int> times) {
    libraryTimes_ = std::move(times);
    Wake();
}

FxData* MasterAI::ModelOf(const SkillData& record) const {
    if (masterData == nullptr || masterData->sex < 0) return nullptr;
    // The negative check above must come first: -1 turned into an unsigned index would be a huge
    // number.
    const auto sex = static_cast<std::size_t>(masterData->sex);
    return sex < record.masterModels.size() ? record.masterModels[sex] : nullptr;
}

bool MasterAI::CheckMasterSkillState(int index) const {
    return !IsMasterSkill(index) || masterSkillStates[static_cast<std::size_t>(index)];
}

bool MasterAI::CanCastSkill() const {
    if (mp() < mpMax || masterSkills.empty()) return false;
    return std::find(masterSkillStates.begin(), masterSkillStates.end(), false) != masterSkillStates.end();
}

void MasterAI::CastNextMasterSkill() {
    if (mp() < mpMax) return;
    for (std::size_t i = 0; i < masterSkillStates.size(); ++i)
        if (!masterSkillStates[i]) {
            CastMasterSkill(static_cast<int>(i));
            return;
        }
}

bool MasterAI::CastMasterSkill(int index) {
    // Once per battle, whoever names it: a press, the bot or a replay word from the server.
    if (!IsMasterSkill(index) || masterSkillStates[static_cast<std::size_t>(index)] || mp() < mpMax)
        return false;
    // Marked before the cast, so a request for the same skill made from inside CastSkill is
    // refused.
    masterSkillStates[static_cast<std::size_t>(index)] = true;
    const SkillData* skill = masterSkills[static_cast<std::size_t>(index)];
    Core::Debugger::Log("Lord of side " + std::to_string(side) + " casts master skill " +
                        std::to_string(skill != nullptr ? skill->id : 0));
    CastSkill(skill, false, index, false, false, nullptr);
    if (legion != nullptr) legion->NotifyMasterSkill(index);
    return true;
}

void MasterAI::ReplaySetSkillState(int index) {
    if (IsMasterSkill(index)) masterSkillStates[static_cast<std::size_t>(index)] = true;
}

void MasterAI::DoUpdate() {
    // Both steps run on every update: the hero's result is kept in a variable so that the
    // library's clock counts on even while the hero still has work.
    const bool heroSettled = StepHero();
    if (StepLibrary() && heroSettled) DozeHero();
}

bool MasterAI::StepLibrary() {
    if (libraryData_ == nullptr || _libraryNum >= static_cast<int>(libraryData_->skills.size())) return true;
    // Reached again on every step once the times run out, hence the flag that keeps the error to
    // one line per reset.
    if (_libraryNum >= static_cast<int>(libraryTimes_.size())) {
        if (!timesShortLogged_) {
            timesShortLogged_ = true;
            Core::Debugger::LogError("Constant row 1105 holds " + std::to_string(libraryTimes_.size()) +
                                     " library times for " + std::to_string(libraryData_->skills.size()) +
                                     " library skills: the skills without a time are not cast");
        }
        return true;
    }
    if (libraryCD > -1.0f && BattleUtility::battleTime != nullptr)
        libraryCD += BattleUtility::battleTime->deltaTime();
    // Times are measured from the reset, not from the last cast, as libraryCD is not set back. At
    // most one skill goes per step: with times 5 and 5 the first is cast on the first step past 5
    // and the second on the step after.
    if (libraryCD > static_cast<float>(libraryTimes_[static_cast<std::size_t>(_libraryNum)])) {
        if (const SkillData* skill = libraryData_->skills[static_cast<std::size_t>(_libraryNum)]) {
            Core::Debugger::Log("Lord of side " + std::to_string(side) + " casts library skill " +
                                std::to_string(skill->id));
            CastSkill(skill, true, 1, true, false, nullptr);
        }
        // An empty slot in the library uses up its time as well, so the skills behind it keep
        // their own times.
        ++_libraryNum;
    }
    return false;
}

void MasterAI::CastSkillPost(bool) {
    // The lord's own end of a cast: no refund, no success notice, no break text.
    isCastingSkill = false;
    OnSkillpost.Dispatch(this);
}

void MasterAI::AddDigest(DigestSink& sink) const {
    HeroAI::AddDigest(sink);
    // The count goes in ahead of the flags, so lists of different length differ in the digest from
    // the start.
    sink.Add(static_cast<int>(masterSkillStates.size()));
    for (bool cast : masterSkillStates) sink.Add(cast ? 1 : 0);
    sink.Add(_libraryNum);
    sink.Add(libraryCD);
}

} // namespace Vek::Module::Battle
