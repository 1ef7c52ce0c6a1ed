/*
 * Turns a rise of the lord's level into one opening of the level-up window. The level signal
 * reaches openLevelUpView, which pauses the scenarios, works out the old and new figures and
 * passes openView an action that fills the window once it is shown. Inject chooses the signal and
 * Initialize subscribes to it, so Initialize belongs after Inject.
 */
#include "player/lord/LevelUpManager.h"

#include "core/Debugger.h"
#include "data/config/ConfigManager.h"
#include "data/config/ConstVars.h"
#include "engine/inject/Injector.h"
#include "player/ContextSignal.h"
#include "player/account/UserData.h"
#include "player/account/UserSignals.h"
#include "player/lord/LevelUpView.h"
#include "player/lord/LordPorts.h"
#include "ui/framework/MenuManager.h"

namespace Vek::Module::LevelUp {

// The default openView reads menuManager when it is called, not here, so a manager set after
// construction is still used.
LevelUpManager::LevelUpManager()
    : userLevelChangeSignal(std::make_shared<Core::UserLevelChangeSignal>()),
      openView([this](std::function<void(UI::Window&)> onShown) {
          UI::MenuManager* menus = menuManager ? menuManager : UI::MenuManager::instance;
          if (!menus) {
              // Nothing will close a window that never opened: let the scenarios go on.
              Core::Debugger::LogError("LevelUpManager: no window manager, the level-up window stays closed");
              LordInfo::LordPorts::Current().resumeScenarios();
              return;
          }
          menus->OpenMenuCache(LevelUpView::kMenuId, std::move(onShown));
      }) {}

// The listener captures this and the signal is shared, so it may outlive the manager; the
// subscription has to go first.
LevelUpManager::~LevelUpManager() {
    if (userLevelChangeSignal && listener_) userLevelChangeSignal->RemoveListener(listener_);
}

void LevelUpManager::Inject(Engine::Injector& injector) {
    if (auto found = injector.Get<Core::UserData>()) userData = found;
    if (auto found = injector.Get<Core::ConfigManager>()) configManager = found.get();
    // Follows the context's signal from now on; a listener on the own one moves with it.
    if (listener_) userLevelChangeSignal->RemoveListener(listener_);
    // Initialize returns early while listener_ is nonzero; clearing it lets the next Initialize
    // subscribe to the signal taken below.
    listener_ = 0;
    userLevelChangeSignal = Core::ContextSignal<Core::UserLevelChangeSignal>(injector);
}

void LevelUpManager::Initialize() {
    if (!userLevelChangeSignal || listener_) return;
    listener_ = userLevelChangeSignal->AddListener([this](int from, int to) { openLevelUpView(from, to); });
}

void LevelUpManager::openLevelUpView(int oldLevel, int newLevel) {
    // Equal or falling levels leave before the pause, since no window would open to end it.
    if (newLevel <= oldLevel) return;
    LordInfo::LordPorts& ports = LordInfo::LordPorts::Current();
    ports.pauseScenarios();
    const auto table =
        configManager ? configManager->GetConfig<std::int32_t, Core::PB::ConstVarsConfig>() : nullptr;
    const int perLevel = Core::ConstVars(table.get()).GetIntValue(kStaminaPerLevelConst);
    const int newPalace = ports.mainPalaceConfigLevel(newLevel);
    const int oldPalace = ports.mainPalaceConfigLevel(oldLevel);
    const int stamina = userData ? static_cast<int>(userData->Account.stamina) : 0;
    // The stored stamina counts as the value before the rise. With 40 stamina, 5 per level and a
    // rise from 3 to 5, the window shows 40 and 50.
    const int raised = stamina + perLevel * (newLevel - oldLevel);
    Core::Debugger::Log("request levelup OpenMenuCache ------------------------------------------");
    // Captures the figures by value, because the window is shown after this method's locals are
    // gone. An unchanged palace level is passed as -1, which tells the view to leave that row out.
    auto onShown = [=](UI::Window& window) {
        if (auto* view = dynamic_cast<LevelUpView*>(&window))
            view->RestValue(oldLevel, newLevel, stamina, raised, oldPalace,
                            newPalace == oldPalace ? -1 : newPalace);
    };
    openView(std::move(onShown));
}

} // namespace Vek::Module::LevelUp
