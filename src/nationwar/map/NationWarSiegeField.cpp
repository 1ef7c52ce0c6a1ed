#include "nationwar/map/NationWarSiegeField.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "nationwar/citybattle/PlayerInfoService.h"
#include "nationwar/map/NationWarCity.h"
#include "ui/text/StringLangUtil.h"
#include "widgets/icons/CommonPlayer.h"

#include <cmath>

namespace Vek::Module::NationWar {
namespace {

float Distance(Engine::Vector3 a, Engine::Vector3 b) {
    const Engine::Vector3 d = a - b;
    return std::sqrt(d.x * d.x + d.y * d.y);
}

} // namespace

void SiegeFigure::MoveTo(Engine::Vector3 target) {
    target_ = target;
    walking_ = true;
    state = State::Move;
}

void SiegeFigure::StartFight(bool wins) {
    wins_ = wins;
    fightClock_ = 0;
    state = State::Fight;
}

void SiegeFigure::Step(float seconds) {
    if (walking_) {
        const float left = Distance(position, target_);
        if (left <= speed * seconds) {
            position = target_;
            walking_ = false;
            state = State::Idle;
        } else {
            position = position + (target_ - position) * (speed * seconds / left);
        }
    } else if (fightClock_ >= 0) {
        fightClock_ += seconds;
        if (fightClock_ >= kEndAt) {
            state = State::End;
            fightClock_ = -1;
        } else if (fightClock_ >= kOutcomeAt) {
            state = wins_ ? State::Win : State::Die;
        }
    }
    if (object) object->SetLocalPosition(position);
}

SiegeFigurePtr NationWarSiegeField::CreatePlayer(Engine::Vector3 anchor, int side) {
    auto unit = std::make_shared<SiegeFigure>();
    unit->side = side;
    unit->position = anchor;
    if (figureTemplate && sortLayer) {
        unit->object = Engine::Object::Instantiate(*figureTemplate, sortLayer);
        unit->object->SetActive(true);
        unit->object->SetLocalPosition(anchor);
    }
    return unit;
}

SiegeFigurePtr NationWarSiegeField::EnqueuePlayer(int side, int row) {
    const SiegeRow& place = sides[static_cast<std::size_t>(side)].rows[static_cast<std::size_t>(row)];
    SiegeFigurePtr unit = CreatePlayer(place.anchors[3], side);
    unit->MoveTo(place.anchors[2]);
    return unit;
}

void NationWarSiegeField::RemovePlayer(const SiegeFigurePtr& unit) {
    if (!unit) return;
    if (unit == selfPlayer) selfPlayer = nullptr;
    if (unit->object) Engine::Object::Destroy(unit->object);
    unit->object = nullptr;
}

void NationWarSiegeField::Clear() {
    for (SiegeSide& side : sides)
        for (SiegeRow& row : side.rows)
            for (SiegeFigurePtr& unit : row.players) {
                RemovePlayer(unit);
                unit = nullptr;
            }
    selfPlayer = nullptr;
    fightingPlayerNums = {0, 0};
}

void NationWarSiegeField::SpawnPlayers() {
    Clear();
    std::array<int, kSides> toPlace = model ? model->totalPlayerNums : std::array<int, kSides>{};
    for (int side = 0; side < kSides; ++side)
        for (int slot = 1; slot <= 2; ++slot)
            for (int row = 0; row < kRows && toPlace[static_cast<std::size_t>(side)] > 0; ++row) {
                SiegeRow& place = sides[static_cast<std::size_t>(side)].rows[static_cast<std::size_t>(row)];
                place.players[static_cast<std::size_t>(slot)] =
                    CreatePlayer(place.anchors[static_cast<std::size_t>(slot)], side);
                --toPlace[static_cast<std::size_t>(side)];
                ++fightingPlayerNums[static_cast<std::size_t>(side)];
            }
    SpawnSelfPlayer();
}

void NationWarSiegeField::SpawnSelfPlayer() {
    const auto side = static_cast<std::size_t>(SelfSide());
    SiegeRow& row = sides[side].rows[0];
    selfPlayer = row.players[1] ? row.players[1] : row.players[2];
    if (!selfPlayer) {
        selfPlayer = EnqueuePlayer(static_cast<int>(side), 0);
        row.players[2] = selfPlayer;
        ++fightingPlayerNums[side];
    }
    selfPlayer->playerId = selfId;
    selfPlayer->hasPlayer = true;
    selfPlayer->name = selfName;
    if (selfPlayer->object)
        if (auto* label = selfPlayer->object->GetComponentAt<Engine::UILabel>("name")) label->text(selfName);
}

void NationWarSiegeField::UpdateField(float deltaTime) {
    for (SiegeSide& side : sides)
        for (SiegeRow& row : side.rows)
            for (const SiegeFigurePtr& unit : row.players)
                if (unit) unit->Step(deltaTime);
    // Once the first half second is over the rows step every frame.
    cd += deltaTime;
    if (cd < cdMax) return;
    cd = cdMax;
    UpdateRows();
}

void NationWarSiegeField::Refill() {
    for (int row = 0; row < kRows; ++row)
        for (int side = 0; side < kSides; ++side) {
            const auto s = static_cast<std::size_t>(side);
            SiegeFigurePtr& back = sides[s].rows[static_cast<std::size_t>(row)].players[2];
            if (back || fightingPlayerNums[s] >= model->totalPlayerNums[s]) continue;
            back = EnqueuePlayer(side, row);
            ++fightingPlayerNums[s];
        }
}

void NationWarSiegeField::StepForward() {
    for (int row = 0; row < kRows; ++row)
        for (int side = 0; side < kSides; ++side) {
            SiegeRow& place = sides[static_cast<std::size_t>(side)].rows[static_cast<std::size_t>(row)];
            if (place.players[1] || !place.players[2] || place.players[2]->state != SiegeFigure::State::Idle)
                continue;
            place.players[1] = std::move(place.players[2]);
            place.players[1]->MoveTo(place.anchors[1]);
        }
}

void NationWarSiegeField::RunFights() {
    for (int fightRow = 0; fightRow < kRows; ++fightRow) {
        std::optional<SiegeBattle>& fight = model->ongoingBattles[static_cast<std::size_t>(fightRow)];
        if (!fight) continue;
        SiegeFigurePtr& a = sides[0].rows[static_cast<std::size_t>(fightRow)].players[0];
        SiegeFigurePtr& d = sides[1].rows[static_cast<std::size_t>(fightRow)].players[0];
        const auto idle = [](const SiegeFigurePtr& unit) { return unit->state == SiegeFigure::State::Idle; };
        const auto ended = [](const SiegeFigurePtr& unit) { return unit->state == SiegeFigure::State::End; };
        if (a && d && idle(a) && idle(d)) {
            a->StartFight(fight->result == 0);
            d->StartFight(fight->result != 0);
        } else if (!a || !d || (ended(a) && ended(d))) {
            for (SiegeFigurePtr* unit : {&a, &d})
                if (*unit) {
                    --fightingPlayerNums[static_cast<std::size_t>((*unit)->side)];
                    RemovePlayer(*unit);
                    *unit = nullptr;
                }
            const bool own = fight->isSelfBattle;
            fight.reset();
            if (own) {
                model->isSelfFighting = false;
                SpawnSelfPlayer();
            }
        }
    }
}

void NationWarSiegeField::StartOwnFight() {
    const int ownSide = SelfSide();
    const int otherSide = 1 - ownSide;
    const SiegeFigurePtr& self = sides[static_cast<std::size_t>(ownSide)].rows[0].players[1];
    if (model->isSelfFighting || model->pendingSelfBattles.empty() || model->ongoingBattles[0] || !self ||
        self->state != SiegeFigure::State::Idle)
        return;
    for (int row = 0; row < kRows; ++row) {
        const SiegeFigurePtr& enemy =
            sides[static_cast<std::size_t>(otherSide)].rows[static_cast<std::size_t>(row)].players[1];
        if (!enemy) continue;
        if (enemy->state != SiegeFigure::State::Idle) return;
        const SiegeBattle battle = model->pendingSelfBattles.front();
        model->pendingSelfBattles.pop_front();
        model->isSelfFighting = true;
        const SiegeFigurePtr mine = self, theirs = enemy;
        if (ownSide == 0)
            EnterFight(battle, mine, theirs, 1, 1, 0, row, 0);
        else
            EnterFight(battle, theirs, mine, 1, 1, row, 0, 0);
        return;
    }
}

void NationWarSiegeField::StartOtherFights() {
    const int ownSide = SelfSide();
    for (const MatchPattern& pattern : NationWarSiegeModel::kMatchPatterns) {
        if (model->pendingBattles.empty()) return;
        if (model->ongoingBattles[static_cast<std::size_t>(pattern.fightRow)]) continue;
        // The slot holding the own figure is never taken.
        const int attackerSlot = pattern.rowA == 0 && ownSide == 0 ? 2 : 1;
        const int defenderSlot = attackerSlot == 1 && ownSide == 1 && pattern.rowB == 0 ? 2 : 1;
        const SiegeFigurePtr attacker = sides[0]
                                            .rows[static_cast<std::size_t>(pattern.rowA)]
                                            .players[static_cast<std::size_t>(attackerSlot)];
        const SiegeFigurePtr defender = sides[1]
                                            .rows[static_cast<std::size_t>(pattern.rowB)]
                                            .players[static_cast<std::size_t>(defenderSlot)];
        if (!attacker || !defender) continue;
        const SiegeBattle battle = model->pendingBattles.front();
        model->pendingBattles.pop_front();
        EnterFight(battle, attacker, defender, attackerSlot, defenderSlot, pattern.rowA, pattern.rowB,
                   pattern.fightRow);
    }
}

void NationWarSiegeField::RemoveSurplus() {
    for (int side = 0; side < kSides; ++side) {
        const auto s = static_cast<std::size_t>(side);
        int excess = fightingPlayerNums[s] - model->totalPlayerNums[s];
        for (int slot = 2; slot >= 1 && excess > 0; --slot)
            for (int row = 0; row < kRows && excess > 0; ++row) {
                SiegeFigurePtr& unit =
                    sides[s].rows[static_cast<std::size_t>(row)].players[static_cast<std::size_t>(slot)];
                if (!unit || unit == selfPlayer) continue;
                RemovePlayer(unit);
                unit = nullptr;
                --fightingPlayerNums[s];
                --excess;
            }
    }
}

void NationWarSiegeField::UpdateRows() {
    if (!model) return;
    Refill();
    StepForward();
    RunFights();
    StartOwnFight();
    StartOtherFights();
    RemoveSurplus();
    if (model->totalPlayerNums[0] == 0 || model->totalPlayerNums[1] == 0) {
        model->pendingBattles.clear();
        model->pendingSelfBattles.clear();
    }
    if (playerInfoService) playerInfoService->Load();
}

std::string NationWarSiegeField::GuardName() const {
    const NationWarCity* city = model && model->cityVO ? model->cityVO->city : nullptr;
    return (city ? city->cityName : std::string()) + Utils::StringLangUtil::Instance().STR_NW_GUARD();
}

void NationWarSiegeField::ShowName(const SiegeFigurePtr& figure, const std::string& name) {
    figure->hasPlayer = true;
    figure->name = name;
    if (figure->object)
        if (auto* label = figure->object->GetComponentAt<Engine::UILabel>("name")) label->text(name);
}

void NationWarSiegeField::ShowRecord(const SiegeFigurePtr& figure, std::uint32_t playerId) {
    figure->playerId = playerId;
    if (!playerInfoService) return;
    const std::weak_ptr<SiegeFigure> later = figure;
    playerInfoService->AddRequest(playerId, [later](const std::shared_ptr<CommonUI::CommonPlayer>& record) {
        const SiegeFigurePtr shown = later.lock();
        if (!shown || !record) return;
        shown->hasPlayer = true;
        shown->name = record->name;
        if (shown->object)
            if (auto* label = shown->object->GetComponentAt<Engine::UILabel>("name"))
                label->text(record->name);
    });
}

void NationWarSiegeField::EnterFight(const SiegeBattle& battle, const SiegeFigurePtr& attacker,
                                     const SiegeFigurePtr& defender, int attackerSlot, int defenderSlot,
                                     int attackRow, int defenceRow, int fightRow) {
    const auto f = static_cast<std::size_t>(fightRow);
    model->ongoingBattles[f] = battle;
    sides[0].rows[static_cast<std::size_t>(attackRow)].players[static_cast<std::size_t>(attackerSlot)] =
        nullptr;
    sides[1].rows[static_cast<std::size_t>(defenceRow)].players[static_cast<std::size_t>(defenderSlot)] =
        nullptr;
    sides[0].rows[f].players[0] = attacker;
    sides[1].rows[f].players[0] = defender;
    attacker->MoveTo(sides[0].rows[f].anchors[0]);
    defender->MoveTo(sides[1].rows[f].anchors[0]);
    if (!attacker->hasPlayer) ShowRecord(attacker, battle.playerIdAtk);
    if (battle.isDefNPC)
        ShowName(defender, GuardName());
    else
        ShowRecord(defender, battle.playerIdDef);
}

} // namespace Vek::Module::NationWar
