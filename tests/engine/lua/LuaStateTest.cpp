/*
 * Exercises the embedded interpreter from the host's side: loading scripts, calling functions,
 * holding handles, stepping routines and exposing host classes. The fixture installs an in-memory
 * reader for script files and starts a fresh state for each test. Scripts usually leave their
 * results in a global table, which the test fetches and reads by position. Script failures and
 * host exceptions alike are expected back as LuaError.
 */
#include "engine/lua/LuaClass.h"
#include "engine/lua/LuaError.h"
#include "engine/lua/LuaFileReader.h"
#include "engine/lua/LuaModules.h"
#include "engine/lua/LuaState.h"

#include <gtest/gtest.h>

#include <map>

namespace Vek::Engine {
namespace {

// Serves scripts from memory, like a game's packed scripts.
class MapReader : public LuaFileReader {
public:
    std::map<std::string, std::string> files;
    // Looks the name up exactly as it is asked for, so a test must store a script under the very
    // name the loader passes. An empty optional means there is no such file.
    std::optional<std::string> ReadFile(const std::string& name) override {
        const auto it = files.find(name);
        if (it == files.end()) return std::nullopt;
        return it->second;
    }
};

class LuaStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        reader = std::make_shared<MapReader>();
        LuaFileReader::Install(reader);
        state.Start();
    }
    // The installed reader is shared by the whole process, so it is taken out again before another
    // test can load scripts through it.
    void TearDown() override { LuaFileReader::Install(nullptr); }
    std::shared_ptr<MapReader> reader;
    LuaState state;
};

TEST_F(LuaStateTest, RequireAndDofileReadThroughTheInstalledReader) {
    // Stored without an extension because require asks the reader for the bare module name, while
    // DoFile passes the name it was given.
    reader->files["util"] = "return {twice = function(x) return 2 * x end}";
    reader->files["Init.lua"] = "local util = require('util'); answer = util.twice(21)";
    state.DoFile("Init.lua");
    state.DoString("result = {answer}");
    EXPECT_EQ(state.GetTable("result")->Get(1), LuaValue(42.0));
}

TEST_F(LuaStateTest, AMissingModuleNamesTheReadersText) {
    // The question mark is replaced by the module name, so requiring absent tries
    // /scripts/absent.lua. The error has to list that path next to the default one.
    reader->AddSearchPath("/scripts/?.lua");
    try {
        state.DoString("require('absent')");
        FAIL() << "no error";
    } catch (const LuaError& error) {
        EXPECT_NE(std::string(error.what()).find("no file '/scripts/absent.lua'"), std::string::npos)
            << error.what();
        EXPECT_NE(std::string(error.what()).find("no file ./Resources/absent.lua"), std::string::npos)
            << error.what();
    }
}

TEST_F(LuaStateTest, ScriptsCannotLoadNativeCodeOrStartPrograms) {
    // A table constructor assigns by position, so the entries that are nil leave gaps without
    // shifting the later ones: loaders stay at 4, cpath at 5 and the os.time check at 6.
    state.DoString(
        "r = {package.loadlib, os.execute, io.popen, #package.loaders, package.cpath, os.time ~= nil}");
    const auto r = state.GetTable("r");
    for (int i = 1; i <= 3; ++i) EXPECT_TRUE(IsNil(r->Get(i))) << i;
    EXPECT_EQ(r->Get(4), LuaValue(3.0)) << "preload, the reader, Lua files on the search path";
    EXPECT_EQ(r->Get(5), LuaValue(std::string()));
    EXPECT_EQ(r->Get(6), LuaValue(true)) << "the harmless parts stay";
}

