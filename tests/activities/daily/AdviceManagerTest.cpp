/*
 * Checks the advice quest manager, the label helpers and the quest and guide views. The fixture
 * fills the configuration tables in memory, delivers server messages to the manager and swaps the
 * quest ports for lambdas that record calls, which the tests then compare. The ports are shared by
 * the whole process, so the fixture saves them and puts them back. The view tests build their
 * object trees by hand in a scene of their own and destroy them at the end.
 */
#include "activities/daily/AdviceManager.h"
#include "activities/daily/AdviceViews.h"
#include "activities/quests/QuestPorts.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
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

// Packs a quest as the messages carry it: id in the low 32 bits, state from bit 32, progress from
// bit 40. Word(1111, 3, 2) is the word that the first test spells out. The id goes through an
// unsigned 32-bit type so that a negative one could not spill into the state, and a state above
// 255 would run into the progress.
std::uint64_t Word(int id, int state, int progress = 0) {
    return static_cast<std::uint32_t>(id) | (std::uint64_t(state) << 32) | (std::uint64_t(progress) << 40);
}

// A manager with an account of level 30 and ports that write into the vectors below. The port
// lambdas hold this fixture's address, so they must not stay installed after it is gone.
class AdviceManagerTest : public Core::Testing::PacketsFixture, public ::testing::Test {
protected:
    AdviceManagerTest() {
        // Copied before the first port is replaced, or the destructor would put the test lambdas
        // back.
        saved = QuestPorts::Current();
        QuestPorts& ports = QuestPorts::Current();
        // The account's level decides what is locked: a quest of level 1 is open at 30, one of
        // level 60 is not.
        ports.checkLevel = [this](int level) { return level <= user->Account.level; };
        ports.markMenu = [this](int menu, bool on) { marks.emplace_back(menu, on); };
        // False unless a test changes cityOpen, so the quiet check reports every menu as locked.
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
        // 25 lies below the account's level 30, so the close level is already reached when a test
        // begins.
        close.value = {25};
        manager.constvarConfigset->Add(460, std::move(close));
        // Of these rows 2011 is the one that is no section title, which the guide test relies on.
        for (int id : {2010, 2011, 2020, 3010}) {
            AdviceConfig row;
            row.id(id);
            manager.adviceConfigSet->Add(id, std::move(row));
        }
        // Runs last, when the ports, the account and the tables it may need are in place.
        manager.Initialize();
    }
    ~AdviceManagerTest() override {
        // The manager is cleaned up while the recording ports are still installed, and only then
        // do the real ones return.
        manager.Cleanup();
        QuestPorts::Current() = saved;
    }
    // Adds a quest's configuration row. Call it before List: an id without a row is left out of
    // the manager's list.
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
    // The same layout as Word, written out by hand, so that the decoder is not checked only
    // against the helper.
    parseQuest((2ull << 40) + (3ull << 32) + 1111, vo);
    EXPECT_EQ(vo.state, 3);
    EXPECT_EQ(vo.progress, 2);
    Quest(20, 5);
    Quest(30, 9);
    Quest(10, 5);
    List({Word(20, 0), Word(30, 1), Word(10, 0)});
    // Quest 30 leads because of its state 1, in spite of the highest sort id. Quests 10 and 20
    // share state 0 and sort id 5, so the lower id goes first, although 20 was sent before it.
    EXPECT_EQ(Ids(), (std::vector<int>{30, 10, 20}));
    // Quest 30 is completed and its level 1 is within reach, which turns the mark on.
    EXPECT_EQ(marks.back(), (std::pair<int, bool>{202, true}));
}

TEST_F(AdviceManagerTest, TheGuideIndexesSectionTitlesInTableOrder) {
    std::vector<int> titles;
    for (const AdviceConfig* row : manager.adviceDic()) titles.push_back(row->id());
    EXPECT_EQ(titles, (std::vector<int>{2010, 2020, 3010}));
}

TEST_F(AdviceManagerTest, AListOfUnknownQuestsClearsTheMarkAndHidesTheButtonFromTheCloseLevel) {
    // No row was added for 77, so even its completed state must not raise the mark.
    List({Word(77, 1)});
    EXPECT_TRUE(Ids().empty());
    EXPECT_EQ(marks.back(), (std::pair<int, bool>{202, false}));
    EXPECT_FALSE(manager.IsShowMenuButton());
    EXPECT_EQ(hidden, std::vector<int>{270}) << "menu 270 is locked: its structure stays hidden";
    manager.Logout();
    EXPECT_TRUE(manager.IsShowMenuButton());
}

