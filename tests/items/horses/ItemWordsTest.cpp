// The attribute words of horses, souls and seals, and the sort keys they give.

#include "items/core/PackSortType.h"
#include "tests/items/horses/HorseTestKit.h"

namespace Vek::Module::Horse::Testing {
namespace {

using P = Inventory::PackSortType;
using Words = std::vector<std::uint32_t>;

// Drops the attribute ids and keeps the order. For horses that is enough to tell which keys were
// decoded, since key k gives HP k.
std::vector<double> Values(const std::vector<PropPtr>& props) {
    std::vector<double> values;
    for (const PropPtr& prop : props) values.push_back(prop->pvalue());
    return values;
}

struct HorseCase {
    const char* name;
    Words words;
    std::vector<double> values; // key k gives HP k
    // One less than the number of attributes that were resolved, and 0 for a horse with none:
    // three keys give 2, eight give 7.
    int stars;
    int secSkill;
};

// GoogleTest finds this overload through the argument's namespace and prints the case name on a
// failure instead of the raw bytes of the struct.
void PrintTo(const HorseCase& tested, std::ostream* out) { *out << tested.name; }

class HorseWordsTest : public HorseFixture, public ::testing::WithParamInterface<HorseCase> {};

TEST_P(HorseWordsTest, KeysDecodeInOrderAndTheThirdWordIsTheSecondSkill) {
    const HorseCase& c = GetParam();
    auto horse = std::dynamic_pointer_cast<HorseItem>(factory.Make(kOrange));
    ASSERT_TRUE(horse);
    horse->ApplyAttrs(c.words);
    EXPECT_EQ(Values(horse->props), c.values);
    EXPECT_EQ(horse->Stars(), c.stars);
    EXPECT_EQ(horse->SecSkill(), c.secSkill);
    // Of the skills used in the cases only 7 has a row. Skill 9 is still returned by SecSkill()
    // but leaves the config pointer null, so the number alone does not prove there is a row to
    // read.
    EXPECT_EQ(horse->horseSecSkillConfig != nullptr, c.secSkill == 7);
}

// Bytes are read from the lowest up, word after word: 0x00030201 gives 1, 2, 3 and its zero top
// byte is skipped. In 0x00002A01 key 0x2A has no row, so it adds neither an attribute nor a star.
INSTANTIATE_TEST_SUITE_P(
    Words, HorseWordsTest,
    ::testing::Values(HorseCase{"TwoWordsSkipAZeroWordAndAZeroKey", {0, 0x00030201}, {1, 2, 3}, 2, 0},
                      HorseCase{
                          "EightKeysAndASkill", {0x04030201, 0x08070605, 7}, {1, 2, 3, 4, 5, 6, 7, 8}, 7, 7},
                      HorseCase{"AKeyWithoutRowIsDropped", {0x00002A01}, {1}, 0, 0},
                      HorseCase{"NoWords", {}, {}, 0, 0},
                      HorseCase{"WordsAfterTheThirdAreIgnored", {0x01, 0, 9, 1234}, {1}, 0, 9}),
    [](const auto& tested) { return std::string(tested.param.name); });

// Holes and the extra attributes come from the horse's id, not from its words: the words are empty
// here and the awakened horse still has both.
TEST_F(HorseFixture, AnAwakenedHorseCarriesItsHolesAndAwakeningAttributes) {
    auto horse = std::dynamic_pointer_cast<HorseItem>(factory.Make(kAwakened));
    ASSERT_TRUE(horse);
    horse->ApplyAttrs({});
    EXPECT_EQ(horse->hole, 2);
    EXPECT_EQ(Values(horse->propsEx), (std::vector<double>{50}));
    auto plain = std::dynamic_pointer_cast<HorseItem>(factory.Make(kBlue));
    plain->ApplyAttrs({});
    EXPECT_EQ(plain->hole, 0);
    EXPECT_TRUE(plain->propsEx.empty());
    EXPECT_TRUE(plain->HasAssembleRow(-1)) << "a horse with a recipe row is listed for dismantling";
}

TEST_F(HorseFixture, HorseKeysOrderByColourThenHolesThenStars) {
    // Stars are 3, 0 and 1 in the order given. The awakened horse has the fewest, so only its two
    // holes can put it first.
    List(Record(kOrange, 1, {0x04030201}), Record(kAwakened, 2, {0x01}), Record(kBlue, 3, {0x0201}));
    std::vector<std::uint32_t> order;
    for (const auto& item : pack.GetItemSorted(P::Pack_Horse)) order.push_back(item->UniqueId());
    EXPECT_EQ(order, (std::vector<std::uint32_t>{2, 1, 3}))
        << "the awakened orange horse has more holes than the orange one with more stars";
    // The pack list sorts ascending, so colour, holes and stars are stored as 15 minus their value
    // to put the best first. Colour 5 becomes 10, the 0xA in the top four bits; no holes give 15
    // and three stars give 12.
    const std::uint64_t key = Held<HorseItem>(1)->SortPrio(static_cast<int>(P::Pack_Horse));
    EXPECT_EQ(key, 0xFFFFFFFFA0000000ull | (15u - 0u) << 24 | (15u - 3u) << 16 | kOrange)
        << "colour 5 leaves the top bit set: the key is widened with its sign";
    // The dismantling key stores colour and stars as they are, so the poorest horses come first:
    // blue is colour 3, and the two keys of 0x0201 make one star.
    EXPECT_EQ(Held<HorseItem>(3)->SortPrio(static_cast<int>(P::Pack_HorseBreak)),
              3u << 24 | 1u << 16 | kBlue);
}

struct SoulCase {
    const char* name;
    std::uint32_t word;
    int level;
    int experience;
    double value; // the level attribute
};

void PrintTo(const SoulCase& tested, std::ostream* out) { *out << tested.name; }

class SoulWordsTest : public HorseFixture, public ::testing::WithParamInterface<SoulCase> {};

TEST_P(SoulWordsTest, TheTopByteIsTheLevelAndTheRestTheExperience) {
    const SoulCase& c = GetParam();
    auto soul = std::dynamic_pointer_cast<HorseSoulItem>(factory.Make(kSoulA));
    ASSERT_TRUE(soul);
    // Read before any words are applied. The two cases below that expect 11 depend on this
    // starting attribute.
    EXPECT_EQ(Values(std::vector<PropPtr>(soul->props.begin(), soul->props.end())), (std::vector<double>{11}))
        << "a new soul shows level 1";
    soul->ApplyAttrs({c.word});
    EXPECT_EQ(soul->level(), c.level);
    EXPECT_EQ(soul->experiments, c.experience);
    ASSERT_EQ(soul->props.size(), 1u);
    // Levels 1 and 3 give 11 and 13. Levels 0 and 9 find no row, so level() changes while the
    // attribute stays at the 11 set on creation.
    EXPECT_EQ(soul->props[0]->pvalue(), c.value);
}

INSTANTIATE_TEST_SUITE_P(
    Words, SoulWordsTest,
    ::testing::Values(SoulCase{"LevelThree", 0x03000010, 3, 16, 13},
                      SoulCase{"LevelZeroKeepsThePreviousAttribute", 0x00000005, 0, 5, 11},
                      SoulCase{"PastTheRowKeepsThePreviousAttribute", 0x09000000, 9, 0, 11}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(HorseFixture, SoulKeysOrderByColourThenLevel) {
    auto soul = std::dynamic_pointer_cast<HorseSoulItem>(factory.Make(kSoulA));
    soul->ApplyAttrs({0x03000000});
    EXPECT_TRUE(soul->isTopLevel());
    // Colour 4 is stored as 15 - 4 = 11 and level 3 as 255 - 3 = 252, so better souls sort first.
    // The enhancing list keeps the inverted level but takes the colour as it is, which puts low
    // colours first.
    EXPECT_EQ(soul->SortPrio(static_cast<int>(P::Pack_Soul)), (11u << 24 | 252u << 16 | kSoulA));
    EXPECT_EQ(soul->SortPrio(static_cast<int>(P::Pack_Soul_Enhance)), (4u << 24 | 252u << 16 | kSoulA));
    EXPECT_EQ(soul->SoulType(), 3);
}

struct SealCase {
    const char* name;
    Words words;
    int stars;
    int stripe;
    std::vector<int> levels; // slots 0 to 2
};

void PrintTo(const SealCase& tested, std::ostream* out) { *out << tested.name; }

class SealWordsTest : public HorseFixture, public ::testing::WithParamInterface<SealCase> {};

// The stars take the low seven bits of word 0 and the stripe word the rest. In 0x1F85 the low bits
// give 5 and the shift by seven gives 0x3F. In 0xFFFFFF81 the shift carries the sign down and
// gives -1.
TEST_P(SealWordsTest, WordZeroHoldsStarsAndTheSignedStripeWordTheOthersOneLevelPerByte) {
    const SealCase& c = GetParam();
    auto seal = std::dynamic_pointer_cast<Seal::SealItem>(factory.Make(kSeal));
    ASSERT_TRUE(seal);
    seal->ApplyAttrs(c.words);
    EXPECT_EQ(seal->Stars(), c.stars);
    EXPECT_EQ(seal->Stripe(), c.stripe);
    std::vector<int> levels;
    for (int k = 0; k < 3; ++k) levels.push_back(seal->sealProps[static_cast<std::size_t>(k)]->level());
    EXPECT_EQ(levels, c.levels);
    EXPECT_FALSE(seal->sealProps[3]) << "the seal has three slots";
}

INSTANTIATE_TEST_SUITE_P(
    Words, SealWordsTest,
    ::testing::Values(SealCase{"FiveStarsAndAllStepStripes", {0x1F85, 0x00030201, 0}, 5, 0x3F, {1, 2, 3}},
                      SealCase{"TheStripeWordKeepsItsSign", {0xFFFFFF81u, 0, 0}, 1, -1, {0, 0, 0}},
                      SealCase{"MissingWordsReadZero", {0x02}, 2, 0, {0, 0, 0}}),
    [](const auto& tested) { return std::string(tested.param.name); });

// With the star as word 0 and no stripes, slot 2 stays closed at two stars and opens at three,
// matching its openStars. Applying new words to the same seal moves it between these states.
TEST_F(HorseFixture, SealSlotsOpenAtTheLowestStarThatListsThem) {
    auto seal = std::dynamic_pointer_cast<Seal::SealItem>(factory.Make(kSeal));
    EXPECT_EQ(seal->sealProps[0]->openStars, 1);
    EXPECT_EQ(seal->sealProps[2]->openStars, 3);
    seal->ApplyAttrs({2, 0, 0});
    EXPECT_FALSE(seal->sealProps[2]->isOpen());
    seal->ApplyAttrs({3, 0, 0});
    EXPECT_TRUE(seal->sealProps[2]->isOpen());
    EXPECT_FALSE(seal->isFull());
    seal->ApplyAttrs({5, 0, 0});
    EXPECT_TRUE(seal->isFull()) << "no row of star 6";
    EXPECT_EQ(seal->sealConfig()->star(), 5);
}

TEST_F(HorseFixture, SealKeysOrderByColourThenStars) {
    auto seal = std::dynamic_pointer_cast<Seal::SealItem>(factory.Make(kSeal));
    seal->ApplyAttrs({3, 0, 0});
    // Colour 4 and three stars are stored as 15 - 4 = 11 and 15 - 3 = 12, best first. The
    // dismantling key below uses 4 and 3 directly, worst first.
    EXPECT_EQ(seal->SortPrio(static_cast<int>(P::Pack_Seal)), (11u << 24 | 12u << 16 | kSeal));
    EXPECT_EQ(seal->SortPrio(static_cast<int>(P::Pack_SealBreak)), (4u << 24 | 3u << 16 | kSeal));
}

TEST_F(HorseFixture, RefiningASlotCostsTheMaterialsOfEveryLevelOnTheWay) {
    auto seal = std::dynamic_pointer_cast<Seal::SealItem>(factory.Make(kSeal));
    seal->ApplyAttrs({1, 3, 0});
    // Slot 0 stands at level 3, the low byte of word 1. Going to 5 takes two steps, costing 8 and
    // 10; a target it has already reached costs nothing.
    EXPECT_EQ(seal->sealProps[0]->CostItemNumWhenUpToLevel(5), 8 + 10);
    EXPECT_EQ(seal->sealProps[0]->CostItemNumWhenUpToLevel(3), 0);
}

} // namespace
} // namespace Vek::Module::Horse::Testing
