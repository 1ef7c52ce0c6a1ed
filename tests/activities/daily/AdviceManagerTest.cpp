#include "activities/daily/AdviceManager.h"
#include "activities/daily/AdviceViews.h"
#include "activities/quests/QuestPorts.h"
#include "player/account/UserData.h"
#include "player/account/UserSignals.h"
#include "proto/S_AdviceQuest_Complete_0x1CA.h"
#include "proto/S_AdviceQuest_List_0x1C8.h"
#include "proto/S_AdviceQuest_Update_0x1C9.h"
#include "tests/login/LoginTestKit.h"

#include <gtest/gtest.h>

using namespace Vek;
using namespace Vek::Module::Activity;

namespace {

std::uint64_t Word(int id, int state, int progress = 0) {
    return static_cast<std::uint32_t>(id) | (std::uint64_t(state) << 32) | (std::uint64_t(progress) << 40);
}

class AdviceManagerTest : public Core::Testing::PacketsFixture, public ::testing::Test {
protected:
    AdviceManagerTest() {
        saved = QuestPorts::Current();
        QuestPorts& ports = QuestPorts::Current();
        ports.checkLevel = [this](int level) { return level <= user->Account.level; };
        ports.markMenu = [this](int menu, bool on) { marks.emplace_back(menu, on); };
        ports.checkMenuOpenQuiet = [this](int) { return cityOpen; };
        ports.checkMenuOpen = [](int) { return true; };
        ports.openMenu = [this](int menu, std::vector<std::any>) { opened.push_back(menu); };
        manager.city.addStructureHideMenu = [this](int menu) { hidden.push_back(menu); };
        manager.city.removeStructureHideMenu = [this](int menu) { shownAgain.push_back(menu); };
        user->Account.level = 30;
        manager.packetManager = &pm;
        manager.userData = user;
        manager.aqConfigSet = std::make_shared<AqConfigSet>();
        manager.adviceConfigSet = std::make_shared<AdviceConfigSet>();
        manager.constvarConfigset = std::make_shared<Core::ConstVarsTable>();
        Core::PB::ConstVarsConfig close;
        close.id(460);
        close.value = {25};
        manager.constvarConfigset->Add(460, std::move(close));
        for (int id : {2010, 2011, 2020, 3010}) {
            AdviceConfig row;
            row.id(id);
            manager.adviceConfigSet->Add(id, std::move(row));
        }
        manager.Initialize();
    }
    ~AdviceManagerTest() override {
        manager.Cleanup();
        QuestPorts::Current() = saved;
    }
    void Quest(int id, int sortId, int level = 1, std::vector<std::string> args = {}, int target = 0) {
        AqConfig row;
        row.id(id);
        row.sortId(sortId);
        row.level(level);
        row.args = std::move(args);
        row.target(target);
        manager.aqConfigSet->Add(id, std::move(row));
    }
    void List(std::vector<std::uint64_t> words) {
        Core::PB::S_AdviceQuest_List_0x1C8 list;
        list.quests = std::move(words);
        Deliver(std::move(list));
    }
    std::vector<int> Ids() {
        std::vector<int> ids;
        for (const auto& vo : manager.voList()) ids.push_back(vo->id());
        return ids;
    }

