/*
 * Carries calls and values between Lua scripts and host code. A script call to a class member
 * enters Dispatch, which reads the kinds of the arguments, lets Choose pick an overload and runs
 * its body on a LuaCall. The body reads its arguments from the Lua stack and pushes results, whose
 * count goes back to Lua. Engine objects and records cross as userdata, and their metatables route
 * field reads, comparison and collection to the static functions near the top. The closures hold
 * raw pointers to the LuaClass and its members, so it must outlive the script calls that reach
 * them.
 */
#include "engine/lua/LuaClass.h"

#include "engine/lua/LuaRef.h"
#include "engine/lua/LuaState.h"
#include "engine/scene/Object.h"

#include <lua.hpp>

#include <optional>

namespace Vek::Engine {
namespace {

// These names key the two metatables in the Lua registry. The push functions create the metatables
// under them and AsHostData looks them up, so both sides must use the same constants.
constexpr const char* kObjectMeta = "vek.object";
constexpr const char* kRecordMeta = "vek.record";

// Lives inside userdata memory. The reference does not keep the object alive, so a script may
// still hold this after the object is freed.
struct HostObject {
    Ref<Object> ref;
};

// Shares ownership, so the record lives at least until the script's handle is collected.
struct HostRecord {
    std::shared_ptr<LuaRecord> record;
};

// Decides whether one argument may fill one parameter. Numbers and booleans have no null form, so
// nil does not fit them and the overload is passed over.
bool Fits(LuaArgKind parameter, LuaArgKind argument) {
    if (parameter == LuaArgKind::Any || parameter == argument) return true;
    // nil stands for a missing object, text, table or function, as a null reference does.
    return argument == LuaArgKind::Nil &&
           (parameter == LuaArgKind::Object || parameter == LuaArgKind::String ||
            parameter == LuaArgKind::Table || parameter == LuaArgKind::Function ||
            parameter == LuaArgKind::Record);
}

std::string_view KindName(LuaArgKind kind) {
    // Indexed by the enum's value, so the order must follow LuaArgKind: Record is 8 and reads the
    // ninth name.
    static constexpr std::string_view kNames[] = {"nil",      "boolean", "number", "string", "table",
                                                  "function", "object",  "any",    "record"};
    return kNames[int(kind)];
}

// The userdata at `index` when its metatable is `meta`.
void* AsHostData(lua_State* L, int index, const char* meta) {
    if (lua_type(L, index) != LUA_TUSERDATA || !lua_getmetatable(L, index)) return nullptr;
    luaL_getmetatable(L, meta);
    // A name that was never registered pushes nil here, which equals no metatable, so the answer
    // is null.
    const bool ours = lua_rawequal(L, -1, -2) != 0;
    // Popping both metatables restores the stack before the index is used again, so a relative
    // index such as the -1 from RecordElements still names the same value.
    lua_pop(L, 2);
    return ours ? lua_touserdata(L, index) : nullptr;
}

HostObject* AsHostObject(lua_State* L, int index) {
    return static_cast<HostObject*>(AsHostData(L, index, kObjectMeta));
}

HostRecord* AsHostRecord(lua_State* L, int index) {
    return static_cast<HostRecord*>(AsHostData(L, index, kRecordMeta));
}

int ObjectToString(lua_State* L) {
    auto* host = static_cast<HostObject*>(luaL_checkudata(L, 1, kObjectMeta));
    lua_pushstring(L, host->ref ? "host object" : "host object (freed)");
    return 1;
}

// Each push of an object makes a new userdata, so equality has to compare the objects behind the
// handles.
int ObjectEquals(lua_State* L) {
    auto* a = static_cast<HostObject*>(luaL_checkudata(L, 1, kObjectMeta));
    auto* b = static_cast<HostObject*>(luaL_checkudata(L, 2, kObjectMeta));
    lua_pushboolean(L, a->ref.Get() == b->ref.Get());
    return 1;
}

// Lua frees only the raw block of a userdata; the C++ destructor must be run by hand to release
// the reference.
int ObjectCollect(lua_State* L) {
    static_cast<HostObject*>(luaL_checkudata(L, 1, kObjectMeta))->~HostObject();
    return 0;
}

// object.field and object.field = value: the accessors the interpreter holds for the
// object's kind. A read of a field nobody takes is nil; such a write is an error.
int ObjectFieldAccess(lua_State* L, bool write) {
    auto* host = static_cast<HostObject*>(luaL_checkudata(L, 1, kObjectMeta));
    LuaState* state = LuaState::From(L);
    Object* object = host->ref.Get();
    const char* key = lua_type(L, 2) == LUA_TSTRING ? lua_tostring(L, 2) : nullptr;
    if (!state || !object || !key) {
        if (write) return luaL_error(L, "cannot set a field of a freed object");
        return 0;
    }
    // A read arrives with two arguments (object, key) and a write with three, so an accessor finds
    // the value being written at index 3.
    LuaCall call(L, lua_gettop(L));
    std::optional<std::string> failure;
    bool taken = false;
    try {
        taken =
            write ? state->WriteObjectField(key, call, *object) : state->ReadObjectField(key, call, *object);
    } catch (const std::exception& error) {
        // The text is copied because the exception object is gone once the catch block ends.
        failure = error.what();
    }
    if (failure) return luaL_error(L, "%s: %s", key, failure->c_str());
    if (write && !taken) return luaL_error(L, "the object has no writable field %s", key);
    return call.Results();
}

int ObjectIndex(lua_State* L) { return ObjectFieldAccess(L, false); }
int ObjectNewIndex(lua_State* L) { return ObjectFieldAccess(L, true); }

int RecordToString(lua_State* L) {
    auto* host = static_cast<HostRecord*>(luaL_checkudata(L, 1, kRecordMeta));
    lua_pushstring(L, host->record->TypeName().c_str());
    return 1;
}

// Two handles are equal when their records report the same address, even if they hold different
// LuaRecord wrappers.
int RecordEquals(lua_State* L) {
    auto* a = static_cast<HostRecord*>(luaL_checkudata(L, 1, kRecordMeta));
    auto* b = static_cast<HostRecord*>(luaL_checkudata(L, 2, kRecordMeta));
    lua_pushboolean(L, a->record->Address() == b->record->Address());
    return 1;
}

int RecordCollect(lua_State* L) {
    static_cast<HostRecord*>(luaL_checkudata(L, 1, kRecordMeta))->~HostRecord();
    return 0;
}

// record.field: the getter the record's type defines for it; nil for other keys.
int RecordField(lua_State* L) {
    auto* host = static_cast<HostRecord*>(luaL_checkudata(L, 1, kRecordMeta));
    LuaState* state = LuaState::From(L);
    const char* key = lua_type(L, 2) == LUA_TSTRING ? lua_tostring(L, 2) : nullptr;
    const LuaState::RecordGetter* getter =
        state && key ? state->FindRecordField(host->record->TypeName(), key) : nullptr;
    if (!getter) return 0;
    // This copy holds the record through the getter and for the type name in the error text below.
    const std::shared_ptr<LuaRecord> keep = host->record;
    // A count of zero means the getter sees no arguments, although the record and the key still
    // lie on the stack below its results.
    LuaCall call(L, 0);
    std::optional<std::string> failure;
    try {
        (*getter)(call, *keep);
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (failure) return luaL_error(L, "%s.%s: %s", keep->TypeName().c_str(), key, failure->c_str());
    return call.Results();
}

} // namespace

// One script-visible name with its overloads. Its address is stored in the Lua closure, so it is
// allocated on its own and must not move when members_ grows.
struct LuaClass::Member {
    LuaClass* owner;
    std::string name;
    std::vector<Overload> overloads;
};

void PushObject(lua_State* L, Object* object) {
    if (!object) {
        lua_pushnil(L);
        return;
    }
    // The object is constructed before the metatable is attached, so __gc cannot run on
    // uninitialised memory.
    new (lua_newuserdata(L, sizeof(HostObject))) HostObject{Ref<Object>(object)};
    // True only the first time in a Lua state, when the table needs filling. In both cases the
    // metatable is left on top of the stack for lua_setmetatable.
    if (luaL_newmetatable(L, kObjectMeta)) {
        lua_pushcfunction(L, &ObjectToString);
        lua_setfield(L, -2, "__tostring");
        lua_pushcfunction(L, &ObjectEquals);
        lua_setfield(L, -2, "__eq");
        lua_pushcfunction(L, &ObjectCollect);
        lua_setfield(L, -2, "__gc");
        lua_pushcfunction(L, &ObjectIndex);
        lua_setfield(L, -2, "__index");
        lua_pushcfunction(L, &ObjectNewIndex);
        lua_setfield(L, -2, "__newindex");
    }
    lua_setmetatable(L, -2);
}

// Works like PushObject but stores a shared handle. There is no __newindex, so a script that
// assigns to a record's field gets an error from Lua.
void PushRecord(lua_State* L, std::shared_ptr<LuaRecord> record) {
    if (!record) {
        lua_pushnil(L);
        return;
    }
    new (lua_newuserdata(L, sizeof(HostRecord))) HostRecord{std::move(record)};
    if (luaL_newmetatable(L, kRecordMeta)) {
        lua_pushcfunction(L, &RecordToString);
        lua_setfield(L, -2, "__tostring");
        lua_pushcfunction(L, &RecordEquals);
        lua_setfield(L, -2, "__eq");
        lua_pushcfunction(L, &RecordCollect);
        lua_setfield(L, -2, "__gc");
        lua_pushcfunction(L, &RecordField);
        lua_setfield(L, -2, "__index");
    }
    lua_setmetatable(L, -2);
}

LuaArgKind LuaCall::Kind(int index) const {
    // Results are pushed on the same stack above the arguments. With two arguments and one result
    // pushed, index 3 would be that result, so indices past the count read as nil.
    if (index < 1 || index > count_) return LuaArgKind::Nil;
    switch (lua_type(L_, index)) {
        case LUA_TBOOLEAN:
            return LuaArgKind::Boolean;
        case LUA_TNUMBER:
            return LuaArgKind::Number;
        case LUA_TSTRING:
            return LuaArgKind::String;
        case LUA_TTABLE:
            return LuaArgKind::Table;
        case LUA_TFUNCTION:
            return LuaArgKind::Function;
        case LUA_TUSERDATA:
            if (AsHostObject(L_, index)) return LuaArgKind::Object;
            // Userdata of another origin is Any, which fits only parameters declared Any.
            return AsHostRecord(L_, index) ? LuaArgKind::Record : LuaArgKind::Any;
        default:
            return LuaArgKind::Nil;
    }
}

// Follows Lua's truth rule: nil and false are false, while 0 and the empty string are true.
bool LuaCall::Boolean(int index) const { return lua_toboolean(L_, index) != 0; }
// Lua converts numeric text, so "12" reads as 12; a value that cannot be converted reads as 0.
double LuaCall::Number(int index) const { return lua_tonumber(L_, index); }

std::string LuaCall::String(int index) const {
    std::size_t length = 0;
    // The type is checked first because lua_tolstring would turn a number into a string in place
    // on the stack. A number argument therefore reads as empty text here.
    const char* text = lua_type(L_, index) == LUA_TSTRING ? lua_tolstring(L_, index, &length) : nullptr;
    return text ? std::string(text, length) : std::string();
}

Object* LuaCall::ObjectArg(int index) const {
    HostObject* host = AsHostObject(L_, index);
    return host ? host->ref.Get() : nullptr;
}

const LuaRecord* LuaCall::RecordArg(int index) const {
    HostRecord* host = index >= 1 && index <= count_ ? AsHostRecord(L_, index) : nullptr;
    return host ? host->record.get() : nullptr;
}

std::vector<const LuaRecord*> LuaCall::RecordElements(int index) const {
    std::vector<const LuaRecord*> out;
    if (index < 1 || index > count_ || lua_type(L_, index) != LUA_TTABLE) return out;
    // The length operator's border sets the range, and the raw reads below skip metamethods. One
    // entry is added per index, so positions in the result match the script's array less one.
    const int length = int(lua_objlen(L_, index));
    for (int i = 1; i <= length; ++i) {
        lua_rawgeti(L_, index, i);
        HostRecord* host = AsHostRecord(L_, -1);
        out.push_back(host ? host->record.get() : nullptr); // the table keeps the record alive
        lua_pop(L_, 1);
    }
    return out;
}

double LuaCall::Field(int index, const char* name) const {
    if (lua_type(L_, index) != LUA_TTABLE) return 0;
    // Unlike the raw reads of the array methods, this honours an __index metamethod of the table.
    // An absent field gives nil, which converts to 0.
    lua_getfield(L_, index, name);
    const double value = lua_tonumber(L_, -1);
    lua_pop(L_, 1);
    return value;
}

std::shared_ptr<LuaFunction> LuaCall::Function(int index) const {
    LuaState* state = index >= 1 && index <= count_ ? LuaState::From(L_) : nullptr;
    return state ? state->FunctionAt(index) : nullptr;
}

std::shared_ptr<LuaTable> LuaCall::Table(int index) const {
    LuaState* state = index >= 1 && index <= count_ ? LuaState::From(L_) : nullptr;
    return state ? state->TableAt(index) : nullptr;
}

std::vector<double> LuaCall::Numbers(int index) const {
    std::vector<double> out;
    if (index < 1 || index > count_ || lua_type(L_, index) != LUA_TTABLE) return out;
    const int length = int(lua_objlen(L_, index));
    for (int i = 1; i <= length; ++i) {
        lua_rawgeti(L_, index, i);
        // Numeric text is not converted here: {1, "2", 3} gives 1, 0, 3.
        out.push_back(lua_type(L_, -1) == LUA_TNUMBER ? lua_tonumber(L_, -1) : 0.0);
        lua_pop(L_, 1);
    }
    return out;
}

std::vector<std::string> LuaCall::Strings(int index) const {
    std::vector<std::string> out;
    if (index < 1 || index > count_ || lua_type(L_, index) != LUA_TTABLE) return out;
    const int length = int(lua_objlen(L_, index));
    for (int i = 1; i <= length; ++i) {
        lua_rawgeti(L_, index, i);
        std::size_t size = 0;
        const int type = lua_type(L_, -1);
        // Converting a number changes only the copy on the stack, not the table's element. The
        // text must be copied out before the pop, after which Lua may collect it.
        const char* text =
            type == LUA_TSTRING || type == LUA_TNUMBER ? lua_tolstring(L_, -1, &size) : nullptr;
        out.emplace_back(text ? std::string(text, size) : std::string());
        lua_pop(L_, 1);
    }
    return out;
}

void LuaCall::PushLua(const LuaValue& value) {
    PushValue(L_, value);
    ++results_;
}

// The array counts as one result however many values it holds. Lua arrays start at 1, so values[0]
// is stored at index 1.
void LuaCall::PushArray(const std::vector<LuaValue>& values) {
    lua_createtable(L_, int(values.size()), 0);
    for (std::size_t i = 0; i < values.size(); ++i) {
        PushValue(L_, values[i]);
        lua_rawseti(L_, -2, int(i) + 1);
    }
    ++results_;
}

void LuaCall::Push(const std::vector<double>& numbers) {
    lua_createtable(L_, int(numbers.size()), 0);
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        lua_pushnumber(L_, numbers[i]);
        lua_rawseti(L_, -2, int(i) + 1);
    }
    ++results_;
}

void LuaCall::PushTable(std::initializer_list<std::pair<const char*, LuaValue>> fields) {
    lua_createtable(L_, 0, int(fields.size()));
    for (const auto& [name, value] : fields) {
        PushValue(L_, value);
        lua_setfield(L_, -2, name);
    }
    ++results_;
}

// A null object is pushed as nil and leaves a hole at its index, so the objects after it keep
// their positions.
void LuaCall::Push(const std::vector<Object*>& objects) {
    lua_createtable(L_, int(objects.size()), 0);
    for (std::size_t i = 0; i < objects.size(); ++i) {
        PushObject(L_, objects[i]);
        lua_rawseti(L_, -2, int(i) + 1);
    }
    ++results_;
}

void LuaCall::Push(std::shared_ptr<LuaRecord> record) {
    PushRecord(L_, std::move(record));
    ++results_;
}

void LuaCall::Push(const std::vector<std::shared_ptr<LuaRecord>>& records) {
    lua_createtable(L_, int(records.size()), 0);
    for (std::size_t i = 0; i < records.size(); ++i) {
        PushRecord(L_, records[i]);
        lua_rawseti(L_, -2, int(i) + 1);
    }
    ++results_;
}

void LuaCall::PushNil() {
    lua_pushnil(L_);
    ++results_;
}
void LuaCall::Push(bool value) {
    lua_pushboolean(L_, value);
    ++results_;
}
void LuaCall::Push(double value) {
    lua_pushnumber(L_, value);
    ++results_;
}
void LuaCall::Push(std::string_view value) {
    // The length is passed explicitly, so text with embedded zero bytes arrives whole and the view
    // needs no terminator.
    lua_pushlstring(L_, value.data(), value.size());
    ++results_;
}
void LuaCall::Push(Object* object) {
    PushObject(L_, object);
    ++results_;
}

// Reuses a global table that already has this name, so its existing fields stay. Any other value
// under the name is replaced by a new table.
LuaClass::LuaClass(lua_State* L, std::string name) : L_(L), name_(std::move(name)) {
    lua_getglobal(L_, name_.c_str());
    if (!lua_istable(L_, -1)) {
        lua_pop(L_, 1);
        lua_newtable(L_);
        lua_pushvalue(L_, -1);
        lua_setglobal(L_, name_.c_str());
    }
    lua_pop(L_, 1);
}

// Defined here because destroying members_ needs the complete Member type, which the header only
// declares.
LuaClass::~LuaClass() = default;

LuaClass& LuaClass::Static(const std::string& member, std::vector<LuaArgKind> parameters, Body body) {
    return Add(member, Overload{std::move(parameters), false, std::move(body)});
}

LuaClass& LuaClass::StaticVarArgs(const std::string& member, std::vector<LuaArgKind> leading, Body body) {
    return Add(member, Overload{std::move(leading), true, std::move(body)});
}

// The first overload of a name installs one closure in the class table. Later ones only join the
// list, which Dispatch reads at call time, so registration order decides between overloads that
// both fit.
LuaClass& LuaClass::Add(const std::string& member, Overload overload) {
    Member* entry = nullptr;
    for (auto& existing : members_)
        if (existing->name == member) entry = existing.get();
    if (!entry) {
        members_.push_back(std::make_unique<Member>(Member{this, member, {}}));
        entry = members_.back().get();
        lua_getglobal(L_, name_.c_str());
        lua_pushlightuserdata(L_, entry);
        lua_pushcclosure(L_, &LuaClass::Dispatch, 1);
        lua_setfield(L_, -2, member.c_str());
        lua_pop(L_, 1);
    }
    entry->overloads.push_back(std::move(overload));
    return *this;
}

LuaClass& LuaClass::StaticProperty(const std::string& member, Body getter) {
    // Must be tested before the getter is stored below, since an empty map is the sign that the
    // metatable is not yet installed. Installing it replaces any metatable the class table had.
    if (properties_.empty()) {
        // Absent keys of the class table come to ReadProperty through its metatable.
        lua_getglobal(L_, name_.c_str());
        lua_newtable(L_);
        lua_pushlightuserdata(L_, this);
        lua_pushcclosure(L_, &LuaClass::ReadProperty, 1);
        lua_setfield(L_, -2, "__index");
        lua_setmetatable(L_, -2);
        lua_pop(L_, 1);
    }
    // Registering a property again replaces its getter.
    properties_[member] = std::move(getter);
    return *this;
}

// Lua calls this with the class table and the key, and only when the table lacks the key. An
// unknown key returns no results, which the script reads as nil.
int LuaClass::ReadProperty(lua_State* L) {
    auto* owner = static_cast<LuaClass*>(lua_touserdata(L, lua_upvalueindex(1)));
    const char* key = lua_type(L, 2) == LUA_TSTRING ? lua_tostring(L, 2) : nullptr;
    const auto found = key ? owner->properties_.find(key) : owner->properties_.end();
    if (found == owner->properties_.end()) return 0;
    LuaCall call(L, 0);
    std::optional<std::string> failure;
    try {
        found->second(call);
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (failure) return luaL_error(L, "%s.%s: %s", owner->name_.c_str(), key, failure->c_str());
    return call.Results();
}

// Takes two passes, so a fixed form wins over a variable one registered earlier. With (Number), a
// variable form led by String, and (String, Number) registered in that order, the call ("a", 5)
// picks 2, ("a", 5, true) picks 1 and (true) gives -1.
int LuaClass::Choose(const std::string& member, const std::vector<LuaArgKind>& arguments) const {
    const Member* entry = nullptr;
    for (const auto& existing : members_)
        if (existing->name == member) entry = existing.get();
    if (!entry) return -1;
    // Reads one argument per parameter without a bounds check, so the size comparisons in both
    // loops must come before the call.
    const auto fitsLeading = [&](const Overload& overload) {
        for (std::size_t i = 0; i < overload.parameters.size(); ++i)
            if (!Fits(overload.parameters[i], arguments[i])) return false;
        return true;
    };
    for (std::size_t i = 0; i < entry->overloads.size(); ++i) {
        const Overload& overload = entry->overloads[i];
        if (!overload.varArgs && overload.parameters.size() == arguments.size() && fitsLeading(overload))
            return int(i);
    }
    for (std::size_t i = 0; i < entry->overloads.size(); ++i) {
        const Overload& overload = entry->overloads[i];
        // Only the leading parameters are checked; the body has to inspect the kinds of the
        // further arguments itself.
        if (overload.varArgs && overload.parameters.size() <= arguments.size() && fitsLeading(overload))
            return int(i);
    }
    return -1;
}

int LuaClass::Dispatch(lua_State* L) {
    // The closure's upvalue is the Member stored by Add, which leads back to the class through its
    // owner.
    auto* entry = static_cast<Member*>(lua_touserdata(L, lua_upvalueindex(1)));
    LuaCall call(L, lua_gettop(L));
    std::vector<LuaArgKind> kinds;
    for (int i = 1; i <= call.Count(); ++i) kinds.push_back(call.Kind(i));
    const int chosen = entry->owner->Choose(entry->name, kinds);
    if (chosen < 0) {
        std::string shown;
        for (LuaArgKind kind : kinds) shown += (shown.empty() ? "" : ", ") + std::string(KindName(kind));
        return luaL_error(L, "%s.%s has no overload taking (%s)", entry->owner->name_.c_str(),
                          entry->name.c_str(), shown.c_str());
    }
    // The error is raised after the handler's frame is left, so its locals are gone.
    std::optional<std::string> failure;
    try {
        entry->overloads[std::size_t(chosen)].body(call);
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (failure)
        return luaL_error(L, "%s.%s: %s", entry->owner->name_.c_str(), entry->name.c_str(), failure->c_str());
    // Lua takes this many values from the top of the stack, so a body that pushes through L()
    // directly, without counting, would have those values dropped or mixed up with its results.
    return call.Results();
}

} // namespace Vek::Engine
