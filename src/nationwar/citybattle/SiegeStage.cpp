/*
 * Plays reported fights with units that walk from an entry point to the waiting places and on to a
 * fight spot, where they fight and are removed. UpdateRows advances this frame by frame, reading
 * the units' states to see whether their walk or fight routines have finished. Three records have
 * to agree: the slots of the rows, the count of units on stage per side, and the ongoing fights in
 * the SiegeFights the derived scene supplies. SpawnPlayers has to come before updates with fights,
 * because it sizes the slots and Put drops a unit whose slot does not exist.
 */
#include "nationwar/citybattle/SiegeStage.h"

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
    // Idle follows even if the point was null or vanished on the way, so such a unit counts as
    // arrived and does not hold up the steps that wait for Idle.
    if (unit) unit->Idle();
}

// Three blows a second apart, the outcome at 3 s, the end at 5.5 s.
Engine::Routine CoStartFight(Engine::Ref<SiegeUnit> unit, bool bWin) {
    for (int blow = 0; blow < 3; ++blow) {
        if (!unit) co_return;
        // The first blow takes the unit out of Idle, which keeps CloseOrStartFights from starting
        // the same fight again.
        unit->Fight();
        co_await Engine::WaitSeconds{1.0};
    }
    if (!unit) co_return;
    bWin ? unit->Win() : unit->Die();
    co_await Engine::WaitSeconds{1.5};
    // The unit can be removed during a wait, so the Ref is tested after each one before it is
    // used.
    if (!unit) co_return;
    unit->FadeOut();
    co_await Engine::WaitSeconds{1.0};
    if (unit) unit->End();
}

} // namespace

// A clone takes over the scene's settings but not the running state: the bundle, the counts, the
// own unit, the account and the asset loader start at their defaults. The last two therefore have
// to be set on the clone as well.
SiegeStage::SiegeStage(const SiegeStage& other)
    : Component(other),
      playerInfoService(other.playerInfoService),
      unitTemplate(other.unitTemplate),
      sortLayer(other.sortLayer),
      sides(other.sides),
      cdMax(other.cdMax),
      npcFaction(other.npcFaction),
      cityName(other.cityName) {}

// The copied pointers still name the source's objects; mapping them makes the clone work on its
// own sides, template and sort layer.
void SiegeStage::RemapReferences(const Engine::CloneMap& map) {
    playerInfoService = map.Map(playerInfoService);
    unitTemplate = map.Map(unitTemplate);
    sortLayer = map.Map(sortLayer);
    for (SiegeSide*& side : sides) side = map.Map(side);
}

// Gives null for an index out of range, a missing side or a missing row, so callers can pass
// unchecked numbers but have to test the result.
SiegeRow* SiegeStage::Row(int side, int row) const {
    if (side < 0 || side >= kSides || row < 0 || row >= kRows || !sides[std::size_t(side)]) return nullptr;
    return sides[std::size_t(side)]->rows[std::size_t(row)];
}

void SiegeStage::Awake() {
    Engine::GameObject* self = GetGameObject();
    for (std::size_t index = 0; index < sides.size(); ++index)
        if (!sides[index]) sides[index] = self->GetComponentAt<SiegeSide>("side" + std::to_string(index));
    if (!unitTemplate) unitTemplate = self->FindChild("unit");
    // The template stays hidden as a model to copy; CreatePlayer switches each copy on.
    if (unitTemplate) unitTemplate->SetActive(false);
    if (!sortLayer) sortLayer = self->GetComponentInChildren<Effects::SceneSortLayer>(true);
}

void SiegeStage::Update() { UpdateField(Engine::Time::DeltaTime()); }

void SiegeStage::UpdateField(float deltaTime) {
    // The half second only delays the first update after the scene was made.
    cd += deltaTime;
    if (cd < cdMax) return;
    cd = cdMax;
    UpdateRows();
}

