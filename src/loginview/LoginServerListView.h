#pragma once
// The server list sub-view: the groups of ten open servers (highest first) in a
// scroll view, ten server cells for the chosen group, the last login server, and the
// page of servers where the account already has roles.

#include "engine/inject/Signal.h"
#include "platform/PlatformRecords.h"
#include "ui/framework/MView.h"

#include <optional>
#include <string_view>
#include <vector>

namespace Vek::Engine {
class UILabel;
}

namespace Vek::Core {

class LoginServerCell;
class LoginServerGroupCell;
class MyLoginServerCell;

class LoginServerListView : public Engine::CloneableComponent<LoginServerListView, Module::UI::MView> {
public:
    static constexpr std::string_view kGroupTitle = "GroupTitle";
    static constexpr std::string_view kLastServer = "LastServer";
    static constexpr std::string_view kLastServerName = "LastServer/Name";
    static constexpr std::string_view kLastServerStatus = "LastServer/Status";
    static constexpr std::string_view kGroupScroll = "GroupScroll";
    static constexpr std::string_view kServerCells = "ServerCells";
    static constexpr std::string_view kMyServerCells = "MyServerCells";
    static constexpr std::string_view kMyServerMarker = "MyServerMarker";
    static constexpr std::string_view kMyServerButton = "MyServerButton";
    static constexpr std::string_view kCloseButton = "CloseButton";
    static constexpr std::string_view kGroupPrototype = "Prototypes/GroupCell";
    static constexpr std::string_view kServerPrototype = "Prototypes/ServerCell";
    static constexpr std::string_view kMyServerPrototype = "Prototypes/MyServerCell";
    static constexpr const char* kMyServersTitle = "已有角色";

    void Init() override;
    void AddListeners() override;
    void RemoveListeners() override;

    // The show steps: rebuild the cells and the groups, choose the first group.
    void Refresh();
    void ShowGroup(int start);
    void ShowMyServers();
    void OnMyServers(const std::optional<MyServerData>& answer);

    const std::vector<LoginServerGroupCell*>& GroupCells() const { return groupCells_; }
    const std::vector<LoginServerCell*>& ServerCells() const { return serverCells_; }
    const std::vector<MyLoginServerCell*>& MyServerCells() const { return myServerCells_; }

    std::string_view TypeName() const override { return "LoginServerListView"; }

private:
    void ShowLastServer();
    void HideAllCells();
    void ClearContainer(Engine::GameObject* container);

    Engine::UILabel* groupTitle_ = nullptr;
    Engine::GameObject* groupScroll_ = nullptr;
    Engine::GameObject* serverContainer_ = nullptr;
    Engine::GameObject* myServerContainer_ = nullptr;
    Engine::GameObject* myServerMarker_ = nullptr;
    std::vector<LoginServerGroupCell*> groupCells_;
    std::vector<LoginServerCell*> serverCells_;
    std::vector<MyLoginServerCell*> myServerCells_;
    Engine::ListenerId groupListener_ = 0;
};

} // namespace Vek::Core
