#pragma once
// The one accessor of the battle data bundle. It answers lookups by id from either
// form of the bundle: the data object (a BundleData whose fields hold the records), or
// the binary form (a list of units, each record built on its first lookup). Lookups
// never throw: a missing id is logged as the bundle's readers expect and answers
// nothing. Records returned are the bundle's own, shared by every battle, except the
// troop copies of GetTroopData (whose hero record a copy may own).

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace Vek::Core::PB {
class BundleData_;
class MinionCardsConfig;
} // namespace Vek::Core::PB

namespace Vek::Tools::Obj2Bin {
class UnitList;
}

namespace Vek::Module::Battle {

class BundleData;
class LegionData;
class TroopData;
class HeroData;
class SoldierData;
class OptionalData;
class ReliefData;
class FormationData;
class BattleData;
class SkillData;
class EffectTable;
class MasterData;
class FxData;

class BundleProvider {
public:
    BundleProvider();
    ~BundleProvider();

    // The data-object form.
    void Init(std::shared_ptr<BundleData> bundle);
    // The binary form, from the bytes of a unit list. The bundle is downloaded input:
    // a list that does not decode, is empty, repeats an instance id, names an unknown
    // type code or whose root is not a bundle is refused with an error and leaves the
    // provider empty. False when refused.
    bool Init(std::span<const std::uint8_t> units);
    bool Init(std::unique_ptr<Tools::Obj2Bin::UnitList> units);

    // Builds every record of a unit list at once and answers its root bundle (which
    // keeps the list alive), or nothing with an error when the list is refused.
    static std::shared_ptr<BundleData> Materialise(std::span<const std::uint8_t> units);

    std::shared_ptr<BundleData> data;
    const Core::PB::BundleData_* data_ = nullptr;

    // Whether either form is held.
    bool IsLoaded() const { return data != nullptr || data_ != nullptr; }
    // Units of the binary form (0 for the data-object form).
    std::size_t UnitCount() const;

    int BattleVersion() const;
    LegionData* GetLegionData(int legionId);
    std::unique_ptr<TroopData> GetTroopData(int heroId);
    // The bundle's own hero record of a hero id (one record may serve several ids).
    HeroData* GetHeroData(int heroId);
    SoldierData* GetNewSoldierData(int soldierid,
                                   const Core::PB::MinionCardsConfig* theBuqusConfig = nullptr);
    OptionalData* GetOptionalData(int id);
    ReliefData* GetReliefData(int id);
    FormationData* GetFormationData(int formationId);
    SkillData* GetLibrarySkill(int skillId);
    SkillData* GetMasterSkill(int skillId);
    BattleData* GetNewBieGuide(int battleDataId);

    BattleData* battleData();
    EffectTable* effectTable();
    OptionalData* pvpOptionalData();
    MasterData* dummyMaster();
    FxData* pushFxData();
    FxData* reliefFxData();
    FxData* footAuraFxData();
    FxData* boosAuraFxData();
    FxData* refReliefFxData();

    std::string BattleMapDataUrl() const;
    // The asset name of a battle map: the prefix followed by the decimal id.
    std::string GetBattleMapName(int battleMapId) const;

private:
    void Clear();
    // The bundle's own troop of a hero id.
    TroopData* FindTroop(int heroId);
    template <class T>
    T* FindUnit(std::span<const std::int32_t> ids, int key);
    template <class T>
    T* UnitAt(std::int32_t id);

    std::unique_ptr<Tools::Obj2Bin::UnitList> lib_;
};

} // namespace Vek::Module::Battle
