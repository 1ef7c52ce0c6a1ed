// Every record class against its twin: each twin field is carried both ways, whole
// bundles survive a trip through the binary form, and what the twins do not carry
// comes back as the records' defaults.

#include "BattleUnits.h"

#include "battle/core/data/BundleData.h"
#include "battle/core/data/BundleProvider.h"
#include "battle/core/data/EffectRecords.h"
#include "battle/core/data/RecordSchema.h"
#include "battle/core/data/TypeHelper.h"
#include "battle/core/data/UnitRecords.h"
#include "data/serial/Serializer.h"
#include "proto/Codec.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace Vek::Module::Battle {
namespace {

namespace PB = Core::PB;
using nlohmann::json;

// Twins are the messages written to the binary form, records are the structures the battle works
// with, and a RecordSchema ties the two together by field tag. The first tests go class by class,
// filling a twin with Fill and sending it through its record and back. The later ones send whole
// bundles through Materialise and the serializer, where references between records matter too. The
// last ones look at what stays out of the twins and at clones and instance numbers.
const RecordSchema* SchemaOfTwin(const PB::MessageDescriptor& twin) {
    std::string name(twin.name);
    name.pop_back(); // the twin's trailing underscore
    // "HeroData_" becomes "Vek.Module.Battle.HeroData". The answer is null for a twin without a
    // record class, such as Vector3_, and callers have to allow for that.
    return FindSchema("Vek.Module.Battle." + name);
}

// Sets every field the schema carries to a value that is not its default; references
// are 0, none (they are checked with whole bundles below).
void Fill(PB::Message& twin) {
    const RecordSchema* schema = SchemaOfTwin(twin.GetDescriptor());
    for (const PB::FieldDescriptor& f : twin.GetDescriptor().Fields()) {
        // A twin without a schema is a plain value nested in a record, so all its fields count as
        // carried.
        bool carried = schema == nullptr;
        bool reference = false;
        if (schema != nullptr) {
            for (const FieldSpec& spec : schema->fields) {
                if (spec.tag != f.tag) continue;
                carried = true;
                reference = spec.isReference;
            }
        }
        // A field the schema does not carry would be lost on the way through the record and make
        // the two encodings differ. NoTwinFieldIsLeftBehind is the test that finds such fields.
        if (!carried) continue;
        // A single reference is set to 0 and a list of references stays empty, because there are
        // no other units here to point at.
        if (reference) {
            if (!f.IsRepeated()) TwinAccess::SetInt(twin, f, 0);
            continue;
        }
        // Nested records are filled in the same way, a repeated one with a single element. This
        // ends only as long as no record nests its own kind by value.
        if (f.type == PB::FieldType::Record) {
            if (f.IsRepeated())
                Fill(TwinAccess::AppendNested(twin, f));
            else
                Fill(TwinAccess::MakeNested(twin, f));
        } else if (f.IsRepeated() && (f.type == PB::FieldType::Float || f.type == PB::FieldType::Double)) {
            // Like the quarter added to single reals below, these values are exact in binary, so
            // passing through a float does not change them.
            TwinAccess::SetReals(twin, f, {3.5, 1.25});
        } else if (f.IsRepeated()) {
            // Out of order on purpose, so that a list that came back sorted would be noticed.
            TwinAccess::SetInts(twin, f, {3, 1, 2});
        } else if (f.type == PB::FieldType::String) {
            TwinAccess::SetText(twin, f, "text " + std::to_string(f.tag));
        } else if (f.type == PB::FieldType::Float || f.type == PB::FieldType::Double) {
            TwinAccess::SetReal(twin, f, f.tag + 0.25);
        } else if (f.type == PB::FieldType::Bool) {
            TwinAccess::SetInt(twin, f, 1);
        } else {
            // The tag is part of the value, as it is for texts and reals: tag 2 gives 42 and tag 3
            // gives 43. Two fields swapped on the way would therefore show up.
            TwinAccess::SetInt(twin, f, 40 + f.tag);
        }
    }
}

TEST(TwinRoundTripTest, EveryTwinFieldOfEveryRecordClassIsCarriedBothWays) {
    for (const TypeHelper::Code& code : TypeHelper::Codes()) {
        SCOPED_TRACE(std::string(code.typeName));
        const RecordSchema* schema = FindSchema(code.typeName);
        ASSERT_NE(schema, nullptr);
        std::unique_ptr<PB::Message> first = schema->twin->Create();
        Fill(*first);
        std::unique_ptr<Tools::Obj2Bin::IRecord> record = schema->create();
        // Write takes the unit list to look up references. All references are 0 here, so an empty
        // list will do.
        Tools::Obj2Bin::UnitList none;
        // The names are seen from the record: Write fills the record from the twin, and Read fills
        // a new twin from the record.
        schema->Write(*first, *record, none);
        std::unique_ptr<PB::Message> second = schema->twin->Create();
        schema->Read(*record, *second, {});
        // Comparing the encoded bytes covers every field at once, without naming any.
        EXPECT_EQ(PB::Encode(*first), PB::Encode(*second));
    }
}

TEST(TwinRoundTripTest, NoTwinFieldIsLeftBehind) {
    // Collects the tags by twin instead of failing at the first one, so that a failure prints the
    // complete list. This covers the gap left by Fill, which passes over uncarried fields and so
    // lets the test above succeed without them.
    std::map<std::string, std::set<std::uint32_t>> missing;
    for (const PB::MessageDescriptor* twin : TypeHelper::TwinClasses()) {
        const RecordSchema* schema = SchemaOfTwin(*twin);
        if (schema == nullptr) continue; // Vector3_ is a value, not a record
        for (const PB::FieldDescriptor& f : twin->Fields()) {
            bool carried = false;
            for (const FieldSpec& spec : schema->fields) carried = carried || spec.tag == f.tag;
            if (!carried) missing[std::string(twin->name)].insert(f.tag);
        }
    }
    EXPECT_EQ(missing, (std::map<std::string, std::set<std::uint32_t>>{}));
}

// The types come from the shared helper, so they live on after this function returns. IsUnit tells
// the serializer which classes become units of their own.
Tools::Obj2Bin::Serializer BattleSerializer() {
    const TypeHelper& helper = TypeHelper::Shared();
    Tools::Obj2Bin::Serializer serializer(helper.Types(), &TypeHelper::IsUnit);
    serializer.marshalLogPath.clear();
    return serializer;
}

TEST(TwinRoundTripTest, TheDemoBundleAndTheFixturesSurviveTheBinaryForm) {
    for (const char* source :
         {"content/battle/BattleBundle.json", "tests/battle/core/data/fixtures/battle_1v1.json",
          "tests/battle/core/data/fixtures/battle_5v5_lord.json",
          "tests/battle/core/data/fixtures/battle_3waves.json"}) {
        SCOPED_TRACE(source);
        PB::Bytes bytes = Testing::CompileFile(source);
        std::shared_ptr<BundleData> first = BundleProvider::Materialise(bytes);
        ASSERT_NE(first, nullptr);
        Tools::Obj2Bin::Serializer serializer = BattleSerializer();
        // The records are compared, not the bytes, so the serializer need not write the same bytes
        // as the content compiler. A result of 0 means that no difference was found.
        std::shared_ptr<BundleData> second = BundleProvider::Materialise(serializer.Serialize(*first));
        ASSERT_NE(second, nullptr);
        EXPECT_EQ(serializer.CompareObject(first.get(), second.get()), 0);
    }
}

TEST(TwinRoundTripTest, TheDemoBundleReadsAsWritten) {
    std::shared_ptr<BundleData> bundle =
        BundleProvider::Materialise(Testing::CompileFile("content/battle/BattleBundle.json"));
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->battleVersion, 3);
    EXPECT_EQ(bundle->formations.size(), 5u) << "a layout for each row of the formation table, the "
                                                "soldiers' rank and the siege camp's with its siege cell";
    EXPECT_EQ(bundle->BattleMapDataUrl, "BattleMap_");
    ASSERT_NE(bundle->battleData, nullptr);
    LegionData* player = bundle->battleData->legionA;
    ASSERT_NE(player, nullptr);
    ASSERT_NE(player->masterData, nullptr);
    EXPECT_EQ(player->masterData->skills.size(), 2u);
    // The legion and the bundle's own list must hold the same object; two equal copies would fail.
    EXPECT_EQ(player->masterData->skills[0], bundle->masterSkills[0]) << "one record, shared";
    TroopData* troop = player->troops.at(0);
    EXPECT_EQ(troop->heroData->heroId, 101);
    EXPECT_EQ(troop->heroData->attackData->id, 1001);
    EXPECT_EQ(troop->heroData->assetLoader.assetGUID, "hero_101");
    EXPECT_EQ(troop->formationOffset.z, -1.0f);
    EXPECT_EQ(troop->soldierData->soldierId, 1);
    // The source leaves mpMax out, and the record must then keep its default of 100 and not fall
    // to 0.
    EXPECT_EQ(troop->soldierData->mpMax, 100.0f) << "an absent field keeps its default";
    EXPECT_TRUE(troop->heroData->skillData->keepDeadTarget);
    ASSERT_EQ(bundle->optionalDatas.size(), 2u);
    // Searches the optional data's effect entries by class and gives null when none fits.
    auto* relief = bundle->optionalDatas[0]->GetDataOfType<ReliefData>();
    ASSERT_NE(relief, nullptr);
    ASSERT_EQ(relief->reliefs.size(), 1u);
    EXPECT_EQ(relief->reliefs[0].formationCell, 4);
    EXPECT_EQ(relief->reliefs[0].troop->heroData->heroId, 103);
    ASSERT_NE(bundle->effectTable, nullptr);
    EXPECT_NE(bundle->effectTable->GetEffectData(2), nullptr);
    EXPECT_NE(dynamic_cast<MasterFxData*>(bundle->masterSkills[0]->masterModels.at(0)), nullptr);
}

