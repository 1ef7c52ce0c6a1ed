/*
 * Plays a record's steps one at a time as a chain of callbacks. Start either puts the play off or
 * sets the marks, pauses the battle and enters OnCinemaPlayerControl, which hands the next step to
 * CinemaPlayer. Hold shows the step's items, and their completions come back through OnStepControl
 * to fetch the step after. When the steps run out the pause is released and End reports
 * completion. The chain may run through inside one call, so counts and indexes are set before a
 * hold is opened.
 */
#include "battle/ai/effects/CinemaEffect.h"

#include "battle/ai/effects/EffectUtils.h"
#include "battle/ai/units/BattlePresenter.h"
#include "battle/core/data/EffectRecords.h"
#include "battle/core/data/UnitRecords.h"
#include "battle/core/model/BattlePause.h"
#include "battle/core/units/HeroAI.h"
#include "battle/core/units/MasterAI.h"
#include "battle/core/world/BattleUtility.h"
#include "battle/core/world/IBattleWorld.h"
#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "ui/text/Localized.h"

#include <algorithm>

namespace Vek::Module::Battle {

namespace {

IBattleWorld* World() { return BattleUtility::battleSchedular; }

void Marks(bool on) {
    if (IBattleWorld* world = World()) world->SetInCinema(on);
}

bool AtBattleEnd(EffectOccasion occasion) {
    return occasion == EffectOccasion::BattleEnd || occasion == EffectOccasion::BattleWin ||
           occasion == EffectOccasion::BattleFail;
}

// The records waiting for a death to complete in the running battle.
std::vector<const CinemaEffectData*>& Pending() {
    static std::vector<const CinemaEffectData*> pending;
    // The clear handler is registered once, on first use, so a record left waiting does not carry
    // over into the next battle.
    [[maybe_unused]] static const bool hooked = (BattleUtility::OnClear([] { pending.clear(); }), true);
    return pending;
}

// The id of the lord's skill of that index; 0 when the unit is no lord or has no such skill.
int LordSkillId(const HeroAI& hero, int index) {
    const MasterAI* lord = hero.AsMaster();
    if (lord == nullptr || index < 0 || static_cast<std::size_t>(index) >= lord->masterSkills.size())
        return 0;
    const SkillData* skill = lord->masterSkills[static_cast<std::size_t>(index)];
    return skill != nullptr ? skill->id : 0;
}

// A side's heroes as a unit of that side sees them: its allies, or its enemies.
std::vector<HeroAI*> Heroes(const std::vector<UnitAI*>& units, int side) {
    std::vector<HeroAI*> out;
    for (UnitAI* unit : units)
        if (!BaseAI::IsNothing(unit) && unit->side == side && unit->AsHero() != nullptr && !unit->IsMaster())
            out.push_back(unit->AsHero());
    return out;
}

} // namespace

bool CinemaEffect::IsDelayPending(const CinemaEffectData& data) {
    const auto& pending = Pending();
    return std::find(pending.begin(), pending.end(), &data) != pending.end();
}

std::string CinemaEffect::FaceIcon(int bustId) {
    std::string digits = std::to_string(bustId);
    if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
    return "e_" + digits;
}

CinemaEffect::CinemaEffect(const CinemaEffectData& data, const CinemaEffectParam& param,
                           std::function<void()> onComplete)
    : data_(data),
      onComplete_(std::move(onComplete)),
      legion_(param.casterLegion),
      isReliefTrigger_(param.isReliefTrigger),
      occasion_(param.occasion) {
    // The hit is copied because the scene can outlast the caller's strike; the record is held by
    // reference and has to outlive the scene.
    if (param.hitVO != nullptr) hit_ = *param.hitVO;
}

void CinemaEffect::Play(const CinemaEffectData& data, const CinemaEffectParam& param,
                        std::function<void()> onComplete) {
    // Shared ownership is required: Start and Hold call shared_from_this, and the callbacks they
    // hand out keep the scene alive.
    std::make_shared<CinemaEffect>(data, param, std::move(onComplete))->Start();
}

void CinemaEffect::Start() {
    if (occasion_ == EffectOccasion::Die && data_.isDelay) {
        // The record plays again once the death has completed (the view's fade is a
        // hold); meanwhile it does not play at another death. No marks while waiting.
        if (IsDelayPending(data_)) return;
        Pending().push_back(&data_);
        UnitAI* dying = hit_.caster;
        // The callback takes the record and a copy of the hit, not this object, which may be gone
        // by the time the death completes.
        const CinemaEffectData* record = &data_;
        HitVO hit = hit_;
        BattlePresenter::ShowHold("DeathFade",
                                  std::to_string(!BaseAI::IsNothing(dying) ? dying->uniqueId : 0),
                                  [record, hit]() mutable {
                                      // Taken off the list before the replay, so IsDelayPending no
                                      // longer reports the record while it plays.
                                      std::erase(Pending(), record);
                                      EffectUtils::PlayEffect(EffectOccasion::AfterHeroDie, *record, hit);
                                  });
        return;
    }
    Marks(true);
    // Nothing is paused yet, so End alone finishes here.
    if (BaseAI::IsNothing(legion_) || data_.CinemaSteps.empty()) {
        End();
        return;
    }
    auto self = shared_from_this();
    if (AtBattleEnd(occasion_)) {
        BattlePresenter::ShowHold("Wait", std::to_string(kBattleEndDelay), [self] {
            // The legion is tested again because it may have gone during the wait.
            if (BaseAI::IsNothing(self->legion_)) {
                self->End();
                return;
            }
            self->PauseAllAI();
            self->OnCinemaPlayerControl();
        });
        return;
    }
    // The pause has to come before the first step: steps that complete at once run through to
    // ResumeAllAI inside the next call, and a pause taken after it would stay.
    PauseAllAI();
    OnCinemaPlayerControl();
}

void CinemaEffect::PauseAllAI() {
    IBattleWorld* world = World();
    if (world == nullptr) return;
    // Before the battle the units are set idle and no pause id is taken, so ResumeAllAI must test
    // the same occasion.
    if (occasion_ == EffectOccasion::BeforeBattle)
        world->IdleBeforeBattle(true);
    else
        pauseId_ = BattleUtility::PauseBattle(BattlePauseType::Cinema, true);
}

void CinemaEffect::ResumeAllAI() {
    IBattleWorld* world = World();
    if (world == nullptr) return;
    if (occasion_ == EffectOccasion::BeforeBattle) {
        world->IdleBeforeBattle(false);
        return;
    }
    // An id of 0 means no pause is held; clearing it afterwards keeps one pause from being given
    // back twice.
    if (pauseId_ != 0) BattleUtility::ResumeBattle(BattlePauseType::Cinema, pauseId_);
    pauseId_ = 0;
}

void CinemaEffect::OnCinemaPlayerControl() {
    if (current_ < data_.CinemaSteps.size()) {
        // The index moves on before the step is shown, so step 0 runs with current_ at 1, the
        // number its completions must bring back.
        const CinemaStepData& step = data_.CinemaSteps[current_++];
        CinemaPlayer(step);
        return;
    }
    if (isReliefTrigger_) {
        // The relief takes its own pause in the completion; the scene's goes only then,
        // so the units stand throughout and no pause outlives the scene.
        End();
        ResumeAllAI();
        return;
    }
    // In the plain case the battle resumes first, so onComplete_ runs with this scene's pause
    // already released.
    ResumeAllAI();
    End();
}

void CinemaEffect::End() {
    if (ended_) return;
    // Set before the completion runs, so a call back into End from there does nothing.
    ended_ = true;
    Marks(false);
    if (onComplete_) onComplete_();
}

void CinemaEffect::Hold(CinemaCue cue) {
    auto self = shared_from_this();
    cue.scene = this;
    cue.stepIndex = current_;
    // The step number is captured by value; OnStepControl compares it with current_ when the item
    // completes.
    BattlePresenter::ShowCinema(cue, [self, step = current_] { self->OnStepControl(step); });
}

void CinemaEffect::CinemaPlayer(const CinemaStepData& step) {
    // A bust step is handled before the hero lookup and so needs no hero on the field.
    if (step.dialogType == DialogType::Bust) {
        counting_ = 1;
        Hold({.kind = "Bust", .what = std::to_string(step.bustId), .step = &step});
        return;
    }
    const std::optional<std::vector<HeroAI*>> heroes =
        GetTargetHeroAIList(step.target, step.heroId, step.heroside);
    if (!heroes || heroes->empty()) {
        OnCinemaPlayerControl();
        return;
    }
    switch (step.dialogType) {
        case DialogType::Bubble: {
            // The count is set before the loop because a hold may complete at once: three bubbles
            // count 3, 2, 1, and the third completion goes on.
            counting_ = static_cast<int>(heroes->size());
            // Text containing "cinema" goes through the localization; other text is shown as
            // written.
            const std::string text = step.text.find("cinema") != std::string::npos
                                         ? Utils::Localized::Instance().Replace(step.text)
                                         : step.text;
            for (HeroAI* hero : *heroes)
                Hold({.kind = "Bubble",
                      .what = std::to_string(hero->uniqueId) + " " + text,
                      .step = &step,
                      .hero = hero,
                      .text = text});
            return;
        }
        case DialogType::Face:
            // One count for all faces: the first completion goes on, the others only count down.
            counting_ = 1;
            for (HeroAI* hero : *heroes)
                Hold({.kind = "Face",
                      .what = std::to_string(hero->uniqueId) + " " + FaceIcon(step.bustId),
                      .step = &step,
                      .hero = hero});
            return;
        case DialogType::Guide:
            counting_ = static_cast<int>(heroes->size());
            for (HeroAI* hero : *heroes) {
                // The mismatch is logged but the hero still gets its hold, so the count set above
                // stays true.
                if (step.target != CinemaStepTarget::Hero && !hero->IsMaster())
                    Core::Debugger::LogError("Cut-scene guide step of a lord skill on " +
                                             hero->GetGameObject()->Name() + ", who is not a lord");
                Hold({.kind = step.target == CinemaStepTarget::Hero ? "SkillStep" : "MasterSkillStep",
                      .what = std::to_string(hero->uniqueId) + " " + std::to_string(step.bustId),
                      .step = &step,
                      .hero = hero,
                      .skillId = LordSkillId(*hero, step.masterSkillIndex)});
            }
            return;
        default:
            // A kind the view does not know would never complete: skipped like a step without heroes.
            Core::Debugger::LogError("Cut-scene step of unknown kind " +
                                     std::to_string(static_cast<int>(step.dialogType)) + " in " +
                                     std::string(data_.Name()) + " skipped");
            OnCinemaPlayerControl();
            return;
    }
}

void CinemaEffect::OnStepControl(std::size_t step) {
    // A late completion of an earlier step (the other faces) must not count down this one.
    if (step != current_) return;
    // The completion that finds the count at 1 goes on; later ones for the same step find 0 or
    // less and do nothing more.
    if (counting_-- == 1) OnCinemaPlayerControl();
}

std::optional<std::vector<HeroAI*>> CinemaEffect::GetTargetHeroAIList(CinemaStepTarget target, int heroId,
                                                                      int heroSide) const {
    if (BaseAI::IsNothing(legion_)) return std::vector<HeroAI*>{};
    switch (target) {
        case CinemaStepTarget::Hero: {
            HeroAI* hero = GetTargetHeroAI(heroId, heroSide);
            if (hero == nullptr) return std::nullopt;
            return std::vector<HeroAI*>{hero};
        }
        case CinemaStepTarget::Alliances:
            return Heroes(legion_->alliances, legion_->side);
        case CinemaStepTarget::Enemies: {
            std::vector<HeroAI*> out;
            // Unlike the allies, enemies are taken whatever their side; lords are left out of both
            // lists.
            for (UnitAI* enemy : legion_->enemies)
                if (!BaseAI::IsNothing(enemy) && enemy->AsHero() != nullptr && !enemy->IsMaster())
                    out.push_back(enemy->AsHero());
            return out;
        }
        case CinemaStepTarget::Master: {
            HeroAI* lord = GetMasterHero(heroSide);
            return lord != nullptr ? std::vector<HeroAI*>{lord} : std::vector<HeroAI*>{};
        }
        default:
            return std::vector<HeroAI*>{};
    }
}

HeroAI* CinemaEffect::GetTargetHeroAI(int heroId, int heroSide) const {
    // The side selects the list, and Heroes then drops lords and units of another side; the first
    // hero with the id wins.
    const std::vector<UnitAI*>& units = heroSide == legion_->side ? legion_->alliances : legion_->enemies;
    for (HeroAI* hero : Heroes(units, heroSide))
        if (hero->heroId == heroId) return hero;
    return nullptr;
}

HeroAI* CinemaEffect::GetMasterHero(int side) const {
    if (side == legion_->side)
        return !BaseAI::IsNothing(legion_->master) ? legion_->master->AsHero() : nullptr;
    // The opposing lord is reached through the first enemy of that side that has a master, so
    // without such an enemy in the list none is found.
    for (UnitAI* enemy : legion_->enemies)
        if (!BaseAI::IsNothing(enemy) && enemy->side == side && !BaseAI::IsNothing(enemy->master))
            return enemy->master->AsHero();
    return nullptr;
}

} // namespace Vek::Module::Battle
