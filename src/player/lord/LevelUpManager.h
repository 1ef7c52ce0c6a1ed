#pragma once
// Celebrates every rise of the lord's level: pauses the scenarios and opens the
// level-up window with the old and new level, stamina and main palace level.

#include "core/Hook.h"
#include "engine/inject/Signal.h"

#include <functional>
#include <memory>

namespace Vek::Engine {
class Injector;
}
namespace Vek::Core {
class ConfigManager;
class UserData;
class UserLevelChangeSignal;
} // namespace Vek::Core
namespace Vek::Module::UI {
class MenuManager;
class Window;
} // namespace Vek::Module::UI

namespace Vek::Module::LevelUp {

class LevelUpManager {
public:
    static constexpr int kStaminaPerLevelConst = 123;

    LevelUpManager();
    ~LevelUpManager();

    std::shared_ptr<Core::UserData> userData;
    UI::MenuManager* menuManager = nullptr;
    Core::ConfigManager* configManager = nullptr;
    std::shared_ptr<Core::UserLevelChangeSignal> userLevelChangeSignal;
    // Queues the opening of the level-up window and runs the action once it is shown:
    // the window manager's cached open unless a caller plugs its own.
    Core::Hook<void(std::function<void(UI::Window&)> onShown)> openView{"LevelUpManager.openView"};

    void Inject(Engine::Injector& injector);
    void Initialize();
    void openLevelUpView(int oldLevel, int newLevel);

private:
    Engine::ListenerId listener_ = 0;
};

} // namespace Vek::Module::LevelUp