// The lord's legion carries its library, its mark names the skill it serves, and the
// cut-scenes of its optional data keep their steps.
TEST(TwinRoundTripTest, TheDemoLordsLegionKeepsItsLibraryMarkAndCutScenes) {
    std::shared_ptr<BundleData> bundle =
        BundleProvider::Materialise(Testing::CompileFile("content/battle/BattleBundle.json"));
    ASSERT_NE(bundle, nullptr);
    const LegionData* lords = nullptr;
    // Empty slots are possible in the list, hence the null check before the id is read.
    for (const LegionData* legion : bundle->legions)
        if (legion != nullptr && legion->id == 1004) lords = legion;
    ASSERT_NE(lords, nullptr);
    ASSERT_NE(lords->masterData, nullptr);
    EXPECT_EQ(lords->masterData->skills.size(), 3u);
    ASSERT_NE(lords->libraryData, nullptr);
    ASSERT_EQ(lords->libraryData->skills.size(), 2u);
    EXPECT_EQ(lords->libraryData->skills[0], bundle->librarySkills[0]) << "one record, shared";
    EXPECT_EQ(lords->libraryData->skills[1]->id, 12);

    const MarkData* mark = nullptr;
    const SkillData* marked = nullptr;
    // The mark sits two levels down: the hero's attack has effects, one of them is a buff, and the
    // buff holds the mark. The skill of the hero it was found under is noted with it, so that the
    // mark's target can be compared with its owner's skill.
    for (const TroopData* troop : lords->troops)
        for (const EffectData* effect : troop->heroData->attackData->effects)
            if (const auto* buff = dynamic_cast<const BuffData*>(effect))
                for (const EffectData* held : buff->effects)
                    if (const auto* found = dynamic_cast<const MarkData*>(held)) {
                        mark = found;
                        marked = troop->heroData->skillData;
                    }
    ASSERT_NE(mark, nullptr);
    ASSERT_EQ(mark->targetskill.size(), 1u);
    EXPECT_EQ(mark->targetskill[0], marked) << "the mark serves its owner's skill";
    EXPECT_TRUE(mark->targetoverride.active);
    ASSERT_EQ(mark->modifyEffect.size(), 1u);

    const OptionalData* scenes = bundle->optionalDatas.at(1);
    EXPECT_EQ(scenes->id, 2);
    std::vector<const CinemaEffectData*> cuts;
    // Keeps the order of the entries, so the positions checked below follow the order in the
    // source.
    for (const EffectEntry& entry : scenes->effectEntries)
        if (const auto* cut = dynamic_cast<const CinemaEffectData*>(entry.effectData)) cuts.push_back(cut);
    ASSERT_EQ(cuts.size(), 3u);
    EXPECT_EQ(cuts[0]->occasion, EffectOccasion::Die);
    ASSERT_EQ(cuts[0]->CinemaSteps.size(), 2u);
    EXPECT_EQ(cuts[0]->CinemaSteps[0].text, "Hold the line!");
    EXPECT_EQ(cuts[0]->CinemaSteps[1].dialogType, DialogType::Face);
    EXPECT_EQ(cuts[0]->CinemaSteps[1].heroside, 1);
    EXPECT_EQ(cuts[1]->occasion, EffectOccasion::BattleWin);
    EXPECT_FALSE(cuts[1]->isDelay);
    EXPECT_EQ(cuts[2]->occasion, EffectOccasion::ReliefAppear) << "the relief's own scene";
    EXPECT_NE(scenes->GetDataOfType<ReliefData>(), nullptr);
    EXPECT_NE(scenes->GetDataOfType<LegendData>(), nullptr);
}

