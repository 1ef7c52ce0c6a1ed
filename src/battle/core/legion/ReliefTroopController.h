#pragma once
// The reference-hero controller: when the battle request names a reference hero for a
// side, that hero joins its side once, right after the side's lord has finished its
// first skill, at the formation cell constant row 576 gives its range type (cell 5
// when the row is too short). A lord who never casts brings none; between two waves
// of a campaign (Out) the lord's first skill brings none either.

#include "engine/inject/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <memory>
#include <vector>

namespace Vek::Engine {
class GameObject;
}

namespace Vek::Module::Battle {

class BattleVO;
class HeroAI;
class HeroInfo;
class Legion;
class LegionData;
class MasterAI;
class TroopData;

class ReliefTroopController : public Engine::Component {
public:
    enum ReliefPVEEnterBattleState { Enter = 0, Out = 1 };
    static constexpr int kCellsRow = 576;
    static constexpr int kFallbackCell = 5;

    Legion* legionA = nullptr;
    Legion* legionB = nullptr;
    BattleVO* battleVO = nullptr;
    const TroopData* troopDataA = nullptr;
    const TroopData* troopDataB = nullptr;
    ReliefPVEEnterBattleState state = Out;
    MasterAI* masterA = nullptr;
    MasterAI* masterB = nullptr;
    // Formation cell per hero range type.
    std::vector<int> heroPositions;
    // The visuals the reference heroes came in with, shown battles only.
    std::vector<Engine::Ref<Engine::GameObject>> fxEffects;

    void InitializationRef(Legion* a, Legion* b, BattleVO* record, const LegionData* dataA,
                           const LegionData* dataB);
    // Each lord's first finished skill lets its side's reference hero in.
    void ListenToLords();
    void SetLegion(Legion* a, Legion* b) {
        legionA = a;
        legionB = b;
    }
    bool battleHasRef() const;
    // The formation cell of a range type by the row, the fallback past its end.
    int CellOf(int rangeType) const;
    HeroAI* CreatHero(Legion* legion, const TroopData* troop, std::shared_ptr<HeroInfo> record);

protected:
    void OnDestroy() override;

private:
    // Each side's reference troop template from its legion data, when none is set yet.
    void CreatTroopData(const LegionData* dataA, const LegionData* dataB);
    void CreateRefA();
    void CreateRefB();
    void CreateRef(bool sideA);
    Engine::ListenerId listenA_ = 0;
    Engine::ListenerId listenB_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace Vek::Module::Battle
