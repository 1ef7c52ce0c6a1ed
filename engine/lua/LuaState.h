#pragma once
// One Lua 5.1 interpreter with the binding layer's start step: script files and
// modules ("require") come through the installed LuaFileReader, chunks are named, and
// errors come back as LuaError with the script's stack trace. Host classes are exported
// with LuaClass; handles to global functions and tables are LuaFunction and LuaTable.
//
// Routines: a script starts one with Routine.Start(f); inside it, coroutine.yield(n)
// waits n frames (1 when n is absent). StepRoutines, called once per frame by the
// owner, resumes the routines whose wait is over.

#include "engine/lua/LuaRef.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

struct lua_State;

namespace Vek::Engine {

class LuaCall;
class LuaClass;
class LuaRecord;
class Object;

class LuaState {
public:
    using OpenFunction = int (*)(lua_State*);

    LuaState();
    ~LuaState();
    LuaState(const LuaState&) = delete;
    LuaState& operator=(const LuaState&) = delete;

    lua_State* L() const { return L_; }

    // Opens a native module through its entry point; the module is then what
    // require(name) answers.
    void OpenLibrary(const std::string& name, OpenFunction open);
    // Hooks the file reader into require and dofile, takes away native-library loading
    // and program starts, and installs Routine.
    void Start();

    // Throw LuaError on a syntax or runtime error.
    void DoString(std::string_view chunk, const std::string& chunkName = "chunk");
    // Reads the file through the installed reader; a missing file throws LuaError
    // with the reader's not-found text.
    void DoFile(const std::string& name);
    // The same, answering the table the file returns (null when it returns none).
    std::shared_ptr<LuaTable> DoFileTable(const std::string& name);

    // Null when the global is not a function (or not a table).
    std::shared_ptr<LuaFunction> GetFunction(const std::string& name) const;
    std::shared_ptr<LuaTable> GetTable(const std::string& name) const;
    bool HasGlobal(const std::string& name) const;

    // A handle to the value at a stack index of a call into the host: null unless it is
    // a function (or a table).
    std::shared_ptr<LuaFunction> FunctionAt(int index) const;
    std::shared_ptr<LuaTable> TableAt(int index) const;
    // The interpreter a host call runs in; null for a foreign lua_State.
    static LuaState* From(lua_State* L);

    // The class table of that global name, made on first request.
    LuaClass& Class(const std::string& name);

    // A field that scripts read on the host records of a type ("hero.heroId"); the
    // getter pushes its value afresh at every read. Fields a type lacks read as nil.
    using RecordGetter = std::function<void(LuaCall&, const LuaRecord&)>;
    void RecordField(const std::string& typeName, const std::string& field, RecordGetter getter);
    const RecordGetter* FindRecordField(const std::string& typeName, const std::string& field) const;

    // A field that scripts read and write on engine objects of one kind
    // ("view.luaFilePath = path"). Each accessor answers false for an object of another
    // kind; the first accessor of the name that takes the object wins. The setter reads
    // the new value as argument 3. A field no accessor takes reads as nil and refuses a
    // write with a script error.
    using ObjectAccessor = std::function<bool(LuaCall&, Object&)>;
    void ObjectField(const std::string& field, ObjectAccessor getter, ObjectAccessor setter);
    bool ReadObjectField(const std::string& field, LuaCall& call, Object& object) const;
    bool WriteObjectField(const std::string& field, LuaCall& call, Object& object) const;

    void SetTop(int index);
    int Top() const;

    // Resumes due routines; a routine's error is logged and ends that routine.
    void StepRoutines();
    int RoutineCount() const;

    // The message handler used for protected calls: adds the stack trace.
    static int Traceback(lua_State* L);

private:
    lua_State* L_;
    std::shared_ptr<LuaStateToken> token_;
    std::map<std::string, std::unique_ptr<LuaClass>> classes_;
    std::map<std::pair<std::string, std::string>, RecordGetter> recordFields_;
    std::multimap<std::string, std::pair<ObjectAccessor, ObjectAccessor>> objectFields_;
};

} // namespace Vek::Engine
