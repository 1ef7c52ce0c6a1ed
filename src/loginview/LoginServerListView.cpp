/*
 * Builds and fills the server list. Refresh makes a fixed pool of hidden server cells and one
 * toggle per group, then turns on the first toggle; the signal it sends comes back to ShowGroup,
 * which fills the pool. ShowMyServers clears the group selection, hides the cells and asks the
 * host for the account's roles, and the answer fills a second set of cells that grows on demand.
 * The cell vectors hold plain pointers to objects under the containers, so the two are emptied
 * together.
 */
#include "loginview/LoginServerListView.h"

#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"
#include "loginview/LoginLoginView.h"
#include "loginview/LoginServerCells.h"
#include "loginview/LoginSignal.h"
#include "loginview/LoginTexts.h"
#include "loginview/LoginViewHost.h"
#include "loginview/ServerGroups.h"
#include "loginview/ViewParts.h"
#include "loginview/ViewToggle.h"

namespace Vek::Core {

using namespace ViewParts;

namespace {

// Returns a pointer into the given vector, valid only while that vector is unchanged, or null when
// no server has the uid.
const ServerVO* ServerByUid(const std::vector<ServerVO>& servers, int uid) {
    for (const ServerVO& server : servers)
        if (server.uid == uid) return &server;
    return nullptr;
}

std::pair<int, int> SizeOf(const Engine::GameObject* object) {
    const Engine::UIWidget* widget = object ? object->GetComponent<Engine::UIWidget>() : nullptr;
    return widget ? std::pair{widget->width(), widget->height()} : std::pair{0, 0};
}

// A clipped panel scrolls within its clip region, so that region's height (w) counts before the
// widget's own height. With neither component the result is 0.
float ScrollHeight(const Engine::GameObject* scroll) {
    if (!scroll) return 0.f;
    if (const auto* panel = scroll->GetComponent<Engine::UIPanel>()) return panel->baseClipRegion.w;
    return float(SizeOf(scroll).second);
}

// A copy of the prototype named after it and its place in its list ("ServerCell3"), so that
// each cell has a path of its own.
template <class Cell>
Cell* MakeCell(const Engine::GameObject* prototype, Engine::GameObject* parent, std::size_t index) {
    // Callers stop building when they get null, so a missing prototype or container leaves the
    // list short or empty. Null also comes back when the copy lacks the Cell component.
    if (!prototype || !parent) return nullptr;
    Engine::GameObject* copy = Engine::Object::Instantiate(*prototype, parent);
    copy->SetName(prototype->Name() + std::to_string(index));
    copy->SetActive(true);
    return copy->GetComponent<Cell>();
}

} // namespace

void LoginServerListView::Init() {
    MView::Init();
    Engine::GameObject* self = GetGameObject();
    groupTitle_ = Find<Engine::UILabel>(self, kGroupTitle);
    groupScroll_ = Child(self, kGroupScroll);
    serverContainer_ = Child(self, kServerCells);
    myServerContainer_ = Child(self, kMyServerCells);
    myServerMarker_ = Child(self, kMyServerMarker);
    OnClick(
        Child(self, kCloseButton), [] { LoginSignal::showLoginViewSignal.Dispatch(); }, this, "OnCloseClick");
    OnClick(
        Child(self, kMyServerButton), [this] { ShowMyServers(); }, this, "OnMyServerClick");
    OnClick(
        Child(self, kLastServer),
        [] {
            // The false argument leaves out the fallback to the newest open server, so the button
            // does nothing when there is no earlier login or stored server to return to.
            if (const ServerVO* last = DefaultLoginServer(false)) ChooseLoginServer(*last);
        },
        this, "OnLastServerClick");
    OnShow.Add([this] { Refresh(); });
}

void LoginServerListView::AddListeners() {
    groupListener_ = LoginSignal::onServerGroupClick.AddListener([this](int start) { ShowGroup(start); });
}

void LoginServerListView::RemoveListeners() {
    // Zero means not subscribed, so removing twice, or without a prior add, does nothing.
    if (groupListener_) LoginSignal::onServerGroupClick.RemoveListener(groupListener_);
    groupListener_ = 0;
}

void LoginServerListView::ClearContainer(Engine::GameObject* container) {
    if (!container) return;
    for (Engine::GameObject* child : container->Children()) {
        // Leave the destroyed cells' toggles out of the group before the new ones join.
        if (auto* toggle = child->GetComponent<ViewToggle>()) toggle->Set(false, false);
        child->SetActive(false);
        Engine::Object::Destroy(child);
    }
}

void LoginServerListView::Refresh() {
    ILoginViewHost& host = ILoginViewHost::Current();
    const ServerData* servers = host.Servers();
    // Without server data the existing cells stay as they are; clearing starts only once there is
    // something to build from.
    if (!servers || servers->serVos.empty()) return;
    for (Engine::GameObject* container : {serverContainer_, myServerContainer_, groupScroll_})
        ClearContainer(container);
    // These vectors point at the cells just destroyed, so they have to be emptied before anything
    // walks them again.
    groupCells_.clear();
    serverCells_.clear();
    myServerCells_.clear();

    Engine::GameObject* self = GetGameObject();
    const Engine::GameObject* serverPrototype = Child(self, kServerPrototype);
    auto [cellWidth, cellHeight] = SizeOf(serverPrototype);
    // The pool has the same size whatever the groups hold; ShowGroup reuses these cells for each
    // group instead of creating new ones.
    for (int i = 0; i < ServerGroups::kServerCellCount; ++i) {
        auto* cell = MakeCell<LoginServerCell>(serverPrototype, serverContainer_, serverCells_.size());
        if (!cell) break;
        auto [x, y] = ServerGroups::ServerCellPosition(i, cellWidth, cellHeight);
        cell->GetGameObject()->SetLocalPosition({x, y, 0.f});
        cell->GetGameObject()->SetLocalEulerAngles({});
        cell->GetGameObject()->SetLocalScale(Engine::Vector3::One());
        // Stays hidden until ShowGroup gives the cell a server.
        cell->GetGameObject()->SetActive(false);
        serverCells_.push_back(cell);
    }

    const std::int64_t now = host.UnixNow();
    const std::optional<int> maxOpen = ServerGroups::MaxOpenSubId(servers->serVos, now);
    const Engine::GameObject* groupPrototype = Child(self, kGroupPrototype);
    const int groupHeight = SizeOf(groupPrototype).second;
    // Positions are cell centres measured from the middle of the scroll area. With a height of 400
    // and cells of 60, the first sits at 200 - 30 = 170, the next at 110, then 50.
    float y = ScrollHeight(groupScroll_) * 0.5f - groupHeight / 2.f;
    for (int start : ServerGroups::GroupStarts(servers->serVos, now)) {
        auto* cell = MakeCell<LoginServerGroupCell>(groupPrototype, groupScroll_, groupCells_.size());
        if (!cell) break;
        cell->GetGameObject()->SetLocalPosition({0.f, y, 0.f});
        y -= float(groupHeight);
        cell->SetStart(start, ServerGroups::GroupEnd(start, maxOpen));
        groupCells_.push_back(cell);
    }
    // Has to come after the server cells are built: turning the toggle on dispatches the group
    // signal, and ShowGroup writes into that pool.
    if (!groupCells_.empty())
        if (ViewToggle* first = groupCells_.front()->Toggle()) first->value(true);
    ShowLastServer();
}

void LoginServerListView::ShowLastServer() {
    Engine::GameObject* self = GetGameObject();
    auto* name = Find<Engine::UILabel>(self, kLastServerName);
    auto* status = Find<Engine::UILabel>(self, kLastServerStatus);
    const ServerVO* last = DefaultLoginServer(false);
    if (!last) {
        SetText(name, {});
        SetText(status, {});
        return;
    }
    ILoginViewHost& host = ILoginViewHost::Current();
    // Sub id 7 gives "7", then text 296, then the server's name.
    SetText(name, std::to_string(last->subId) + LoginText(296) + last->name);
    if (status) {
        const ServerData* servers = host.Servers();
        ServerStatusText shown = ServerGroups::StatusOf(*last, servers->serVos, host.UnixNow());
        status->text(LoginText(shown.textId));
        status->color = PaletteColour(shown.colourId);
    }
}

// Covers both sets, because group servers and role servers take turns in the same view and neither
// may remain under the other.
void LoginServerListView::HideAllCells() {
    for (LoginServerCell* cell : serverCells_) SetActive(cell, false);
    for (MyLoginServerCell* cell : myServerCells_) SetActive(cell, false);
}

void LoginServerListView::ShowGroup(int start) {
    ILoginViewHost& host = ILoginViewHost::Current();
    const ServerData* servers = host.Servers();
    const std::vector<ServerVO> none;
    const std::vector<ServerVO>& list = servers ? servers->serVos : none;
    const std::int64_t now = host.UnixNow();
    // The end is worked out afresh from the servers open now, so it can differ from the one on the
    // group's label if a server has opened since the last refresh.
    const int end = ServerGroups::GroupEnd(start, ServerGroups::MaxOpenSubId(list, now));
    LoginData* login = host.Login();
    SetText(groupTitle_, ServerGroups::GroupTitle(start, end, login && login->isNostalgic));
    HideAllCells();
    std::size_t next = 0;
    for (const ServerVO* server : ServerGroups::ServersOfGroup(list, start, end, now)) {
        // Servers beyond the pool size are not shown.
        if (next >= serverCells_.size()) break;
        serverCells_[next]->SetServer(*server);
        SetActive(serverCells_[next], true);
        ++next;
    }
    // Choosing a group leaves the my-servers mode, so its marker goes off.
    SetActive(myServerMarker_, false);
}

void LoginServerListView::ShowMyServers() {
    // No group is selected while the account's own servers are listed.
    ViewToggle::AllOff(LoginServerGroupCell::kToggleGroup);
    SetActive(myServerMarker_, true);
    SetText(groupTitle_, kMyServersTitle);
    HideAllCells();
    // The answer may arrive after the view is gone. The callback therefore holds a Ref and checks
    // it, rather than capturing this.
    Engine::Ref<LoginServerListView> self(this);
    ILoginViewHost::Current().RequestMyServers([self](std::optional<MyServerData> answer) {
        if (LoginServerListView* view = self.Get()) view->OnMyServers(answer);
    });
}

void LoginServerListView::OnMyServers(const std::optional<MyServerData>& answer) {
    // With no answer the list stays empty, since ShowMyServers has already hidden the cells.
    if (!answer) return;
    // Hidden again here because an earlier request's answer may have filled cells since, and this
    // one may list fewer roles.
    for (MyLoginServerCell* cell : myServerCells_) SetActive(cell, false);
    ILoginViewHost& host = ILoginViewHost::Current();
    const ServerData* servers = host.Servers();
    if (!servers) return;
    const Engine::GameObject* prototype = Child(GetGameObject(), kMyServerPrototype);
    const int cellHeight = SizeOf(prototype).second;
    for (std::size_t i = 0; i < answer->serVos.size(); ++i) {
        const MyServerVO& role = answer->serVos[i];
        const ServerVO* server = ServerByUid(servers->serVos, role.sid);
        // Roles on unknown or currently invisible servers are skipped, but they still use up their
        // index, so the row they would have had stays blank.
        if (!server || !server->IsVisible(host.UnixNow())) continue;
        // Grows the pool until index i exists. If role 0 was skipped, role 1 creates cells 0 and
        // 1, and cell 0 remains hidden. Cells from earlier answers are reused.
        while (myServerCells_.size() <= i) {
            auto* cell = MakeCell<MyLoginServerCell>(prototype, myServerContainer_, myServerCells_.size());
            if (!cell) return;
            SetActive(cell, false);
            myServerCells_.push_back(cell);
        }
        MyLoginServerCell* cell = myServerCells_[i];
        // Rows run downwards from 105 by role index: with a cell height of 70, roles 0, 1 and 2
        // sit at 105, 35 and -35.
        cell->GetGameObject()->SetLocalPosition({0.f, 105.f - float(i) * float(cellHeight), 0.f});
        cell->SetRole(*server, role);
        SetActive(cell, true);
    }
}

} // namespace Vek::Core
