#pragma once
// Server messages that only the scripts handle: at script start the scripts get the
// message schemas ("ProtoConfig") and name the registration keys they claim; each
// received frame of a claimed opcode then reaches "decoderProtobuf" as its raw body.
// The scripts claim and release further keys through AddLuaProto and RemoveLuaProto.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Vek::Engine {
class Injector;
class LuaFunction;
class LuaState;
class TextAsset;
} // namespace Vek::Engine

namespace Vek::Core {
class PacketManager;
struct LuaProtoData;
} // namespace Vek::Core

namespace Vek::Module {

class LuaBridgeManager;

class LuaProtoBridge {
public:
    ~LuaProtoBridge();

    Core::PacketManager* packetManager = nullptr;
    void Inject(Engine::Injector& injector);

    // Set by the manager at start, before parseBinary.
    LuaBridgeManager* _luaManager = nullptr;
    Engine::LuaState* _luaState = nullptr;

    void parseBinary(const Engine::TextAsset* asset);
    void initProtoConfig(std::string_view bytes);
    void AddLuaProto(const std::string& key);
    void RemoveLuaProto(const std::string& key);
    void onCallBackLuaProto(const Core::LuaProtoData& message);
    void Clean();

    // The opcode a registration key claims: the text after its last "_" (all of it
    // without one) as a hexadecimal number, "0x" allowed. Nothing when it is not one.
    static std::optional<int> KeyOpcode(std::string_view key);

private:
    std::shared_ptr<Engine::LuaFunction> _protoDecoderFunc;
};

} // namespace Vek::Module