// The figure is dressed by sex and its soldiers by side. Without a bundle nothing happens, and the
// load callback in CreatePlayer calls this again once the asset is there.
void SiegeStage::ApplyLooks(SiegeUnit* unit, int sex) {
    if (!bundle || !unit) return;
    if (unit->avatar) unit->avatar->ChangeAvatar(NationWarBundle::At(bundle->siegePlayerAvatars, sex));
    if (unit->soldierGroup)
        unit->soldierGroup->ChangeAvatar(NationWarBundle::At(bundle->siegeSoldierAvatars, unit->side()));
}

SiegeUnit* SiegeStage::CreatePlayer(Engine::GameObject* anchor, int side, int sex) {
    if (!unitTemplate || !anchor) {
        Core::Debugger::LogError(std::string("SiegeStage: no ") +
                                 (unitTemplate ? "anchor" : "unit template") + " for a unit of side " +
                                 std::to_string(side));
        return nullptr;
    }
    // The copy gets the anchor's own parent, so the anchor's local position, angles and scale can
    // be taken over unchanged.
    Engine::GameObject* object = Engine::Object::Instantiate(*unitTemplate, anchor->Parent());
    object->SetActive(true);
    object->SetLocalPosition(anchor->LocalPosition());
    object->SetLocalEulerAngles(anchor->LocalEulerAngles());
    object->SetLocalScale(anchor->LocalScale());
    auto* unit = object->GetComponent<SiegeUnit>();
    if (!unit) {
        Core::Debugger::LogError("SiegeStage: the unit template carries no SiegeUnit");
        Engine::Object::Destroy(object);
        return nullptr;
    }
    // The soldiers dress by side, so the side comes first.
    unit->side(side);
    if (bundle) {
        ApplyLooks(unit, sex);
    } else if (assetManager) {
        // Stage and unit may both be gone when the asset arrives, so the callback holds Refs and
        // tests each. A unit made before the bundle is there stands undressed until then.
        const Engine::Ref<SiegeStage> self = this;
        const Engine::Ref<SiegeUnit> later = unit;
        assetManager->Load(kBundleAsset, true,
                           [self, later, sex](const std::string&, Engine::AssetPtr asset) {
                               if (!self) return;
                               if (auto loaded = std::dynamic_pointer_cast<NationWarBundle>(asset))
                                   self->bundle = std::move(loaded);
                               if (later) self->ApplyLooks(later.Get(), sex);
                           });
    }
    if (sortLayer) sortLayer->AddObject(object);
    unit->Idle();
    return unit;
}

// Creates the unit at the entry point and sends it to the back waiting place, but neither fills
// the slot nor raises the count. The caller does both, and has to allow for null.
SiegeUnit* SiegeStage::EnqueuePlayer(int side, int row, int sex) {
    SiegeRow* place = Row(side, row);
    if (!place) return nullptr;
    SiegeUnit* unit = CreatePlayer(place->Anchor(SiegeRow::kEntry), side, sex);
    MovePlayer(unit, side, row, SiegeRow::kEntry, SiegeRow::kSecondWait);
    return unit;
}

// Starts the walk without touching the slots. Callers update those themselves, so a slot names the
// place a unit is heading for, not where it stands at the moment.
void SiegeStage::MovePlayer(SiegeUnit* unit, int side, int row, int, int to) {
    SiegeRow* place = Row(side, row);
    if (!unit || !place) return;
    unit->StartRoutine(CoMovePlayer(unit, place->Anchor(to)));
}

void SiegeStage::MovePlayerToBattle(SiegeUnit* unit, int side, int row, int from, int to) {
    MovePlayer(unit, side, row, from, to);
}

void SiegeStage::RemovePlayer(SiegeUnit* unit) {
    if (!unit) return;
    // The derived scene hears of the own unit's departure while the unit and selfPlayer are still
    // valid, which is why this comes before the Destroy.
    if (selfPlayer.Get() == unit) {
        OnSelfLeaving();
        selfPlayer = nullptr;
    }
    Engine::GameObject* object = unit->GetGameObject();
    if (sortLayer) sortLayer->RemoveObject(object);
    Engine::Object::Destroy(object);
}

