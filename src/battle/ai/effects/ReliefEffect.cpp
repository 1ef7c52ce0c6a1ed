/*
 * Adds a record's relief troops to a legion and holds the battle until they are in place. Start
 * picks the legion and creates a shared effect, which then runs as a chain of callbacks: an
 * optional scene, the pause with its banner, the entry of the heroes and one arrival per hero.
 * Once Start has returned, only those callbacks own the effect, so each captures a shared pointer
 * to it. The hold taken before the banner is given back when no hero could be added, or when the
 * arrivals in enterComp reach the size of reliefHeroes.
 */
#include "battle/ai/effects/ReliefEffect.h"

#include "battle/ai/effects/FxEffect.h"

#include "battle/ai/effects/CinemaEffect.h"
#include "battle/ai/units/BattlePresenter.h"
#include "battle/core/data/BundleProvider.h"
#include "battle/core/data/EffectRecords.h"
#include "battle/core/data/UnitRecords.h"
#include "battle/core/model/BattlePause.h"
#include "battle/core/units/HeroAI.h"
#include "battle/core/units/Troop.h"
#include "battle/core/world/BattleUtility.h"
#include "battle/core/world/IBattleWorld.h"
#include "core/Debugger.h"
#include "engine/scene/GameObject.h"

namespace Vek::Module::Battle {

UnitAI* ReliefEffect::GetReliefLegion(const ReliefData& data, const HeroAI& caster) {
    // The caster's own legion is handed back untested, so the caller has to check the result for
    // nothing, as Start does.
    if (data.isSelfSide) return caster.legion;
    for (const UnitAI* enemy : caster.enemies)
        if (!BaseAI::IsNothing(enemy) && !BaseAI::IsNothing(enemy->legion) &&
            enemy->legion->side == data.side)
            return enemy->legion;
    return nullptr;
}

const CinemaEffectData* ReliefEffect::ReliefScene(const ReliefData& data, const UnitAI& legion) {
    const IBattleWorld* world = BattleUtility::battleSchedular;
    const OptionalData* optional = world != nullptr ? world->OptionalDataOf(&legion) : nullptr;
    if (optional == nullptr) return nullptr;
    for (const EffectEntry& entry : optional->effectEntries) {
        // The cast gives null both for an entry of another effect type and for an entry without
        // data, so the one test below skips either. The first entry that passes every test wins,
        // in list order.
        const auto* scene = dynamic_cast<const CinemaEffectData*>(entry.effectData);
        if (scene == nullptr || scene->occasion != EffectOccasion::ReliefAppear ||
            entry.triggerHeroSide != data.side)
            continue;
        for (const ReliefTroop& relief : data.reliefs)
            if (relief.troop != nullptr && relief.troop->heroData != nullptr &&
                relief.troop->heroData->heroId == entry.triggerHeroId)
                return scene;
    }
    return nullptr;
}

void ReliefEffect::Start(const ReliefData& data, const ReliefParam& param) {
    HeroAI* caster = param.caster;
    UnitAI* legion = !BaseAI::IsNothing(caster) ? GetReliefLegion(data, *caster) : nullptr;
    if (BaseAI::IsNothing(legion) || BattleUtility::battleSchedular == nullptr) {
        Core::Debugger::LogError("Didn't find the legion to relief troop");
        return;
    }
    // The effect keeps the record by reference, so the record must outlive the whole relief, which
    // goes on after Start has returned. It has to be held by a shared pointer from the outset,
    // because the later steps call shared_from_this.
    auto relief = std::make_shared<ReliefEffect>(data, legion);
    // The relief's own scene comes first, in both runs: its steps are holds of the view.
    if (const CinemaEffectData* scene = ReliefScene(data, *legion)) {
        relief->PlayRelatedCinema(*scene);
        // The scene's callback carries on with StartAddReliefTroop. Falling through here as well
        // would bring the troops in twice.
        return;
    }
    relief->StartAddReliefTroop();
}

void ReliefEffect::PlayRelatedCinema(const CinemaEffectData& scene) {
    CinemaEffectParam cinema;
    cinema.casterLegion = legion_;
    cinema.isReliefTrigger = true;
    cinema.occasion = scene.occasion;
    auto self = shared_from_this();
    CinemaEffect::Play(scene, cinema, [self] { self->StartAddReliefTroop(); });
}

void ReliefEffect::StartAddReliefTroop() {
    // The hold comes before the banner, so the battle does not run on while the banner is up.
    PauseAllAI();
    auto self = shared_from_this();
    // A battle in the background shows nothing: the banner waits for the view, which is the wait itself.
    BattlePresenter::ShowHold("Banner", std::to_string(static_cast<int>(data_.textStyle)),
                              [self] { self->ReliefEntering(); });
}

void ReliefEffect::ReliefEntering() {
    IBattleWorld* world = BattleUtility::battleSchedular;
    for (const ReliefTroop& relief : data_.reliefs) {
        HeroAI* hero = world != nullptr && !BaseAI::IsNothing(legion_)
                           ? world->AddTroopToLegion(legion_, relief.troop, relief.formationCell)
                           : nullptr;
        // Only heroes that were really added count. With three records and one that yields no
        // hero, the list holds two, and the release waits for two arrivals.
        if (hero != nullptr) reliefHeroes.push_back(hero);
    }
    // With nobody walking there is no arrival to release the battle, so the hold is given back
    // here.
    if (reliefHeroes.empty()) {
        ResumeAllAI();
        return;
    }
    auto self = shared_from_this();
    // The walks start in a second loop, once the list is complete. Started in the first loop, a
    // walk that ended at once would find a list of one, match it with a count of one and release
    // the battle before the others had entered.
    for (HeroAI* hero : reliefHeroes) {
        // The walk onto the cell is simulation: both runs arrive at the same step.
        const auto listener = std::make_shared<Engine::ListenerId>();
        *listener = hero->OnWaypointComplete.AddListener([self, hero, listener](UnitAI*) {
            // The id is known only after AddListener has returned, hence the shared cell that the
            // callback reads later. Taking the listener off keeps a later walk of the same hero
            // from being counted as another arrival.
            hero->OnWaypointComplete.RemoveListener(*listener);
            self->ReliefTroopReady(*hero);
        });
        std::vector<Engine::Vector3> points = GetWayPointsOfReliefTroop(*hero);
        // FollowPath is never given an empty path: a hero without way points gets the spot it
        // already stands on.
        if (points.empty()) points.push_back(hero->GetGameObject()->Position());
        TroopMoveToLocation(*hero, std::move(points));
        // The walk's visuals: the push follows the hero until it arrives, the relief plays out.
        if (BundleProvider* bundle = BattleUtility::bundleData()) {
            // The visual is tracked under the hero's uniqueId, the same key ReliefTroopReady uses
            // to end it.
            BattlePresenter::Current().TrackedVisual(bundle->pushFxData(), hero->uniqueId,
                                                     hero->GetGameObject()->Position());
            hero->reliefFx = FxEffect::Play(bundle->reliefFxData(), *hero);
        }
    }
}

void ReliefEffect::TroopMoveToLocation(HeroAI& hero, std::vector<Engine::Vector3> wayPoints) {
    // The troop's layout hangs on the hero's anchor and its soldiers on their cells, so
    // they come along behind the hero.
    hero.FollowPath(std::move(wayPoints), 0);
}

std::vector<Engine::Vector3> ReliefEffect::GetWayPointsOfReliefTroop(const HeroAI& hero) {
    const Engine::GameObject* cell = hero.troop != nullptr ? hero.troop->followCell : nullptr;
    if (cell == nullptr) return {};
    std::vector<Engine::Vector3> points{cell->Position()};
    const Engine::GameObject* anchor = hero.followTransform;
    if (anchor != nullptr && anchor != cell) {
        const Engine::Vector3 at = anchor->Position();
        const Engine::Vector3 first = points.front();
        // The anchor is added only if it differs in at least one coordinate. A cell and an anchor
        // both at (2, 0, 1) give one point, while an anchor at (5, 0, 1) gives two, the cell
        // first.
        if (at.x != first.x || at.y != first.y || at.z != first.z) points.push_back(at);
    }
    return points;
}

void ReliefEffect::ReliefTroopReady(HeroAI& hero) {
    BattlePresenter::Current().EndTrackedVisual(hero.uniqueId, 0.0f);
    // Side A's relief heroes with a skill are marked, shown or headless, so stars agree.
    if (hero.side == 0 && hero.unitData != nullptr && hero.unitData->skillData != nullptr) {
        hero.isRelief = true;
        BattleUtility::AddHeroCell(&hero);
    }
    if (data_.occasion == EffectOccasion::BeforeBattle)
        hero.Follow(hero.troop != nullptr ? hero.troop->followCell : nullptr);
    else
        hero.Search();
    // Each hero passes here once. With two heroes the first arrival makes the count 1 and changes
    // nothing, and the second makes it 2 and releases the battle.
    if (++enterComp == static_cast<int>(reliefHeroes.size())) ResumeAllAI();
}

void ReliefEffect::PauseAllAI() {
    IBattleWorld* world = BattleUtility::battleSchedular;
    if (world == nullptr) return;
    // The occasion chooses between two kinds of hold, and ResumeAllAI has to make the same choice
    // or it would release the one that was not taken.
    if (data_.occasion == EffectOccasion::BeforeBattle)
        world->IdleBeforeBattle(true);
    else
        pauseId_ = BattleUtility::PauseBattle(BattlePauseType::Relief, false);
}

void ReliefEffect::ResumeAllAI() {
    IBattleWorld* world = BattleUtility::battleSchedular;
    if (world == nullptr) return;
    if (data_.occasion == EffectOccasion::BeforeBattle) {
        world->IdleBeforeBattle(false);
        return;
    }
    // The id kept from PauseBattle names the pause that this relief took, so it must not be
    // overwritten in between.
    BattleUtility::ResumeBattle(BattlePauseType::Relief, pauseId_);
    pauseId_ = 0;
}

} // namespace Vek::Module::Battle