TEST_F(LuaStateTest, APrecompiledChunkIsRefusedByEveryLoaderOfScriptFiles) {
    // string.dump yields the function as bytecode, which the reader then serves as if it were a
    // script file.
    state.DoString("compiled = {string.dump(function() return 1 end)}");
    const LuaValue compiled = state.GetTable("compiled")->Get(1);
    ASSERT_TRUE(std::holds_alternative<std::string>(compiled));
    reader->files["compiled"] = std::get<std::string>(compiled);
    for (const char* load : {"require('compiled')", "dofile('compiled')"}) {
        try {
            state.DoString(load);
            ADD_FAILURE() << load << " ran a precompiled chunk";
        } catch (const LuaError& error) {
            EXPECT_NE(std::string(error.what()).find("a precompiled chunk is refused"), std::string::npos)
                << error.what();
        }
    }
    // The host's own way of running a file has to refuse it as well, not just the two Lua
    // functions.
    EXPECT_THROW(state.DoFile("compiled"), LuaError);
}

TEST_F(LuaStateTest, FunctionsAnswerTablesAndRaiseErrorsWithTheirStack) {
    state.DoString("function pair(a, b) return {a, b} end function boom() error('broken') end", "defs");
    auto pair = state.GetFunction("pair");
    // The length 3 is given explicitly because the text contains a zero byte; without it the
    // string would end after "x".
    auto table = pair->Call({LuaValue(std::string("x\0y", 3)), LuaValue(true)});
    ASSERT_TRUE(table);
    EXPECT_EQ(table->Get(1), LuaValue(std::string("x\0y", 3)));
    EXPECT_EQ(table->Get(2), LuaValue(true));
    // Checks that a call leaves nothing on the Lua stack. The same holds after the failing call
    // below, where an error has to be unwound.
    EXPECT_EQ(state.Top(), 0);
    EXPECT_THROW(state.GetFunction("boom")->Call(), LuaError);
    EXPECT_EQ(state.Top(), 0);
    // An unknown global gives an empty pointer and does not throw.
    EXPECT_FALSE(state.GetFunction("absent"));
}

TEST_F(LuaStateTest, AHandleIsReleasedOnceAndIsInertAfterTheInterpreterCloses) {
    std::shared_ptr<LuaFunction> kept;
    {
        LuaState other;
        other.DoString("function f() return {} end");
        kept = other.GetFunction("f");
        kept->Dispose();
        // A second Dispose has to be harmless, since the reference may be given back to the
        // interpreter just once.
        kept->Dispose();
        EXPECT_TRUE(kept->Disposed());
        // This handle is left undisposed on purpose, so that closing the interpreter has to mark
        // it. Calling it afterwards throws and does not reach the closed state.
        kept = other.GetFunction("f");
    }
    EXPECT_TRUE(kept->Disposed());
    EXPECT_THROW(kept->Call(), LuaError);
}

TEST_F(LuaStateTest, TableKeysComeBackAsTexts) {
    state.DoString("t = {alpha = 1, [7] = 2}");
    auto keys = state.GetTable("t")->Keys();
    // Lua promises no order for table keys, so they are sorted before comparing. The number 7
    // comes back as "7", which sorts before letters.
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(keys, (std::vector<std::string>{"7", "alpha"}));
}

TEST_F(LuaStateTest, RoutinesResumeOnLaterFrames) {
    // Start runs nothing by itself. The first step runs up to the yield, yield(2) skips the second
    // step, and the third runs the rest, after which the routine is no longer counted.
    state.DoString(
        "steps = {} Routine.Start(function() steps[1] = 'a' coroutine.yield(2) steps[2] = 'b' end)");
    // A handle to the table, not a copy of it, so it sees what later steps write.
    auto steps = state.GetTable("steps");
    EXPECT_EQ(steps->Length(), 0);
    state.StepRoutines();
    EXPECT_EQ(steps->Length(), 1);
    state.StepRoutines();
    EXPECT_EQ(steps->Length(), 1);
    state.StepRoutines();
    EXPECT_EQ(steps->Length(), 2);
    EXPECT_EQ(state.RoutineCount(), 0);
}

