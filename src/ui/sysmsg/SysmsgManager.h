#pragma once
// Entry point of system messages: the static Execute forms that every feature calls,
// the two server pushes (system message, feature not open) and the small helpers
// built on the table.

#include "core/Hook.h"
#include "core/InitState.h"
#include "ui/sysmsg/SysmsgCommand.h"
#include "ui/sysmsg/SysmsgSignal.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Vek::Core {
class PacketManager;
}

namespace Vek::Module::Sysmsg {

class SysmsgTable;

using Core::InitState;

class SysmsgManager {
public:
    using Args = Core::SysmsgArgs;

    // The manager the interface wiring made, so that the data initialisation drives the
    // life cycle of the one that holds the packet manager; null without a wiring.
    static Core::Hook<SysmsgManager*> instance;

    SysmsgManager() = default;
    SysmsgManager(const SysmsgManager&) = delete;
    SysmsgManager& operator=(const SysmsgManager&) = delete;
    // Takes its two pushes off the packet manager, which outlives the interface wiring.
    ~SysmsgManager();

    // The signal the Execute forms dispatch; the start-up binds it to the command.
    static Core::SysmsgSignal& Signal();
    // Runs a SysmsgCommand with these services for every dispatch of the signal.
    static void BindCommand(Core::SysmsgCommandServices services);
    static void UnbindCommand();

    static void Execute(int id);
    static void Execute(int id, Core::SysmsgOk action);
    static void Execute(int id, Args args);
    static void Execute(int id, Core::SysmsgOk action, Args args);
    static void Execute(int id, Core::SysmsgOk action, Core::SysmsgClose action2, Args args);
    // The server form: all unsigned numbers first, then the texts, server-qualified
    // names among them joined for display.
    static void Execute(std::uint32_t id, std::span<const std::uint32_t> iParams,
                        std::span<const std::string> sParams);

    static void Empty(int) {}
    static void Empty() {}

    // Table access; the table source answers the configuration's table (or nothing).
    Core::Hook<const SysmsgTable*()> tableSource{"SysmsgManager.tableSource"};
    const SysmsgTable* configSet();

    // The row's content with standard composite formatting; nothing without table or row.
    std::optional<std::string> FormatMsg(int msgId, std::span<const Utils::FormatArg> parameters);

    // The type row of an item that the player lacks: `rough` and `info`.
    struct ItemTypeRow {
        int rough = 0;
        int info = 0;
    };
    // Shows the missing-item message that fits the type row; nothing without one.
    static void ItemLack(const std::optional<ItemTypeRow>& typeRow);

    // Server pushes.
    void systemMsg(std::uint32_t id, std::span<const std::string> sParam,
                   std::span<const std::uint32_t> iParam);
    // Menu names by menu id and the game-flow state, for the feature-not-open notice.
    Core::Hook<std::optional<std::string>(std::int32_t menuId)> menuName{"SysmsgManager.menuName"};
    Core::Hook<int()> flowState{"SysmsgManager.flowState"};
    void SysNotOpen(std::uint32_t msgId, std::uint32_t system);

    // The connection's packet manager; Initialize registers the two pushes with it.
    Core::PacketManager* packetManager = nullptr;

    void Initialize();
    void Cleanup();
    void Logout() {}
    InitState Status() const { return status; }

    static constexpr int kPlayingState = 17;

private:
    InitState status = InitState::None;
    const SysmsgTable* table_ = nullptr;
    bool menuCached_ = false;
};

} // namespace Vek::Module::Sysmsg
