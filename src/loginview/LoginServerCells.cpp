/*
 * Fills the cells of the server list and turns clicks into a server choice. A group cell only
 * announces the first id of its range by signal, and the list view answers by filling the server
 * cells. Server and role cells keep their own copy of a server, and a click passes it to
 * ChooseLoginServer, which updates the host and then asks for the login view.
 */
#include "loginview/LoginServerCells.h"

#include "engine/ui/UILabel.h"
#include "loginview/LoginSignal.h"
#include "loginview/LoginTexts.h"
#include "loginview/LoginViewHost.h"
#include "loginview/ServerGroups.h"
#include "loginview/ViewParts.h"
#include "loginview/ViewToggle.h"

namespace Vek::Core {

using namespace ViewParts;

namespace {

// The status depends on the whole server list as well as on this server; without server data it is
// judged against an empty list.
void ShowStatus(Engine::UILabel* label, const ServerVO& server) {
    if (!label) return;
    ILoginViewHost& host = ILoginViewHost::Current();
    const ServerData* servers = host.Servers();
    ServerStatusText status =
        ServerGroups::StatusOf(server, servers ? servers->serVos : std::vector<ServerVO>{}, host.UnixNow());
    label->text(LoginText(status.textId));
    label->color = PaletteColour(status.colourId);
}

} // namespace

void ChooseLoginServer(const ServerVO& server) {
    ILoginViewHost& host = ILoginViewHost::Current();
    // The host is updated before the dispatch, because the login view may refresh during it and
    // has to find the new choice.
    host.SetCurrentServer(&server);
    host.SetServerSpecify(true);
    LoginSignal::showLoginViewSignal.Dispatch();
}

void LoginServerGroupCell::Awake() {
    if (ViewToggle* toggle = Toggle()) {
        toggle->group = kToggleGroup;
        toggle->onChange.emplace_back([this] { OnToggle(); }, this, "OnToggle");
    }
}

ViewToggle* LoginServerGroupCell::Toggle() { return GetComponent<ViewToggle>(); }

// Keeps only the start for the click signal; the end serves the label alone, and the list view
// works it out again when the group is shown.
void LoginServerGroupCell::SetStart(int start, int end) {
    start_ = start;
    SetText(Find<Engine::UILabel>(GetGameObject(), kLabel), ServerGroups::GroupCellLabel(start, end));
}

void LoginServerGroupCell::OnToggle() {
    ViewToggle* toggle = Toggle();
    const bool on = toggle && toggle->value();
    SetActive(Child(GetGameObject(), kSelected), on);
    // Only the group turning on refills the list: the one it replaces turns off in
    // the same step and must not refill it with its own servers.
    if (on) LoginSignal::onServerGroupClick.Dispatch(start_);
}

void LoginServerCell::Awake() {
    ViewParts::OnClick(
        GetGameObject(), [this] { OnClick(); }, this, "OnClick");
}

void LoginServerCell::SetServer(const ServerVO& server) {
    // A copy, so the cell does not depend on the host's list staying in place after a refresh.
    server_ = server;
    Engine::GameObject* self = GetGameObject();
    SetText(Find<Engine::UILabel>(self, kIdLabel), ServerGroups::ServerIdLabel(server));
    SetText(Find<Engine::UILabel>(self, kNameLabel),
            ServerGroups::ServerNameLabel(server, ILoginViewHost::Current().UnixNow()));
    ShowStatus(Find<Engine::UILabel>(self, kStatusLabel), server);
}

void LoginServerCell::OnClick() {
    // Openness is tested at the click, not when the cell was filled, so a server that opens while
    // the list is showing can be chosen without a refill.
    if (!server_ || !server_->IsOpen(ILoginViewHost::Current().UnixNow())) return;
    ChooseLoginServer(*server_);
}

void MyLoginServerCell::Awake() {
    ViewParts::OnClick(
        GetGameObject(),
        [this] {
            // No opening test here, unlike the plain server cell: any server set through SetRole
            // can be chosen.
            if (server_) ChooseLoginServer(*server_);
        },
        this, "OnClick");
}

void MyLoginServerCell::SetRole(const ServerVO& server, const MyServerVO& role) {
    server_ = server;
    Engine::GameObject* self = GetGameObject();
    SetText(Find<Engine::UILabel>(self, kIdLabel), ServerGroups::ServerIdLabel(server));
    SetText(Find<Engine::UILabel>(self, kNameLabel), server.name);
    SetText(Find<Engine::UILabel>(self, kRoleLabel), role.name);
    // Level 12 gives "12" followed directly by text 34.
    SetText(Find<Engine::UILabel>(self, kLevelLabel), std::to_string(role.level) + LoginText(34));
}

} // namespace Vek::Core
