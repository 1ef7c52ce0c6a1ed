#pragma once
// A scripted cut-scene inside a battle: its steps (speech bubbles, a portrait dialogue,
// a face icon, a highlighted skill) are holds of the view, shown one after the other
// while the units stand under the cut-scene pause. Everything around the steps runs
// alike shown and headless: the delayed play after a hero's death, the 1.25 s wait at
// the battle's end, the pause or the idle before the battle, the end and its
// completion. Headless, every step is done at once; shown, the battle takes no step
// while one is on screen, so both take the same steps.

#include "battle/core/data/BattleEnums.h"
#include "battle/core/units/EffectParam.h"
#include "battle/core/world/HitVO.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vek::Module::Battle {

struct CinemaCue;
class CinemaEffectData;
class CinemaStepData;
class HeroAI;
class UnitAI;
enum class CinemaStepTarget : int;

class CinemaEffectParam : public EffectParam {
public:
    UnitAI* casterLegion = nullptr;
    const HitVO* hitVO = nullptr;
    bool isReliefTrigger = false;
    EffectOccasion occasion = EffectOccasion::Hit;
};

class CinemaEffect : public std::enable_shared_from_this<CinemaEffect> {
public:
    static constexpr float kBattleEndDelay = 1.25f;

    // Starts the cut-scene; onComplete runs when its last step is done, also when it
    // ends inside the start (no legion, no steps, every step skipped).
    static void Play(const CinemaEffectData& data, const CinemaEffectParam& param,
                     std::function<void()> onComplete = {});
    // "e_" and the number padded to three digits: e_007, e_042, e_1234.
    static std::string FaceIcon(int bustId);
    // The step's heroes; none when a Hero step's hero is not on the field.
    std::optional<std::vector<HeroAI*>> GetTargetHeroAIList(CinemaStepTarget target, int heroId,
                                                            int heroSide) const;
    // Records waiting for a hero's death to complete; kept per battle, never on the record.
    static bool IsDelayPending(const CinemaEffectData& data);

    CinemaEffect(const CinemaEffectData& data, const CinemaEffectParam& param,
                 std::function<void()> onComplete);

private:
    void Start();
    void PauseAllAI();
    void ResumeAllAI();
    void OnCinemaPlayerControl();
    void CinemaPlayer(const CinemaStepData& step);
    // The completion of a shown item of the step numbered (current after its start).
    void OnStepControl(std::size_t step);
    void End();
    // Holds the battle for one shown item of the current step.
    void Hold(CinemaCue cue);
    HeroAI* GetTargetHeroAI(int heroId, int heroSide) const;
    HeroAI* GetMasterHero(int side) const;

    const CinemaEffectData& data_;
    std::function<void()> onComplete_;
    UnitAI* legion_ = nullptr;
    HitVO hit_;
    bool isReliefTrigger_ = false;
    EffectOccasion occasion_ = EffectOccasion::Hit;
    std::size_t current_ = 0;
    int counting_ = 0;
    int pauseId_ = 0;
    bool ended_ = false;
};

} // namespace Vek::Module::Battle
