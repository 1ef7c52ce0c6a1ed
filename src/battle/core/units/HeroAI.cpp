#include "battle/core/units/HeroAI.h"

#include "battle/core/data/UnitRecords.h"
#include "battle/core/units/Chess.h"
#include "battle/core/units/SkillAI.h"
#include "battle/core/world/BattleTime.h"
#include "battle/core/world/BattleUtility.h"
#include "core/Debugger.h"
#include "engine/scene/GameObject.h"

#include <algorithm>

namespace Vek::Module::Battle {

HeroAI::HeroAI() : avoidance(static_cast<std::size_t>(AvoidanceID::Max), 0) {}

namespace {
float StepTime() { return BattleUtility::battleTime ? BattleUtility::battleTime->deltaTime() : 0.0f; }
int Frame() { return BattleUtility::battleTime ? BattleUtility::battleTime->timeStamp : 0; }
} // namespace

void HeroAI::DoUpdate() {
    UnitAI::DoUpdate();
    if (getMpTimer > 0.0f)
        getMpTimer -= StepTime();
    else
        getMpTimer = 0.0f;
    if (heroProp) energy += heroProp->Full(HeroPropId::EngGrow) * StepTime();
    energy = std::min(energy, energyMax);
}

double HeroAI::GetGaugeAddPer() const { return heroProp ? heroProp->Stored(HeroPropId::GaugeAddPer) : 0.0; }

double HeroAI::ChangeGauge(double delta) {
    if (summonBy != nullptr) return summonBy->ChangeGauge(delta);
    if (delta == 0.0 || isMpLocked) return 0.0;
    if (delta > 0.0) {
        const double least =
            std::max(gaugeFloor / 100.0, heroProp ? heroProp->Stored(HeroPropId::GaugeMinSpeed) : 0.0);
        delta *= std::max(GetGaugeAddPer() + 1.0, least);
    }
    mp = std::clamp(mp + delta, 0.0, mpMax);
    OnMpChange.Dispatch(delta);
    if (mp >= mpMax) OnMpFilled.Dispatch(this);
    return delta;
}

void HeroAI::AddEnerge(double value) { energy = std::min(energyMax, energy + value); }

void HeroAI::Avoid(int id, float dura) {
    if (id < 0 || static_cast<std::size_t>(id) >= avoidance.size()) return;
    avoidance[static_cast<std::size_t>(id)] = Frame() + static_cast<int>(dura / BattleTime::defaultTime);
}

bool HeroAI::CheckAvoid(int id) const {
    if (id < 0) return true;
    if (static_cast<std::size_t>(id) >= avoidance.size()) return true;
    return Frame() >= avoidance[static_cast<std::size_t>(id)];
}

void HeroAI::ResetAttackCdMax() {
    const double fraction = attackCdMax > 0.0 ? attackCd / attackCdMax : 0.0;
    const double speed = heroProp ? heroProp->Full(HeroPropId::AtkSpeed) : 0.0;
    if (!(speed > 0.0)) {
        Core::Debugger::LogWarning("HeroAI " + std::to_string(heroId) + ": attack speed " +
                                   std::to_string(speed) + " keeps the attack cool-down at " +
                                   std::to_string(attackCdMax));
        return;
    }
    const double recordMax = unitData ? unitData->attackCdMax : 0.0;
    attackCdMax = recordMax / (speed / 100.0);
    if (attackCd > 0.0) attackCd = fraction * attackCdMax;
}

bool HeroAI::Attack(UnitAI* target) {
    if (attackCd > 0.0 || (attackAIBase != nullptr && attackAIBase->IsRunning())) return false;
    if (attackAIBase == nullptr) {
        attackAIBase = GetGameObject()->AddComponent<SkillAI>();
        attackAIBase->caster = this;
        attackAIBase->skillData = unitData ? unitData->attackData : nullptr;
        currentAttack = attackAIBase;
    }
    attackAIBase->Begin(target);
    attackCd = attackCdMax;
    ChangeGauge(mpAddAtk + (unitData ? unitData->mpAtk : 0.0f));
    return true;
}

HeroAI* HeroAI::MakeCopyTo(Engine::GameObject& go, bool bChess, bool isOccupy) {
    auto* copy = go.AddComponent<HeroAI>();
    copy->board = board;
    copy->heroProp = heroProp;
    copy->unitData = unitData;
    copy->heroId = heroId;
    copy->summonBy = this;
    copy->searchType = bChess ? SearchType::CHESSBOARD : SearchType::RADAR;
    if (bChess && board != nullptr) {
        auto* piece = go.AddComponent<Chess>();
        piece->unitAI = copy;
        piece->isOccupyNode = isOccupy;
        if (chess != nullptr) piece->transform.rotation = chess->transform.rotation;
        board->AddChess(piece);
        copy->chess = piece;
    }
    return copy;
}

} // namespace Vek::Module::Battle
