// Script-only message bodies as the scripts' Protocol Buffers module reads them. The
// module holds the demo scripts' schemas ("ProtoConfig") and a schema of one message
// with a field of every kind; the first byte picks one of their messages (in name
// order), the rest is the body given to pb.decode. A body that decodes is encoded back
// from its table, and that encoding must decode and encode to the same bytes; encoding
// may refuse only a 64-bit value that a script number cannot hold.

#include "FuzzKit.h"
#include "engine/lua/LuaModules.h"
#include "engine/lua/LuaState.h"

#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/stubs/logging.h>
#include <lua.hpp>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace Vek::Fuzz {
namespace {

namespace gpb = google::protobuf;

// Vek.Fuzz.Every: each scalar kind, text, bytes, an enum and itself, once optional and
// once repeated.
gpb::FileDescriptorProto EveryKindSchema() {
    using F = gpb::FieldDescriptorProto;
    gpb::FileDescriptorProto file;
    file.set_name("vek_fuzz_every_kind.proto");
    file.set_package("Vek.Fuzz");
    gpb::EnumDescriptorProto* kind = file.add_enum_type();
    kind->set_name("Kind");
    for (const auto& [name, number] : {std::pair{"NONE", 0}, std::pair{"ONE", 1}, std::pair{"BELOW", -3}}) {
        gpb::EnumValueDescriptorProto* value = kind->add_value();
        value->set_name(name);
        value->set_number(number);
    }
    gpb::DescriptorProto* every = file.add_message_type();
    every->set_name("Every");
    const std::pair<const char*, F::Type> kinds[] = {
        {"i32", F::TYPE_INT32},     {"i64", F::TYPE_INT64},     {"u32", F::TYPE_UINT32},
        {"u64", F::TYPE_UINT64},    {"s32", F::TYPE_SINT32},    {"s64", F::TYPE_SINT64},
        {"x32", F::TYPE_FIXED32},   {"x64", F::TYPE_FIXED64},   {"sx32", F::TYPE_SFIXED32},
        {"sx64", F::TYPE_SFIXED64}, {"f", F::TYPE_FLOAT},       {"d", F::TYPE_DOUBLE},
        {"on", F::TYPE_BOOL},       {"text", F::TYPE_STRING},   {"raw", F::TYPE_BYTES},
        {"kind", F::TYPE_ENUM},     {"child", F::TYPE_MESSAGE},
    };
    int number = 0;
    for (const F::Label label : {F::LABEL_OPTIONAL, F::LABEL_REPEATED}) {
        for (const auto& [name, type] : kinds) {
            F* field = every->add_field();
            field->set_name(std::string(label == F::LABEL_REPEATED ? "many_" : "") + name);
            field->set_number(++number);
            field->set_label(label);
            field->set_type(type);
            if (type == F::TYPE_ENUM) field->set_type_name(".Vek.Fuzz.Kind");
            if (type == F::TYPE_MESSAGE) field->set_type_name(".Vek.Fuzz.Every");
        }
    }
    return file;
}

constexpr const char* kRoundTrip = R"(
return function(name, body)
    local message = pb.decode(name, body)
    if not message then return true end
    local encoded, once = pcall(pb.encode, name, message)
    if not encoded then return string.find(once, 'cannot hold', 1, true) ~= nil end
    local again = pb.decode(name, once)
    return again ~= nil and pb.encode(name, again) == once
end)";

struct ProtobufFuzzScripts {
    Engine::LuaState lua;
    std::vector<std::string> messages; // every message's full name, in name order
    int roundTrip = LUA_NOREF;

    ProtobufFuzzScripts() {
        // libprotobuf writes each text field that is not UTF-8 to the console.
        gpb::SetLogHandler([](gpb::LogLevel, const char*, int, const std::string&) {});
        lua.OpenLibrary("pb", &luaopen_pb);
        std::ifstream in(VEK_FUZZ_PROTO_CONFIG, std::ios::binary);
        gpb::FileDescriptorSet schemas;
        if (!schemas.ParseFromString(std::string(std::istreambuf_iterator<char>(in), {}))) std::abort();
        *schemas.add_file() = EveryKindSchema();
        for (const gpb::FileDescriptorProto& file : schemas.file())
            for (const gpb::DescriptorProto& message : file.message_type())
                messages.push_back(file.package() + "." + message.name());
        std::sort(messages.begin(), messages.end());

        lua_State* L = lua.L();
        lua_getglobal(L, "pb");
        lua_getfield(L, -1, "register");
        const std::string bytes = schemas.SerializeAsString();
        lua_pushlstring(L, bytes.data(), bytes.size());
        if (lua_pcall(L, 1, 1, 0) != 0 || !lua_toboolean(L, -1)) std::abort();
        lua_settop(L, 0);
        if (luaL_loadstring(L, kRoundTrip) != 0 || lua_pcall(L, 0, 1, 0) != 0) std::abort();
        roundTrip = luaL_ref(L, LUA_REGISTRYINDEX);
    }
};

} // namespace
} // namespace Vek::Fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Vek::Fuzz::QuietLogs();
    if (size < 1) return 0;
    static Vek::Fuzz::ProtobufFuzzScripts* scripts = new Vek::Fuzz::ProtobufFuzzScripts();
    lua_State* L = scripts->lua.L();
    const std::string& name = scripts->messages[data[0] % scripts->messages.size()];
    lua_rawgeti(L, LUA_REGISTRYINDEX, scripts->roundTrip);
    lua_pushlstring(L, name.data(), name.size());
    lua_pushlstring(L, reinterpret_cast<const char*>(data + 1), size - 1);
    if (lua_pcall(L, 2, 1, 0) != 0) {
        std::fprintf(stderr, "pb: %s\n", lua_tostring(L, -1));
        std::abort();
    }
    if (!lua_toboolean(L, -1)) std::abort();
    lua_settop(L, 0);
    return 0;
}