TEST(TwinRoundTripTest, FieldsWithoutTwinKeepTheirDefaults) {
    // Fields with a twin, such as the ids 4, 9 and 3, are set next to fields without one. When the
    // ids come back and the rest does not, the records did make the trip and only those fields
    // were left behind.
    auto root = std::make_shared<BundleData>();
    HeroData siege;
    LegionData legion;
    legion.id = 4;
    legion.siegeData = &siege;
    legion.heroIDs = {5, 6};
    SkillData skill;
    skill.id = 9;
    skill.mainAnchor = AOEArchor{7};
    skill.useAoeExtra = true;
    skill.darkScreenWithOutPause = true;
    // Gives the skill an instance number, so that the -1 expected after the trip is a real reset
    // and not a value that never changed.
    skill.GetInstId();
    MarkData mark;
    mark.refreshOwnerAttackMark = true;
    // The mark has to hang on a skill the bundle reaches, or it would not be written at all.
    skill.effects = {&mark};
    HeroData hero;
    hero.heroId = 3;
    hero.heroIDs = {30};
    hero.footOffset = {1, 2, 3};
    hero.skillViolet = &skill;
    TroopData troop;
    troop.heroData = &hero;
    legion.troops = {&troop};
    root->legions = {&legion};
    root->librarySkills = {&skill};

    std::shared_ptr<BundleData> rebuilt = BundleProvider::Materialise(BattleSerializer().Serialize(*root));
    ASSERT_NE(rebuilt, nullptr);
    const LegionData* l = rebuilt->legions.at(0);
    EXPECT_EQ(l->id, 4);
    // The hero was set as siegeData, but the field has no twin, so the rebuilt legion has no
    // pointer there, not even to an empty hero.
    EXPECT_EQ(l->siegeData, nullptr);
    EXPECT_TRUE(l->heroIDs.empty());
    const SkillData* s = rebuilt->librarySkills.at(0);
    EXPECT_EQ(s->id, 9);
    EXPECT_EQ(s->mainAnchor, AOEArchor{0});
    EXPECT_FALSE(s->useAoeExtra);
    EXPECT_FALSE(s->darkScreenWithOutPause);
    EXPECT_EQ(s->instId, -1);
    auto* m = dynamic_cast<MarkData*>(s->effects.at(0));
    ASSERT_NE(m, nullptr);
    EXPECT_FALSE(m->refreshOwnerAttackMark);
    const HeroData* h = l->troops.at(0)->heroData;
    EXPECT_EQ(h->heroId, 3);
    EXPECT_TRUE(h->heroIDs.empty());
    EXPECT_EQ(h->skillViolet, nullptr);
    EXPECT_EQ(h->footOffset, Engine::Vector3{});
}

