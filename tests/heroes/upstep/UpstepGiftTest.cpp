/*
 * Checks the gift texts a step record offers, for plain steps and for a dark step. The fixture
 * adds constants to the kit's tables and loads a small dictionary, then the tests read `skillVO()`
 * from records of hero 2. A plain step takes its texts from its row, a dark one from the hero's
 * current destiny.
 */
#include "tests/heroes/upstep/UpstepTestKit.h"
#include "ui/text/Localized.h"

namespace Vek::Module::Hero::Testing {
namespace {

// Step 3 is a dark step (constant 1860); the common dark texts are constants 1861 and 1862.
class UpstepGiftTest : public UpstepFixture {
protected:
    UpstepGiftTest()
        : UpstepFixture([](Core::Testing::BundleBuilder& bundle) {
              // These rows must join the bundle before the base constructor initializes the
              // tables, hence the callback.
              std::vector<PB::ConstVarsConfig> consts(3);
              consts[0].id(1860);
              consts[0].value = {3};
              consts[1].id(1861);
              consts[1].strValue = {"Dark gift"};
              consts[2].id(1862);
              consts[2].strValue = {"T_Dark"};
              bundle.Table("const_vars", consts);
          }) {
        // The spaces around " star " and before "gift" matter: they are joined with the star
        // number into " star 1 gift".
        Utils::Localized::Instance().ReadToDic(Utils::Localized::path, 0,
                                               "218;skill\n220; star \n222; gift\n223; steps\n225;gift\n");
    }
    // The dictionary is shared by the whole process, so it is loaded again with a dummy text.
    ~UpstepGiftTest() override { Utils::Localized::Instance().ReadToDic(Utils::Localized::path, 0, "x;\n"); }
};

TEST_F(UpstepGiftTest, AGiftIsNamedByItsColourAndStarsAndCarriesItsRowTexts) {
    auto hero = Owned(2, 20, 0, 0);
    UpstepVO& first = *Model(*hero).GetUpstepVO(1);
    SkillVO& gift = first.skillVO();
    EXPECT_NE(gift.name.find(" star 1 gift"), std::string::npos) << gift.name;
    EXPECT_EQ(gift.skillName, "gift1");
    EXPECT_EQ(gift.color, 4);
    EXPECT_NE(gift.FullName().find(gift.name + ":gift1"), std::string::npos) << gift.FullName();
    // The long description: the text, then the step's attribute with its value.
    ASSERT_TRUE(gift.fulldescriptionFunc);
    const std::string tips = gift.fulldescriptionFunc();
    // `rfind` from position 0 tests that the text starts this way. The +1000 below is step 1's Hp.
    EXPECT_EQ(tips.rfind("does 1\n\n", 0), 0u) << tips;
    EXPECT_NE(tips.find(" +1000"), std::string::npos) << tips;
    EXPECT_NE(first.Name2().find(" star "), std::string::npos) << first.Name2();
}

TEST_F(UpstepGiftTest, ADarkStepReadsItsTextsFromTheDestinyOnEveryRead) {
    auto hero = Owned(2, 20, 0, 0);
    UpstepVO& dark = *Model(*hero).GetUpstepVO(3);
    EXPECT_EQ(dark.skillVO().skillName, "Dark gift") << "no destiny: the common dark texts";
    EXPECT_EQ(dark.skillVO().asset, "T_Dark");
    // The kit's row holds "1,Abyss|2,Void", so destiny 2 picks "Void". `dark` is the same record
    // throughout, which shows that nothing is kept from an earlier read.
    hero->heroVO->darkHeroDestiny = 2;
    EXPECT_EQ(dark.skillVO().skillName, "Void");
    EXPECT_EQ(dark.skillVO().description, "Empty");
    hero->heroVO->darkHeroDestiny = 1;
    EXPECT_EQ(dark.skillVO().skillName, "Abyss");
    // A step that is not dark keeps its row's texts.
    EXPECT_EQ(Model(*hero).GetUpstepVO(2)->skillVO().skillName, "gift2");
}

} // namespace
} // namespace Vek::Module::Hero::Testing
