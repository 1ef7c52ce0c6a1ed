// The host API's service getters: the client's single services and signals as the
// scripts read them.

#include "core/ModuleContext.h"
#include "core/ModuleRoot.h"
#include "engine/inject/TypeRegistry.h"
#include "engine/lua/LuaState.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "hud/MainUISignals.h"
#include "lua/LuaProtoBridge.h"
#include "lua/VekHostServiceBindings.h"
#include "ui/framework/MenuManager.h"

#include <gtest/gtest.h>

namespace Vek::Module {
namespace {

// Reads the host API's getters from inside a running interpreter and checks what a script sees as
// the client's state changes. The fixture starts the interpreter and binds the API to it; the
// tests then create the module context or the scene component themselves, so getters are seen
// before and after their source exists. Results come back through the script global probe, which
// both helpers overwrite on each call.
const char* const kServiceGetters[] = {
    "namer",           "itemModel",      "newbieGuideManager",  "openActModel",
    "vipService",      "contestService", "imperialCityService", "gemRefineService",
    "guildWarService", "guildModel",     "heroConfigManager",   "heroManager",
    "persistService",  "luaProtoBridge",
};

class VekHostServiceAPITest : public ::testing::Test {
protected:
    VekHostServiceAPITest() {
        lua.Start();
        BindVekHostServiceAPI(lua);
    }
    // Host handles do not leave the interpreter: the checks run as script expressions.
    bool Holds(const std::string& expression) {
        // The comparison wants the boolean true itself: a nil, a number or a string left in probe
        // fails the check.
        lua.DoString("probe = " + expression);
        return lua.GetTable("_G")->Get("probe") == Engine::LuaValue(true);
    }
    std::string Text(const std::string& expression) {
        lua.DoString("probe = " + expression);
        const Engine::LuaValue value = lua.GetTable("_G")->Get("probe");
        // A value that is no string becomes a fixed text, so a nil getter shows as a failed
        // comparison instead of a throwing std::get.
        return std::holds_alternative<std::string>(value) ? std::get<std::string>(value) : "(no text)";
    }

    Engine::Scene scene;
    Engine::LuaState lua;
    Engine::TypeRegistry types;
    // Built from types, which therefore has to be declared above it.
    Core::ModuleRoot root{types};
};

TEST_F(VekHostServiceAPITest, AServiceIsNilUntilTheLocatorHoldsItThenOneSharedRecordOfItsClass) {
    for (const char* getter : kServiceGetters)
        EXPECT_TRUE(Holds(std::string("VekHostAPI.") + getter + " == nil")) << "no context: " << getter;
    // The context exists from here on but holds no service yet: reading a getter must not create
    // one.
    Core::ModuleContext context(root, types);
    for (const char* getter : kServiceGetters)
        EXPECT_TRUE(Holds(std::string("VekHostAPI.") + getter + " == nil")) << "not bound: " << getter;
    auto bridge = std::make_shared<LuaProtoBridge>();
    context.injectionBinder().BindValue(bridge);
    EXPECT_EQ(Text("tostring(VekHostAPI.luaProtoBridge)"), "LuaProtoBridge");
    EXPECT_TRUE(Holds("VekHostAPI.luaProtoBridge == VekHostAPI.luaProtoBridge"));
    EXPECT_TRUE(Holds("VekHostAPI.itemModel == nil"));
}

TEST_F(VekHostServiceAPITest, ASignalIsTheInstanceTheClientDispatches) {
    Core::ModuleContext context(root, types);
    // The script reads first, so the binder lookup below finds what this read left behind; marks
    // keeps the value for the later comparison.
    lua.DoString("marks = VekHostAPI.menuButtonMarkSignal");
    EXPECT_EQ(Text("tostring(marks)"), "MenuButtonMarkSignal");
    EXPECT_NE(context.injectionBinder().GetInstance<MainUI::MenuButtonMarkSignal>(), nullptr)
        << "reading it binds the single instance";
    EXPECT_TRUE(Holds("marks == VekHostAPI.menuButtonMarkSignal"));
    EXPECT_EQ(Text("tostring(VekHostAPI.imperialCityRedPointSignal)"), "ImperialCityRedPointSignal");
    EXPECT_EQ(Text("tostring(VekHostAPI.solarTermsOverSignal)"), "SolarTermsOverSignal");
}

TEST_F(VekHostServiceAPITest, TheWindowManagerIsTheLiveComponentAndNilOnceDestroyed) {
    EXPECT_TRUE(Holds("VekHostAPI.menuManager == nil"));
    Engine::GameObject* holder = Engine::GameObject::Create("Menus");
    auto* menus = holder->AddComponent<UI::MenuManager>();
    // A component pointer cannot be spelled in script text, so a function stores the passed handle
    // in the global O.
    lua.DoString("function hold(o) O = o end");
    lua.GetFunction("hold")->Call({Engine::LuaValue(Engine::LuaHostObject{menus})});
    EXPECT_TRUE(Holds("VekHostAPI.menuManager == O"));
    // The component goes with its object at once; no frame has to pass before the getter answers
    // nil.
    Engine::Object::DestroyImmediate(holder);
    EXPECT_TRUE(Holds("VekHostAPI.menuManager == nil"));
    EXPECT_TRUE(Holds("VekHostAPI.packetManager == nil"));
}

} // namespace
} // namespace Vek::Module
