// What one forwarded signal and one claimed frame cost on the main thread: the
// signal's table text and the call into "decoderSignal", and a raw body handed to
// "decoderProtobuf", against scripts that decode both as the demo scripts do.

#include "engine/lua/LuaModules.h"
#include "engine/lua/LuaState.h"
#include "lua/LuaProtoBridge.h"
#include "lua/LuaSignalBridge.h"
#include "net/Decode.h"

#include <benchmark/benchmark.h>

namespace {

using namespace Vek;

constexpr const char* kScripts = R"(
count = 0
function decoderSignal(key, text) local args = text and loadstring(text)() count = count + 1 end
function decoderProtobuf(key, body, length) local page = struct.unpack('<I', body) count = count + page end
)";

void BM_SignalIntoDecoderSignal(benchmark::State& state) {
    Engine::LuaState lua;
    lua.DoString(kScripts);
    Module::LuaSignalBridge bridge;
    bridge.Initialize(nullptr, lua);
    const Module::ScriptArgs args{std::int32_t(13), std::int64_t(-50)};
    for (auto _ : state) benchmark::DoNotOptimize(bridge.callSignal("UserCurrencyChangeSignal", args));
}
BENCHMARK(BM_SignalIntoDecoderSignal);

void BM_ClaimedFrameIntoDecoderProtobuf(benchmark::State& state) {
    Engine::LuaState lua;
    lua.OpenLibrary("struct", &luaopen_struct);
    lua.DoString(kScripts);
    Module::LuaProtoBridge bridge;
    bridge._luaState = &lua;
    Core::LuaProtoData frame;
    frame.data = {3, 0, 0, 0, 0x10, 5, 0x10, 7};
    frame.name = "S_Library_LoginInfo_0x1000";
    frame.key = 0x1000;
    for (auto _ : state) bridge.onCallBackLuaProto(frame);
}
BENCHMARK(BM_ClaimedFrameIntoDecoderProtobuf);

} // namespace
