#pragma once
// Host classes as the scripts see them: a global table whose members are host
// functions. One member name may carry several overloads; a call picks the first
// fixed form whose parameter count and kinds fit the arguments, and only then a
// variable form (fixed leading parameters, then any number of further arguments).
// A host function that throws raises a script error with the exception's text.
//
// Engine objects travel as host objects: weak references that read as nil once the
// object is gone. Host records (LuaRecord) travel as shared handles.

#include "engine/lua/LuaRecord.h"
#include "engine/lua/LuaValue.h"

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct lua_State;

namespace Vek::Engine {

class LuaFunction;
class LuaRecord;
class LuaTable;
class Object;

enum class LuaArgKind { Nil, Boolean, Number, String, Table, Function, Object, Any, Record };

// The arguments of one call and the place for its results.
class LuaCall {
public:
    LuaCall(lua_State* L, int count) : L_(L), count_(count) {}
    lua_State* L() const { return L_; }
    int Count() const { return count_; }
    LuaArgKind Kind(int index) const;

    bool Boolean(int index) const;
    double Number(int index) const;
    std::string String(int index) const;
    // The engine object of a host-object argument; null for nil or a freed object.
    Object* ObjectArg(int index) const;
    // The host record of a record argument; null for nil or anything else.
    const LuaRecord* RecordArg(int index) const;
    // The value of a record argument made for T; null for nil or a record of another type.
    template <class T>
    std::shared_ptr<T> Record(int index) const {
        return LuaRecordValue<T>(RecordArg(index));
    }
    // The records of an array argument, in order (null for elements that are none).
    std::vector<const LuaRecord*> RecordElements(int index) const;
    // A number field of a table argument (0 when absent).
    double Field(int index, const char* name) const;
    // Handles to a function or table argument; null for anything else.
    std::shared_ptr<LuaFunction> Function(int index) const;
    std::shared_ptr<LuaTable> Table(int index) const;
    // The numbers of an array argument, in order (non-numbers read as 0); empty for a non-table.
    std::vector<double> Numbers(int index) const;
    // The texts of an array argument (numbers in their text form, anything else "").
    std::vector<std::string> Strings(int index) const;

    // Results, in order; Call returns how many were pushed.
    void PushNil();
    void Push(bool value);
    void Push(double value);
    void Push(std::string_view value);
    void Push(Object* object);
    void Push(const std::vector<Object*>& objects); // an array of host objects
    void PushLua(const LuaValue& value);
    void PushArray(const std::vector<LuaValue>& values);               // an array of plain values
    void Push(std::shared_ptr<LuaRecord> record);                      // nil for null
    void Push(const std::vector<std::shared_ptr<LuaRecord>>& records); // an array of records
    void Push(const std::vector<double>& numbers);                     // an array of numbers
    // A table of named values: a vector {x, y, z}, a hit record of its object and distance.
    void PushTable(std::initializer_list<std::pair<const char*, LuaValue>> fields);
    int Results() const { return results_; }

private:
    lua_State* L_;
    int count_;
    int results_ = 0;
};

class LuaClass {
public:
    using Body = std::function<void(LuaCall&)>;

    LuaClass(lua_State* L, std::string name);
    ~LuaClass();
    LuaClass(const LuaClass&) = delete;
    LuaClass& operator=(const LuaClass&) = delete;

    LuaClass& Static(const std::string& member, std::vector<LuaArgKind> parameters, Body body);
    LuaClass& StaticVarArgs(const std::string& member, std::vector<LuaArgKind> leading, Body body);
    // A value the scripts read as a field of the class ("Class.member", no call); the
    // getter pushes it afresh at every read. A field the class table holds itself wins.
    LuaClass& StaticProperty(const std::string& member, Body getter);

    // The overload a call with these argument kinds picks: its index in the member's
    // registration order, or -1 when none fits. The dispatcher uses the same choice.
    int Choose(const std::string& member, const std::vector<LuaArgKind>& arguments) const;

    const std::string& Name() const { return name_; }

private:
    struct Overload {
        std::vector<LuaArgKind> parameters;
        bool varArgs = false;
        Body body;
    };
    struct Member;

    LuaClass& Add(const std::string& member, Overload overload);
    static int Dispatch(lua_State* L);
    static int ReadProperty(lua_State* L);

    lua_State* L_;
    std::string name_;
    std::vector<std::unique_ptr<Member>> members_;
    std::map<std::string, Body> properties_;
};

// A host object for an engine object (nil for null).
void PushObject(lua_State* L, Object* object);
// A handle of a host record (nil for null).
void PushRecord(lua_State* L, std::shared_ptr<LuaRecord> record);

} // namespace Vek::Engine
