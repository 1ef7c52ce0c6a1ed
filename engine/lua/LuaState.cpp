/*
 * Owns one interpreter: opens it, narrows what scripts can load, runs chunks and steps their
 * routines once per call of StepRoutines. Chunk text comes from the installed LuaFileReader,
 * whether the host asks by DoFile or a script by require or dofile. The registry ties things
 * together, holding the owner's address, the routine list and the references behind the handles.
 * Start() has to run before scripts use Routine or the reader. Host-side script failures surface
 * as LuaError, while a failing routine is only logged.
 */
#include "engine/lua/LuaState.h"

#include "engine/log/EngineLog.h"
#include "engine/lua/LuaClass.h"
#include "engine/lua/LuaError.h"
#include "engine/lua/LuaFileReader.h"

#include <lua.hpp>

namespace Vek::Engine {
namespace {

constexpr const char* kRoutines = "vek.routines"; // registry: array of {thread, wait}
constexpr const char* kOwner = "vek.state";       // registry: the owning LuaState

// Expects the function and its arguments on top of the stack and consumes them. With 5 values and
// 2 arguments the function is at 3; the handler goes in at 3 and pushes the function up to 4. On
// failure the message is popped before the throw, so nothing is left behind.
void ProtectedCall(lua_State* L, int arguments, int results) {
    const int handler = lua_gettop(L) - arguments;
    lua_pushcfunction(L, &LuaState::Traceback);
    lua_insert(L, handler);
    const int status = lua_pcall(L, arguments, results, handler);
    lua_remove(L, handler);
    if (status != 0) {
        std::string message = lua_isstring(L, -1) ? lua_tostring(L, -1) : "script error";
        lua_pop(L, 1);
        throw LuaError(message);
    }
}

// Loads a script's text and leaves it on the stack, or its error message and a nonzero
// status. A precompiled chunk is refused: the interpreter cannot check its bytecode, which
// can corrupt memory, and the downloaded scripts come as text.
int LoadSourceText(lua_State* L, std::string_view chunk, const std::string& name) {
    // Lua itself picks between bytecode and source by this same first byte, so testing it catches
    // whatever the loader would take as precompiled.
    if (!chunk.empty() && chunk.front() == LUA_SIGNATURE[0]) {
        lua_pushfstring(L, "%s: a precompiled chunk is refused, scripts load as text", name.c_str());
        return LUA_ERRSYNTAX;
    }
    // The "@" marks the name as a file name, so errors and tracebacks read as name:line instead of
    // quoting the source.
    return luaL_loadbuffer(L, chunk.data(), chunk.size(), ("@" + name).c_str());
}

// Loads a chunk and leaves it on the stack; throws LuaError for a syntax error.
void LoadChunk(lua_State* L, std::string_view chunk, const std::string& name) {
    if (LoadSourceText(L, chunk, name) != 0) {
        std::string message = lua_tostring(L, -1);
        lua_pop(L, 1);
        throw LuaError(message);
    }
}

// package.loaders entry: a module from the installed reader, or the not-found text.
int ReaderLoader(lua_State* L) {
    // Follows the contract of package.loaders: a function answers the module, a string is added to
    // require's error while the search goes on. A missing file is therefore no error here, but a
    // syntax error is raised at once and ends the search.
    const std::string name = luaL_checkstring(L, 1);
    LuaFileReader& reader = LuaFileReader::Current();
    const std::optional<std::string> bytes = reader.ReadFile(name);
    if (!bytes) {
        const std::string text = reader.FindFileError(name);
        lua_pushlstring(L, text.data(), text.size());
        return 1;
    }
    if (LoadSourceText(L, *bytes, name) != 0) lua_error(L);
    return 1;
}

// dofile(name) through the reader: runs the chunk and answers its results.
int ReaderDoFile(lua_State* L) {
    const std::string name = luaL_checkstring(L, 1);
    LuaFileReader& reader = LuaFileReader::Current();
    const std::optional<std::string> bytes = reader.ReadFile(name);
    if (!bytes) return luaL_error(L, "cannot open %s%s", name.c_str(), reader.FindFileError(name).c_str());
    // The argument stays on the stack, so results are counted from here. With one argument and a
    // chunk returning two values, the top goes from 1 to 3 and 2 is answered.
    const int base = lua_gettop(L);
    if (LoadSourceText(L, *bytes, name) != 0) lua_error(L);
    lua_call(L, 0, LUA_MULTRET);
    return lua_gettop(L) - base;
}

// Makes a coroutine of the function, adds it to the routine list and returns the thread. The
// function does not run yet; it first runs in a later StepRoutines and gets no arguments.
int RoutineStart(lua_State* L) {
    luaL_checktype(L, 1, LUA_TFUNCTION);
    lua_State* thread = lua_newthread(L);
    lua_pushvalue(L, 1);
    lua_xmove(L, thread, 1);
    lua_getfield(L, LUA_REGISTRYINDEX, kRoutines);
    lua_createtable(L, 0, 2);
    // At this point the stack ends with thread, list, entry, so -3 is the thread. The entry keeps
    // it reachable; a thread that nothing refers to would be collected.
    lua_pushvalue(L, -3);
    lua_setfield(L, -2, "thread");
    // StepRoutines subtracts one before testing, so 0 is due at the first step that sees the
    // entry.
    lua_pushinteger(L, 0);
    lua_setfield(L, -2, "wait");
    lua_rawseti(L, -2, int(lua_objlen(L, -2)) + 1);
    lua_pop(L, 1);
    return 1;
}

} // namespace

LuaState::LuaState() : L_(luaL_newstate()), token_(std::make_shared<LuaStateToken>()) {
    if (!L_) throw LuaError("cannot create a Lua interpreter (out of memory)");
    token_->L = L_;
    luaL_openlibs(L_);
    // From() reads this address back, so the LuaState must stay at the same address while the
    // interpreter lives.
    lua_pushlightuserdata(L_, this);
    lua_setfield(L_, LUA_REGISTRYINDEX, kOwner);
}

// Works from any coroutine too, since all threads of an interpreter share one registry. Null when
// no LuaState has put itself there.
LuaState* LuaState::From(lua_State* L) {
    if (!L) return nullptr;
    lua_getfield(L, LUA_REGISTRYINDEX, kOwner);
    auto* state = static_cast<LuaState*>(lua_touserdata(L, -1));
    lua_pop(L, 1);
    return state;
}

std::shared_ptr<LuaFunction> LuaState::FunctionAt(int index) const {
    if (!lua_isfunction(L_, index)) return nullptr;
    // luaL_ref pops its value, so it gets a copy and the caller's stack stays as it was.
    lua_pushvalue(L_, index);
    return std::make_shared<LuaFunction>(token_, luaL_ref(L_, LUA_REGISTRYINDEX));
}

std::shared_ptr<LuaTable> LuaState::TableAt(int index) const {
    if (!lua_istable(L_, index)) return nullptr;
    lua_pushvalue(L_, index);
    return std::make_shared<LuaTable>(token_, luaL_ref(L_, LUA_REGISTRYINDEX));
}

LuaState::~LuaState() {
    // Cleared first, so a handle released while the classes go or while lua_close runs finalizers
    // no longer touches the registry. The classes go while the interpreter is still open.
    token_->L = nullptr; // handles held elsewhere become inert
    classes_.clear();
    lua_close(L_);
}

// Calls the opener with the module name as its argument, as require does, and files the one result
// in package.loaded. A later require(name) then finds it there without asking any loader.
void LuaState::OpenLibrary(const std::string& name, OpenFunction open) {
    const int base = lua_gettop(L_);
    lua_pushcfunction(L_, open);
    lua_pushstring(L_, name.c_str());
    ProtectedCall(L_, 1, 1);
    lua_getglobal(L_, "package");
    lua_getfield(L_, -1, "loaded");
    lua_pushvalue(L_, -3);
    lua_setfield(L_, -2, name.c_str());
    lua_settop(L_, base);
}

void LuaState::Start() {
    const int base = lua_gettop(L_);
    // Scripts arrive as downloaded content: they get no way to load native code from
    // disk or to start programs. The loaders become: preloaded modules, the installed
    // reader (packed scripts shadow stray files), then Lua files on the search path.
    lua_getglobal(L_, "package");
    lua_pushnil(L_);
    lua_setfield(L_, -2, "loadlib");
    lua_pushstring(L_, "");
    lua_setfield(L_, -2, "cpath");
    lua_getfield(L_, -1, "loaders");
    // Slot 2 is read before it is overwritten: the reader takes 2, and the file loader moves to 3
    // in place of the C loader.
    lua_rawgeti(L_, -1, 2); // the Lua-file loader
    lua_pushcfunction(L_, &ReaderLoader);
    lua_rawseti(L_, -3, 2);
    lua_rawseti(L_, -2, 3);
    // Clears from the end down, so the array stays free of gaps. With Lua 5.1's four standard
    // loaders only slot 4 is left to clear.
    for (int i = int(lua_objlen(L_, -1)); i > 3; --i) {
        lua_pushnil(L_);
        lua_rawseti(L_, -2, i);
    }
    lua_settop(L_, base);
    for (const char* library : {"os", "io"}) {
        lua_getglobal(L_, library);
        if (lua_istable(L_, -1)) {
            lua_pushnil(L_);
            lua_setfield(L_, -2, library == std::string_view("os") ? "execute" : "popen");
        }
        lua_pop(L_, 1);
    }
    lua_register(L_, "dofile", &ReaderDoFile);
    // The list lives in the registry, out of reach of ordinary script globals. A second Start()
    // puts an empty list here and so drops the routines still waiting.
    lua_newtable(L_);
    lua_setfield(L_, LUA_REGISTRYINDEX, kRoutines);
    lua_newtable(L_);
    lua_pushcfunction(L_, &RoutineStart);
    lua_setfield(L_, -2, "Start");
    lua_setglobal(L_, "Routine");
}

void LuaState::DoString(std::string_view chunk, const std::string& chunkName) {
    const int base = lua_gettop(L_);
    // Outside the try because LoadChunk removes its own error message before throwing. The chunk's
    // return values are discarded by the call below.
    LoadChunk(L_, chunk, chunkName);
    try {
        ProtectedCall(L_, 0, 0);
    } catch (...) {
        lua_settop(L_, base);
        throw;
    }
    lua_settop(L_, base);
}

void LuaState::DoFile(const std::string& name) {
    LuaFileReader& reader = LuaFileReader::Current();
    const std::optional<std::string> bytes = reader.ReadFile(name);
    if (!bytes) throw LuaError("cannot open " + name + reader.FindFileError(name));
    DoString(*bytes, name);
}

// Like DoFile, but keeps the chunk's first result. Null means the script ran and returned
// something other than a table; a missing file or a script error throws.
std::shared_ptr<LuaTable> LuaState::DoFileTable(const std::string& name) {
    LuaFileReader& reader = LuaFileReader::Current();
    const std::optional<std::string> bytes = reader.ReadFile(name);
    if (!bytes) throw LuaError("cannot open " + name + reader.FindFileError(name));
    const int base = lua_gettop(L_);
    LoadChunk(L_, *bytes, name);
    try {
        ProtectedCall(L_, 0, 1);
    } catch (...) {
        lua_settop(L_, base);
        throw;
    }
    std::shared_ptr<LuaTable> table = TableAt(-1);
    lua_settop(L_, base);
    return table;
}

// The name is one global key, not a path: "a.b" looks for a global with that literal name, not for
// field b of a.
std::shared_ptr<LuaFunction> LuaState::GetFunction(const std::string& name) const {
    lua_getglobal(L_, name.c_str());
    if (!lua_isfunction(L_, -1)) {
        lua_pop(L_, 1);
        return nullptr;
    }
    return std::make_shared<LuaFunction>(token_, luaL_ref(L_, LUA_REGISTRYINDEX));
}

std::shared_ptr<LuaTable> LuaState::GetTable(const std::string& name) const {
    lua_getglobal(L_, name.c_str());
    if (!lua_istable(L_, -1)) {
        lua_pop(L_, 1);
        return nullptr;
    }
    return std::make_shared<LuaTable>(token_, luaL_ref(L_, LUA_REGISTRYINDEX));
}

bool LuaState::HasGlobal(const std::string& name) const {
    lua_getglobal(L_, name.c_str());
    // Only nil counts as missing, so a global set to false is present.
    const bool present = !lua_isnil(L_, -1);
    lua_pop(L_, 1);
    return present;
}

// Created at first use, and the same object afterwards. The unique_ptr keeps its address fixed
// when classes_ grows, so a returned reference stays good until the state is destroyed.
LuaClass& LuaState::Class(const std::string& name) {
    auto& entry = classes_[name];
    if (!entry) entry = std::make_unique<LuaClass>(L_, name);
    return *entry;
}

void LuaState::RecordField(const std::string& typeName, const std::string& field, RecordGetter getter) {
    // A second registration for the same type and field replaces the first getter.
    recordFields_[{typeName, field}] = std::move(getter);
}

const LuaState::RecordGetter* LuaState::FindRecordField(const std::string& typeName,
                                                        const std::string& field) const {
    // The pointer refers to the stored getter itself, so a later RecordField for the same pair
    // changes what it points to.
    const auto found = recordFields_.find({typeName, field});
    return found == recordFields_.end() ? nullptr : &found->second;
}

void LuaState::ObjectField(const std::string& field, ObjectAccessor getter, ObjectAccessor setter) {
    objectFields_.emplace(field, std::pair{std::move(getter), std::move(setter)});
}

// Tries the getters registered under the name until one answers true, so a getter has to answer
// false for an object it does not handle. Empty getters are skipped. False tells the caller that
// nobody took the read.
bool LuaState::ReadObjectField(const std::string& field, LuaCall& call, Object& object) const {
    const auto [begin, end] = objectFields_.equal_range(field);
    for (auto it = begin; it != end; ++it)
        if (it->second.first && it->second.first(call, object)) return true;
    return false;
}

// A field registered without a setter is read-only: its empty setter is skipped and the result is
// false.
bool LuaState::WriteObjectField(const std::string& field, LuaCall& call, Object& object) const {
    const auto [begin, end] = objectFields_.equal_range(field);
    for (auto it = begin; it != end; ++it)
        if (it->second.second && it->second.second(call, object)) return true;
    return false;
}

void LuaState::SetTop(int index) { lua_settop(L_, index); }
int LuaState::Top() const { return lua_gettop(L_); }

// Resumes the routines that are due and counts the others down. A yielded number is the steps to
// wait: after yield(3) the count goes 3, 2, 1 and the routine runs on the third step from there.
void LuaState::StepRoutines() {
    const int base = lua_gettop(L_);
    lua_getfield(L_, LUA_REGISTRYINDEX, kRoutines);
    if (!lua_istable(L_, -1)) {
        lua_settop(L_, base);
        return;
    }
    const int list = lua_gettop(L_);
    // Routines started during this step are resumed from the next step on.
    const int count = int(lua_objlen(L_, list));
    // Survivors go into a new list in their old order, so nothing is removed from the list being
    // walked and finished routines leave no gaps.
    lua_newtable(L_);
    const int kept = lua_gettop(L_);
    int keptCount = 0;
    for (int i = 1; i <= count; ++i) {
        lua_rawgeti(L_, list, i);
        const int entry = lua_gettop(L_);
        lua_getfield(L_, entry, "wait");
        const int wait = int(lua_tointeger(L_, -1)) - 1;
        lua_pop(L_, 1);
        bool alive = true;
        if (wait <= 0) {
            lua_getfield(L_, entry, "thread");
            lua_State* thread = lua_tothread(L_, -1);
            // The thread can leave the stack because its entry, still on the stack, refers to it
            // during the resume.
            lua_pop(L_, 1);
            const int status = lua_resume(thread, 0);
            if (status == LUA_YIELD) {
                // A yield without a number waits one step, and so does 0 or a negative one through
                // the clamp below.
                const int frames =
                    lua_gettop(thread) > 0 && lua_isnumber(thread, 1) ? int(lua_tointeger(thread, 1)) : 1;
                // Clears the yielded values, so they are not left on the thread's stack when it is
                // resumed with no arguments.
                lua_settop(thread, 0);
                lua_pushinteger(L_, frames < 1 ? 1 : frames);
                lua_setfield(L_, entry, "wait");
            } else {
                // Status 0 means the routine returned. Either way it is dropped; an error is
                // logged and does not stop the routines after it.
                if (status != 0) {
                    const char* message = lua_tostring(thread, -1);
                    EngineLog::Write(LogType::Error,
                                     std::string("script routine failed: ") + (message ? message : "?"));
                }
                alive = false;
            }
        } else {
            lua_pushinteger(L_, wait);
            lua_setfield(L_, entry, "wait");
        }
        if (alive) {
            lua_pushvalue(L_, entry);
            lua_rawseti(L_, kept, ++keptCount);
        }
        lua_settop(L_, kept);
    }
    // Routines started during the loop were appended to the old list past `count`. They are
    // carried over here, or replacing the list would lose them.
    for (int i = count + 1; i <= int(lua_objlen(L_, list)); ++i) {
        lua_rawgeti(L_, list, i);
        lua_rawseti(L_, kept, ++keptCount);
    }
    lua_setfield(L_, LUA_REGISTRYINDEX, kRoutines);
    lua_settop(L_, base);
}

int LuaState::RoutineCount() const {
    lua_getfield(L_, LUA_REGISTRYINDEX, kRoutines);
    // Zero before Start(). Waiting routines count too, and during a step the finished ones still
    // do, as the list is replaced only at its end.
    const int count = lua_istable(L_, -1) ? int(lua_objlen(L_, -1)) : 0;
    lua_pop(L_, 1);
    return count;
}

// Runs as the message handler at the point of the error, before the stack unwinds, so the failing
// frames are still there to list.
int LuaState::Traceback(lua_State* L) {
    const char* message = lua_tostring(L, 1);
    lua_getglobal(L, "debug");
    if (!lua_istable(L, -1)) {
        lua_pop(L, 1);
        // Without the debug library the original error value, now on top again, is passed on
        // unchanged.
        return 1;
    }
    lua_getfield(L, -1, "traceback");
    lua_pushstring(L, message ? message : "script error");
    // Level 1 would be this handler, so 2 starts the trace at the function that raised the error.
    lua_pushinteger(L, 2);
    lua_call(L, 2, 1);
    return 1;
}

} // namespace Vek::Engine
