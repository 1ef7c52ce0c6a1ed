// Every record class's schema: which field goes to which twin tag. The tags are the
// twins' (proto/battle/BattleTwins.proto); record fields listed nowhere here are not
// carried by the binary form and keep their defaults when a record is rebuilt.

#include "battle/core/data/RecordSchema.h"

#include "battle/core/data/BundleData.h"
#include "battle/core/data/EffectRecords.h"
#include "battle/core/data/UnitRecords.h"
#include "core/Debugger.h"
#include "proto/AOEData_.h"
#include "proto/ActivateData_.h"
#include "proto/ActivateTriggerData_.h"
#include "proto/AttackExData_.h"
#include "proto/AudioClipLoader_.h"
#include "proto/AvatarDataLoader_.h"
#include "proto/BattleData_.h"
#include "proto/BattleTextPopData_.h"
#include "proto/BoardCoord_.h"
#include "proto/BoardRay_.h"
#include "proto/BuffData_.h"
#include "proto/BuffStackData_.h"
#include "proto/BundleData_.h"
#include "proto/CalculateData_.h"
#include "proto/CasterEffectData_.h"
#include "proto/ChainData_.h"
#include "proto/CinemaEffectData_.h"
#include "proto/CinemaStepData_.h"
#include "proto/DamageData_.h"
#include "proto/DamageModData_.h"
#include "proto/DamagePreModData_.h"
#include "proto/EffectEntry_.h"
#include "proto/EffectStack_.h"
#include "proto/EffectTable_.h"
#include "proto/FactorEffectData_.h"
#include "proto/FloatModifier_.h"
#include "proto/FormationData_.h"
#include "proto/FxData_.h"
#include "proto/HealData_.h"
#include "proto/HealShieldData_.h"
#include "proto/HeroData_.h"
#include "proto/HurtExData_.h"
#include "proto/LegendData_.h"
#include "proto/LegionData_.h"
#include "proto/LibraryData_.h"
#include "proto/LockGauseEffectData_.h"
#include "proto/MarkData_.h"
#include "proto/MasterData_.h"
#include "proto/MasterFxData_.h"
#include "proto/MasterMpChangeData_.h"
#include "proto/ModifyDamageData_.h"
#include "proto/Operand_.h"
#include "proto/OptionalData_.h"
#include "proto/ProjectileData_.h"
#include "proto/PropOff_.h"
#include "proto/PropertyEffectData_.h"
#include "proto/PurgeDate_.h"
#include "proto/ReliefData_.h"
#include "proto/ReliefTroop_.h"
#include "proto/ReplaceEffectData_.h"
#include "proto/ReviveData_.h"
#include "proto/Row_.h"
#include "proto/SceneObjectLoader_.h"
#include "proto/ShieldData_.h"
#include "proto/SkillData_.h"
#include "proto/SoldierData_.h"
#include "proto/SoulChainData_.h"
#include "proto/StateEffectData_.h"
#include "proto/StateTriggerData_.h"
#include "proto/TargetOverride_.h"
#include "proto/TriggerData_.h"
#include "proto/TroopData_.h"
#include "proto/UnyieldingData_.h"
#include "proto/Vector3_.h"
#include "proto/WaveData_.h"

#include <map>

