/*
 * Drives the server list inside the shipped login panel: how servers are grouped, sorted, placed,
 * marked as new and chosen. A test fills the host's servers, OpenList opens the panel and sends
 * the signal that shows the list, and the helpers turn the cells into plain labels and sub ids for
 * comparison. Clicks and signals then change the group or the choice. Signals name a server by
 * uid, but a group by the sub id it starts with.
 */
#include "LoginViewFixture.h"

#include "loginview/LoginServerCells.h"
#include "loginview/LoginServerListView.h"
#include "loginview/LoginSignal.h"
#include "loginview/ServerGroups.h"
#include "loginview/ViewToggle.h"

namespace Vek::Core::Testing {
namespace {

class ServerListTest : public LoginViewFixture {
protected:
    LoginServerListView* OpenList() {
        panel = Open("LoginPanelView.json");
        // Sent after Open, once the panel has started; the two frames that follow let the list
        // fill before the cells are read.
        LoginSignal::showServerListViewSignal.Dispatch();
        Frame(2);
        return panel->FindChild("ServerListView")->GetComponent<LoginServerListView>();
    }
    std::vector<std::string> GroupLabels(LoginServerListView& list) {
        std::vector<std::string> labels;
        for (LoginServerGroupCell* cell : list.GroupCells())
            labels.push_back(Text(cell->GetGameObject(), "Label"));
        return labels;
    }
    // The sub ids the visible server cells show, cell by cell.
    std::vector<int> ShownSubIds(LoginServerListView& list) {
        std::vector<int> shown;
        for (LoginServerCell* cell : list.ServerCells())
            if (cell->GetGameObject()->ActiveSelf() && cell->Server()) shown.push_back(cell->Server()->subId);
        return shown;
    }
    GameObject* panel = nullptr;
};

TEST_F(ServerListTest, OpenServersFormGroupsOfTenHighestFirst) {
    host.servers = Servers(1, 23);
    LoginServerListView* list = OpenList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(GroupLabels(*list),
              (std::vector<std::string>{"21--23" + T(292), "11--20" + T(292), "1--10" + T(292)}));
    // The first group is chosen on show: its servers top-left first, highest first.
    EXPECT_EQ(ShownSubIds(*list), (std::vector<int>{23, 22, 21}));
    EXPECT_EQ(Text(panel, "ServerListView/GroupTitle"), T(297) + "21-23");

    // Groups stand highest first, so index 2 is the one for 1 to 10. Choosing it must also release
    // the toggle and the mark of group 0.
    Click(list->GroupCells()[2]->GetGameObject(), "");
    EXPECT_EQ(ShownSubIds(*list), (std::vector<int>{10, 9, 8, 7, 6, 5, 4, 3, 2, 1}));
    EXPECT_TRUE(list->GroupCells()[2]->Toggle()->value());
    EXPECT_FALSE(list->GroupCells()[0]->Toggle()->value());
    EXPECT_FALSE(Shown(list->GroupCells()[0]->GetGameObject(), "Selected"));
    EXPECT_TRUE(Shown(list->GroupCells()[2]->GetGameObject(), "Selected"));
}

TEST_F(ServerListTest, ServerCellsSitInTwoColumnsOfFiveRows) {
    host.servers = Servers(1, 10);
    LoginServerListView* list = OpenList();
    ASSERT_EQ(list->ServerCells().size(), 10u);
    auto* widget = list->ServerCells()[0]->GetGameObject()->GetComponent<Engine::UIWidget>();
    // The cell size comes from the template, so the expected places follow a resized cell; the
    // origin -150, 105 and the 20 between the columns are fixed.
    const float w = float(widget->width()), h = float(widget->height());
    struct Case {
        int index;
        float x, y;
    };
    for (Case c : {Case{0, -150.f, 105.f}, Case{1, w + 20 - 150, 105.f}, Case{4, -150.f, 105 - 2 * h},
                   Case{9, w + 20 - 150, 105 - 4 * h}}) {
        // Even indexes stand left and odd ones right, two to a row. Index 9 is thus the right
        // column of row 9 / 2 = 4, at y 105 - 4 * h.
        Engine::Vector3 at = list->ServerCells()[c.index]->GetGameObject()->LocalPosition();
        EXPECT_EQ(at.x, c.x) << c.index;
        EXPECT_EQ(at.y, c.y) << c.index;
    }
}

TEST_F(ServerListTest, GroupStartsAtItsLowestOpenServerAndShowsTenFromThere) {
    host.servers = Servers(13, 25);
    LoginServerListView* list = OpenList();
    EXPECT_EQ(GroupLabels(*list), (std::vector<std::string>{"21--25" + T(292), "13--22" + T(292)}));
    // 13 is the sub id the lower group starts with. Ten servers from there end at 22, so 21 and 22
    // appear in this group as well as in the upper one.
    LoginSignal::onServerGroupClick.Dispatch(13);
    EXPECT_EQ(ShownSubIds(*list), (std::vector<int>{22, 21, 20, 19, 18, 17, 16, 15, 14, 13}));
}

TEST_F(ServerListTest, ServerOpeningLaterJoinsTheListOnItsOpenSignal) {
    host.servers = Servers(1, 23);
    // Opens ten seconds after the host's time, so it is in the data but must not be listed yet.
    host.servers->serVos.push_back(Server(1024, 24, kNow + 10));
    LoginServerListView* list = OpenList();
    EXPECT_EQ(ShownSubIds(*list), (std::vector<int>{23, 22, 21}));
    EXPECT_EQ(GroupLabels(*list).front(), "21--23" + T(292));

    // The time is moved before the signal, as the list must find the server open when it reacts.
    // Now and opening time are equal here, and that already counts as open.
    host.now = kNow + 10;
    LoginSignal::serverOpenSignal.Dispatch(1024);
    Frame();
    EXPECT_EQ(ShownSubIds(*list), (std::vector<int>{24, 23, 22, 21}));
    EXPECT_EQ(GroupLabels(*list).front(), "21--24" + T(292));
}

TEST_F(ServerListTest, StatusIsNewOnTheOpeningDayOrTheLatestOpeningDay) {
    struct Case {
        const char* what;
        std::int64_t opened, latestOther;
        ServerStatusText expected;
    };
    // The first number is the id of the status text, as the cell test shows by expecting T(294)
    // and T(295).
    const ServerStatusText isNew{294, 2}, running{295, 7};
    for (Case c : {Case{"opened today", kNow - 3600, kNow - 40 * kDay, isNew},
                   Case{"opened yesterday, the latest", kNow - kDay, kNow - 40 * kDay, isNew},
                   Case{"opened yesterday, another today", kNow - kDay, kNow - 60, running},
                   Case{"opened a month ago", kNow - 30 * kDay, kNow - 3 * kDay, running}}) {
        std::vector<ServerVO> all{Server(1, 1, c.opened), Server(2, 2, c.latestOther)};
        // The status depends on the whole list, not on one server. One opened yesterday is new
        // beside one from 40 days ago, but only running beside one opened a minute ago.
        EXPECT_EQ(ServerGroups::StatusOf(all[0], all, kNow), c.expected) << c.what;
    }
}

TEST_F(ServerListTest, CellShowsTheNewStatusInItsColour) {
    host.servers = Servers(1, 3);
    // The helper gives all three servers nearly the same opening time. Moving server 3 to
    // yesterday makes it alone the latest, so the cell beside it can show the other status.
    host.servers->serVos[2].openTime = std::uint32_t(kNow - kDay);
    LoginServerListView* list = OpenList();
    GameObject* newest = list->ServerCells()[0]->GetGameObject();
    EXPECT_EQ(Text(newest, "IdLabel"), "3" + T(292));
    EXPECT_EQ(Text(newest, "StatusLabel"), T(294));
    EXPECT_EQ(Label(newest, "StatusLabel")->color, *Engine::Color::ParseHex("11d311"));
    EXPECT_EQ(Text(list->ServerCells()[1]->GetGameObject(), "StatusLabel"), T(295));
}

TEST_F(ServerListTest, ChoosingAServerReturnsToTheLoginView) {
    host.servers = Servers(1, 23);
    LoginServerListView* list = OpenList();
    // The cells hold 23, 22 and 21 in that order, so index 1 is server 22.
    Click(list->ServerCells()[1]->GetGameObject(), "");
    Frame(2);
    ASSERT_NE(host.CurrentServer(), nullptr);
    EXPECT_EQ(host.CurrentServer()->subId, 22);
    EXPECT_TRUE(host.ServerSpecify());
    EXPECT_TRUE(Shown(panel, "LoginView"));
    EXPECT_FALSE(Shown(panel, "ServerListView"));
    EXPECT_EQ(Text(panel, "LoginView/ServerButton/Label"), "S22");
}

TEST_F(ServerListTest, MyServersListRolesOnVisibleServersOnly) {
    host.servers = Servers(1, 5);
    host.servers->serVos.push_back(Server(1006, 6, kNow + 3600));
    // Each role gives its level, the uid of its server and its name. Uid 1006 opens only in an
    // hour, which makes the middle role the hidden one.
    host.myServers = MyServerData{{{30, 1002, "Cao"}, {12, 1006, "Hidden"}, {7, 1004, "Liu"}}, "u"};
    LoginServerListView* list = OpenList();
    list->ShowMyServers();
    // The title is compared as a literal: a text from the demo table would appear as an id in
    // angle brackets.
    EXPECT_EQ(Text(panel, "ServerListView/GroupTitle"), "已有角色");
    // Showing the player's own servers releases the chosen group, and no ordinary server cell
    // stays visible.
    EXPECT_TRUE(ViewToggle::OnInGroup(LoginServerGroupCell::kToggleGroup).empty());
    EXPECT_TRUE(ShownSubIds(*list).empty());
    // One cell for each role, the hidden one included; its cell is switched off further down but
    // keeps its index.
    ASSERT_EQ(list->MyServerCells().size(), 3u);
    GameObject* first = list->MyServerCells()[0]->GetGameObject();
    EXPECT_TRUE(first->ActiveSelf());
    EXPECT_EQ(Text(first, "RoleLabel"), "Cao");
    EXPECT_EQ(Text(first, "LevelLabel"), "30" + T(34));
    // The hidden server's row stays empty; the next role keeps its own row.
    EXPECT_FALSE(list->MyServerCells()[1]->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(list->MyServerCells()[2]->GetGameObject()->ActiveSelf());
    const float height = float(first->GetComponent<Engine::UIWidget>()->height());
    // Index 2 stays two cell heights below the top row at 105. If the hidden role's row were
    // closed up, it would be only one height below.
    EXPECT_EQ(list->MyServerCells()[2]->GetGameObject()->LocalPosition().y, 105.f - 2 * height);
}

} // namespace
} // namespace Vek::Core::Testing