// Rebuilds both sides from the reported totals, up to six units a side. With a total of 4, the
// three front places are filled and then the back place of row 0; with 8, six stand at once and
// Refill brings more in as places come free.
void SiegeStage::SpawnPlayers() {
    const SiegeFights* fights = Fights();
    std::array<int, kSides> remaining = fights ? fights->totalPlayerNums : std::array<int, kSides>{};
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

// Chooses the own unit from row 0 of the own side, the front place before the back one, so a unit
// already waiting there takes the role. Without fights the side falls back to 0.
void SiegeStage::SpawnSelfPlayer() {
    const SiegeFights* fights = Fights();
    const int selfSide = fights ? fights->selfSide : 0;
    SiegeRow* row = Row(selfSide, 0);
    if (!row) return;
    SiegeUnit* self = row->At(SiegeRow::kFirstWait);
    if (!self) self = row->At(SiegeRow::kSecondWait);
    if (!self) {
        // With nobody waiting, one unit walks in whatever the reported total is. The count may
        // then exceed the total, but Trim passes over the own unit.
        self = EnqueuePlayer(selfSide, 0, SelfSex());
        if (!self) return;
        ++fightingPlayerNums[std::size_t(selfSide)];
        row->Put(SiegeRow::kSecondWait, self);
    }
    selfPlayer = self;
    ShowSelf(self);
    self->ShowCircle();
}

void SiegeStage::Clear() {
    for (int side = 0; side < kSides; ++side)
        for (int row = 0; row < kRows; ++row)
            if (SiegeRow* place = Row(side, row))
                for (Engine::Ref<SiegeUnit>& slot : place->players) {
                    RemovePlayer(slot.Get());
                    slot = nullptr;
                }
    if (sortLayer) {
        // RemovePlayer calls the layer's RemoveObject, so the loop walks a copy of the list. It
        // catches units that are in no slot and leaves the template alone.
        const std::vector<Engine::GameObject*> left = sortLayer->allUnits;
        for (Engine::GameObject* object : left)
            if (object && object != unitTemplate) RemovePlayer(object->GetComponent<SiegeUnit>());
    }
    // RemovePlayer may have made this call already for the own unit, so an override has to bear
    // being called twice in one Clear.
    OnSelfLeaving();
    selfPlayer = nullptr;
}

// Sends at most one unit per row and side into an empty back place while the side has fewer units
// on stage than reported. With 5 on stage and a total of 6, the lowest free row gets one and the
// others are passed over.
void SiegeStage::Refill(SiegeFights& fights) {
    for (int row = 0; row < kRows; ++row)
        for (int side = 0; side < kSides; ++side) {
            SiegeRow* place = Row(side, row);
            const auto s = std::size_t(side);
            if (!place || place->At(SiegeRow::kSecondWait) ||
                fightingPlayerNums[s] >= fights.totalPlayerNums[s])
                continue;
            SiegeUnit* unit = EnqueuePlayer(side, row);
            if (!unit) continue;
            unit->side(side);
            ++fightingPlayerNums[s];
            place->Put(SiegeRow::kSecondWait, unit);
        }
}

void SiegeStage::Advance() {
    for (int row = 0; row < kRows; ++row)
        for (int side = 0; side < kSides; ++side) {
            SiegeRow* place = Row(side, row);
            if (!place || place->At(SiegeRow::kFirstWait)) continue;
            SiegeUnit* back = place->At(SiegeRow::kSecondWait);
            // A unit still walking in is left until it stands. A second walk would move it against
            // the first, whose end would also set Idle too early.
            if (!Is(back, State::Idle)) continue;
            // The back place comes free as soon as the walk forward starts, so the next update's
            // Refill can already send a successor.
            place->Put(SiegeRow::kSecondWait, nullptr);
            place->Put(SiegeRow::kFirstWait, back);
            MovePlayer(back, side, row, SiegeRow::kSecondWait, SiegeRow::kFirstWait);
        }
}

void SiegeStage::CloseOrStartFights(SiegeFights& fights) {
    for (int battleRow = 0; battleRow < kRows; ++battleRow) {
        std::optional<SiegeBattle>& fight = fights.ongoingBattles[std::size_t(battleRow)];
        if (!fight) continue;
        SiegeRow* attackRow = Row(0, battleRow);
        SiegeRow* defenceRow = Row(1, battleRow);
        SiegeUnit* attacker = attackRow ? attackRow->At(SiegeRow::kFightSpot) : nullptr;
        SiegeUnit* defender = defenceRow ? defenceRow->At(SiegeRow::kFightSpot) : nullptr;
        // Both fighters have to stand on the spot before either strikes. Result 0 gives the
        // attacker Win and the defender Die; another value turns this round.
        if (Is(attacker, State::Idle) && Is(defender, State::Idle)) {
            attacker->StartRoutine(CoStartFight(attacker, fight->result == 0));
            defender->StartRoutine(CoStartFight(defender, fight->result != 0));
        } else if (!attacker || !defender || (Is(attacker, State::End) && Is(defender, State::End))) {
            // Winner and loser both leave, once both have reached End. A fight that lost a
            // fighter, for example because SpawnPlayers emptied the rows, is closed here too, as
            // it would otherwise block its row.
            for (SiegeUnit* fighter : {attacker, defender})
                if (fighter) {
                    --fightingPlayerNums[std::size_t(fighter == attacker ? 0 : 1)];
                    RemovePlayer(fighter);
                }
            if (attackRow) attackRow->Put(SiegeRow::kFightSpot, nullptr);
            if (defenceRow) defenceRow->Put(SiegeRow::kFightSpot, nullptr);
            // Read before the reset, which destroys the battle this flag belongs to.
            const bool own = fight->isSelfBattle;
            fight.reset();
            if (own) {
                fights.isSelfFighting = false;
                // The own unit was removed with its fight, so another one is chosen or walks in
                // for the next.
                SpawnSelfPlayer();
            }
        }
    }
}

// Own fights are shown in fight row 0 with the unit at the front of the own side's row 0. That row
// has to be free, and the unit has to be standing there.
void SiegeStage::StartOwnFight(SiegeFights& fights) {
    const int selfSide = fights.selfSide;
    SiegeRow* ownRow = Row(selfSide, 0);
    SiegeUnit* self = ownRow ? ownRow->At(SiegeRow::kFirstWait) : nullptr;
    if (fights.isSelfFighting || fights.pendingSelfBattles.empty() || fights.ongoingBattles[0] ||
        !Is(self, State::Idle))
        return;
    const int enemySide = 1 - selfSide;
    for (int row = 0; row < kRows; ++row) {
        SiegeRow* place = Row(enemySide, row);
        SiegeUnit* enemy = place ? place->At(SiegeRow::kFirstWait) : nullptr;
        if (!enemy) continue;
        // The first enemy in front decides: still walking means no own fight yet.
        if (!Is(enemy, State::Idle)) return;
        // Copied rather than referenced, because the pop destroys the element in the queue.
        const SiegeBattle battle = fights.pendingSelfBattles.front();
        fights.pendingSelfBattles.pop_front();
        fights.isSelfFighting = true;
        // EnterFight expects the attacker first. If the own side defends and the enemy stands in
        // row 2, the call passes the enemy with rowA 2 and the own unit with rowB 0.
        if (selfSide == 0)
            EnterFight(battle, self, enemy, 1, 1, 0, row, 0);
        else
            EnterFight(battle, enemy, self, 1, 1, row, 0, 0);
        return;
    }
}

// Goes through the patterns in order and gives each free fight row a battle when both named places
// hold a unit. EnterFight empties those places, so a later pattern in the same pass cannot take
// the same unit twice.
void SiegeStage::StartOtherFights(SiegeFights& fights) {
    const int selfSide = fights.selfSide;
    for (const MatchPattern& pattern : matchPatterns) {
        if (fights.pendingBattles.empty()) return;
        if (pattern.fightRow < 0 || pattern.fightRow >= kRows ||
            fights.ongoingBattles[std::size_t(pattern.fightRow)])
            continue;
        // The front place of the own side's row 0 is kept for the own unit.
        const int posA = selfSide == 0 && pattern.rowA == 0 ? SiegeRow::kSecondWait : SiegeRow::kFirstWait;
        // With selfSide 1, a pattern with row 0 on both sides takes the front place of side 0 but
        // the back place of side 1.
        const int posB = selfSide == 1 && pattern.rowB == 0 ? SiegeRow::kSecondWait : SiegeRow::kFirstWait;
        SiegeRow* rowA = Row(0, pattern.rowA);
        SiegeRow* rowB = Row(1, pattern.rowB);
        SiegeUnit* playerA = rowA ? rowA->At(posA) : nullptr;
        SiegeUnit* playerB = rowB ? rowB->At(posB) : nullptr;
        if (!playerA || !playerB) continue;
        const SiegeBattle battle = fights.pendingBattles.front();
        fights.pendingBattles.pop_front();
        EnterFight(battle, playerA, playerB, posA, posB, pattern.rowA, pattern.rowB, pattern.fightRow);
    }
}

void SiegeStage::Trim(const SiegeFights& fights) {
    // One pass over the six waiting places, back ones first: with only the fighters and
    // the own unit left an excess stays until they go.
    for (int side = 0; side < kSides; ++side) {
        const auto s = std::size_t(side);
        // With 5 units on stage and a total of 3 the excess is 2, so two waiting units go; a
        // negative excess removes nobody.
        int excess = fightingPlayerNums[s] - fights.totalPlayerNums[s];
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

// The order matters: fights are closed before new ones start, so a freed row can be used in the
// same update, and the own fight gets the first claim on fight row 0.
void SiegeStage::UpdateRows() {
    if (SiegeFights* fights = Fights()) {
        Refill(*fights);
        Advance();
        CloseOrStartFights(*fights);
        StartOwnFight(*fights);
        StartOtherFights(*fights);
        Trim(*fights);
        // Once a side has no players left, the fights not yet shown are dropped; those already
        // under way play to their end.
        if (fights->totalPlayerNums[0] == 0 || fights->totalPlayerNums[1] == 0) {
            fights->pendingBattles.clear();
            fights->pendingSelfBattles.clear();
        }
    }
    // Comes last so that requests added by ShowRecord during this update are already with the
    // service.
    if (playerInfoService) playerInfoService->Load();
}

// Needs playerInfoService to be set, which EnterFight checks. The record may arrive after the unit
// has gone, and the name and flag are filled in even if the stage itself has gone.
void SiegeStage::ShowRecord(SiegeUnit* unit, std::uint32_t playerId) {
    const Engine::Ref<SiegeStage> self = this;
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

// Moves two units from their waiting places to the fight spots of battleRow, which may differ from
// the rows they waited in. With rowA 0, rowB 2 and battleRow 0, the defender leaves row 2 and
// walks to the spot of row 0.
void SiegeStage::EnterFight(const SiegeBattle& battle, SiegeUnit* playerA, SiegeUnit* playerB, int posA,
                            int posB, int rowA, int rowB, int battleRow) {
    SiegeRow* fightA = Row(0, battleRow);
    SiegeRow* fightB = Row(1, battleRow);
    SiegeFights* fights = Fights();
    // Row gives null for a battleRow out of range, so this test also guards the index into
    // ongoingBattles, and nothing is changed when a part is missing.
    if (!playerA || !playerB || !fightA || !fightB || !fights) return;
    fights->ongoingBattles[std::size_t(battleRow)] = battle;
    fightA->Put(SiegeRow::kFightSpot, playerA);
    fightB->Put(SiegeRow::kFightSpot, playerB);
    if (SiegeRow* from = Row(0, rowA)) from->Put(posA, nullptr);
    if (SiegeRow* from = Row(1, rowB)) from->Put(posB, nullptr);
    MovePlayerToBattle(playerA, 0, battleRow, posA, SiegeRow::kFightSpot);
    MovePlayerToBattle(playerB, 1, battleRow, posB, SiegeRow::kFightSpot);
    // An attacker that already has a record keeps it, so no request is made for it.
    if (!playerA->player() && playerInfoService) ShowRecord(playerA, battle.playerIdAtk);
    if (battle.isDefNPC)
        playerB->SetNPC(cityName + Utils::StringLangUtil::Instance().STR_NW_GUARD(), npcFaction);
    else if (playerInfoService)
        ShowRecord(playerB, battle.playerIdDef);
}

} // namespace Vek::Module::NationWar