namespace Vek::Module::Battle {

namespace PB = Core::PB;

namespace {

// The five fields of every effect definition, after the record's own.
template <class R>
SchemaBuilder<R>& EffectBase(SchemaBuilder<R>& b, std::uint32_t first) {
    // Takes the five consecutive tags from first to first + 4, so first = 4 fills 4 to 8. A sixth
    // field at first + 5 would collide with fields placed straight after the base: tag 8 in
    // PurgeDate and HealShieldData, 9 in ChainData and 10 in BuffData. The builder is returned so
    // that such records can go on chaining.
    return b.F(first, &EffectData::target)
        .F(first + 1, &EffectData::occasion)
        .F(first + 2, &EffectData::trigger)
        .F(first + 3, &EffectData::avoidId)
        .F(first + 4, &EffectData::avoidTime);
}

// Lays out the thirteen unit fields on consecutive tags, first to first + 12. SoldierData starts
// them at 3 (3 to 15), HeroData at 16 (16 to 28) and MasterData at 18 (18 to 30). Inserting a
// field in the middle would shift the later tags in all three records at once, away from their
// twins.
template <class R>
SchemaBuilder<R>& UnitFields(SchemaBuilder<R>& b, std::uint32_t first) {
    return b.F(first, &UnitData::speed)
        .F(first + 1, &UnitData::hpMax)
        .F(first + 2, &UnitData::mpMax)
        .F(first + 3, &UnitData::mpAtk)
        .F(first + 4, &UnitData::damage)
        .F(first + 5, &UnitData::height)
        .F(first + 6, &UnitData::attackRadius)
        .F(first + 7, &UnitData::attackCdMax)
        .F(first + 8, &UnitData::attackCdInit)
        .F(first + 9, &UnitData::attackData)
        .F(first + 10, &UnitData::skillData)
        .F(first + 11, &UnitData::searchType)
        .F(first + 12, &UnitData::assetLoader);
}

// Lays out fifteen hero fields on first to first + 14. The callers depend on that length, because
// UnitFields starts on the very next tag: 1 + 15 = 16 for HeroData, 3 + 15 = 18 for MasterData.
// heroId sits at first + 4, and both callers work out their Key tag from that position, so moving
// it means changing those too.
template <class R>
SchemaBuilder<R>& HeroFields(SchemaBuilder<R>& b, std::uint32_t first) {
    return b.F(first, &HeroData::rangeType)
        .F(first + 1, &HeroData::rangeRow)
        .F(first + 2, &HeroData::rangeCol)
        .F(first + 3, &HeroData::iconName)
        .F(first + 4, &HeroData::heroId)
        .F(first + 5, &HeroData::isBoss)
        .F(first + 6, &HeroData::scaleFactor)
        .F(first + 7, &HeroData::awakeScaleFactor)
        .F(first + 8, &HeroData::awakeScaleTime)
        .F(first + 9, &HeroData::awakeDelayTime)
        .F(first + 10, &HeroData::attackDataEx)
        .F(first + 11, &HeroData::skillDataEx)
        .F(first + 12, &HeroData::assetLoaderEx)
        .F(first + 13, &HeroData::attackDataRed)
        .F(first + 14, &HeroData::skillDataRed);
}

// Unlike the other helpers this one takes no starting tag: the fx fields hold 1 to 8 and the
// effect base follows on 9 to 13. Callers must not add EffectBase again. A new fx field cannot
// take tag 9, since that one already belongs to target.
template <class R>
SchemaBuilder<R>& FxFields(SchemaBuilder<R>& b) {
    b.F(1, &FxData::assetLoader)
        .F(2, &FxData::space)
        .F(3, &FxData::position)
        .F(4, &FxData::rotation)
        .F(5, &FxData::positionOffset)
        .F(6, &FxData::positionOffsetSpace)
        .F(7, &FxData::isBreakOrDieClearEffect)
        .F(8, &FxData::audioGUIDLoader);
    // Must stay one past the last fx tag above; target lands on 9 and avoidTime on 13.
    return EffectBase(b, 9);
}

// The loader classes share one layout on tags 1 to 3. R is still the concrete loader, so each gets
// a schema of its own, tied to its own twin, although the members named here belong to
// Core::AssetLoader.
template <class R>
SchemaBuilder<R>& LoaderFields(SchemaBuilder<R>& b) {
    return b.F(1, &Core::AssetLoader::assetGUID)
        .F(2, &Core::AssetLoader::alwaysLoad)
        .F(3, &Core::AssetLoader::assetSource);
}

// Pairs a record class with the descriptor of its twin. The two are matched by hand at each call,
// and the tags that follow are read against that twin, so a wrong second argument would misdirect
// the whole record.
template <class R, class Twin>
SchemaBuilder<R> S() {
    return SchemaBuilder<R>(&Twin::kDescriptor);
}

// Builds one schema per record class, in no order that the lookup depends on, since Schemas files
// them by type name. A new record class needs an entry here, or FindSchema returns null for it.
std::vector<RecordSchema> BuildSchemas() {
    std::vector<RecordSchema> all;
    // The forwarding parameter accepts both a chained temporary and the reference returned by a
    // helper such as EffectBase. Build runs once per record, after its last field has been added.
    auto add = [&all](auto&& builder) { all.push_back(builder.Build()); };

    // Embedded values.
    {
        // The builder needs a name here because the helpers take it by non-const reference, which
        // a temporary from S cannot bind to. The same holds for each braced block below, and the
        // braces let each one reuse the name b.
        auto b = S<AvatarDataLoader, PB::AvatarDataLoader_>();
        add(LoaderFields(b));
    }
    {
        auto b = S<Core::AudioClipLoader, PB::AudioClipLoader_>();
        add(LoaderFields(b));
    }
    {
        auto b = S<Core::SceneObjectLoader, PB::SceneObjectLoader_>();
        add(LoaderFields(b));
    }
    add(S<BoardRay, PB::BoardRay_>()
            .F(1, &BoardRay::row)
            .F(2, &BoardRay::col)
            .F(3, &BoardRay::direction)
            .F(4, &BoardRay::distance));
    add(S<BoardCoord, PB::BoardCoord_>().F(1, &BoardCoord::row).F(2, &BoardCoord::col));
    // The members keep their own spelling, SceneIndex included; what ties them to the twin is the
    // tag, not the name.
    add(S<EffectEntry, PB::EffectEntry_>()
            .F(1, &EffectEntry::triggerTarget)
            .F(2, &EffectEntry::triggerHeroId)
            .F(3, &EffectEntry::triggerHeroSide)
            .F(4, &EffectEntry::effectTarget)
            .F(5, &EffectEntry::effectData)
            .F(6, &EffectEntry::SceneIndex));
    add(S<TargetOverride, PB::TargetOverride_>()
            .F(1, &TargetOverride::active)
            .F(2, &TargetOverride::aoeanchor)
            .F(3, &TargetOverride::aoeparam)
            .F(4, &TargetOverride::data)
            .F(5, &TargetOverride::search_main_pre)
            .F(6, &TargetOverride::search_aoe_pre)
            .F(7, &TargetOverride::search_main_hit)
            .F(8, &TargetOverride::search_aoe_hit));
    add(S<FloatModifier, PB::FloatModifier_>()
            .F(1, &FloatModifier::active)
            .F(2, &FloatModifier::functype)
            .F(3, &FloatModifier::basevalue)
            .F(4, &FloatModifier::param0)
            .F(5, &FloatModifier::param1));
    add(S<PropOff, PB::PropOff_>().F(1, &PropOff::id).F(2, &PropOff::value));
    add(S<ReliefTroop, PB::ReliefTroop_>().F(1, &ReliefTroop::troop).F(2, &ReliefTroop::formationCell));
    // The fifth field is a member called CalculateData, the same name as the record class that has
    // its own schema further down. Here it names the member.
    add(S<Operand, PB::Operand_>()
            .F(1, &Operand::type)
            .F(2, &Operand::owner)
            .F(3, &Operand::propType)
            .F(4, &Operand::status)
            .F(5, &Operand::CalculateData)
            .F(6, &Operand::value));

    // Units, armies and skills.
    add(S<BundleData, PB::BundleData_>()
            .F(1, &BundleData::battleVersion)
            .F(2, &BundleData::formations)
            .F(3, &BundleData::troops)
            .F(4, &BundleData::legions)
            .F(5, &BundleData::newSoldier)
            .F(6, &BundleData::masterSkills)
            .F(7, &BundleData::librarySkills)
            .F(8, &BundleData::optionalDatas)
            .F(9, &BundleData::newBieGuideDats)
            .F(10, &BundleData::pvpOptionalData)
            .F(11, &BundleData::effectTable)
            .F(12, &BundleData::pushFxData)
            .F(13, &BundleData::reliefFxData)
            .F(14, &BundleData::footAuraFxData)
            .F(15, &BundleData::boosAuraFxData)
            .F(16, &BundleData::refReliefFxData)
            .F(17, &BundleData::battleData)
            .F(18, &BundleData::dummyMaster)
            .F(19, &BundleData::BattleMapDataUrl));
    // Key is given a tag rather than a member, so Key(1) points at id. If id were moved to another
    // tag, the Key call would have to follow it.
    add(S<FormationData, PB::FormationData_>()
            .F(1, &FormationData::id)
            .F(2, &FormationData::rows)
            .F(3, &FormationData::columns)
            .F(4, &FormationData::archor)
            .F(5, &FormationData::grid)
            .F(6, &FormationData::spacingX)
            .F(7, &FormationData::spacingY)
            .Key(1));
    // A troop has no id among its fields. KeyOfRef(1) therefore names the heroData reference at
    // tag 1 instead of a plain value, which is the difference from the Key calls around it.
    add(S<TroopData, PB::TroopData_>()
            .F(1, &TroopData::heroData)
            .F(2, &TroopData::soldierData)
            .F(3, &TroopData::newSoldierData)
            .F(4, &TroopData::soldierCount)
            .F(5, &TroopData::formationData)
            .F(6, &TroopData::formationOffset)
            .KeyOfRef(1));
    // The key is id at tag 1. The troops at tag 2 and the single refTroop at tag 6 are separate
    // fields.
    add(S<LegionData, PB::LegionData_>()
            .F(1, &LegionData::id)
            .F(2, &LegionData::troops)
            .F(3, &LegionData::formationData)
            .F(4, &LegionData::speed)
            .F(5, &LegionData::masterData)
            .F(6, &LegionData::refTroop)
            .F(7, &LegionData::libraryData)
            .Key(1));
    add(S<LibraryData, PB::LibraryData_>().F(1, &LibraryData::skills));
    {
        // F returns a reference to the temporary builder, and auto copies the builder out of it
        // before the temporary dies. Writing auto& here would leave b dangling.
        auto b = S<SoldierData, PB::SoldierData_>()
                     .F(1, &SoldierData::soldierId)
                     .F(2, &SoldierData::assetEnemeyLoader)
                     .Key(1);
        // The soldier's own fields end at 2, so the unit block takes 3 to 15.
        add(UnitFields(b, 3));
    }
    {
        // Key(5) is heroId: HeroFields starts at 1 and puts heroId at first + 4. The tag is named
        // before the field is added.
        auto b = S<HeroData, PB::HeroData_>().Key(5);
        // The returned reference can be dropped because the helper changes b in place; the next
        // call continues on the same builder.
        HeroFields(b, 1);
        // The hero block ends at 15, so the unit block runs from 16 to 28.
        add(UnitFields(b, 16));
    }
    {
        // The master's own two fields push the hero block to 3 to 17. heroId thus moves from tag 5
        // in HeroData to 3 + 4 = 7 here, and the key moves with it.
        auto b = S<MasterData, PB::MasterData_>().F(1, &MasterData::skills).F(2, &MasterData::sex).Key(7);
        HeroFields(b, 3);
        // Starts right after the hero block, giving 18 to 30.
        add(UnitFields(b, 18));
    }
    // The enemy legion being fought is not a field of its own: BattleData::legionB works it out
    // from tags 2 and 3, so the list and current have to travel together.
    add(S<BattleData, PB::BattleData_>()
            .F(1, &BattleData::legionA)
            .F(2, &BattleData::enemeyLegions)
            .F(3, &BattleData::current)
            .F(4, &BattleData::optionalData));
    // instId has no tag here. SkillData::GetInstId hands those numbers out while the program runs,
    // so they are not part of the stored skill; the stored identity is id, the key at tag 1.
    add(S<SkillData, PB::SkillData_>()
            .F(1, &SkillData::id)
            .F(2, &SkillData::type)
            .F(3, &SkillData::repeat)
            .F(4, &SkillData::repeatCd)
            .F(5, &SkillData::projectileData)
            .F(6, &SkillData::waveData)
            .F(7, &SkillData::chainData)
            .F(8, &SkillData::aoeArchor)
            .F(9, &SkillData::aoeParam)
            .F(10, &SkillData::aoeData)
            .F(11, &SkillData::isJumpMinTager)
            .F(12, &SkillData::darkScreen)
            .F(13, &SkillData::enlargeCaster)
            .F(14, &SkillData::shakeScreen)
            .F(15, &SkillData::shakeScreenTimer)
            .F(16, &SkillData::shakeScreenDelay)
            .F(17, &SkillData::SearchMainTargetPre)
            .F(18, &SkillData::SearchAoeTargetPre)
            .F(19, &SkillData::keepDeadTarget)
            .F(20, &SkillData::SearchMainTargetHit)
            .F(21, &SkillData::SearchAoeTargetHit)
            .F(22, &SkillData::tAtkPre)
            .F(23, &SkillData::tAtkHold)
            .F(24, &SkillData::tAtkKeep)
            .F(25, &SkillData::tAtkPost)
            .F(26, &SkillData::actionPre)
            .F(27, &SkillData::actionHold)
            .F(28, &SkillData::actionKeep)
            .F(29, &SkillData::actionPost)
            .F(30, &SkillData::iconName)
            .F(31, &SkillData::masterModels)
            .F(32, &SkillData::effects)
            .Key(1));
    add(S<AOEData, PB::AOEData_>().F(1, &AOEData::range).F(2, &AOEData::rays).F(3, &AOEData::points));
    // Keyed by id at tag 1, with the entries themselves held in the list at tag 2.
    add(S<OptionalData, PB::OptionalData_>()
            .F(1, &OptionalData::id)
            .F(2, &OptionalData::effectEntries)
            .Key(1));
    // The table is just its list of rows. EffectTable::GetEffectData searches that list from the
    // front, so the order of the rows decides which one wins when two share an id.
    add(S<EffectTable, PB::EffectTable_>().F(1, &EffectTable::rows));
    // id is an ordinary field here with no Key call, although GetEffectData looks rows up by it.
    add(S<Row, PB::Row_>().F(1, &Row::id).F(2, &Row::comment).F(3, &Row::effect));
    add(S<CalculateData, PB::CalculateData_>()
            .F(1, &CalculateData::operatorType)
            .F(2, &CalculateData::value1)
            .F(3, &CalculateData::value2));

    // Effect definitions.
    {
        auto b = S<FxData, PB::FxData_>();
        // FxFields has already added the effect base, so EffectBase is not called here; doing so
        // would list its five members a second time.
        add(FxFields(b));
    }
    {
        // Has the same thirteen tags as FxData but is registered under its own type and twin,
        // because FindSchema looks for the exact type name and does not fall back to a base class.
        auto b = S<MasterFxData, PB::MasterFxData_>();
        add(FxFields(b));
    }
    {
        auto b = S<ActivateData, PB::ActivateData_>().F(1, &ActivateData::actvMask);
        // One own field, so the base takes 2 to 6. In the blocks below the argument is likewise
        // the number of own fields before the base plus one, and has to grow when a field is added
        // there.
        add(EffectBase(b, 2));
    }
    {
        // This record adds nothing of its own, so the base starts at tag 1 and target, for
        // instance, is tag 1 here but tag 2 in ActivateData.
        auto b = S<AttackExData, PB::AttackExData_>();
        add(EffectBase(b, 1));
    }
    {
        auto b = S<LockGauseEffectData, PB::LockGauseEffectData_>()
                     .F(1, &LockGauseEffectData::heroId)
                     .F(2, &LockGauseEffectData::heroside)
                     .F(3, &LockGauseEffectData::mp);
        add(EffectBase(b, 4));
    }
    {
        auto b = S<MarkData, PB::MarkData_>()
                     .F(1, &MarkData::targetskill)
                     .F(2, &MarkData::targetoverride)
                     .F(3, &MarkData::modifyEffect);
        // Three own fields, then the base on 4 to 8.
        add(EffectBase(b, 4));
    }
    {
        auto b = S<MasterMpChangeData, PB::MasterMpChangeData_>()
                     .F(1, &MasterMpChangeData::masterState)
                     .F(2, &MasterMpChangeData::addMp);
        add(EffectBase(b, 3));
    }
    {
        auto b = S<ProjectileData, PB::ProjectileData_>()
                     .F(1, &ProjectileData::projectType)
                     .F(2, &ProjectileData::projectTime)
                     .F(3, &ProjectileData::projectSpeed)
                     .F(4, &ProjectileData::projectile)
                     .F(5, &ProjectileData::isAvatar)
                     .F(6, &ProjectileData::gatherValue)
                     .F(7, &ProjectileData::AimFxdata)
                     .F(8, &ProjectileData::isMissile)
                     .F(9, &ProjectileData::gravityFactor)
                     .F(10, &ProjectileData::targetPosition)
                     .F(11, &ProjectileData::targetPositionOffset)
                     .F(12, &ProjectileData::positionOffsetSpace)
                     .F(13, &ProjectileData::isSplit);
        // Thirteen own fields put the base on 14 to 18, the highest position it has in this list.
        add(EffectBase(b, 14));
    }
    {
        auto b = S<PropertyEffectData, PB::PropertyEffectData_>()
                     .F(1, &PropertyEffectData::properHeroRangeType)
                     .F(2, &PropertyEffectData::propertyId)
                     .F(3, &PropertyEffectData::calcType)
                     .F(4, &PropertyEffectData::fxData)
                     .F(5, &PropertyEffectData::value)
                     .F(6, &PropertyEffectData::showText)
                     .F(7, &PropertyEffectData::isBonus);
        // The base covers 8 to 12 here.
        add(EffectBase(b, 8));
    }
    {
        auto b = S<PurgeDate, PB::PurgeDate_>().F(1, &PurgeDate::purgeType).F(2, &PurgeDate::buffUids);
        // purgeEffectType comes after the base, which fills 3 to 7, so its tag is 8 and not 3. The
        // own fields of this record are therefore split around the base.
        add(EffectBase(b, 3).F(8, &PurgeDate::purgeEffectType));
    }
    {
        auto b = S<DamageData, PB::DamageData_>()
                     .F(1, &DamageData::damageType)
                     .F(2, &DamageData::attackType)
                     .F(3, &DamageData::ignoreDef)
                     .F(4, &DamageData::ignoreDodge)
                     .F(5, &DamageData::factor)
                     .F(6, &DamageData::propadd);
        // Six own fields, so the base fills 7 to 11.
        add(EffectBase(b, 7));
    }
    {
        auto b = S<ReliefData, PB::ReliefData_>()
                     .F(1, &ReliefData::side)
                     .F(2, &ReliefData::isSelfSide)
                     .F(3, &ReliefData::specificTime)
                     .F(4, &ReliefData::textStyle)
                     .F(5, &ReliefData::reliefs);
        // The base follows the five own fields on 6 to 10.
        add(EffectBase(b, 6));
    }
    {
        auto b = S<ReviveData, PB::ReviveData_>()
                     .F(1, &ReviveData::hpPercent)
                     .F(2, &ReviveData::mp)
                     .F(3, &ReviveData::reviveEffect);
        add(EffectBase(b, 4));
    }
    {
        auto b = S<ShieldData, PB::ShieldData_>()
                     .F(1, &ShieldData::shieldType)
                     .F(2, &ShieldData::shieldCalc)
                     .F(3, &ShieldData::factor)
                     .F(4, &ShieldData::triggerDamage)
                     .F(5, &ShieldData::fxData)
                     .F(6, &ShieldData::brokenTriggerDamage);
        // fxData at tag 5 is the part that ShieldData::Verify insists on; the base follows on 7 to
        // 11.
        add(EffectBase(b, 7));
    }
    {
        auto b = S<SoulChainData, PB::SoulChainData_>()
                     .F(1, &SoulChainData::shareFactor)
                     .F(2, &SoulChainData::soulChainFxData)
                     .F(3, &SoulChainData::casterFxData)
                     .F(4, &SoulChainData::targetFxData);
        // Three separate fx references sit on 2 to 4, and the base follows on 5 to 9.
        add(EffectBase(b, 5));
    }
    {
        auto b = S<StateEffectData, PB::StateEffectData_>()
                     .F(1, &StateEffectData::stateType)
                     .F(2, &StateEffectData::fxData);
        add(EffectBase(b, 3));
    }
    {
        auto b = S<UnyieldingData, PB::UnyieldingData_>()
                     .F(1, &UnyieldingData::calType)
                     .F(2, &UnyieldingData::value);
        add(EffectBase(b, 3));
    }
    {
        auto b = S<WaveData, PB::WaveData_>()
                     .F(1, &WaveData::waveType)
                     .F(2, &WaveData::waveSpeed)
                     .F(3, &WaveData::wave)
                     .F(4, &WaveData::isAvatar)
                     .F(5, &WaveData::offset)
                     .F(6, &WaveData::offsetSpace);
        // Six own fields, then the base on 7 to 11.
        add(EffectBase(b, 7));
    }
    {
        auto b = S<BuffData, PB::BuffData_>()
                     .F(1, &BuffData::duration)
                     .F(2, &BuffData::dontRemove)
                     .F(3, &BuffData::effects)
                     .F(4, &BuffData::fxbuff);
        // The base fills 5 to 9 and the own fields resume at 10. Two similar names meet here:
        // EffectData::trigger lands on 5 + 2 = 7, while trigger_type and trigger_value are the
        // buff's own fields on 16 and 17.
        add(EffectBase(b, 5)
                .F(10, &BuffData::uid)
                .F(11, &BuffData::addWhenStackFull)
                .F(12, &BuffData::purgeType)
                .F(13, &BuffData::maxStack)
                .F(14, &BuffData::repeat)
                .F(15, &BuffData::maxTriggerCount)
                .F(16, &BuffData::trigger_type)
                .F(17, &BuffData::trigger_value));
    }
    // Not an effect definition itself, so it gets no base; it groups a stack value with a list of
    // effects.
    add(S<EffectStack, PB::EffectStack_>().F(1, &EffectStack::stack).F(2, &EffectStack::effects));
    {
        // Shares several member names with BuffData but not their tags: uid is 1 here and 10
        // there, maxStack 2 here and 13 there. Tags must not be copied from one record to the
        // other.
        auto b = S<BuffStackData, PB::BuffStackData_>()
                     .F(1, &BuffStackData::uid)
                     .F(2, &BuffStackData::maxStack)
                     .F(3, &BuffStackData::effects)
                     .F(4, &BuffStackData::fxbuff)
                     .F(5, &BuffStackData::effectStack);
        add(EffectBase(b, 6));
    }
    {
        auto b = S<HealData, PB::HealData_>()
                     .F(1, &HealData::attackType)
                     .F(2, &HealData::healCalc)
                     .F(3, &HealData::factor);
        // The base takes 4 to 8 after three own fields.
        add(EffectBase(b, 4));
    }
    {
        auto b = S<DamageModData, PB::DamageModData_>()
                     .F(1, &DamageModData::modType)
                     .F(2, &DamageModData::triggerFactor)
                     .F(3, &DamageModData::modiferFacter);
        // Same split as HealData, with the base on 4 to 8, but the three own fields differ in
        // meaning and the schemas are not interchangeable.
        add(EffectBase(b, 4));
    }
    {
        auto b = S<DamagePreModData, PB::DamagePreModData_>().F(1, &DamagePreModData::modType);
        add(EffectBase(b, 2));
    }
    {
        auto b = S<HurtExData, PB::HurtExData_>().F(1, &HurtExData::hurtExType).F(2, &HurtExData::count);
        add(EffectBase(b, 3));
    }
    {
        auto b = S<FactorEffectData, PB::FactorEffectData_>()
                     .F(1, &FactorEffectData::type)
                     .F(2, &FactorEffectData::factor)
                     .F(3, &FactorEffectData::showText)
                     .F(4, &FactorEffectData::isBonus);
        // Four own fields, then the base on 5 to 9.
        add(EffectBase(b, 5));
    }
    {
        // The caster's choice and the cast from a wave are not stored: read records keep their defaults.
        auto b = S<CasterEffectData, PB::CasterEffectData_>()
                     .F(1, &CasterEffectData::probability)
                     .F(2, &CasterEffectData::forkCasterPosition)
                     .F(3, &CasterEffectData::skillData)
                     .F(4, &CasterEffectData::forkCaster);
        // With four stored fields the base fills 5 to 9.
        add(EffectBase(b, 5));
    }
    {
        // The tags are not in counting order: stunnedBuff is 12 although it is listed before 9, 10
        // and 11. The gap from 4 to 8 is left for the effect base added below. What counts is the
        // tag given, not the position in the chain.
        auto b = S<ChainData, PB::ChainData_>()
                     .F(1, &ChainData::chainFxData)
                     .F(2, &ChainData::damageFxData)
                     .F(3, &ChainData::guideFxData)
                     .F(12, &ChainData::stunnedBuff)
                     .F(9, &ChainData::jumpCount)
                     .F(10, &ChainData::jumpDelay)
                     .F(11, &ChainData::includeCaster);
        // Fills exactly the gap between guideFxData at 3 and jumpCount at 9.
        add(EffectBase(b, 4));
    }
    // A step is a part of CinemaEffectData, not an effect, so it has no base fields; its target at
    // tag 3 is a member of the step itself.
    add(S<CinemaStepData, PB::CinemaStepData_>()
            .F(1, &CinemaStepData::heroId)
            .F(2, &CinemaStepData::heroside)
            .F(3, &CinemaStepData::target)
            .F(4, &CinemaStepData::masterSkillIndex)
            .F(5, &CinemaStepData::times)
            .F(6, &CinemaStepData::lastTime)
            .F(7, &CinemaStepData::text)
            .F(8, &CinemaStepData::dialogType)
            .F(9, &CinemaStepData::bustId)
            .F(10, &CinemaStepData::audioKey)
            .F(11, &CinemaStepData::isFlip));
    {
        auto b = S<CinemaEffectData, PB::CinemaEffectData_>()
                     .F(1, &CinemaEffectData::isDelay)
                     .F(2, &CinemaEffectData::CinemaSteps);
        // The base takes 3 to 7, after the delay flag and the list of steps.
        add(EffectBase(b, 3));
    }
    {
        auto b = S<BattleTextPopData, PB::BattleTextPopData_>().F(1, &BattleTextPopData::positionOffset);
        add(EffectBase(b, 2));
    }
    {
        auto b = S<LegendData, PB::LegendData_>().F(1, &LegendData::fxData);
        add(EffectBase(b, 2));
    }
    {
        auto b = S<HealShieldData, PB::HealShieldData_>()
                     .F(1, &HealShieldData::fxData)
                     .F(2, &HealShieldData::healFxData);
        // The base fills 3 to 7, and times and healData continue on 8 and 9.
        // HealShieldData::Verify checks healData along with the two fx references at 1 and 2.
        add(EffectBase(b, 3).F(8, &HealShieldData::times).F(9, &HealShieldData::healData));
    }
    // targetEffect is a member of ModifyEffectData and is listed by hand. There is no EffectBase
    // call, so the five common effect fields are not carried for this record.
    add(S<ModifyDamageData, PB::ModifyDamageData_>()
            .F(1, &ModifyDamageData::factorRepl)
            .F(2, &ModifyEffectData::targetEffect));
    // Mirrors ModifyDamageData: the record's own field is tag 1 and the shared targetEffect is tag
    // 2. Keep the two in step if ModifyEffectData gains a stored field.
    add(S<ReplaceEffectData, PB::ReplaceEffectData_>()
            .F(1, &ReplaceEffectData::replacement)
            .F(2, &ModifyEffectData::targetEffect));
    // The two trigger records below repeat these three members one tag higher, so a field added
    // here has to be added there as well.
    add(S<TriggerData, PB::TriggerData_>()
            .F(1, &TriggerData::condition)
            .F(2, &TriggerData::param)
            .F(3, &TriggerData::damageType));
    // The own mask takes tag 1 and pushes the shared trigger fields up by one: condition is tag 1
    // in TriggerData but 2 here, and damageType moves from 3 to 4.
    add(S<ActivateTriggerData, PB::ActivateTriggerData_>()
            .F(1, &ActivateTriggerData::actvMask)
            .F(2, &TriggerData::condition)
            .F(3, &TriggerData::param)
            .F(4, &TriggerData::damageType));
    // Shifted in the same way as ActivateTriggerData, with statebits in the first place.
    add(S<StateTriggerData, PB::StateTriggerData_>()
            .F(1, &StateTriggerData::statebits)
            .F(2, &TriggerData::condition)
            .F(3, &TriggerData::param)
            .F(4, &TriggerData::damageType));
    return all;
}

// The table is built on the first call and kept until the program ends. Initialising a local
// static is thread-safe in C++, so simultaneous first callers still get a single table, and
// nothing changes it afterwards.
const std::map<std::string_view, RecordSchema, std::less<>>& Schemas() {
    static const auto table = [] {
        std::map<std::string_view, RecordSchema, std::less<>> byName;
        for (RecordSchema& schema : BuildSchemas()) {
            // The key is only a view, so the characters that typeName refers to must live as long
            // as the table does.
            std::string_view key = schema.typeName;
            // emplace keeps an existing entry: if two schemas carried the same type name, the
            // first one added in BuildSchemas would stay and the second would be dropped without a
            // message.
            byName.emplace(key, std::move(schema));
        }
        return byName;
    }();
    return table;
}

} // namespace

// Needs the exact type name and returns null for an unknown one, so callers must test the result.
// A pointer that is found stays valid for the rest of the run, because the table is static and
// never modified; callers do not own it.
const RecordSchema* FindSchema(std::string_view typeName) {
    const auto& table = Schemas();
    auto it = table.find(typeName);
    return it == table.end() ? nullptr : &it->second;
}

} // namespace Vek::Module::Battle