    QuestPorts saved;
    std::shared_ptr<Core::UserData> user = std::make_shared<Core::UserData>();
    AdviceManager manager;
    bool cityOpen = false;
    std::vector<std::pair<int, bool>> marks;
    std::vector<int> opened, hidden, shownAgain;
};

TEST_F(AdviceManagerTest, WordsDecodeAndQuestsSortByStateSortIdAndId) {
    AqVO vo;
    parseQuest((2ull << 40) + (3ull << 32) + 1111, vo);
    EXPECT_EQ(vo.state, 3);
    EXPECT_EQ(vo.progress, 2);
    Quest(20, 5);
    Quest(30, 9);
    Quest(10, 5);
    List({Word(20, 0), Word(30, 1), Word(10, 0)});
    EXPECT_EQ(Ids(), (std::vector<int>{30, 10, 20}));
    EXPECT_EQ(marks.back(), (std::pair<int, bool>{202, true}));
}

TEST_F(AdviceManagerTest, TheGuideIndexesSectionTitlesInTableOrder) {
    std::vector<int> titles;
    for (const AdviceConfig* row : manager.adviceDic()) titles.push_back(row->id());
    EXPECT_EQ(titles, (std::vector<int>{2010, 2020, 3010}));
}

TEST_F(AdviceManagerTest, AListOfUnknownQuestsClearsTheMarkAndHidesTheButtonFromTheCloseLevel) {
    List({Word(77, 1)});
    EXPECT_TRUE(Ids().empty());
    EXPECT_EQ(marks.back(), (std::pair<int, bool>{202, false}));
    EXPECT_FALSE(manager.IsShowMenuButton());
    EXPECT_EQ(hidden, std::vector<int>{270}) << "menu 270 is locked: its structure stays hidden";
    manager.Logout();
    EXPECT_TRUE(manager.IsShowMenuButton());
}

TEST_F(AdviceManagerTest, ALockedCompletedQuestRaisesNoRedPoint) {
    Quest(1, 1, 60);
    List({Word(1, 1)});
    EXPECT_EQ(marks.back(), (std::pair<int, bool>{202, false}));
}

TEST_F(AdviceManagerTest, ClaimsAddNewQuestsAndAlwaysAnnounceTheClaim) {
    Quest(1, 1);
    Quest(2, 2);
    List({Word(1, 0)});
    std::vector<int> claimed;
    manager.AdvieceQuestComplete.AddListener([&](int id) { claimed.push_back(id); });
    Core::PB::S_AdviceQuest_Complete_0x1CA plain;
    plain.questId = 1;
    Deliver(std::move(plain));
    EXPECT_EQ(manager.voList()[0]->state, 0) << "no new quests: the state stays";
    Core::PB::S_AdviceQuest_Complete_0x1CA withNew;
    withNew.questId = 1;
    withNew.newQuestId = {Word(2, 0), Word(88, 0)};
    Deliver(std::move(withNew));
    EXPECT_EQ(claimed, (std::vector<int>{1, 1}));
    EXPECT_EQ(Ids(), (std::vector<int>{1, 0, 2})) << "the unknown quest gets a blank row";
    EXPECT_EQ(manager.voList()[1]->config->iconAssets(), "Quest_Icon_1");
    manager.removeVO(1);
    EXPECT_EQ(Ids(), (std::vector<int>{0, 2}));
}

TEST_F(AdviceManagerTest, GotoOpensTheLastMenuAQuestNamed) {
    Quest(1, 1, 1, {"33"});
    Quest(2, 1);
    List({Word(1, 0), Word(2, 0)});
    AdviceOperater::menuId = 0;
    AdviceOperater::Execute(manager.voList()[1].get());
    EXPECT_TRUE(opened.empty());
    AdviceOperater::Execute(manager.voList()[0].get());
    AdviceOperater::Execute(manager.voList()[1].get());
    EXPECT_EQ(opened, (std::vector<int>{33, 33}));
}

TEST_F(AdviceManagerTest, CleanupStopsFollowingTheMessagesAndTheAccount) {
    Quest(1, 1);
    manager.Cleanup();
    List({Word(1, 1)});
    EXPECT_TRUE(Ids().empty());
    hidden.clear();
    Core::UserInfoChangeSignal& signal = *manager.accInfoChange;
    signal.Dispatch();
    EXPECT_TRUE(hidden.empty());
    manager.Initialize();
}

TEST(AdviceLabelTest, TheMarkedNameIsCutToTwoCharactersFromTheThird) {
    EXPECT_EQ(AdviceItemLabel("ab*cdef", "*"), "*c");
    EXPECT_EQ(AdviceItemLabel("剑之*碎片", "*"), "*碎");
    EXPECT_EQ(AdviceItemLabel("a*", "*"), "a*") << "too short to cut";
    EXPECT_EQ(AdviceItemLabel("plain", "*"), "plain");
}

TEST(AdviceLabelTest, QuestTextCountsAgainstTheGoal) {
    AqConfig row;
    row.describe("Win");
    row.num(5);
    AqVO vo;
    vo.config = &row;
    vo.progress = 3;
    EXPECT_EQ(AqItemText(vo), "Win (3/5)");
    vo.state = 1;
    EXPECT_EQ(AqItemText(vo), "Win (5/5)");
}

} // namespace