TEST_F(AdviceManagerTest, ALockedCompletedQuestRaisesNoRedPoint) {
    // State 1 alone would raise the mark; level 60 against the account's 30 is what holds it back.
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
    // A claim that brings no new quests: the row keeps its state, yet the listener is still told.
    Core::PB::S_AdviceQuest_Complete_0x1CA plain;
    plain.questId = 1;
    Deliver(std::move(plain));
    EXPECT_EQ(manager.voList()[0]->state, 0) << "no new quests: the state stays";
    Core::PB::S_AdviceQuest_Complete_0x1CA withNew;
    withNew.questId = 1;
    // Quest 2 has a row and 88 has none, so one new entry is a real quest and the other a blank
    // with id 0.
    withNew.newQuestId = {Word(2, 0), Word(88, 0)};
    Deliver(std::move(withNew));
    // One entry for each message, with and without new quests.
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
    // The menu id is static and outlives a test, so it is cleared to keep an earlier test's value
    // out.
    AdviceOperater::menuId = 0;
    // Quest 2 names no menu, and with nothing remembered no menu opens. Once quest 1 has opened
    // 33, the same quest 2 opens 33 again.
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
    // Drops what was recorded up to here, so that only a reaction to the signal below could fill
    // it.
    hidden.clear();
    Core::UserInfoChangeSignal& signal = *manager.accInfoChange;
    signal.Dispatch();
    EXPECT_TRUE(hidden.empty());
    // The fixture's destructor cleans up again, so the manager is handed back initialized.
    manager.Initialize();
}

TEST(AdviceLabelTest, TheMarkedNameIsCutToTwoCharactersFromTheThird) {
    EXPECT_EQ(AdviceItemLabel("ab*cdef", "*"), "*c");
    // Characters are counted, not bytes: each of these Chinese characters takes three bytes in
    // UTF-8, and a cut by bytes would break one apart.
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
    // In state 1 the goal is shown as reached, 5 of 5, although the stored progress is still 3.
    vo.state = 1;
    EXPECT_EQ(AqItemText(vo), "Win (5/5)");
}

} // namespace

namespace {

// A section title and its small entries show the row's picture by its atlas; the expand
// button lies turned over while the section is closed.
TEST_F(AdviceManagerTest, TitlesAndEntriesShowTheirPictureByAtlas) {
    // The scene is made active before the first object, because Create is not told which scene to
    // use.
    Engine::Scene scene;
    scene.MakeActive();
    const auto add = [this](int id, const char* atlas, const char* icon, int children = 0) {
        AdviceConfig row;
        row.id(id);
        row.atlasNames(atlas);
        row.icons(icon);
        row.types(2);
        row.childrenNums(children);
        manager.adviceConfigSet->Add(id, std::move(row));
    };
    // 5010 announces two children, and the next two rows, 5011 and 5012, become its entries. The
    // atlas name picks which of the three icon objects shows; an empty one picks Icon_image.
    add(5010, "", "T_Advice_Normal_Horse", 2);
    add(5011, "", "T_Advice_Normal_Horse");
    add(5012, "", "eq0018");
    add(5020, "MenuButtonAtlas", "Btn_Mail");
    add(5030, "HorseAtlas", "Horse_1");
    Engine::GameObject* root = Engine::GameObject::Create("title");
    // Parents stand before their children in this list, since each parent is looked up in the tree
    // built so far.
    for (const char* part :
         {"Title", "Content", "Btn", "Btn/Label", "Btn/btnSp", "Entries", "Icon_image", "Icon_Menu",
          "Icon_Horse", "SmallTemplate", "SmallTemplate/Label", "SmallTemplate/Icon_image",
          "SmallTemplate/Icon_Menu", "SmallTemplate/Icon_Horse", "SmallTemplate/Item_Mark"}) {
        const std::string path(part);
        const std::size_t slash = path.rfind('/');
        Engine::GameObject* parent =
            slash == std::string::npos ? root : root->FindChild(path.substr(0, slash));
        // For a path without a slash, npos + 1 wraps to 0 and the whole path is the name;
        // "Btn/Label" has its slash at 3 and gives "Label".
        Engine::GameObject* made = Engine::GameObject::Create(path.substr(slash + 1), parent);
        if (path.find("Icon") != std::string::npos || path.find("Mark") != std::string::npos)
            made->AddComponent<Engine::UISprite>();
    }
    root->FindChild("SmallTemplate")->SetActive(false);
    auto* title = root->AddComponent<AdviceTitleItem>();
    title->manager = &manager;

    const struct {
        int row;
        const char* shown;
    } cases[] = {{5010, "Icon_image"}, {5020, "Icon_Menu"}, {5030, "Icon_Horse"}};
    // One title item goes through all three rows, so each pass also shows that the picture of the
    // row before is hidden again.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        title->SetConfig(c.row);
        for (const char* part : {"Icon_image", "Icon_Menu", "Icon_Horse"})
            EXPECT_EQ(root->FindChild(part)->ActiveSelf(), std::string_view(part) == c.shown) << part;
        EXPECT_EQ(root->FindChild(c.shown)->GetComponent<Engine::UISprite>()->spriteName,
                  (*manager.adviceConfigSet)[c.row]->icons());
        EXPECT_FLOAT_EQ(root->FindChild("Btn/btnSp")->LocalEulerAngles().x, 180.f) << "closed";
    }

