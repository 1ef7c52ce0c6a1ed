/*
 * Checks how a hero's legend flag, step and quest progress show up in its legend model: the
 * attribute list and its notices, the current quest, the activation cost and the quest record. The
 * fixture plugs the model into the growth hook, so a hero created afterwards has one to be found
 * through HeroLegendModel::Of. Tests that need a filled legend row write it into the loaded tables
 * before they create the hero. The flag, step and progress are then set on the hero's objects, and
 * the results are read back from the model and from legendProps.
 */
#include "heroes/legend/HeroLegendModel.h"
#include "player/props/Prop.h"
#include "player/props/PropId.h"
#include "player/props/PropList.h"
#include "player/props/PropStatic.h"
#include "tests/heroes/core/HeroTestKit.h"

#include "heroes/core/HeroVO.h"

namespace Vek::Module::Hero::Testing {
namespace {

// Hero 3 has a legend row of two quests (71, 72), a cost of two hero-4 cards and
// item 905, and a legend attribute; hero 1 has no legend row.
class HeroLegendModelTest : public HeroTablesFixture {
protected:
    HeroLegendModelTest()
        : HeroTablesFixture([](Core::Testing::BundleBuilder& bundle) { AddQuests(bundle); }) {
        HeroLegendModel::Plug();
    }
    // Plug works through a static hook, which is taken out again so that tests of other fixtures
    // do not run with it.
    ~HeroLegendModelTest() override { HeroGrowthLines::makeLegend = nullptr; }

    static void AddQuests(Core::Testing::BundleBuilder& bundle) {
        std::vector<PB::LegendQusetConfig> quests;
        for (int id : {71, 72}) {
            PB::LegendQusetConfig quest;
            quest.id(id);
            quest.name("quest" + std::to_string(id));
            quests.push_back(std::move(quest));
        }
        bundle.Table("legend_quset", quests);
    }
    // Writes straight into the loaded row, so it can run only once the base fixture has loaded the
    // tables, and it has to be called in each test that wants the row filled.
    static void FillLegendRow() {
        auto rows = HeroConfigManager::instance->legendHeroConfig();
        auto& row = const_cast<PB::LegendHeroConfig&>(*(*rows)[3]);
        row.questIds = {71, 72};
        PB::ItemNum cards;
        cards.id(4);
        cards.num(2);
        row.heros.push_back(std::move(cards));
        PB::ItemNum item;
        item.id(905);
        item.num(1);
        row.items.push_back(std::move(item));
        row.props = {Props::PropStatic::Register(Props::PropId::Hp, 77.0f, 0)};
    }
};

TEST_F(HeroLegendModelTest, TheLegendFlagFillsTheListOnceAndTheSameFlagRaisesNothing) {
    FillLegendRow();
    auto hero = HeroInfo::CreateOwned(3, 5, false);
    HeroVO& vo = *hero->heroVO;
    HeroLegendModel& legend = *HeroLegendModel::Of(vo);
    int changes = 0, notices = 0;
    legend.LegendChange.AddListener([&](bool) { ++changes; });
    // The listener is registered under this as its key and refers to the local notices, so it is
    // removed by the same key before the test returns.
    vo.legendProps->AddChange(this, [&](auto&) { ++notices; });
    // A new hero is not a legend, so setting false is no change and raises nothing.
    hero->isLegend(false);
    EXPECT_EQ(changes + notices, 0);
    hero->isLegend(true);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(notices, 1);
    ASSERT_EQ(vo.legendProps->props().size(), 1u);
    EXPECT_EQ(vo.legendProps->props()[0]->pvalue(), 77.0);
    hero->isLegend(true);
    EXPECT_EQ(changes, 1);
    vo.legendProps->RemoveChange(this);
}

TEST_F(HeroLegendModelTest, AMissingLegendRowLogsButStillNotifies) {
    // Hero 1 has no row to take attributes from, so the list stays empty, yet its listeners still
    // hear of the change.
    auto hero = HeroInfo::CreateOwned(1, 5, false);
    HeroLegendModel& legend = *HeroLegendModel::Of(*hero->heroVO);
    EXPECT_EQ(legend.stepMax(), 0);
    EXPECT_EQ(legend.questConfig(), nullptr);
    EXPECT_TRUE(legend.items().empty());
    int notices = 0;
    hero->heroVO->legendProps->AddChange(this, [&](auto&) { ++notices; });
    hero->isLegend(true);
    EXPECT_EQ(notices, 1);
    EXPECT_TRUE(hero->heroVO->legendProps->props().empty());
    hero->heroVO->legendProps->RemoveChange(this);
}

TEST_F(HeroLegendModelTest, AStepPastTheEndKeepsTheLastQuestAndTheCostListsCardsFirst) {
    FillLegendRow();
    auto hero = HeroInfo::CreateOwned(3, 5, false);
    HeroVO& vo = *hero->heroVO;
    HeroLegendModel& legend = *HeroLegendModel::Of(vo);
    ASSERT_NE(legend.questConfig(), nullptr);
    EXPECT_EQ(legend.questConfig()->id(), 71);
    // Steps index the quests {71, 72} from 0: step 0 gives 71 and step 1 gives 72. Steps 2 and 7
    // lie past the end and stay on 72 instead of giving null.
    vo.SetLegendStep(1);
    EXPECT_TRUE(legend.isWaitForActive());
    EXPECT_EQ(legend.questConfig()->id(), 72);
    vo.SetLegendStep(2);
    EXPECT_EQ(legend.questConfig()->id(), 72);
    vo.SetLegendStep(7);
    EXPECT_EQ(legend.questConfig()->id(), 72);
    // The two cards of hero 4 are listed as item 17004, ahead of the plain item 905.
    EXPECT_EQ(legend.items(), (std::vector<HeroLegendModel::Cost>{{17004, 2}, {905, 1}}));
}

TEST_F(HeroLegendModelTest, TheQuestRecordFollowsTheStepAndTheProgress) {
    FillLegendRow();
    auto hero = HeroInfo::CreateOwned(3, 5, false);
    HeroVO& vo = *hero->heroVO;
    HeroLegendModel& legend = *HeroLegendModel::Of(vo);
    auto rows = HeroConfigManager::instance->legendQuestConfig();
    // AddQuests gives the quests just an id and a name, so the text and the goal of 5 are added
    // here. With a progress of 3 the description ends in (3/5).
    auto& quest = const_cast<PB::LegendQusetConfig&>(*(*rows)[72]);
    quest.describe("Win battles");
    quest.num(5);
    vo.SetLegendStep(1);
    legend.progress(3);
    LegendQuestVO& record = legend.questVO();
    EXPECT_EQ(record.id(), 72);
    EXPECT_EQ(record.name(), "quest72");
    EXPECT_EQ(record.describe(), "Win battles(3/5)");
    vo.SetLegendStep(0);
    EXPECT_EQ(legend.questVO().id(), 71) << "the record takes the new step's row";

    // Without a legend row the record is still there, with id 0, so it can be read without a null
    // check.
    auto plain = HeroInfo::CreateOwned(1, 6, false);
    LegendQuestVO& none = HeroLegendModel::Of(*plain->heroVO)->questVO();
    EXPECT_EQ(none.id(), 0);
    EXPECT_EQ(none.describe(), "");
}

} // namespace
} // namespace Vek::Module::Hero::Testing
