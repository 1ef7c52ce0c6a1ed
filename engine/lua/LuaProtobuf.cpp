// The scripts' Protocol Buffers modules over libprotobuf's descriptors and dynamic
// messages. Each interpreter has one schema pool: register() adds the files of a
// serialized FileDescriptorSet (dependencies first, as protoc --include_imports writes
// them); decode() turns bytes into a table of the fields present (repeated fields as
// arrays, nested messages as tables, enums as numbers); encode() does the reverse and
// refuses a table that lacks required fields. 64-bit integers travel as Lua numbers.
#include "engine/lua/LuaModules.h"
#include "engine/lua/LuaValue.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/dynamic_message.h>
#include <google/protobuf/message.h>

#include <lua.hpp>

#include <memory>
#include <optional>
#include <string>

namespace {

namespace gpb = google::protobuf;

// Registry key of the interpreter's Schemas. Both module tables reach the same pool through it, so
// a type registered through one can be decoded through the other.
constexpr const char* kPoolKey = "vek.protobuf.pool";

// The factory holds a pointer to the pool and its prototypes refer to the pool's descriptors.
// Members are destroyed in reverse order, so the factory has to stay declared after the pool.
struct Schemas {
    gpb::DescriptorPool pool;
    gpb::DynamicMessageFactory factory{&pool};
};

// The memory belongs to Lua's collector, which frees it after __gc returns. Only the destructor is
// run here; a delete would free the block twice.
int CollectSchemas(lua_State* L) {
    static_cast<Schemas*>(lua_touserdata(L, 1))->~Schemas();
    return 0;
}

// Finds the interpreter's schemas or creates them on first use. A missing registry entry reads as
// nil, for which lua_touserdata gives null. The stack is left as it was found.
Schemas& SchemasOf(lua_State* L) {
    lua_getfield(L, LUA_REGISTRYINDEX, kPoolKey);
    auto* schemas = static_cast<Schemas*>(lua_touserdata(L, -1));
    lua_pop(L, 1);
    if (schemas) return *schemas;
    // The object is built inside the userdata block, and its metatable is attached only after
    // construction, so __gc cannot run on raw memory.
    schemas = new (lua_newuserdata(L, sizeof(Schemas))) Schemas();
    lua_createtable(L, 0, 1);
    lua_pushcfunction(L, &CollectSchemas);
    lua_setfield(L, -2, "__gc");
    lua_setmetatable(L, -2);
    // The registry reference keeps the pool alive until the interpreter closes. Without it the
    // collector could take the pool while scripts still use its types.
    lua_setfield(L, LUA_REGISTRYINDEX, kPoolKey);
    return *schemas;
}

// Copies by length, not up to the first zero, because serialized messages hold zero bytes. A value
// that is neither a string nor a number raises a Lua error.
std::string CheckBytes(lua_State* L, int index) {
    std::size_t length = 0;
    const char* bytes = luaL_checklstring(L, index, &length);
    return std::string(bytes, length);
}

// Takes the full name, package included, such as "game.Hero". An unknown name raises a Lua error,
// so callers use the result without a null check.
const gpb::Descriptor* CheckType(lua_State* L, Schemas& schemas, int index) {
    const char* name = luaL_checkstring(L, index);
    const gpb::Descriptor* type = schemas.pool.FindMessageTypeByName(name);
    if (!type) luaL_error(L, "protobuf: unknown message type %s", name);
    return type;
}

// ---- decode ----

void PushMessage(lua_State* L, const gpb::Message& message);

// Pushes exactly one value, which PushMessage then stores and pops. `index` picks the element of a
// repeated field and is ignored for a single one.
void PushField(lua_State* L, const gpb::Message& message, const gpb::FieldDescriptor* field, int index) {
    const gpb::Reflection* r = message.GetReflection();
    const bool repeated = field->is_repeated();
    using F = gpb::FieldDescriptor;
    switch (field->cpp_type()) {
        case F::CPPTYPE_INT32:
            lua_pushnumber(
                L, repeated ? r->GetRepeatedInt32(message, field, index) : r->GetInt32(message, field));
            break;
        case F::CPPTYPE_INT64:
            // A double holds whole numbers exactly only up to 2^53, so the larger value
            // 9007199254740993 reaches the script as 9007199254740992. The same holds for the
            // unsigned case below.
            lua_pushnumber(L, double(repeated ? r->GetRepeatedInt64(message, field, index)
                                              : r->GetInt64(message, field)));
            break;
        case F::CPPTYPE_UINT32:
            lua_pushnumber(
                L, repeated ? r->GetRepeatedUInt32(message, field, index) : r->GetUInt32(message, field));
            break;
        case F::CPPTYPE_UINT64:
            lua_pushnumber(L, double(repeated ? r->GetRepeatedUInt64(message, field, index)
                                              : r->GetUInt64(message, field)));
            break;
        case F::CPPTYPE_FLOAT:
            lua_pushnumber(
                L, repeated ? r->GetRepeatedFloat(message, field, index) : r->GetFloat(message, field));
            break;
        case F::CPPTYPE_DOUBLE:
            lua_pushnumber(
                L, repeated ? r->GetRepeatedDouble(message, field, index) : r->GetDouble(message, field));
            break;
        case F::CPPTYPE_BOOL:
            lua_pushboolean(
                L, repeated ? r->GetRepeatedBool(message, field, index) : r->GetBool(message, field));
            break;
        case F::CPPTYPE_ENUM:
            lua_pushnumber(L, repeated ? r->GetRepeatedEnumValue(message, field, index)
                                       : r->GetEnumValue(message, field));
            break;
        // Covers both string and bytes fields. The length is passed on, so zero bytes inside the
        // value survive.
        case F::CPPTYPE_STRING: {
            const std::string text =
                repeated ? r->GetRepeatedString(message, field, index) : r->GetString(message, field);
            lua_pushlstring(L, text.data(), text.size());
            break;
        }
        case F::CPPTYPE_MESSAGE:
            PushMessage(
                L, repeated ? r->GetRepeatedMessage(message, field, index) : r->GetMessage(message, field));
            break;
    }
}

// Leaves one table on the stack. Nested messages recurse through PushField, and each level
// reserves its own slots, since deep nesting would otherwise run past the stack space Lua
// guarantees to a C function.
void PushMessage(lua_State* L, const gpb::Message& message) {
    luaL_checkstack(L, 4, "protobuf: message nested too deeply");
    std::vector<const gpb::FieldDescriptor*> fields;
    // ListFields reports only set fields and non-empty repeated ones. Scripts therefore read nil
    // both for an unset field and for an empty list, not a default value or an empty table.
    message.GetReflection()->ListFields(message, &fields);
    lua_createtable(L, 0, int(fields.size()));
    for (const gpb::FieldDescriptor* field : fields) {
        if (field->is_repeated()) {
            const int count = message.GetReflection()->FieldSize(message, field);
            lua_createtable(L, count, 0);
            for (int i = 0; i < count; ++i) {
                PushField(L, message, field, i);
                // Protobuf counts elements from 0 and Lua arrays from 1, so element 0 lands in
                // slot 1. The raw store also pops the value.
                lua_rawseti(L, -2, i + 1);
            }
        } else {
            PushField(L, message, field, 0);
        }
        lua_setfield(L, -2, field->name().c_str());
    }
}

// An unknown type or a wrong argument raises a Lua error, while bytes that do not parse answer nil
// and a text, so a script can handle bad data without pcall.
int Decode(lua_State* L) {
    Schemas& schemas = SchemasOf(L);
    const gpb::Descriptor* type = CheckType(L, schemas, 1);
    const std::string bytes = CheckBytes(L, 2);
    // The prototype stays with the factory; New() makes a separate message that this function owns
    // and frees on return.
    std::unique_ptr<gpb::Message> message(schemas.factory.GetPrototype(type)->New());
    // Parsing also fails when a required field is absent, even if the bytes are otherwise well
    // formed.
    if (!message->ParseFromString(bytes)) {
        lua_pushnil(L);
        lua_pushfstring(L, "protobuf: cannot decode %s (%d bytes)", type->full_name().c_str(),
                        int(bytes.size()));
        return 2;
    }
    PushMessage(L, *message);
    return 1;
}

// ---- encode ----

void FillMessage(lua_State* L, int table, gpb::Message& message);

// A whole-number field's value; a number that the field's type cannot hold is refused.
template <class T>
T Whole(lua_State* L, int value, const gpb::FieldDescriptor* field) {
    // Numeric strings pass too, as luaL_checknumber converts them: "12" fills a field just as 12
    // does.
    const double number = luaL_checknumber(L, value);
    const std::optional<T> whole = Vek::Engine::NumberAs<T>(number);
    if (!whole) luaL_error(L, "protobuf: %s cannot hold %f", field->full_name().c_str(), number);
    return *whole;
}

// Stores one script value in one field. A repeated field is appended to, so FillMessage calls this
// once per element, in order. `value` must be an absolute stack index, because nested calls push
// more values above it.
void SetField(lua_State* L, int value, gpb::Message& message, const gpb::FieldDescriptor* field) {
    const gpb::Reflection* r = message.GetReflection();
    const bool repeated = field->is_repeated();
    using F = gpb::FieldDescriptor;
    const auto number = [&] { return luaL_checknumber(L, value); };
    switch (field->cpp_type()) {
        case F::CPPTYPE_INT32:
            repeated ? r->AddInt32(&message, field, Whole<gpb::int32>(L, value, field))
                     : r->SetInt32(&message, field, Whole<gpb::int32>(L, value, field));
            break;
        case F::CPPTYPE_INT64:
            repeated ? r->AddInt64(&message, field, Whole<gpb::int64>(L, value, field))
                     : r->SetInt64(&message, field, Whole<gpb::int64>(L, value, field));
            break;
        case F::CPPTYPE_UINT32:
            repeated ? r->AddUInt32(&message, field, Whole<gpb::uint32>(L, value, field))
                     : r->SetUInt32(&message, field, Whole<gpb::uint32>(L, value, field));
            break;
        case F::CPPTYPE_UINT64:
            repeated ? r->AddUInt64(&message, field, Whole<gpb::uint64>(L, value, field))
                     : r->SetUInt64(&message, field, Whole<gpb::uint64>(L, value, field));
            break;
        case F::CPPTYPE_FLOAT:
            // The double is rounded to the nearest float, so 0.1 comes back from a decode as about
            // 0.10000000149.
            repeated ? r->AddFloat(&message, field, float(number()))
                     : r->SetFloat(&message, field, float(number()));
            break;
        case F::CPPTYPE_DOUBLE:
            repeated ? r->AddDouble(&message, field, number()) : r->SetDouble(&message, field, number());
            break;
        case F::CPPTYPE_BOOL:
            // Lua's own truth rule applies and no type is refused: 0 and "" count as true, only
            // false and nil as false.
            repeated ? r->AddBool(&message, field, lua_toboolean(L, value) != 0)
                     : r->SetBool(&message, field, lua_toboolean(L, value) != 0);
            break;
        case F::CPPTYPE_ENUM:
            repeated ? r->AddEnumValue(&message, field, Whole<int>(L, value, field))
                     : r->SetEnumValue(&message, field, Whole<int>(L, value, field));
            break;
        case F::CPPTYPE_STRING: {
            // A number is accepted and becomes its text. lua_tolstring rewrites the stack slot in
            // place, but that slot is a copy, so the script's table keeps its number.
            std::string text = CheckBytes(L, value);
            repeated ? r->AddString(&message, field, std::move(text))
                     : r->SetString(&message, field, std::move(text));
            break;
        }
        case F::CPPTYPE_MESSAGE: {
            luaL_checktype(L, value, LUA_TTABLE);
            // The inner message belongs to the outer one and must not be freed here. Asking for it
            // already marks the field as present, so an empty table encodes as a present, empty
            // message.
            gpb::Message* inner =
                repeated ? r->AddMessage(&message, field) : r->MutableMessage(&message, field);
            FillMessage(L, value, *inner);
            break;
        }
    }
}

// Walks the fields of the schema, not the keys of the table, so a key the schema does not name is
// passed over without an error. `table` must be an absolute index, since each field is pushed
// above it.
void FillMessage(lua_State* L, int table, gpb::Message& message) {
    luaL_checkstack(L, 4, "protobuf: table nested too deeply");
    const gpb::Descriptor* type = message.GetDescriptor();
    for (int i = 0; i < type->field_count(); ++i) {
        const gpb::FieldDescriptor* field = type->field(i);
        lua_getfield(L, table, field->name().c_str());
        const int value = lua_gettop(L);
        // Only nil means absent. A false still reaches SetField, so a bool can be set to false
        // explicitly.
        if (lua_isnil(L, value)) {
            lua_pop(L, 1);
            continue;
        }
        if (field->is_repeated()) {
            luaL_checktype(L, value, LUA_TTABLE);
            // The raw length bounds the loop, so elements belong in slots 1 to n without gaps. An
            // empty table adds nothing and the field stays unset.
            const int count = int(lua_objlen(L, value));
            for (int at = 1; at <= count; ++at) {
                lua_rawgeti(L, value, at);
                SetField(L, lua_gettop(L), message, field);
                lua_pop(L, 1);
            }
        } else {
            SetField(L, value, message, field);
        }
        lua_pop(L, 1);
    }
}

// Raises a Lua error for each failure, unlike Decode, which answers nil and a text for bytes it
// cannot parse.
int Encode(lua_State* L) {
    Schemas& schemas = SchemasOf(L);
    const gpb::Descriptor* type = CheckType(L, schemas, 1);
    luaL_checktype(L, 2, LUA_TTABLE);
    std::unique_ptr<gpb::Message> message(schemas.factory.GetPrototype(type)->New());
    FillMessage(L, 2, *message);
    std::optional<std::string> missing;
    // Required fields are checked before serializing, so the error can name the missing ones,
    // including those of nested messages by their path.
    if (!message->IsInitialized()) missing = message->InitializationErrorString();
    if (missing) return luaL_error(L, "protobuf: %s lacks %s", type->full_name().c_str(), missing->c_str());
    const std::string bytes = message->SerializeAsString();
    // A message with no fields set serializes to an empty string, which is a valid result and not
    // a failure.
    lua_pushlstring(L, bytes.data(), bytes.size());
    return 1;
}

// ---- register ----

int Register(lua_State* L) {
    // Answers true, or false with a text. An argument that is not a string raises a Lua error
    // instead.
    Schemas& schemas = SchemasOf(L);
    gpb::FileDescriptorSet set;
    if (!set.ParseFromString(CheckBytes(L, 1))) {
        lua_pushboolean(L, 0);
        lua_pushstring(L, "protobuf: the schema bytes are not a descriptor set");
        return 2;
    }
    // Files are built in the order of the set. A failure part way leaves the earlier files in the
    // pool, so a repeated call skips those by name and goes on from the one that failed.
    for (const gpb::FileDescriptorProto& file : set.file()) {
        // A second start of the scripts registers the same files again.
        if (schemas.pool.FindFileByName(file.name())) continue;
        // BuildFile answers null when an import is not in the pool yet or a definition is invalid,
        // which is why dependencies have to come first.
        if (!schemas.pool.BuildFile(file)) {
            lua_pushboolean(L, 0);
            lua_pushfstring(L, "protobuf: cannot build schema %s", file.name().c_str());
            return 2;
        }
    }
    lua_pushboolean(L, 1);
    return 1;
}

// luaL_register reads entries until the pair of nulls, so new functions go before it.
const luaL_Reg kFunctions[] = {
    {"register", Register}, {"decode", Decode}, {"encode", Encode}, {nullptr, nullptr}};

// Creates the pool at load time and leaves the module table as the one result. luaL_register
// treats a dot as nesting, so "protobuf.c" becomes field c of the global table protobuf.
int Open(lua_State* L, const char* name) {
    SchemasOf(L);
    luaL_register(L, name, kFunctions);
    return 1;
}

} // namespace

extern "C" int luaopen_protobuf_c(lua_State* L) { return Open(L, "protobuf.c"); }
extern "C" int luaopen_pb(lua_State* L) { return Open(L, "pb"); }
