// The script tools' object operations as the scripts call them.

#include "LuaBridgeFixture.h"
#include "engine/log/EngineLog.h"
#include "engine/scene/GameObject.h"

#include <vector>

namespace Vek::Module {
namespace {

// Lua() dereferences the manager's state pointer, so it may only be used once SetUp has called
// Start().
class LuaToolObjectsTest : public Testing::LuaBridgeFixture {
protected:
    void SetUp() override { Start(); }
    Engine::LuaState& Lua() { return *manager.luaState(); }
    // Reads through _G, so a chunk must assign its result without "local" for the test to see it.
    Engine::LuaValue Global(const std::string& name) { return Lua().GetTable("_G")->Get(name); }
};

TEST_F(LuaToolObjectsTest, AddChildHangsACopyOfTheTemplateUnderTheParentAndLeavesTheTemplate) {
    Engine::GameObject* parent = Engine::GameObject::Create("Grid");
    Engine::GameObject* cell = Engine::GameObject::Create("Cell");
    Engine::GameObject::Create("Icon", cell);
    // DoString only takes text, so host objects enter the scripts as arguments of a call; use()
    // keeps them as the globals P and T for the later chunks.
    Lua().DoString("function use(p, t) P, T = p, t end");
    Lua().GetFunction("use")->Call(
        {Engine::LuaValue(Engine::LuaHostObject{parent}), Engine::LuaValue(Engine::LuaHostObject{cell})});
    // The third call passes nil as the template: it raises no error, answers nil and adds no
    // child, which is why the parent ends with two children and not three.
    Lua().DoString(
        "first = LuaTool.AddChild(P, T)\nsecond = LuaTool.AddChild(P, T)\nnone = LuaTool.AddChild(P, nil)");
    ASSERT_EQ(parent->ChildCount(), 2u);
    EXPECT_EQ(cell->ChildCount(), 1u) << "the template keeps its own children";
    EXPECT_EQ(cell->Parent(), nullptr);
    const Engine::GameObject* copy = parent->Child(0);
    EXPECT_NE(copy, cell);
    EXPECT_NE(copy->FindChild("Icon"), nullptr);
    Lua().DoString("iconOfCopy = GameObject.FindChild(first, 'Icon') ~= nil");
    EXPECT_EQ(std::get<bool>(Global("iconOfCopy")), true) << "the copy carries the template's children";
    EXPECT_TRUE(std::holds_alternative<Engine::LuaNil>(Global("none")));
}

TEST_F(LuaToolObjectsTest, UnicodeEscapesBecomeTheirCharactersAndQuotesGo) {
    struct Case {
        const char* chunk;
        const char* expected;
    };
    // The raw literals leave two backslashes for Lua, which reads them as one, so the function
    // receives a backslash, a u and four hex digits. É-style codes work in either case: 00E9 and
    // 00e9 both give é. Nil gives an empty text, not an error.
    for (const Case& c :
         {Case{R"(LuaTool.FromUnicodeString('"\\u4e2d\\u6587 ok"'))", "中文 ok"},
          Case{R"(LuaTool.FromUnicodeString('\\u00E9t\\u00e9'))", "été"},
          Case{"LuaTool.FromUnicodeString('')", ""}, Case{"LuaTool.FromUnicodeString(nil)", ""}}) {
        Lua().DoString(std::string("probe = ") + c.chunk);
        EXPECT_EQ(std::get<std::string>(Global("probe")), c.expected) << c.chunk;
    }
}

TEST_F(LuaToolObjectsTest, AFieldWiderThan32BitsIsCutToItsLowBitsAndReportedWhole) {
    std::vector<std::string> errors;
    const int listener = Engine::EngineLog::AddListener(
        [&errors](Engine::LogType type, std::string_view message, std::string_view, bool) {
            if (type == Engine::LogType::Error) errors.emplace_back(message);
        });
    // The limit in the message, 4294967295, is 2^32 - 1. Cutting 2^40 + 7 to 32 bits drops the
    // 2^40 part and leaves 7.
    Lua().DoString("probe = LuaTool.Uint64Extract(1099511627783, 0, 64)"); // 2^40 + 7
    // The listener holds a reference to the local vector, so it is removed before any ASSERT can
    // leave the test early.
    Engine::EngineLog::RemoveListener(listener);
    EXPECT_EQ(std::get<double>(Global("probe")), 7.0);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("1099511627783 is too big, Exceeded the limit of 4294967295"), std::string::npos)
        << errors[0];
}

} // namespace
} // namespace Vek::Module
