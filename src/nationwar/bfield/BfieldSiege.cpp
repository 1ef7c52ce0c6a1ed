#include "nationwar/bfield/BfieldSiege.h"

#include "battle/view/AvatarSprite.h"
#include "core/Debugger.h"
#include "data/AssetManager.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "nationwar/citybattle/NationWarBundle.h"
#include "nationwar/citybattle/PlayerInfoService.h"
#include "nationwar/citybattle/SiegePlaces.h"
#include "nationwar/citybattle/SiegeSoldierGroup.h"
#include "nationwar/citybattle/SiegeUnit.h"
#include "ui/text/StringLangUtil.h"
#include "widgets/effects/SceneSortLayer.h"
#include "widgets/icons/CommonPlayer.h"

#include <string>

namespace Vek::Module::NationWar {
namespace {

using State = SiegeUnit::State;

bool Is(const SiegeUnit* unit, State state) { return unit && unit->state == state; }

// Walks the unit to the point and lets it stand; runs on the unit, so it ends with it.
Engine::Routine CoMovePlayer(Engine::Ref<SiegeUnit> unit, Engine::Ref<Engine::GameObject> dest) {
    if (!unit) co_return;
    co_await unit->MoveTo(dest);
    if (unit) unit->Idle();
}

// Three blows a second apart, the outcome at 3 s, the end at 5.5 s.
Engine::Routine CoStartFight(Engine::Ref<SiegeUnit> unit, bool bWin) {
    for (int blow = 0; blow < 3; ++blow) {
        if (!unit) co_return;
        unit->Fight();
        co_await Engine::WaitSeconds{1.0};
    }
    if (!unit) co_return;
    bWin ? unit->Win() : unit->Die();
    co_await Engine::WaitSeconds{1.5};
    if (!unit) co_return;
    unit->FadeOut();
    co_await Engine::WaitSeconds{1.0};
    if (unit) unit->End();
}

} // namespace

BfieldSiege::BfieldSiege(const BfieldSiege& other)
    : CloneableComponent(other),
      playerInfoService(other.playerInfoService),
      unitTemplate(other.unitTemplate),
      sortLayer(other.sortLayer),
      sides(other.sides),
      cdMax(other.cdMax),
      selfSide(other.selfSide),
      npcFaction(other.npcFaction),
      myFaction(other.myFaction),
      cityName(other.cityName) {}

void BfieldSiege::RemapReferences(const Engine::CloneMap& map) {
    playerInfoService = map.Map(playerInfoService);
    unitTemplate = map.Map(unitTemplate);
    sortLayer = map.Map(sortLayer);
    for (SiegeSide*& side : sides) side = map.Map(side);
}

SiegeRow* BfieldSiege::Row(int side, int row) const {
    if (side < 0 || side >= kSides || row < 0 || row >= kRows || !sides[std::size_t(side)]) return nullptr;
    return sides[std::size_t(side)]->rows[std::size_t(row)];
}

void BfieldSiege::AddBattle(std::uint32_t i1, std::uint32_t i2, int result, bool isDefNPC,
                            bool isSelfBattle) {
    const SiegeBattle battle = SiegeBattle::CreateInstance(i1, i2, result, isDefNPC, isSelfBattle);
    (isSelfBattle ? pendingSelfBattles : pendingBattles).push_back(battle);
}

void BfieldSiege::Awake() {
    Engine::GameObject* self = GetGameObject();
    for (std::size_t index = 0; index < sides.size(); ++index)
        if (!sides[index]) sides[index] = self->GetComponentAt<SiegeSide>("side" + std::to_string(index));
    if (!unitTemplate) unitTemplate = self->FindChild("unit");
    if (unitTemplate) unitTemplate->SetActive(false);
    if (!sortLayer) sortLayer = self->GetComponentInChildren<Effects::SceneSortLayer>(true);
}

void BfieldSiege::Update() { UpdateField(Engine::Time::DeltaTime()); }

void BfieldSiege::UpdateField(float deltaTime) {
    // The half second only delays the first update after the scene was made.
    cd += deltaTime;
    if (cd < cdMax) return;
    cd = cdMax;
    UpdateRows();
}

void BfieldSiege::ApplyLooks(SiegeUnit* unit) {
    if (!bundle || !unit) return;
    if (unit->avatar) unit->avatar->ChangeAvatar(NationWarBundle::At(bundle->siegePlayerAvatars, 0));
    if (unit->soldierGroup)
        unit->soldierGroup->ChangeAvatar(NationWarBundle::At(bundle->siegeSoldierAvatars, unit->side()));
}

SiegeUnit* BfieldSiege::CreatePlayer(Engine::GameObject* anchor, int side) {
    if (!unitTemplate || !anchor) {
        Core::Debugger::LogError(std::string("BfieldSiege: no ") +
                                 (unitTemplate ? "anchor" : "unit template") + " for a unit of side " +
                                 std::to_string(side));
        return nullptr;
    }
    Engine::GameObject* object = Engine::Object::Instantiate(*unitTemplate, anchor->Parent());
    object->SetActive(true);
    object->SetLocalPosition(anchor->LocalPosition());
    object->SetLocalEulerAngles(anchor->LocalEulerAngles());
    object->SetLocalScale(anchor->LocalScale());
    auto* unit = object->GetComponent<SiegeUnit>();
    if (!unit) {
        Core::Debugger::LogError("BfieldSiege: the unit template carries no SiegeUnit");
        Engine::Object::Destroy(object);
        return nullptr;
    }
    if (bundle) {
        ApplyLooks(unit);
    } else if (assetManager) {
        const Engine::Ref<BfieldSiege> self = this;
        const Engine::Ref<SiegeUnit> later = unit;
        assetManager->Load(kBundleAsset, true, [self, later](const std::string&, Engine::AssetPtr asset) {
            if (!self) return;
            if (auto loaded = std::dynamic_pointer_cast<NationWarBundle>(asset))
                self->bundle = std::move(loaded);
            if (later) self->ApplyLooks(later.Get());
        });
    }
    if (sortLayer) sortLayer->AddObject(object);
    unit->side(side);
    unit->Idle();
    return unit;
}

SiegeUnit* BfieldSiege::EnqueuePlayer(int side, int row) {
    SiegeRow* place = Row(side, row);
    if (!place) return nullptr;
    SiegeUnit* unit = CreatePlayer(place->Anchor(SiegeRow::kEntry), side);
    MovePlayer(unit, side, row, SiegeRow::kEntry, SiegeRow::kSecondWait);
    return unit;
}

void BfieldSiege::MovePlayer(SiegeUnit* unit, int side, int row, int, int to) {
    SiegeRow* place = Row(side, row);
    if (!unit || !place) return;
    unit->StartRoutine(CoMovePlayer(unit, place->Anchor(to)));
}

void BfieldSiege::MovePlayerToBattle(SiegeUnit* unit, int side, int row, int from, int to) {
    MovePlayer(unit, side, row, from, to);
}

void BfieldSiege::RemovePlayer(SiegeUnit* unit) {
    if (!unit) return;
    if (selfPlayer.Get() == unit) selfPlayer = nullptr;
    Engine::GameObject* object = unit->GetGameObject();
    if (sortLayer) sortLayer->RemoveObject(object);
    Engine::Object::Destroy(object);
}

void BfieldSiege::SpawnPlayers() {
    std::array<int, kSides> remaining = totalPlayerNums;
    fightingPlayerNums = {0, 0};
    for (int side = 0; side < kSides; ++side) {
        for (int row = 0; row < kRows; ++row) {
            SiegeRow* place = Row(side, row);
            if (!place) continue;
            if (place->players.size() == SiegeRow::kSlots)
                for (Engine::Ref<SiegeUnit>& slot : place->players) {
                    RemovePlayer(slot.Get());
                    slot = nullptr;
                }
            else
                place->players.assign(SiegeRow::kSlots, nullptr);
        }
        // Standing on the waiting places, the front ones first; the rest enter later.
        for (int slot = SiegeRow::kFirstWait; slot <= SiegeRow::kSecondWait; ++slot)
            for (int row = 0; row < kRows && remaining[std::size_t(side)] > 0; ++row) {
                SiegeRow* place = Row(side, row);
                SiegeUnit* unit = place ? CreatePlayer(place->Anchor(slot), side) : nullptr;
                if (!unit) continue;
                --remaining[std::size_t(side)];
                ++fightingPlayerNums[std::size_t(side)];
                place->Put(slot, unit);
            }
    }
    SpawnSelfPlayer();
}

void BfieldSiege::SpawnSelfPlayer() {
    SiegeRow* row = Row(selfSide, 0);
    if (!row) return;
    SiegeUnit* self = row->At(SiegeRow::kFirstWait);
    if (!self) self = row->At(SiegeRow::kSecondWait);
    if (!self) {
        self = EnqueuePlayer(selfSide, 0);
        if (!self) return;
        ++fightingPlayerNums[std::size_t(selfSide)];
        row->Put(SiegeRow::kSecondWait, self);
    }
    selfPlayer = self;
    if (account) {
        auto record = CommonUI::CommonPlayer::CloneFrom(*account, nullptr);
        if (record) record->faction = static_cast<std::uint32_t>(myFaction);
        self->player(std::move(record));
    }
    self->ShowCircle();
}

void BfieldSiege::Clear() {
    for (int side = 0; side < kSides; ++side)
        for (int row = 0; row < kRows; ++row)
            if (SiegeRow* place = Row(side, row))
                for (Engine::Ref<SiegeUnit>& slot : place->players) {
                    RemovePlayer(slot.Get());
                    slot = nullptr;
                }
    if (sortLayer) {
        const std::vector<Engine::GameObject*> left = sortLayer->allUnits;
        for (Engine::GameObject* object : left)
            if (object && object != unitTemplate) RemovePlayer(object->GetComponent<SiegeUnit>());
    }
    totalPlayerNums = {0, 0};
    selfPlayer = nullptr;
}

void BfieldSiege::Refill() {
    for (int row = 0; row < kRows; ++row)
        for (int side = 0; side < kSides; ++side) {
            SiegeRow* place = Row(side, row);
            const auto s = std::size_t(side);
            if (!place || place->At(SiegeRow::kSecondWait) || fightingPlayerNums[s] >= totalPlayerNums[s])
                continue;
            SiegeUnit* unit = EnqueuePlayer(side, row);
            if (!unit) continue;
            unit->side(side);
            ++fightingPlayerNums[s];
            place->Put(SiegeRow::kSecondWait, unit);
        }
}

void BfieldSiege::Advance() {
    for (int row = 0; row < kRows; ++row)
        for (int side = 0; side < kSides; ++side) {
            SiegeRow* place = Row(side, row);
            if (!place || place->At(SiegeRow::kFirstWait)) continue;
            SiegeUnit* back = place->At(SiegeRow::kSecondWait);
            if (!Is(back, State::Idle)) continue;
            place->Put(SiegeRow::kSecondWait, nullptr);
            place->Put(SiegeRow::kFirstWait, back);
            MovePlayer(back, side, row, SiegeRow::kSecondWait, SiegeRow::kFirstWait);
        }
}

void BfieldSiege::CloseOrStartFights() {
    for (int battleRow = 0; battleRow < kRows; ++battleRow) {
        std::optional<SiegeBattle>& fight = ongoingBattles[std::size_t(battleRow)];
        if (!fight) continue;
        SiegeRow* attackRow = Row(0, battleRow);
        SiegeRow* defenceRow = Row(1, battleRow);
        SiegeUnit* attacker = attackRow ? attackRow->At(SiegeRow::kFightSpot) : nullptr;
        SiegeUnit* defender = defenceRow ? defenceRow->At(SiegeRow::kFightSpot) : nullptr;
        if (Is(attacker, State::Idle) && Is(defender, State::Idle)) {
            attacker->StartRoutine(CoStartFight(attacker, fight->result == 0));
            defender->StartRoutine(CoStartFight(defender, fight->result != 0));
        } else if (!attacker || !defender || (Is(attacker, State::End) && Is(defender, State::End))) {
            for (SiegeUnit* fighter : {attacker, defender})
                if (fighter) {
                    --fightingPlayerNums[std::size_t(fighter == attacker ? 0 : 1)];
                    RemovePlayer(fighter);
                }
            if (attackRow) attackRow->Put(SiegeRow::kFightSpot, nullptr);
            if (defenceRow) defenceRow->Put(SiegeRow::kFightSpot, nullptr);
            const bool own = fight->isSelfBattle;
            fight.reset();
            if (own) {
                isSelfFighting = false;
                SpawnSelfPlayer();
            }
        }
    }
}

void BfieldSiege::StartOwnFight() {
    SiegeRow* ownRow = Row(selfSide, 0);
    SiegeUnit* self = ownRow ? ownRow->At(SiegeRow::kFirstWait) : nullptr;
    if (isSelfFighting || pendingSelfBattles.empty() || ongoingBattles[0] || !Is(self, State::Idle)) return;
    const int enemySide = 1 - selfSide;
    for (int row = 0; row < kRows; ++row) {
        SiegeRow* place = Row(enemySide, row);
        SiegeUnit* enemy = place ? place->At(SiegeRow::kFirstWait) : nullptr;
        if (!enemy) continue;
        // The first enemy in front decides: still walking means no own fight yet.
        if (!Is(enemy, State::Idle)) return;
        const SiegeBattle battle = pendingSelfBattles.front();
        pendingSelfBattles.pop_front();
        isSelfFighting = true;
        if (selfSide == 0)
            EnterFight(battle, self, enemy, 1, 1, 0, row, 0);
        else
            EnterFight(battle, enemy, self, 1, 1, row, 0, 0);
        return;
    }
}

void BfieldSiege::StartOtherFights() {
    for (const MatchPattern& pattern : matchPatterns) {
        if (pendingBattles.empty()) return;
        if (pattern.fightRow < 0 || pattern.fightRow >= kRows ||
            ongoingBattles[std::size_t(pattern.fightRow)])
            continue;
        // The front place of the own side's row 0 is kept for the own unit.
        const int posA = selfSide == 0 && pattern.rowA == 0 ? SiegeRow::kSecondWait : SiegeRow::kFirstWait;
        const int posB = selfSide == 1 && pattern.rowB == 0 ? SiegeRow::kSecondWait : SiegeRow::kFirstWait;
        SiegeRow* rowA = Row(0, pattern.rowA);
        SiegeRow* rowB = Row(1, pattern.rowB);
        SiegeUnit* playerA = rowA ? rowA->At(posA) : nullptr;
        SiegeUnit* playerB = rowB ? rowB->At(posB) : nullptr;
        if (!playerA || !playerB) continue;
        const SiegeBattle battle = pendingBattles.front();
        pendingBattles.pop_front();
        EnterFight(battle, playerA, playerB, posA, posB, pattern.rowA, pattern.rowB, pattern.fightRow);
    }
}

void BfieldSiege::Trim() {
    // One pass over the six waiting places, back ones first: with only the fighters and
    // the own unit left an excess stays until they go.
    for (int side = 0; side < kSides; ++side) {
        const auto s = std::size_t(side);
        int excess = fightingPlayerNums[s] - totalPlayerNums[s];
        for (int slot = SiegeRow::kSecondWait; slot >= SiegeRow::kFirstWait && excess > 0; --slot)
            for (int row = 0; row < kRows && excess > 0; ++row) {
                SiegeRow* place = Row(side, row);
                SiegeUnit* unit = place ? place->At(slot) : nullptr;
                if (!unit || unit == selfPlayer.Get()) continue;
                RemovePlayer(unit);
                place->Put(slot, nullptr);
                --fightingPlayerNums[s];
                --excess;
            }
    }
}

void BfieldSiege::UpdateRows() {
    Refill();
    Advance();
    CloseOrStartFights();
    StartOwnFight();
    StartOtherFights();
    Trim();
    if (totalPlayerNums[0] == 0 || totalPlayerNums[1] == 0) {
        pendingBattles.clear();
        pendingSelfBattles.clear();
    }
    if (playerInfoService) playerInfoService->Load();
}

void BfieldSiege::ShowRecord(SiegeUnit* unit, std::uint32_t playerId) {
    const Engine::Ref<BfieldSiege> self = this;
    const Engine::Ref<SiegeUnit> later = unit;
    playerInfoService->AddRequest(playerId, [self,
                                             later](const std::shared_ptr<CommonUI::CommonPlayer>& record) {
        SiegeUnit* shown = later.Get();
        if (!shown || !record) return;
        shown->player(record);
        if (self && self->bundle && shown->avatar)
            shown->avatar->ChangeAvatar(NationWarBundle::At(self->bundle->siegePlayerAvatars, record->sex));
    });
}

void BfieldSiege::EnterFight(const SiegeBattle& battle, SiegeUnit* playerA, SiegeUnit* playerB, int posA,
                             int posB, int rowA, int rowB, int battleRow) {
    SiegeRow* fightA = Row(0, battleRow);
    SiegeRow* fightB = Row(1, battleRow);
    if (!playerA || !playerB || !fightA || !fightB) return;
    ongoingBattles[std::size_t(battleRow)] = battle;
    fightA->Put(SiegeRow::kFightSpot, playerA);
    fightB->Put(SiegeRow::kFightSpot, playerB);
    if (SiegeRow* from = Row(0, rowA)) from->Put(posA, nullptr);
    if (SiegeRow* from = Row(1, rowB)) from->Put(posB, nullptr);
    MovePlayerToBattle(playerA, 0, battleRow, posA, SiegeRow::kFightSpot);
    MovePlayerToBattle(playerB, 1, battleRow, posB, SiegeRow::kFightSpot);
    if (!playerA->player() && playerInfoService) ShowRecord(playerA, battle.playerIdAtk);
    if (battle.isDefNPC)
        playerB->SetNPC(cityName + Utils::StringLangUtil::Instance().STR_NW_GUARD(), npcFaction);
    else if (playerInfoService)
        ShowRecord(playerB, battle.playerIdDef);
}

} // namespace Vek::Module::NationWar
