#pragma once
// The cells of the server list: a group of ten (a toggle of group 2 with its range
// label), a server, and a server where the account has a role. Clicking an open
// server or a role's server chooses it for the login and goes back to the login view.

#include "engine/scene/Component.h"
#include "platform/PlatformRecords.h"

#include <optional>
#include <string_view>

namespace Vek::Engine {
class UILabel;
}

namespace Vek::Core {

class ViewToggle;

// Makes `server` the login server and shows the login view again.
void ChooseLoginServer(const ServerVO& server);

class LoginServerGroupCell : public Engine::CloneableComponent<LoginServerGroupCell> {
public:
    static constexpr int kToggleGroup = 2;
    static constexpr std::string_view kLabel = "Label", kSelected = "Selected";

    void SetStart(int start, int end);
    ViewToggle* Toggle();

    std::string_view TypeName() const override { return "LoginServerGroupCell"; }

protected:
    void Awake() override;

private:
    void OnToggle();
    int start_ = 0;
};

class LoginServerCell : public Engine::CloneableComponent<LoginServerCell> {
public:
    static constexpr std::string_view kIdLabel = "IdLabel", kNameLabel = "NameLabel",
                                      kStatusLabel = "StatusLabel";

    void SetServer(const ServerVO& server);
    const std::optional<ServerVO>& Server() const { return server_; }
    void OnClick();

    std::string_view TypeName() const override { return "LoginServerCell"; }

protected:
    void Awake() override;

private:
    std::optional<ServerVO> server_;
};

class MyLoginServerCell : public Engine::CloneableComponent<MyLoginServerCell> {
public:
    static constexpr std::string_view kIdLabel = "IdLabel", kNameLabel = "NameLabel",
                                      kRoleLabel = "RoleLabel", kLevelLabel = "LevelLabel";

    void SetRole(const ServerVO& server, const MyServerVO& role);
    const std::optional<ServerVO>& Server() const { return server_; }

    std::string_view TypeName() const override { return "MyLoginServerCell"; }

protected:
    void Awake() override;

private:
    std::optional<ServerVO> server_;
};

} // namespace Vek::Core
