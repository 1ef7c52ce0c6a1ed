#pragma once
// What the developer tools reach of the rest of the client, set by the wiring (or
// tests). Every port may be empty: its action then does nothing.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include "core/Hook.h"

namespace Vek::Core {
class IPreferences;
}

namespace Vek::Module::DevTools {

struct DevToolsServices {
    Core::Hook<void(const std::string& content)> sendGmCommand{
        "DevToolsServices.sendGmCommand"};                            // C_GM_GameCommand_0x40
    Core::Hook<void()> debugPassDay{"DevToolsServices.debugPassDay"}; // the local daily reset
    Core::Hook<void(const std::string& chunk, const std::string& chunkName)> runLua{
        "DevToolsServices.runLua"};
    Core::Hook<void(int step)> reportGuideStep{"DevToolsServices.reportGuideStep"};
    Core::Hook<void(std::uint32_t playerId)> lookPlayer{"DevToolsServices.lookPlayer"};
    Core::Hook<void(int msgId, std::optional<std::string> argument)> showSysmsg{
        "DevToolsServices.showSysmsg"};
    Core::Hook<bool(const std::string& text)> harmonyCheck{"DevToolsServices.harmonyCheck"};
    Core::Hook<void(std::uint64_t replayId)> requestReplay{
        "DevToolsServices.requestReplay"}; // C_Battle_ReplayLoad_0x213
    Core::Hook<int()> flowState{"DevToolsServices.flowState"};
    Core::Hook<void()> dumpItems{"DevToolsServices.dumpItems"};
    Core::Hook<void(const std::string& file)> reconstructBattle{"DevToolsServices.reconstructBattle"};
    Core::Hook<void(bool end)> debugSnapshot{
        "DevToolsServices.debugSnapshot"}; // the script bridge's memory-snapshot hook
    Core::Hook<void()> clearRevision{"DevToolsServices.clearRevision"};
    Core::Hook<void()> forceUpdate{"DevToolsServices.forceUpdate"};
    // Loads the command-list text asset and calls back with its text (empty when missing).
    Core::Hook<void(std::function<void(const std::string& text)> done)> loadCommandList{
        "DevToolsServices.loadCommandList"};
    // Shows the developer panel (the HUD control's click).
    Core::Hook<void()> openPanel{"DevToolsServices.openPanel"};
    Core::Hook<void(int menuId)> openMenu{"DevToolsServices.openMenu"};
    Core::Hook<Core::IPreferences*> prefs{"DevToolsServices.prefs"};

    static Core::Hook<DevToolsServices*> current;
    static DevToolsServices& Shared();
};

} // namespace Vek::Module::DevTools
