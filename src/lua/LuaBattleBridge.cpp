/*
 * Links battle types to script keys and carries calls both ways. Inject supplies the packet
 * manager and signal bridge, Initialize subscribes to the replay answer, and initBattleCallBack
 * then fills the table that the other calls look keys up in. Calls to the scripts go through the
 * signal bridge, while replays and previews go to the installed battle port. Script errors are
 * logged here and do not reach the caller.
 */
#include "lua/LuaBattleBridge.h"

#include "core/Debugger.h"
#include "engine/inject/InjectionBinder.h"
#include "engine/inject/Injector.h"
#include "engine/lua/LuaState.h"
#include "lua/LuaBattlePort.h"
#include "lua/LuaSignalBridge.h"
#include "net/PacketManager.h"
#include "proto/S_HeroFight_OpenReplayRes_0x1027.h"

#include <charconv>

namespace Vek::Module {

LuaBattleBridge::~LuaBattleBridge() {
    // The manager is held by a bare pointer, so it is used only while it is still the current
    // instance; otherwise it may already be gone.
    if (packetManager && packetManager == Core::PacketManager::Instance())
        packetManager->RemoveCallback<Core::PB::S_HeroFight_OpenReplayRes_0x1027>(this);
}

void LuaBattleBridge::Inject(Engine::Injector& injector) {
    if (auto found = injector.Get<Core::PacketManager>()) packetManager = found.get();
    luaSignalBridge = injector.Binder().GetOrBindSingle<LuaSignalBridge>();
}

// Inject has to run first: without a packet manager no replay callback is registered, and nothing
// registers it later.
LuaBattleBridge& LuaBattleBridge::Initialize(LuaBridgeManager* manager, Engine::LuaState& state) {
    _luaManager = manager;
    _luaState = &state;
    if (packetManager) {
        packetManager->AddCallback<Core::PB::S_HeroFight_OpenReplayRes_0x1027>(
            this, [this](const auto& message) { onRepRequest(message); });
    }
    return *this;
}

bool LuaBattleBridge::KeyBattleType(const std::string& key, int& battleType) {
    const std::size_t underscore = key.rfind('_');
    const std::string_view digits = underscore == std::string::npos
                                        ? std::string_view(key)
                                        : std::string_view(key).substr(underscore + 1);
    // The number must fill the whole rest of the key: "BattleCallBack_42" gives 42,
    // "BattleCallBack_42x" fails. A failed call may still have written battleType, so callers must
    // go by the result.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), battleType);
    return !digits.empty() && error == std::errc() && end == digits.data() + digits.size();
}

void LuaBattleBridge::initBattleCallBack() {
    if (!_luaState) return;
    const auto function = _luaState->GetFunction("battleSignalCallBacks");
    if (!function) {
        Core::Debugger::LogError("the scripts define no battleSignalCallBacks; they own no battle type");
        return;
    }
    try {
        if (const auto keys = function->Call()) {
            // Only the keys of the returned table matter; its values are not read.
            for (const std::string& key : keys->Keys()) {
                int battleType = 0;
                if (!KeyBattleType(key, battleType)) {
                    Core::Debugger::LogError("battle key without a decimal battle type: " + key);
                    continue;
                }
                // Two keys ending in the same number share one entry, and the one read later
                // stays.
                _table[battleType] = key;
                // For a key without "_", rfind gives npos and npos + 1 wraps to 0, so the whole
                // key is logged.
                Core::Debugger::Log("add battleCallBack id = " + key.substr(key.rfind('_') + 1));
            }
        }
    } catch (const std::exception& error) {
        Core::Debugger::LogError(std::string("battleSignalCallBacks: ") + error.what());
    }
    // Reached after a script error too, since the catch above does not return.
    function->Dispose();
}

std::shared_ptr<Engine::LuaTable> LuaBattleBridge::getOptArgs(int battleType, bool isWin, float damage,
                                                              bool isCancel) {
    const auto it = _table.find(battleType);
    // A type can be registered and still give null here: its key must also contain
    // "BattleCallBack". The preview call below has no such condition.
    if (it == _table.end() || it->second.find("BattleCallBack") == std::string::npos || !luaSignalBridge)
        return nullptr;
    try {
        return luaSignalBridge->callSignal(it->second, ScriptArgs{isWin, damage, isCancel});
    } catch (const std::exception& error) {
        Core::Debugger::LogError(it->second + ": " + error.what());
        return nullptr;
    }
}

void LuaBattleBridge::PlayBattlePreviewAnimation(int previewId) {
    ILuaBattles& battles = ILuaBattles::Current();
    const std::optional<LuaPreviewRow> row = battles.FindPreviewRow(previewId);
    if (!row || !luaSignalBridge) return;
    const auto it = _table.find(row->battleType);
    if (it == _table.end()) {
        Core::Debugger::LogError("preview " + std::to_string(previewId) +
                                 ": the scripts own no battle type " + std::to_string(row->battleType));
        return;
    }
    // Faction 0 stays when the script answers nothing, no number, or a number that does not fit 32
    // unsigned bits. A script error, in contrast, stops the preview.
    std::uint32_t faction = 0;
    try {
        if (const auto answer = luaSignalBridge->callSignal(it->second, ScriptArgs{true})) {
            const Engine::LuaValue first = answer->Get(1);
            if (const auto* number = std::get_if<double>(&first))
                faction = Engine::NumberAs<std::uint32_t>(*number).value_or(0);
        }
    } catch (const std::exception& error) {
        Core::Debugger::LogError(it->second + ": " + error.what());
        return;
    }
    battles.OpenPreview(*row, faction);
}

LuaReplayOrder LuaBattleBridge::ReplayOrder(std::uint32_t legionA, std::uint32_t legionB,
                                            std::uint32_t seed) {
    LuaReplayOrder order;
    // Word 0x1F403 gives legion 500 (0x1F4) and optional id 3.
    order.ownLegion = int(legionA >> 8);
    order.enemyLegion = int(legionB >> 8);
    order.ownOptional = int(legionA & 0xFF);
    order.enemyOptional = int(legionB & 0xFF);
    // The seed keeps its bits and only changes sign type: 0xFFFFFFFF becomes -1.
    order.seed = std::int32_t(seed);
    return order;
}

void LuaBattleBridge::onRepRequest(const Core::PB::S_HeroFight_OpenReplayRes_0x1027& message) {
    ILuaBattles::Current().StartReplay(ReplayOrder(message.legionA, message.legionB, message.seed));
}

// With the table empty, containType is false and getOptArgs gives null until Initialize and
// initBattleCallBack run again.
void LuaBattleBridge::Clean() {
    _table.clear();
    if (packetManager) packetManager->RemoveCallback<Core::PB::S_HeroFight_OpenReplayRes_0x1027>(this);
}

} // namespace Vek::Module
