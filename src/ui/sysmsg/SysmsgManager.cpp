/*
 * Funnels message requests from game code and from two server packets into one static signal,
 * whose bound listener builds a fresh SysmsgCommand for each dispatch. The shorter Execute forms
 * fill in what the caller left out and end in the four-argument form, which dispatches.
 * BindCommand has to run first for the command to see a message. Initialize registers the packet
 * callbacks with this object as the key, and Cleanup removes them by the same key and forgets the
 * cached table.
 */
#include "ui/sysmsg/SysmsgManager.h"

#include "net/PacketManager.h"
#include "proto/S_System_SysMsg_0x41.h"
#include "proto/S_System_SysNotOpen_0x43.h"
#include "ui/sysmsg/SysmsgTable.h"
#include "ui/text/CompositeFormat.h"
#include "ui/text/StringUtils.h"

#include <memory>

namespace Vek::Module::Sysmsg {

namespace {
struct Binding {
    std::unique_ptr<Core::SysmsgCommandServices> services;
    Engine::ListenerId listener{};
    bool bound = false;
};

// Built on first use. It owns the services, and the listener looks them up here at dispatch time
// instead of holding its own copy.
Binding& CommandBinding() {
    static Binding binding;
    return binding;
}

// Turns an unset callback into a no-op, so a receiver can call it untested. The cast picks the
// overload of Empty that fits.
Core::SysmsgOk OrEmpty(Core::SysmsgOk action) {
    return action ? action : Core::SysmsgOk(static_cast<void (*)(int)>(&SysmsgManager::Empty));
}
Core::SysmsgClose OrEmpty(Core::SysmsgClose action) {
    return action ? action : Core::SysmsgClose(static_cast<void (*)()>(&SysmsgManager::Empty));
}
} // namespace

Core::SysmsgSignal& SysmsgManager::Signal() {
    static Core::SysmsgSignal signal;
    return signal;
}

void SysmsgManager::BindCommand(Core::SysmsgCommandServices services) {
    // Without this a second bind would leave two listeners, and one dispatch would run the command
    // twice.
    UnbindCommand();
    Binding& binding = CommandBinding();
    binding.services = std::make_unique<Core::SysmsgCommandServices>(std::move(services));
    binding.listener =
        Signal().AddListener([](int id, Args args, Core::SysmsgOk ok, Core::SysmsgClose close) {
            Core::SysmsgCommand command;
            command.messageId = id;
            command.args = std::move(args);
            command.action = std::move(ok);
            command.action2 = std::move(close);
            command.services = CommandBinding().services.get();
            command.Execute();
        });
    binding.bound = true;
}

// May be called repeatedly: once bound is false nothing is removed. The services stay allocated
// until the next bind replaces them.
void SysmsgManager::UnbindCommand() {
    Binding& binding = CommandBinding();
    if (binding.bound) Signal().RemoveListener(binding.listener);
    binding.bound = false;
}

void SysmsgManager::Execute(int id) { Execute(id, nullptr, nullptr, {}); }
void SysmsgManager::Execute(int id, Core::SysmsgOk action) { Execute(id, std::move(action), nullptr, {}); }
void SysmsgManager::Execute(int id, Args args) { Execute(id, nullptr, nullptr, std::move(args)); }
void SysmsgManager::Execute(int id, Core::SysmsgOk action, Args args) {
    Execute(id, std::move(action), nullptr, std::move(args));
}

void SysmsgManager::Execute(int id, Core::SysmsgOk action, Core::SysmsgClose action2, Args args) {
    Signal().Dispatch(id, std::move(args), OrEmpty(std::move(action)), OrEmpty(std::move(action2)));
}

void SysmsgManager::Execute(std::uint32_t id, std::span<const std::uint32_t> iParams,
                            std::span<const std::string> sParams) {
    Args args;
    // Numbers take the first argument positions: with iParams {7, 9} and one text, the text is
    // argument 2.
    for (std::uint32_t n : iParams) args.emplace_back(n);
    for (const std::string& text : sParams)
        args.emplace_back(Utils::StringUtils::GetServerFullName2(text, '%'));
    // The top byte of the id passes through unchanged, because the command reads the chat channel
    // from it before masking it off.
    Execute(static_cast<int>(id), std::move(args));
}

const SysmsgTable* SysmsgManager::configSet() {
    // A null answer is not kept, so the source is asked again on the next call.
    if (!table_ && tableSource) table_ = tableSource();
    return table_;
}

std::optional<std::string> SysmsgManager::FormatMsg(int msgId, std::span<const Utils::FormatArg> parameters) {
    const SysmsgTable* table = configSet();
    const MessageData* row = table ? table->Get(msgId) : nullptr;
    if (!row) return std::nullopt;
    // A text that fails to format gives "", which stays distinct from the nullopt of a missing
    // row. The id is looked up as given, with no top byte removed.
    return Utils::FormatStandard(row->content, parameters).value_or("");
}

void SysmsgManager::ItemLack(const std::optional<ItemTypeRow>& typeRow) {
    if (!typeRow) return;
    if (typeRow->rough != 0) {
        Execute(5);
        return;
    }
    // Pairs of info and message id: info 11 shows message 2, and an info that is not listed shows
    // nothing. A nonzero rough has already been answered with message 5.
    static constexpr std::pair<int, int> kByInfo[] = {{0, 1}, {1, 11}, {2, 19}, {3, 20}, {11, 2}, {12, 16}};
    for (auto [info, message] : kByInfo)
        if (info == typeRow->info) Execute(message);
}

void SysmsgManager::systemMsg(std::uint32_t id, std::span<const std::string> sParam,
                              std::span<const std::uint32_t> iParam) {
    Execute(id, iParam, sParam);
}

void SysmsgManager::SysNotOpen(std::uint32_t msgId, std::uint32_t system) {
    // The push is dropped unless Initialize ran with menuName set and the flow is in the playing
    // state.
    if (!menuCached_ || !flowState || flowState() != kPlayingState || !menuName) return;
    if (auto name = menuName(static_cast<std::int32_t>(system)))
        Execute(static_cast<int>(msgId), Args{*name});
}

Core::Hook<SysmsgManager*> SysmsgManager::instance{"SysmsgManager.instance"};

void SysmsgManager::Initialize() {
    if (packetManager) {
        packetManager->AddCallback<Core::PB::S_System_SysMsg_0x41>(
            this, [this](const Core::PB::S_System_SysMsg_0x41& message) {
                systemMsg(message.id, message.sParam, message.iParam);
            });
        packetManager->AddCallback<Core::PB::S_System_SysNotOpen_0x43>(
            this, [this](const Core::PB::S_System_SysNotOpen_0x43& message) {
                SysNotOpen(message.msgId, message.system);
            });
    }
    // Sampled once, so a menuName set after Initialize leaves SysNotOpen silent until the next
    // Initialize.
    menuCached_ = static_cast<bool>(menuName);
    status = InitState::Inited;
}

SysmsgManager::~SysmsgManager() {
    if (status == InitState::Inited) Cleanup();
}

void SysmsgManager::Cleanup() {
    if (packetManager) {
        packetManager->RemoveCallback<Core::PB::S_System_SysMsg_0x41>(this);
        packetManager->RemoveCallback<Core::PB::S_System_SysNotOpen_0x43>(this);
    }
    table_ = nullptr;
    menuCached_ = false;
    status = InitState::None;
}

} // namespace Vek::Module::Sysmsg