    // Back to the row with children, as the loop ended on 5030, which has none.
    title->SetConfig(5010);
    title->OnBtnClick();
    EXPECT_FLOAT_EQ(root->FindChild("Btn/btnSp")->LocalEulerAngles().x, 0.f) << "open";
    const auto entries = root->FindChild("Entries")->Children();
    // The entries follow the table's order: 0 is the horse of 5011, 1 the item picture of 5012.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_FLOAT_EQ(entries[0]->FindChild("Icon_image")->LocalEulerAngles().y, 180.f)
        << "the horse faces left";
    EXPECT_FALSE(entries[0]->FindChild("Item_Mark")->ActiveSelf());
    EXPECT_FLOAT_EQ(entries[1]->FindChild("Icon_image")->LocalEulerAngles().y, 0.f);
    EXPECT_TRUE(entries[1]->FindChild("Item_Mark")->ActiveSelf()) << "an item picture carries the item mark";
    title->OnBtnClick();
    EXPECT_FLOAT_EQ(root->FindChild("Btn/btnSp")->LocalEulerAngles().x, 180.f);
    Engine::Object::DestroyImmediate(root);
}

} // namespace

namespace {

// A claimed quest's row slides out and only the shown rows after it rise; a row left
// empty by a quest below its level is skipped.
TEST(AqViewTest, TheClaimedRowSlidesOutAndTheShownRowsAfterItRise) {
    Engine::Scene scene;
    scene.MakeActive();
    // Sized once and never grown, because each item keeps a pointer into it.
    std::vector<AqConfig> rows(4);
    std::vector<AqItem*> items;
    Engine::GameObject* pane = Engine::GameObject::Create("Quests");
    for (int i = 0; i < 4; ++i) {
        rows[static_cast<std::size_t>(i)].id(10 + i);
        Engine::GameObject* row = Engine::GameObject::Create(std::to_string(i), pane);
        row->SetLocalPosition({0.f, AqView::kQuestTop - AqView::kQuestStep * static_cast<float>(i), 0.f});
        auto* item = row->AddComponent<AqItem>();
        item->VO = std::make_shared<AqVO>();
        item->VO->config = &rows[static_cast<std::size_t>(i)];
        items.push_back(item);
    }
    // A hidden row in the middle tells two rules apart: it must not move itself, and row 3 behind
    // it must still rise.
    items[2]->GetGameObject()->SetActive(false);
    // Ids run from 10, so 11 is the row at index 1.
    AqView::findAndPlayAnimation(items, 11);
    EXPECT_EQ(items[0]->GetGameObject()->GetComponent<Engine::TweenPosition>(), nullptr)
        << "rows before stay";
    auto* slid = items[1]->GetGameObject()->GetComponent<Engine::TweenPosition>();
    ASSERT_NE(slid, nullptr);
    EXPECT_FLOAT_EQ(slid->to.x, -1200.f);
    EXPECT_EQ(items[2]->GetGameObject()->GetComponent<Engine::TweenPosition>(), nullptr)
        << "a hidden row stays";
    auto* risen = items[3]->GetGameObject()->GetComponent<Engine::TweenPosition>();
    ASSERT_NE(risen, nullptr);
    // No frame is run after the call, so the row still stands at its old place and the target is
    // exactly one step above it.
    EXPECT_FLOAT_EQ(risen->to.y, items[3]->GetGameObject()->LocalPosition().y + AqView::kQuestStep);
    Engine::Object::DestroyImmediate(pane);
}

// Rows are reused across redraws: a quest shows its own rewards only, a quest without any
// (the blank row of an unknown new quest) none.
TEST(AqViewTest, AReusedRowShowsOnlyItsOwnQuestsRewards) {
    Engine::Scene scene;
    scene.MakeActive();
    Engine::GameObject* row = Engine::GameObject::Create("0");
    Engine::GameObject* cells = Engine::GameObject::Create("Rewards", row);
    for (int k = 0; k < AqView::kRewardCells; ++k) Engine::GameObject::Create(std::to_string(k), cells);
    auto* item = row->AddComponent<AqItem>();
    // Returns the configuration with the quest: the quest holds only a plain pointer to it, so the
    // caller has to keep both alive while the row uses them.
    const auto quest = [](int rewards) {
        auto vo = std::make_shared<AqVO>();
        auto config = std::make_shared<AqConfig>();
        for (int k = 0; k < rewards; ++k) {
            Core::PB::ItemNum cell;
            cell.id(101 + k);
            cell.num(1);
            config->items.push_back(std::move(cell));
        }
        vo->config = config.get();
        return std::pair{vo, config};
    };
    const auto shownCells = [row] {
        int shown = 0;
        for (int k = 0; k < AqView::kRewardCells; ++k)
            shown += row->FindChild("Rewards/" + std::to_string(k))->ActiveSelf() ? 1 : 0;
        return shown;
    };
    // The order matters: 3 to 1 and 1 to 0 must hide cells left over from the quest before, and 0
    // to 2 must show hidden ones again.
    for (const int rewards : {3, 1, 0, 2}) {
        SCOPED_TRACE(rewards);
        const auto [vo, config] = quest(rewards);
        item->SetData(vo);
        EXPECT_EQ(shownCells(), rewards);
    }
    Engine::Object::DestroyImmediate(row);
}

} // namespace
