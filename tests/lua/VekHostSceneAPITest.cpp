// The scripts' scene helpers and the types they make by name.

#include "engine/lua/LuaError.h"
#include "engine/lua/LuaState.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Lightmaps.h"
#include "engine/ui/Material.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIRoot.h"
#include "lua/LuaToolTypes.h"
#include "lua/VekHostRecordBindings.h"
#include "lua/VekHostSceneBindings.h"

#include <gtest/gtest.h>

namespace Vek::Module {
namespace {

// Binds the scene helpers, the tool types and the record fields into one Lua state and checks
// their effect on engine state. Lightmaps, the pointer and the screen size are static, so they
// outlive a test and the destructor resets them for the next one. Objects reach the scripts
// through the global O, set by a small Lua function.
class VekHostSceneAPITest : public ::testing::Test {
protected:
    VekHostSceneAPITest() {
        lua.Start();
        BindVekHostSceneAPI(lua);
        BindLuaToolTypes(lua);
        BindVekHostRecordAPI(lua); // the record fields
        lua.DoString("function use(o) O = o end");
    }
    ~VekHostSceneAPITest() override {
        Engine::LightmapSettings::Remove();
        Engine::UICamera::ResetPointer();
        Engine::UIRoot::SetScreenSize({1136.f, 640.f});
    }
    void Hold(Engine::Object* object) {
        lua.GetFunction("use")->Call({Engine::LuaValue(Engine::LuaHostObject{object})});
    }
    Engine::LuaValue Global(const std::string& name) { return lua.GetTable("_G")->Get(name); }

