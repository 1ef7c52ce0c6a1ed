#pragma once
// What the tournament windows ask of the program (set by the application's wiring; unset
// ports do nothing and read 0 or none), and the helpers the windows share.

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "core/Hook.h"

namespace Vek::Engine {
class GameObject;
class Texture2D;
} // namespace Vek::Engine
namespace Vek::Core {
class UserData;
namespace PB {
class GlobalPVPRewardConfig;
}
} // namespace Vek::Core
namespace Vek::Module::UI {
class Window;
}

namespace Vek::Module::NationWar {

class GlobalPVPService;

// One row of the tournament rules table.
struct GlobalPVPRuleRow {
    std::string name, description, step1Description, step2Description, step3Description;
};

struct TournamentViewPorts {
    Core::Hook<void(int id, std::vector<std::string> args)> showSysmsg{"TournamentViewPorts.showSysmsg"};
    // An OK/cancel system message; `ok` runs on confirmation.
    Core::Hook<void(int id, std::vector<std::string> args, std::function<void()> ok)> confirm{
        "TournamentViewPorts.confirm"};
    Core::Hook<void(int menu, std::vector<std::any> parameters)> openMenuWith{
        "TournamentViewPorts.openMenuWith"};
    // Opens a menu and hands the window to `opened` once it is shown.
    Core::Hook<void(int menu, std::function<void(UI::Window&)> opened)> openMenuThen{
        "TournamentViewPorts.openMenuThen"};
    Core::Hook<void(int menu)> closeMenu{"TournamentViewPorts.closeMenu"};
    Core::Hook<GlobalPVPService*()> service{"TournamentViewPorts.service"};
    Core::Hook<std::shared_ptr<Core::UserData>()> userData{"TournamentViewPorts.userData"};
    // Seconds of real time, for the windows' click guards.
    Core::Hook<double()> now{"TournamentViewPorts.now"};
    // The interface camera the promotion shakes.
    Core::Hook<Engine::GameObject*()> camera2D{"TournamentViewPorts.camera2D"};
    Core::Hook<bool()> notchedScreen{"TournamentViewPorts.notchedScreen"};
    // Asks the server for a replay.
    Core::Hook<void(std::uint32_t replayId)> replayRequest{"TournamentViewPorts.replayRequest"};
    // Seconds of server time (report ages).
    Core::Hook<std::int64_t()> serverNow{"TournamentViewPorts.serverNow"};
    // Loads a picture by name through the shared asset manager; `loaded` gets none when
    // there is no such picture.
    Core::Hook<void(const std::string& name, std::function<void(std::shared_ptr<Engine::Texture2D>)> loaded)>
        loadPicture{"TournamentViewPorts.loadPicture"};
    // Every row of the reward table, in table order.
    Core::Hook<std::vector<std::shared_ptr<const Core::PB::GlobalPVPRewardConfig>>()> rewardRows{
        "TournamentViewPorts.rewardRows"};
    // Every row of the rules table, in table order.
    Core::Hook<std::vector<GlobalPVPRuleRow>()> ruleRows{"TournamentViewPorts.ruleRows"};
    static TournamentViewPorts& Current();
};

GlobalPVPService* TournamentService();
std::string TournamentText(long long id);
void TournamentSysmsg(int id, std::vector<std::string> args = {});
double TournamentNow();
// "[rrggbb]text[-]".
std::string Coloured(const std::string& colour, const std::string& text);

// Shows, hides and labels the child at `path` of `root`; a missing child is skipped.
Engine::GameObject* Child(Engine::GameObject* root, std::string_view path);
void SetShown(Engine::GameObject* object, bool shown);
void SetLabel(Engine::GameObject* object, std::string text);
void SetSprite(Engine::GameObject* object, std::string name);
// The short server name between texts 163 and 164.
std::string ServerLine(const std::string& shortName);
// The small country flag of a faction (2 and above show the third).
std::string SmallCountryFlag(std::uint32_t faction);

// Row `index` of a ranking or report list: a copy of `cellTemplate` under the list's
// clipped scroll panel `panel`, unturned and unscaled, the rows standing from the view's
// top edge down, `gap` apart; a finger on the row scrolls the list. The caller fills the
// row, then shows it.
Engine::GameObject* ListRow(Engine::GameObject* panel, const Engine::GameObject& cellTemplate, int index,
                            float gap);

} // namespace Vek::Module::NationWar