TEST_F(LuaStateTest, HostClassesPickFixedFormsFirstAndRaiseHostErrors) {
    LuaClass& cls = state.Class("Host");
    std::string seen;
    // The variable form is registered between the two fixed ones, so the cases show that a fixed
    // match wins whatever the order. Nil is accepted for a string argument, and three numbers fit
    // neither fixed form and fall to varargs.
    cls.Static("F", {LuaArgKind::Number}, [&](LuaCall&) { seen = "number"; })
        .StaticVarArgs("F", {}, [&](LuaCall& call) { seen = "varargs " + std::to_string(call.Count()); })
        .Static("F", {LuaArgKind::String, LuaArgKind::Number}, [&](LuaCall&) { seen = "string number"; })
        .Static("G", {}, [](LuaCall&) { throw std::runtime_error("host refused"); });
    const struct {
        const char* call;
        const char* expected;
    } cases[] = {{"Host.F(1)", "number"},
                 {"Host.F('a', 2)", "string number"},
                 {"Host.F(nil, 2)", "string number"},
                 {"Host.F('a')", "varargs 1"},
                 {"Host.F()", "varargs 0"},
                 {"Host.F(1, 2, 3)", "varargs 3"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        state.DoString(c.call);
        EXPECT_EQ(seen, c.expected);
    }
    try {
        state.DoString("Host.G()");
        FAIL();
    } catch (const LuaError& error) {
        // The message of a host exception is prefixed with the class and function that raised it.
        EXPECT_NE(std::string(error.what()).find("Host.G: host refused"), std::string::npos) << error.what();
    }
}

TEST_F(LuaStateTest, StructPacksAndUnpacksBothByteOrders) {
    state.OpenLibrary("struct", &luaopen_struct);
    // The packed length is 2 for h, 4 for each I, 3 for "ab" with its closing zero and 3 for c3:
    // 16 bytes, so unpack reports 17 as the next position. The size format adds 1, 2, 4, 8, 8 and
    // 5 to 28, with no padding between fields.
    state.DoString(R"(
        local s = struct.pack('<hI>Isc3', -2, 0x01020304, 0x01020304, 'ab', 'xyz')
        r = {#s, struct.unpack('<hI>Isc3', s)}
        r[#r + 1] = struct.size('<bhiLdc5')
    )");
    auto r = state.GetTable("r");
    EXPECT_EQ(r->Get(1), LuaValue(2.0 + 4 + 4 + 3 + 3));
    EXPECT_EQ(r->Get(2), LuaValue(-2.0));
    EXPECT_EQ(r->Get(3), LuaValue(double(0x01020304)));
    EXPECT_EQ(r->Get(4), LuaValue(double(0x01020304)));
    EXPECT_EQ(r->Get(5), LuaValue(std::string("ab")));
    EXPECT_EQ(r->Get(6), LuaValue(std::string("xyz")));
    EXPECT_EQ(r->Get(7), LuaValue(17.0)); // the next position
    EXPECT_EQ(r->Get(8), LuaValue(28.0));
    EXPECT_THROW(state.DoString("struct.unpack('I', 'ab')"), LuaError);
    // One value of each kind that must not be wrapped silently: a negative for an unsigned field,
    // 2^63 as one past the largest signed 64-bit value, and a NaN.
    for (const char* outOfRange : {"struct.pack('I', -1)", "struct.pack('l', 2^63)", "struct.pack('L', 0/0)"})
        EXPECT_THROW(state.DoString(outOfRange), LuaError) << outOfRange;
    // The byte is read back with its sign: the packed value is 0xFF and has to return as -1, not
    // 255.
    state.DoString("r = {struct.unpack('<b', struct.pack('<b', -1))}");
    EXPECT_EQ(state.GetTable("r")->Get(1), LuaValue(-1.0));
}

TEST_F(LuaStateTest, LpegMatches) {
    state.OpenLibrary("lpeg", &luaopen_lpeg);
    // The pattern captures one or more lower case letters, so it takes "word" and stops at the 4.
    state.DoString("local lpeg = require('lpeg') r = {lpeg.match(lpeg.C(lpeg.R('az')^1), 'word42')}");
    EXPECT_EQ(state.GetTable("r")->Get(1), LuaValue(std::string("word")));
}

} // namespace
} // namespace Vek::Engine
