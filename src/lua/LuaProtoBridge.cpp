/*
 * Links the packet manager to the scripts in both directions of control: keys named by the scripts
 * become claimed opcodes, and frames of those opcodes go to the script decoder. Script calls need
 * _luaState and claims need packetManager, so both must be set before parseBinary; without either,
 * nothing is claimed. The registered handlers capture this bridge, which is why Clean and the
 * destructor withdraw them.
 */
#include "lua/LuaProtoBridge.h"

#include "core/Debugger.h"
#include "engine/bundle/Asset.h"
#include "engine/inject/Injector.h"
#include "engine/lua/LuaState.h"
#include "net/PacketManager.h"

#include <charconv>

namespace Vek::Module {

LuaProtoBridge::~LuaProtoBridge() {
    // The handlers point at this bridge; the packet manager may already be gone at shut-down.
    if (packetManager && packetManager == Core::PacketManager::Instance()) packetManager->CleanLuaCallback();
}

void LuaProtoBridge::Inject(Engine::Injector& injector) {
    // Keeps a plain pointer without ownership, so the packet manager's lifetime is decided
    // elsewhere. When none is found the pointer stays as it was.
    if (auto found = injector.Get<Core::PacketManager>()) packetManager = found.get();
}

std::optional<int> LuaProtoBridge::KeyOpcode(std::string_view key) {
    const std::size_t underscore = key.rfind('_');
    // For "Login_0x1F" this leaves "0x1F", then "1F" and the result 31. The prefix is cut by hand
    // because from_chars does not accept it.
    std::string_view digits = underscore == std::string_view::npos ? key : key.substr(underscore + 1);
    if (digits.starts_with("0x") || digits.starts_with("0X")) digits.remove_prefix(2);
    unsigned value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    // The upper limit keeps the result a non-negative int, so "80000000" is refused. A key without
    // "_" made only of hexadecimal letters does count: "face" gives 64206.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || value > 0x7FFFFFFF)
        return std::nullopt;
    return int(value);
}

void LuaProtoBridge::parseBinary(const Engine::TextAsset* asset) {
    if (asset) initProtoConfig(asset->bytes());
}

void LuaProtoBridge::initProtoConfig(std::string_view bytes) {
    if (!_luaState) return;
    const auto function = _luaState->GetFunction("initProtoConfig");
    if (!function) {
        Core::Debugger::LogError("the scripts define no initProtoConfig; no server message is claimed");
        return;
    }
    std::shared_ptr<Engine::LuaTable> keys;
    try {
        keys = function->Call({Engine::LuaValue(std::string(bytes))});
    } catch (const std::exception& error) {
        Core::Debugger::LogError(std::string("initProtoConfig: ") + error.what());
    }
    // The function is released whether or not the call threw; the returned table has its own
    // pointer and is read afterwards.
    function->Dispose();
    if (!keys) return;
    for (const std::string& key : keys->Keys()) {
        Core::Debugger::Log(std::string(64, '=') + "LuaProto key:" + key);
        AddLuaProto(key);
    }
}

void LuaProtoBridge::AddLuaProto(const std::string& key) {
    const std::optional<int> opcode = KeyOpcode(key);
    if (!opcode) {
        Core::Debugger::LogError("LuaProto key without a hexadecimal opcode: " + key);
        return;
    }
    if (!packetManager) return;
    // The -1 in the handler below can equal no opcode from KeyOpcode, whose results start at 0, so
    // that call does not name the opcode the first key holds.
    try {
        packetManager->AddLuaCallback(
            this, [this](const Core::LuaProtoData& message) { onCallBackLuaProto(message); }, *opcode, key);
    } catch (const std::invalid_argument& error) {
        // Two keys for one opcode: the first keeps it.
        packetManager->RemoveLuaProto(-1, key);
        Core::Debugger::LogError("LuaProto key " + key + " refused: " + error.what());
    }
}

void LuaProtoBridge::RemoveLuaProto(const std::string& key) {
    const std::optional<int> opcode = KeyOpcode(key);
    if (opcode && packetManager) packetManager->RemoveLuaProto(*opcode, key);
}

void LuaProtoBridge::onCallBackLuaProto(const Core::LuaProtoData& message) {
    // Looked up at the first message and kept until Clean, so a decoder that the scripts redefine
    // in between is not picked up.
    if (!_protoDecoderFunc && _luaState) _protoDecoderFunc = _luaState->GetFunction("decoderProtobuf");
    if (!_protoDecoderFunc) {
        Core::Debugger::LogError("the scripts define no decoderProtobuf; " + message.name + " is lost");
        return;
    }
    const std::string body(message.data.begin(), message.data.end());
    _protoDecoderFunc->Call({Engine::LuaValue(message.name), Engine::LuaValue(body),
                             Engine::LuaValue(double(message.data.size()))});
}

// Forgetting the decoder makes the next message look it up again in the state set by then.
void LuaProtoBridge::Clean() {
    _protoDecoderFunc = nullptr;
    if (packetManager) packetManager->CleanLuaCallback();
}

} // namespace Vek::Module
