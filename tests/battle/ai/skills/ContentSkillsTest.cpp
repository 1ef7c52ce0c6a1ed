// The shipped skill fixtures: every delivery type, every anchor and every board pattern
// of content/battle/BattleSkills.json casts through all its phases on a small field and
// completes.

#include "../../core/data/BattleUnits.h"
#include "../AiField.h"

#include "battle/ai/skills/SkillCastAI.h"
#include "battle/core/data/BundleData.h"
#include "battle/core/data/BundleProvider.h"

#include <gtest/gtest.h>

#include <set>

namespace Vek::Module::Battle {
namespace {

// The skills share no state: each record gets its own field and its own cast object, so a failure
// names one skill by id and does not depend on the records before it.
TEST(ContentSkillsTest, EverySkillOfTheFixturesCompletes) {
    const Core::PB::Bytes bytes = Testing::CompileFile("content/battle/BattleSkills.json");
    const std::shared_ptr<BundleData> bundle =
        BundleProvider::Materialise(std::span<const std::uint8_t>(bytes.data(), bytes.size()));
    ASSERT_NE(bundle, nullptr);
    std::set<int> types;
    std::set<int> anchors;
    for (const SkillData* record : bundle->librarySkills) {
        ASSERT_NE(record, nullptr);
        types.insert(static_cast<int>(record->type));
        anchors.insert(static_cast<int>(record->aoeArchor));
        Testing::AiField field;
        UnitAI* caster = field.Add({"A1", 0, 1, 3});
        field.Add({"A2", 0, 0, 2, 60, 100});
        caster->attackTarget(field.Add({"E1", 1, 4, 3}));
        field.Add({"E2", 1, 4, 4, 50, 100});
        field.Add({"E3", 1, 5, 2, 70, 100});
        auto* cast = Engine::GameObject::Create("cast")->AddComponent<SkillCastAI>();
        cast->caster = caster;
        cast->skillData = record;
        cast->effects = record->effects;
        cast->isAttack = false;
        cast->Begin(caster->attackTarget());
        // The bound turns a cast that hangs in some phase into a failure below instead of an
        // endless loop. At 60 steps a second, 600 steps are ten seconds of battle.
        for (int step = 0; step < 600 && cast->lastState() != SkillState::COMPLETE; ++step)
            field.stepper.Step();
        EXPECT_EQ(cast->lastState(), SkillState::COMPLETE) << "skill " << record->id;
    }
    // The sets count distinct values, so removing the last skill of a type from the fixtures fails
    // here even though every remaining cast completes. The 6 is written out and must follow a new
    // delivery type by hand, while the anchors follow their constant.
    EXPECT_EQ(types.size(), 6u) << "every delivery type";
    EXPECT_EQ(anchors.size(), static_cast<std::size_t>(kAOEArchorCount)) << "every anchor";
}

} // namespace
} // namespace Vek::Module::Battle
