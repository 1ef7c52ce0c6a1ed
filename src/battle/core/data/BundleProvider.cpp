/*
 * Answers battle data lookups from whichever bundle form an Init call stored. Each Init clears the
 * previous state first, so a refused bundle leaves nothing loaded. Lookups try the data object
 * first, scanning its record lists with FindRecord; otherwise they take unit ids from the root
 * twin and go through FindUnit or UnitAt, which build the record from the unit list. Serializer
 * exceptions are caught here and turned into a log line and an empty answer.
 */
#include "battle/core/data/BundleProvider.h"

#include "battle/core/data/BundleData.h"
#include "battle/core/data/EffectRecords.h"
#include "battle/core/data/TypeHelper.h"
#include "battle/core/data/UnitRecords.h"
#include "core/Debugger.h"
#include "data/serial/Serializer.h"
#include "data/serial/UnitList.h"
#include "data/serial/Utils.h"
#include "proto/BundleData_.h"
#include "proto/MinionCardsConfig.h"

#include <algorithm>
#include <vector>

namespace Vek::Module::Battle {

namespace Obj2Bin = Tools::Obj2Bin;
using Core::Debugger;

namespace {

// The first record of the list whose key is the asked one; empty slots are skipped.
template <class T, class KeyOf>
T* FindRecord(const std::vector<T*>& records, int key, KeyOf keyOf) {
    for (T* record : records)
        if (record != nullptr && keyOf(*record) == key) return record;
    return nullptr;
}

// Hands the pointer straight through so that a lookup can be wrapped in its return statement; only
// a null result writes a line, the text followed by the key.
template <class T>
T* WarnIfMissing(T* found, std::string_view text, int key, bool error = false) {
    if (found == nullptr) {
        std::string line = std::string(text) + std::to_string(key);
        if (error)
            Debugger::LogError(line);
        else
            Debugger::LogWarning(line);
    }
    return found;
}

// The troop's heroData must not be null; FindTroop checks that before calling. A hero matches by
// the record's main id or by any entry of heroIDs.
bool HeroMatches(const TroopData& troop, int heroId) {
    const HeroData* hero = troop.heroData;
    return hero->heroId == heroId ||
           std::find(hero->heroIDs.begin(), hero->heroIDs.end(), heroId) != hero->heroIDs.end();
}

} // namespace

BundleProvider::BundleProvider() = default;
BundleProvider::~BundleProvider() = default;

// The twin pointer goes into a unit owned by lib_, so it is dropped before the list is. Pointers
// returned by earlier lookups must not be used once the provider has been cleared.
void BundleProvider::Clear() {
    data.reset();
    data_ = nullptr;
    lib_.reset();
}

// A null bundle is accepted and simply leaves the provider unloaded.
void BundleProvider::Init(std::shared_ptr<BundleData> bundle) {
    Clear();
    data = std::move(bundle);
}

bool BundleProvider::Init(std::span<const std::uint8_t> units) {
    Clear();
    try {
        return Init(Obj2Bin::UnitList::Read(units, TypeHelper::Shared().Types()));
    } catch (const Obj2Bin::SerializerError& error) {
        Debugger::LogError(std::string("BattleBundle refused: ") + error.what());
        return false;
    }
}

// Nothing is stored until every check has passed, so each early return leaves the provider as
// Clear left it.
bool BundleProvider::Init(std::unique_ptr<Obj2Bin::UnitList> units) {
    Clear();
    if (!units || units->Count() == 0) {
        Debugger::LogError("BattleBundle refused: the unit list is empty");
        return false;
    }
    Obj2Bin::Unit& root = units->Units().front();
    try {
        // The root must be ensured before its twin is read below; a failure here refuses the whole
        // bundle.
        Obj2Bin::Utils::EnsureUnit(root, *units);
    } catch (const Obj2Bin::SerializerError& error) {
        Debugger::LogError(std::string("BattleBundle refused: ") + error.what());
        return false;
    }
    const auto* twin = dynamic_cast<const Core::PB::BundleData_*>(root.data.get());
    if (root.instanceId != Obj2Bin::MAIN_ID || twin == nullptr) {
        Debugger::LogError("BattleBundle refused: its first unit is not the bundle root");
        return false;
    }
    // The twin stays at its address when the list changes hands, because moving the unique_ptr
    // moves only ownership and not the list itself.
    data_ = twin;
    lib_ = std::move(units);
    return true;
}

// Touches no provider state: the result can be passed to the data-object Init, after which lookups
// use its fields and no units.
std::shared_ptr<BundleData> BundleProvider::Materialise(std::span<const std::uint8_t> units) {
    try {
        const TypeHelper& helper = TypeHelper::Shared();
        Obj2Bin::Serializer serializer(helper.Types(), &TypeHelper::IsUnit);
        std::shared_ptr<Obj2Bin::UnitList> list = serializer.Deserialize(units);
        // The count is tested before Root is asked, and a null root ends the next condition before
        // front is reached, so an empty list is refused without touching a first unit.
        auto* root = list->Count() > 0 ? dynamic_cast<BundleData*>(list->Root()) : nullptr;
        if (root == nullptr || list->Units().front().instanceId != Obj2Bin::MAIN_ID) {
            Debugger::LogError("BattleBundle refused: its first unit is not the bundle root");
            return nullptr;
        }
        // The aliasing constructor shares ownership of the list while pointing at the root, so the
        // records the bundle refers to live as long as any copy of this pointer.
        return std::shared_ptr<BundleData>(list, root);
    } catch (const Obj2Bin::SerializerError& error) {
        Debugger::LogError(std::string("BattleBundle refused: ") + error.what());
        return nullptr;
    }
}

std::size_t BundleProvider::UnitCount() const { return lib_ ? lib_->Count() : 0; }

template <class T>
T* BundleProvider::UnitAt(std::int32_t id) {
    // Ids of zero or below are treated as an empty reference and answer null without a log line.
    if (id <= 0 || !lib_) return nullptr;
    try {
        Obj2Bin::Unit& unit = lib_->At(id);
        Obj2Bin::Utils::EnsureUnit(unit, *lib_);
        // A unit whose record is of another type than T gives null here. The pointer is borrowed
        // from the unit, so callers must not delete it.
        return dynamic_cast<T*>(unit.target.get());
    } catch (const Obj2Bin::SerializerError& error) {
        Debugger::LogError(std::string("BattleBundle: ") + error.what());
        return nullptr;
    }
}

// Compares the customId of each unit first and builds only the one that matches. With ids 0, 7 and
// 9, where units 7 and 9 carry customId 101 and 205, key 205 skips 0, passes over 7 and builds 9.
// The first match decides: if it cannot be built or is not a T, the search ends with null.
template <class T>
T* BundleProvider::FindUnit(std::span<const std::int32_t> ids, int key) {
    if (!lib_) return nullptr;
    for (std::int32_t id : ids) {
        if (id <= 0) continue;
        Obj2Bin::Unit* unit = nullptr;
        try {
            unit = &lib_->At(id);
        } catch (const Obj2Bin::SerializerError&) {
            // An id the list cannot resolve is passed over, so one bad reference does not hide the
            // records after it.
            continue;
        }
        if (unit->customId == key) return UnitAt<T>(id);
    }
    return nullptr;
}

int BundleProvider::BattleVersion() const { return data ? data->battleVersion : 0; }

// A missing legion in the data object is logged as an error, where the other lookups here give at
// most a warning.
LegionData* BundleProvider::GetLegionData(int legionId) {
    if (data)
        return WarnIfMissing(FindRecord(data->legions, legionId, [](const LegionData& r) { return r.id; }),
                             "GetLegionData Invalid LegionId ", legionId, true);
    return data_ ? FindUnit<LegionData>(data_->legions, legionId) : nullptr;
}

TroopData* BundleProvider::FindTroop(int heroId) {
    if (data) {
        // Troops without a hero record are skipped, which also keeps HeroMatches from
        // dereferencing null.
        for (TroopData* troop : data->troops)
            if (troop != nullptr && troop->heroData != nullptr && HeroMatches(*troop, heroId)) return troop;
        Debugger::LogWarning("Invalid HeroId " + std::to_string(heroId));
        return nullptr;
    }
    return data_ ? FindUnit<TroopData>(data_->troops, heroId) : nullptr;
}

std::unique_ptr<TroopData> BundleProvider::GetTroopData(int heroId) {
    TroopData* troop = FindTroop(heroId);
    if (!troop) return nullptr;
    // In the data-object form the troop may have matched through heroIDs, so the copy is made for
    // the hero asked for. The caller owns the copy; the bundle's troop stays as it is.
    return data ? troop->CloneForHero(heroId) : troop->Clone();
}

HeroData* BundleProvider::GetHeroData(int heroId) {
    TroopData* troop = FindTroop(heroId);
    return troop ? troop->heroData : nullptr;
}

SoldierData* BundleProvider::GetNewSoldierData(int soldierid,
                                               const Core::PB::MinionCardsConfig* theBuqusConfig) {
    // A non-zero bundleId in the config replaces the soldier id: soldier 12 with bundleId 30 looks
    // up 30, while with bundleId 0 or no config it looks up 12.
    int key =
        theBuqusConfig != nullptr && theBuqusConfig->bundleId() != 0 ? theBuqusConfig->bundleId() : soldierid;
    if (data)
        return WarnIfMissing(
            FindRecord(data->newSoldier, key, [](const SoldierData& r) { return r.soldierId; }),
            "Invalid NewSoldierId ", key);
    return data_ ? FindUnit<SoldierData>(data_->newSoldier, key) : nullptr;
}

OptionalData* BundleProvider::GetOptionalData(int id) {
    if (data)
        return WarnIfMissing(FindRecord(data->optionalDatas, id, [](const OptionalData& r) { return r.id; }),
                             "Invalid OptionalData ", id);
    return data_ ? FindUnit<OptionalData>(data_->optionalDatas, id) : nullptr;
}

// The relief is found inside the optional record of the same id. In the data-object form a missing
// optional record therefore logs two warnings, one from GetOptionalData and one here.
ReliefData* BundleProvider::GetReliefData(int id) {
    OptionalData* optional = GetOptionalData(id);
    ReliefData* relief = optional ? optional->GetDataOfType<ReliefData>() : nullptr;
    if (data) return WarnIfMissing(relief, "Invalid ReliefData ", id);
    return relief;
}

FormationData* BundleProvider::GetFormationData(int formationId) {
    if (data)
        return WarnIfMissing(
            FindRecord(data->formations, formationId, [](const FormationData& r) { return r.id; }),
            "Invalid FormationId ", formationId);
    return data_ ? FindUnit<FormationData>(data_->formations, formationId) : nullptr;
}

// Unlike most lookups by id, a skill absent from the data object answers null with no warning, so
// callers must test the result themselves; GetMasterSkill does the same.
SkillData* BundleProvider::GetLibrarySkill(int skillId) {
    if (data) return FindRecord(data->librarySkills, skillId, [](const SkillData& r) { return r.id; });
    return data_ ? FindUnit<SkillData>(data_->librarySkills, skillId) : nullptr;
}

SkillData* BundleProvider::GetMasterSkill(int skillId) {
    if (data) return FindRecord(data->masterSkills, skillId, [](const SkillData& r) { return r.id; });
    return data_ ? FindUnit<SkillData>(data_->masterSkills, skillId) : nullptr;
}

BattleData* BundleProvider::GetNewBieGuide(int battleDataId) {
    // The argument is a position in the guide list, not a record id. Negatives are refused before
    // the cast, which would turn -1 into a huge index.
    if (battleDataId < 0) return nullptr;
    auto index = static_cast<std::size_t>(battleDataId);
    if (data) {
        if (index < data->newBieGuideDats.size()) return data->newBieGuideDats[index];
        Debugger::LogWarning("Invalid GetNewBieGuideID " + std::to_string(battleDataId));
        return nullptr;
    }
    if (!data_ || index >= data_->newBieGuideDats.size()) return nullptr;
    return UnitAt<BattleData>(data_->newBieGuideDats[index]);
}

// The single records: from the data object, or the unit the twin names.
#define VEK_BUNDLE_SINGLE(Type, field)                                                    \
    Type* BundleProvider::field() {                                                       \
        if (data) return data->field;                                                     \
        return data_ ? UnitAt<Type>(static_cast<std::int32_t>(data_->field())) : nullptr; \
    }
// The data object's field is returned as stored, null included. In the binary form the twin's
// field is a unit id, so an unset reference of 0 answers null through UnitAt.
VEK_BUNDLE_SINGLE(BattleData, battleData)
VEK_BUNDLE_SINGLE(EffectTable, effectTable)
VEK_BUNDLE_SINGLE(OptionalData, pvpOptionalData)
VEK_BUNDLE_SINGLE(MasterData, dummyMaster)
VEK_BUNDLE_SINGLE(FxData, pushFxData)
VEK_BUNDLE_SINGLE(FxData, reliefFxData)
VEK_BUNDLE_SINGLE(FxData, footAuraFxData)
VEK_BUNDLE_SINGLE(FxData, boosAuraFxData)
VEK_BUNDLE_SINGLE(FxData, refReliefFxData)
#undef VEK_BUNDLE_SINGLE

std::string BundleProvider::BattleMapDataUrl() const {
    if (data) return data->BattleMapDataUrl;
    return data_ ? data_->BattleMapDataUrl() : std::string();
}

// No separator is added: prefix "map_" and id 7 give "map_7", and with no bundle loaded the name
// is just "7".
std::string BundleProvider::GetBattleMapName(int battleMapId) const {
    return BattleMapDataUrl() + std::to_string(battleMapId);
}

} // namespace Vek::Module::Battle