    // Members are destroyed in reverse order, so the Lua state, which may still hold an object in
    // O, goes before the scene.
    Engine::Scene scene;
    Engine::LuaState lua;
};

TEST_F(VekHostSceneAPITest, LightMapsComeFromTheFarListAndAnEmptyOrMissingListClearsThem) {
    // Two far maps and one near map are given, and only the far names arrive, in their order; the
    // near list has no effect on the result.
    lua.DoString("VekHostAPI.SetLightMap({fars = {'LM_far_0', 'LM_far_1'}, nears = {'LM_near_0'}})");
    EXPECT_EQ(Engine::LightmapSettings::lightmaps(), (std::vector<std::string>{"LM_far_0", "LM_far_1"}));
    EXPECT_EQ(Engine::LightmapSettings::mode(), Engine::LightmapsMode::NonDirectional);
    for (const char* clearing : {"VekHostAPI.SetLightMap({fars = {}})", "VekHostAPI.SetLightMap({})",
                                 "VekHostAPI.SetLightMap(nil)"}) {
        // An old map is installed before every call, so an empty list afterwards is the work of
        // that call and not left over from the previous one.
        Engine::LightmapSettings::Install({"LM_old"}, Engine::LightmapsMode::CombinedDirectional);
        lua.DoString(clearing);
        EXPECT_TRUE(Engine::LightmapSettings::lightmaps().empty()) << clearing;
    }
}

TEST_F(VekHostSceneAPITest, AScrollBarTakesTheTextsNumberAndATextThatIsNoneIsAScriptError) {
    Engine::GameObject* object = Engine::GameObject::Create("Bar");
    auto* bar = object->AddComponent<Engine::UIProgressBar>();
    Hold(object);
    lua.DoString("VekHostAPI.SetUiScrollBarValue(O, '0.25')");
    EXPECT_FLOAT_EQ(bar->value(), 0.25f);
    // The whole text has to be a number: '0.5x' begins with one and is still refused. The bar
    // keeps 0.25, so a bad text must not reset it.
    for (const char* bad : {"'a quarter'", "''", "'0.5x'"})
        EXPECT_THROW(lua.DoString(std::string("VekHostAPI.SetUiScrollBarValue(O, ") + bad + ")"),
                     Engine::LuaError)
            << bad;
    EXPECT_FLOAT_EQ(bar->value(), 0.25f);
    Hold(Engine::GameObject::Create("Plain"));
    lua.DoString("VekHostAPI.SetUiScrollBarValue(O, '0.75')"); // no bar: nothing happens
}

TEST_F(VekHostSceneAPITest, TheClickPositionHoldsTheTouchOnTheScreenSidewaysOnly) {
    // With a 1280 by 720 screen the origin is the centre and y grows upwards: x becomes the touch
    // limited to 0..1280, minus 640, and y becomes 360 minus the touch. A touch at (1500, 100)
    // gives (640, 260). One at (-20, 900) gives (-640, -540), where y leaves the screen because it
    // is not limited.
    Engine::UIRoot::SetScreenSize({1280.f, 720.f});
    struct Case {
        Engine::Vector2 touch;
        double x, y;
    };
    for (const Case& entry :
         {Case{{1500.f, 100.f}, 640, 260}, Case{{-20.f, 900.f}, -640, -540}, Case{{320.f, 360.f}, -320, 0}}) {
        Engine::UICamera::Press(entry.touch);
        Engine::UICamera::Release(entry.touch);
        // Both coordinates come from one call and are copied to globals, since `at` is local to
        // the chunk.
        lua.DoString("local at = VekHostAPI.clickposition(); x, y = at.x, at.y");
        EXPECT_DOUBLE_EQ(std::get<double>(Global("x")), entry.x) << entry.touch.x;
        EXPECT_DOUBLE_EQ(std::get<double>(Global("y")), entry.y) << entry.touch.y;
    }
}

TEST_F(VekHostSceneAPITest, ShadersAreFoundByName) {
    Engine::Shader::Register(
        "Test/Hollow", [](Engine::Color texel, Engine::Vector2, const Engine::Material&) { return texel; });
    // An unknown shader name answers nil, so scripts can test for it; unknown type names, by
    // contrast, raise an error.
    lua.DoString(
        "found = LuaTool.GetShader('Test/Hollow').name\nmissing = LuaTool.GetShader('Test/Nothing') == nil");
    EXPECT_EQ(Global("found"), Engine::LuaValue(std::string("Test/Hollow")));
    EXPECT_EQ(Global("missing"), Engine::LuaValue(true));
}

TEST_F(VekHostSceneAPITest, ScriptsMakeTheClientsTypesByFullOrOwnNameAndNothingElse) {
    // The list type is accepted with or without its leading Vek.Module. A number type gives 0, not
    // an object. The two lists of an array must be different objects: sharing one would make a
    // change to the first appear in the second. A length of 0 is allowed and gives an empty table.
    lua.DoString(
        "list = LuaTool.CreateObjectByName('Props.PropList').count\n"
        "number = LuaTool.CreateObjectByName('System.Int32')\n"
        "local lists = LuaTool.CreateArrayByName('Vek.Module.Props.PropList', 2)\n"
        "lists2, distinct = #lists, lists[1] ~= lists[2]\n"
        "zeros = #LuaTool.CreateArrayByName('System.UInt64', 3)\n"
        "none = #LuaTool.CreateArrayByName('System.Single', 0)");
    EXPECT_EQ(Global("list"), Engine::LuaValue(0.0));
    EXPECT_EQ(Global("number"), Engine::LuaValue(0.0));
    EXPECT_EQ(Global("lists2"), Engine::LuaValue(2.0));
    EXPECT_EQ(Global("distinct"), Engine::LuaValue(true));
    EXPECT_EQ(Global("zeros"), Engine::LuaValue(3.0));
    EXPECT_EQ(Global("none"), Engine::LuaValue(0.0));
    // An unknown type, an empty name and a negative length each raise an error, so a script never
    // goes on with nil in place of the object it asked for.
    for (const char* bad :
         {"LuaTool.CreateObjectByName('Vek.Module.Nothing')", "LuaTool.CreateObjectByName('')",
          "LuaTool.CreateArrayByName('System.Int32', -1)"})
        EXPECT_THROW(lua.DoString(bad), Engine::LuaError) << bad;
}

} // namespace
} // namespace Vek::Module
