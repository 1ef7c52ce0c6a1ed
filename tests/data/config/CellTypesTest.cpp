#include "data/config/CVector3.h"
#include "data/config/DataConfigRows.h"
#include "proto/CVector3.h"
#include "proto/Codec.h"

#include <gtest/gtest.h>

namespace Vek::Core {
namespace {

struct VectorCase {
    const char* cell;
    CVector3 expected;
};

TEST(CVector3Test, ParseFieldReadsUpToThreeCommaSeparatedParts) {
    const VectorCase cases[] = {
        {"3", {3, 0, 0}},
        {"1.5,2", {1.5f, 2, 0}},
        {"1,2,3", {1, 2, 3}},
        {"1,2,3,4", {1, 2, 3}},
        {"", {0, 0, 0}},
        {",5", {0, 5, 0}},
        {"-0.25, 4 ,", {-0.25f, 4, 0}},
        {"x,2,y", {0, 2, 0}},
        {"1e2,+3", {100, 3, 0}},
    };
    for (const VectorCase& c : cases) {
        CVector3 v(9, 9, 9);
        v.ParseField(c.cell);
        EXPECT_EQ(v, c.expected) << "cell \"" << c.cell << "\" gave " << v.x << "," << v.y << "," << v.z;
    }
}

TEST(CVector3Test, SharedValuesAndTheEngineVector) {
    EXPECT_EQ(CVector3::zero, CVector3());
    EXPECT_EQ(CVector3::one, CVector3(1, 1, 1));
    Engine::Vector3 engine = CVector3(1, 2, 3);
    EXPECT_EQ(engine, (Engine::Vector3{1, 2, 3}));
}

TEST(CVector3Test, TheRecordFormCarriesThreeFloats) {
    // x 1.5 and z -2 as 32-bit fixed fields; y is absent and reads 0.
    const PB::Bytes body = {0x0d, 0x00, 0x00, 0xc0, 0x3f, 0x1d, 0x00, 0x00, 0x00, 0xc0};
    auto message = PB::DecodeAs<PB::CVector3>(body);
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(CVector3(*message), CVector3(1.5f, 0, -2));
    EXPECT_FALSE(message->ySpecified());
}

template <class T>
std::int32_t KeyOf(std::initializer_list<std::pair<void (T::*)(std::int32_t), std::int32_t>> members) {
    T row;
    for (auto [setter, value] : members) (row.*setter)(value);
    return ConfigRow<T>::KeyOf(row);
}

TEST(ConfigRowTest, KeyFormulas) {
    using namespace PB;
    EXPECT_EQ(KeyOf<WorkshopPropConfig>({{&WorkshopPropConfig::id, 3},
                                         {&WorkshopPropConfig::starLevel, 2},
                                         {&WorkshopPropConfig::partId, 1},
                                         {&WorkshopPropConfig::partStage, 4},
                                         {&WorkshopPropConfig::partLevel, 5}}),
              3021045);
    EXPECT_EQ(KeyOf<DarkHeroGrowConfig>({{&DarkHeroGrowConfig::destiny_id, 2},
                                         {&DarkHeroGrowConfig::main_id, 1},
                                         {&DarkHeroGrowConfig::sub_id, 3},
                                         {&DarkHeroGrowConfig::level, 4}}),
              2134);
    EXPECT_EQ(KeyOf<AnswerNpcConfig>({{&AnswerNpcConfig::id, 1}, {&AnswerNpcConfig::quzi_count, 2}}), 201);
    EXPECT_EQ(KeyOf<AnswerNpcConfig>({{&AnswerNpcConfig::id, 201}, {&AnswerNpcConfig::quzi_count, 0}}), 201);
    EXPECT_EQ(KeyOf<DragonRewardConfig>({{&DragonRewardConfig::type, 3}, {&DragonRewardConfig::num, 7}}),
              307);
    EXPECT_EQ(KeyOf<WorkshopPlusStepConfig>(
                  {{&WorkshopPlusStepConfig::id, 2}, {&WorkshopPlusStepConfig::serviceLevel, 15}}),
              2015);
    EXPECT_EQ(KeyOf<MinionTrainLevelConfig>(
                  {{&MinionTrainLevelConfig::level, 4}, {&MinionTrainLevelConfig::step, 9}}),
              409);
    // Signed columns stay signed, in keys and in formulas, and a formula that
    // leaves the 32-bit range wraps instead of overflowing.
    EXPECT_EQ(KeyOf<Exp>({{&Exp::level, -3}}), -3);
    EXPECT_EQ(KeyOf<DragonRewardConfig>({{&DragonRewardConfig::type, -1}, {&DragonRewardConfig::num, 5}}),
              -95);
    EXPECT_EQ(KeyOf<WorkshopPropConfig>({{&WorkshopPropConfig::id, 3000}}), -1294967296);
}

TEST(ConfigRowTest, RegisteredNamesAndBlobs) {
    EXPECT_EQ(ConfigRow<PB::ConstVarsConfig>::fullName, "Vek.Core.ConstVarsConfig");
    EXPECT_EQ(ConfigRow<PB::ConstVarsConfig>::path.assetName, "const_vars");
    EXPECT_EQ(ConfigRow<PB::GlobalPVPRewardConfig>::fullName, "GlobalPVPRewardConfig");
    EXPECT_EQ(ConfigRow<PB::LibraryPageConfig>::fullName, "Module.Library.LibraryPageConfig");
    EXPECT_EQ(ConfigRow<PB::VisitrFiendConfig>::fullName, "Vek.Module.VisitrFiendConfig");
    EXPECT_FALSE(ConfigRow<PB::MinionCardsConfig>::path.isStable);
    static_assert(std::is_same_v<ConfigRow<PB::GlobalPVPRuleConfig>::Key, std::uint32_t>);
}

} // namespace
} // namespace Vek::Core
