#pragma once
// Handles to script functions and tables kept in the interpreter's registry. A handle
// is released once: by Dispose or by its destructor, whichever comes first; after the
// interpreter has closed, a handle is inert.

#include "engine/lua/LuaValue.h"

#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <vector>

struct lua_State;

namespace Vek::Engine {

class LuaTable;

// Shared between an interpreter and its handles; cleared when the interpreter closes.
struct LuaStateToken {
    lua_State* L = nullptr;
};

class LuaRef {
public:
    LuaRef(std::shared_ptr<LuaStateToken> state, int ref) : state_(std::move(state)), ref_(ref) {}
    ~LuaRef() { Dispose(); }
    LuaRef(const LuaRef&) = delete;
    LuaRef& operator=(const LuaRef&) = delete;

    void Dispose();
    bool Disposed() const;
    // Pushes the referenced value; false (nothing pushed) when disposed or closed.
    bool Push() const;
    bool BelongsTo(const lua_State* L) const { return State() == L; }

protected:
    lua_State* State() const { return state_ ? state_->L : nullptr; }
    const std::shared_ptr<LuaStateToken>& Token() const { return state_; }

private:
    std::shared_ptr<LuaStateToken> state_;
    int ref_;
};

class LuaFunction : public LuaRef {
public:
    using LuaRef::LuaRef;
    // Calls the function in protected mode. Answers its first result when that is a
    // table (null otherwise). Throws LuaError when the script raises an error.
    std::shared_ptr<LuaTable> Call(std::span<const LuaValue> arguments = {}) const;
    std::shared_ptr<LuaTable> Call(std::initializer_list<LuaValue> arguments) const {
        return Call(std::span<const LuaValue>(arguments.begin(), arguments.size()));
    }
    // The same, answering the first result as a plain value (nil, boolean, number or
    // text; nil for anything else), as a predicate's answer.
    LuaValue CallForValue(std::initializer_list<LuaValue> arguments) const;

private:
    // Calls in protected mode and leaves the first result on the stack above `base`.
    void CallLeavingResult(std::span<const LuaValue> arguments, int base) const;
};

class LuaTable : public LuaRef {
public:
    using LuaRef::LuaRef;
    // The table's keys as texts (numbers in their Lua text form), in the table's order.
    std::vector<std::string> Keys() const;
    LuaValue Get(int index) const;
    LuaValue Get(const std::string& key) const;
    std::shared_ptr<LuaTable> GetTable(const std::string& key) const;
    // The entry as a function handle; null when it is not a function.
    std::shared_ptr<LuaFunction> GetFunction(const std::string& key) const;
    int Length() const;
};

// Pushes a plain value onto the interpreter's stack; reads one back.
void PushValue(lua_State* L, const LuaValue& value);
LuaValue ToValue(lua_State* L, int index);

} // namespace Vek::Engine