TEST(TwinRoundTripTest, ClonesOwnTheirGridsAndDropTheNewSoldiers) {
    FormationData formation;
    formation.grid = {0, 1, 2};
    std::unique_ptr<FormationData> copy = formation.Clone();
    // Writes into the copy's grid and then reads the original: the 0 must stand, so the two do not
    // share their cells.
    copy->grid[0] = 9;
    EXPECT_EQ(formation.grid[0], 0);

    HeroData hero;
    SoldierData soldiers;
    SoldierData replacement;
    TroopData troop;
    troop.heroData = &hero;
    troop.soldierData = &soldiers;
    troop.newSoldierData = &replacement;
    troop.formationData = &formation;
    troop.soldierCount = 12;
    troop.formationOffset = {0, 0, 2};
    std::unique_ptr<TroopData> clone = troop.Clone();
    // The replacement soldiers are the one part a clone does not take over. Hero, soldiers and
    // formation are shared by pointer and must outlive the clone, while the count and the offset
    // are copied.
    EXPECT_EQ(clone->newSoldierData, nullptr);
    EXPECT_EQ(clone->heroData, &hero);
    EXPECT_EQ(clone->soldierData, &soldiers);
    EXPECT_EQ(clone->formationData, &formation);
    EXPECT_EQ(clone->soldierCount, 12);
    EXPECT_EQ(clone->formationOffset.z, 2.0f);
}

TEST(TwinRoundTripTest, SkillInstanceNumbersAreConsecutiveAndStable) {
    SkillData first;
    SkillData second;
    int a = first.GetInstId();
    int b = second.GetInstId();
    // Only the distance between the numbers is fixed, not their values, because other tests in the
    // same process also take numbers from the shared count.
    EXPECT_EQ(b, a + 1);
    // A skill gets its number when first asked and keeps it; asking again does not use up another
    // one.
    EXPECT_EQ(first.GetInstId(), a);
    // Numbers start at 1 or higher, so none can be confused with the -1 of a skill that has not
    // been numbered.
    EXPECT_GE(a, 1);
}

} // namespace
} // namespace Vek::Module::Battle
