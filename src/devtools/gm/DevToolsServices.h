#pragma once
// What the developer tools reach of the rest of the client, set by the wiring (or
// tests). Every port may be empty: its action then does nothing.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Vek::Core {
class IPreferences;
}

namespace Vek::Module::DevTools {

struct DevToolsServices {
    std::function<void(const std::string& content)> sendGmCommand; // C_GM_GameCommand_0x40
    std::function<void()> debugPassDay;                            // the local daily reset
    std::function<void(const std::string& chunk, const std::string& chunkName)> runLua;
    std::function<void(int step)> reportGuideStep;
    std::function<void(std::uint32_t playerId)> lookPlayer;
    std::function<void(int msgId, std::optional<std::string> argument)> showSysmsg;
    std::function<bool(const std::string& text)> harmonyCheck;
    std::function<void(std::uint64_t replayId)> requestReplay; // C_Battle_ReplayLoad_0x213
    std::function<int()> flowState;
    std::function<void()> dumpItems;
    std::function<void(const std::string& file)> reconstructBattle;
    std::function<void(bool end)> debugSnapshot; // the script bridge's memory-snapshot hook
    std::function<void()> clearRevision;
    std::function<void()> forceUpdate;
    // Loads the command-list text asset and calls back with its text (empty when missing).
    std::function<void(std::function<void(const std::string& text)> done)> loadCommandList;
    // Shows the developer panel (the HUD control's click).
    std::function<void()> openPanel;
    std::function<void(int menuId)> openMenu;
    Core::IPreferences* prefs = nullptr;

    static DevToolsServices* current;
    static DevToolsServices& Shared();
};

} // namespace Vek::Module::DevTools
