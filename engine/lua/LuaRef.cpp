/*
 * Moves values between host and interpreter and works on script functions and tables through
 * registry references. Each handle shares a token with its interpreter; once the token is cleared,
 * reads give nil, null, zero or an empty list, and calls throw. A call pushes the traceback
 * handler, the function and its arguments, runs them protected, then copies the result out before
 * the stack is reset. Methods here put the stack back to its former height, so they can be used in
 * the middle of a host call.
 */
#include "engine/lua/LuaRef.h"

#include "engine/lua/LuaClass.h"
#include "engine/lua/LuaError.h"
#include "engine/lua/LuaState.h"

#include <lua.hpp>

namespace Vek::Engine {

// With the interpreter closed, its registry is gone and there is nothing to free. Resetting ref_
// makes a second call do nothing; freeing a number twice could release a slot that luaL_ref has
// since given to another handle.
void LuaRef::Dispose() {
    if (ref_ == LUA_NOREF) return;
    if (lua_State* L = State()) luaL_unref(L, LUA_REGISTRYINDEX, ref_);
    ref_ = LUA_NOREF;
}

bool LuaRef::Disposed() const { return ref_ == LUA_NOREF || !State(); }

bool LuaRef::Push() const {
    lua_State* L = State();
    if (!L || ref_ == LUA_NOREF) return false;
    lua_rawgeti(L, LUA_REGISTRYINDEX, ref_);
    return true;
}

namespace {

// A table handle of this interpreter; false when the value is none.
bool PushTable(lua_State* L, const LuaValue& value) {
    // A reference number means something only in the registry it came from, so a handle of another
    // interpreter is not pushed and PushValue sends nil instead.
    const auto* table = std::get_if<std::shared_ptr<LuaTable>>(&value);
    return table && *table && (*table)->BelongsTo(L) && (*table)->Push();
}

} // namespace

// Each case has to leave exactly one value, because CallLeavingResult tells lua_pcall how many
// arguments there are from the size of the span.
void PushValue(lua_State* L, const LuaValue& value) {
    if (const auto* flag = std::get_if<bool>(&value))
        lua_pushboolean(L, *flag);
    else if (const auto* number = std::get_if<double>(&value))
        lua_pushnumber(L, *number);
    else if (const auto* text = std::get_if<std::string>(&value))
        lua_pushlstring(L, text->data(), text->size());
    else if (const auto* host = std::get_if<LuaHostObject>(&value))
        PushObject(L, host->object);
    else if (const auto* record = std::get_if<std::shared_ptr<LuaRecord>>(&value))
        PushRecord(L, *record);
    else if (!PushTable(L, value))
        lua_pushnil(L);
}

LuaValue ToValue(lua_State* L, int index) {
    // The real type decides, not whether a conversion would work: the text "12" stays text.
    // Tables, functions and userdata come back as nil, and the value itself stays on the stack.
    switch (lua_type(L, index)) {
        case LUA_TBOOLEAN:
            return bool(lua_toboolean(L, index));
        case LUA_TNUMBER:
            return double(lua_tonumber(L, index));
        case LUA_TSTRING: {
            std::size_t length = 0;
            const char* text = lua_tolstring(L, index, &length);
            return std::string(text, length);
        }
        default:
            return LuaNil{};
    }
}

// `base` is the stack height before the call. With base 3 the handler sits at 4, the function at 5
// and arguments from 6; afterwards the result is at 5. The caller must have checked that the
// interpreter is open and must reset the stack to `base`.
void LuaFunction::CallLeavingResult(std::span<const LuaValue> arguments, int base) const {
    lua_State* L = State();
    lua_pushcfunction(L, &LuaState::Traceback);
    if (!Push()) {
        lua_settop(L, base);
        throw LuaError("call of a released script function");
    }
    for (const LuaValue& argument : arguments) PushValue(L, argument);
    if (lua_pcall(L, int(arguments.size()), 1, base + 1) != 0) {
        // The text is copied before the stack is reset, since Lua may free the string once it is
        // off the stack.
        std::string message = lua_isstring(L, -1) ? lua_tostring(L, -1) : "script error";
        lua_settop(L, base);
        throw LuaError(message);
    }
}

std::shared_ptr<LuaTable> LuaFunction::Call(std::span<const LuaValue> arguments) const {
    lua_State* L = State();
    if (!L) throw LuaError("call of a released script function");
    const int base = lua_gettop(L);
    CallLeavingResult(arguments, base);
    std::shared_ptr<LuaTable> result;
    if (lua_istable(L, -1)) {
        // luaL_ref pops what it stores, so a copy is pushed for it. The new handle shares this
        // one's token and goes inert together with it.
        lua_pushvalue(L, -1);
        result = std::make_shared<LuaTable>(Token(), luaL_ref(L, LUA_REGISTRYINDEX));
    }
    lua_settop(L, base);
    return result;
}

LuaValue LuaFunction::CallForValue(std::initializer_list<LuaValue> arguments) const {
    lua_State* L = State();
    if (!L) throw LuaError("call of a released script function");
    const int base = lua_gettop(L);
    CallLeavingResult(std::span<const LuaValue>(arguments.begin(), arguments.size()), base);
    LuaValue result = ToValue(L, -1);
    lua_settop(L, base);
    return result;
}

std::vector<std::string> LuaTable::Keys() const {
    std::vector<std::string> keys;
    lua_State* L = State();
    if (!L || !Push()) return keys;
    lua_pushnil(L);
    // lua_next takes the previous key and pushes the next key with its value. Dropping just the
    // value leaves the key in place for the next round.
    while (lua_next(L, -2) != 0) {
        lua_pop(L, 1);
        // Keys of other types, such as booleans or tables, are left out. The number 1 and the text
        // "1" both appear as "1".
        if (lua_type(L, -1) == LUA_TSTRING || lua_type(L, -1) == LUA_TNUMBER) {
            lua_pushvalue(L, -1); // lua_tolstring would turn the key itself into a string
            std::size_t length = 0;
            const char* text = lua_tolstring(L, -1, &length);
            keys.emplace_back(text, length);
            lua_pop(L, 1);
        }
    }
    lua_pop(L, 1);
    return keys;
}

LuaValue LuaTable::Get(int index) const {
    lua_State* L = State();
    if (!L || !Push()) return LuaNil{};
    // Raw reads run no __index metamethod, so no script code can raise an error here, outside a
    // protected call.
    lua_rawgeti(L, -1, index);
    LuaValue value = ToValue(L, -1);
    lua_pop(L, 2);
    return value;
}

// Looks up a text key only: Get("1") does not find array element 1, which needs Get(1).
LuaValue LuaTable::Get(const std::string& key) const {
    lua_State* L = State();
    if (!L || !Push()) return LuaNil{};
    lua_pushlstring(L, key.data(), key.size());
    lua_rawget(L, -2);
    LuaValue value = ToValue(L, -1);
    lua_pop(L, 2);
    return value;
}

std::shared_ptr<LuaTable> LuaTable::GetTable(const std::string& key) const {
    lua_State* L = State();
    if (!L || !Push()) return nullptr;
    lua_pushlstring(L, key.data(), key.size());
    lua_rawget(L, -2);
    std::shared_ptr<LuaTable> table;
    // luaL_ref already pops the entry, so only the other branch pops it. The last pop then removes
    // this table in both cases.
    if (lua_istable(L, -1))
        table = std::make_shared<LuaTable>(Token(), luaL_ref(L, LUA_REGISTRYINDEX));
    else
        lua_pop(L, 1);
    lua_pop(L, 1);
    return table;
}

std::shared_ptr<LuaFunction> LuaTable::GetFunction(const std::string& key) const {
    lua_State* L = State();
    if (!L || !Push()) return nullptr;
    lua_pushlstring(L, key.data(), key.size());
    lua_rawget(L, -2);
    std::shared_ptr<LuaFunction> function;
    if (lua_isfunction(L, -1))
        function = std::make_shared<LuaFunction>(Token(), luaL_ref(L, LUA_REGISTRYINDEX));
    else
        lua_pop(L, 1);
    lua_pop(L, 1);
    return function;
}

int LuaTable::Length() const {
    lua_State* L = State();
    if (!L || !Push()) return 0;
    // The raw length, with no metamethod. For an array with gaps Lua may answer any border, so it
    // is a count only for arrays without nil inside.
    const int length = int(lua_objlen(L, -1));
    lua_pop(L, 1);
    return length;
}

} // namespace Vek::Engine
