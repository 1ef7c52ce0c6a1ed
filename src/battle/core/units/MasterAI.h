#pragma once
// The lord: a unit on no board cell whose only actions are skills. Each master skill
// can be cast once per battle on a full gauge (by the button, auto-play or a replay);
// the side's library skills are cast one after another at the battle times of constant
// row 1105, without a gauge.

#include "battle/core/units/HeroAI.h"

#include <vector>

namespace Vek::Module::Battle {

class FxData;
class LibraryData;
class MasterData;
class SkillData;

class MasterAI : public HeroAI {
public:
    // Constant row of the library skills' casting times (seconds, one per skill).
    static constexpr int kLibraryTimesRow = 1105;

    std::vector<const SkillData*> masterSkills;
    // True once that master skill was cast (or, in a replay, marked) in this battle.
    std::vector<bool> masterSkillStates;
    int _libraryNum = 0;
    // The side's library and its casting times are set through these, which wake the lord:
    // with nothing left to count, its step dozes.
    const LibraryData* libraryData() const { return libraryData_; }
    void libraryData(const LibraryData* library);
    // Row 1105 as read at the reset; a skill past its end is never cast.
    const std::vector<int>& libraryTimes() const { return libraryTimes_; }
    void libraryTimes(std::vector<int> times);
    // Battle seconds counted for the library; counting stops at -1 or less.
    float libraryCD = 0.0f;

    // The lord's own record (its unitData too), which picks the model visual of its casts.
    const MasterData* masterData = nullptr;

    MasterAI* AsMaster() override { return this; }
    const MasterAI* AsMaster() const override { return this; }
    // The record's model visual for the lord's sex; none without a record or such a model.
    FxData* ModelOf(const SkillData& record) const;
    // The hero's step and the library's. It dozes when the hero's step would and no library
    // skill is left to count for: none set, all cast, or the rest without a time.
    void DoUpdate() override;
    void CastSkillPost(bool isBreak) override;
    void AddDigest(DigestSink& sink) const override;

    // Once per battle, with the number of master skills: all uncast, the library time
    // at 0 and its casting times read.
    void ResetMasterSkillState(int count);
    // Cast, or not a master skill's index (a used button either way).
    bool CheckMasterSkillState(int index) const;
    // A full gauge, master skills in the record and one of them not cast.
    virtual bool CanCastSkill() const;
    // On a full gauge, the first master skill not yet cast.
    virtual void CastNextMasterSkill();
    // On a full gauge, for a skill not yet cast: marks it cast (kept even when the cast is
    // refused), casts it and tells the side once. Answers whether the skill was marked.
    bool CastMasterSkill(int index);
    void ReplaySetSkillState(int index);

private:
    bool IsMasterSkill(int index) const {
        return index >= 0 && index < static_cast<int>(masterSkills.size()) &&
               index < static_cast<int>(masterSkillStates.size());
    }
    // The library's part of the step; answers whether nothing is left to count for.
    bool StepLibrary();
    const LibraryData* libraryData_ = nullptr;
    std::vector<int> libraryTimes_;
    bool timesShortLogged_ = false;
};

} // namespace Vek::Module::Battle
