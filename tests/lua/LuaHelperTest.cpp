#include "lua/LuaHelper.h"

#include "engine/lua/LuaClass.h"
#include "engine/lua/LuaError.h"
#include "engine/lua/LuaState.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

namespace Vek::Module {
namespace {

using K = Engine::LuaArgKind;

TEST(LuaHelperTest, CallsPickTheirOverloadByCountAndKinds) {
    Engine::LuaState state;
    BindLuaHelper(state);
    Engine::LuaClass& helper = state.Class("LuaHelper");
    const struct {
        const char* member;
        std::vector<K> arguments;
        int overload;
    } cases[] = {
        {"Destroy", {K::Object}, 0},
        {"Destroy", {K::Object, K::Number}, 1},
        {"DestroyImmediate", {K::Object, K::Boolean}, 1},
        {"InstantiateLocal", {K::Object, K::Object, K::Table}, 0},
        {"InstantiateLocal", {K::Object, K::Object}, 1},
        {"InstantiateLocal", {K::Object}, 2},
        {"InstantiateLocal", {K::Object, K::Table}, 3},
        {"InstantiateLocal", {K::Object, K::Nil}, 1}, // a nil parent, not a position
        {"RemoveComponent", {K::Object, K::String}, 0},
        {"RemoveComponent", {K::Object}, 1},
        {"InstantiateLocal", {K::Number}, -1},
        {"Destroy", {K::Object, K::String}, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.member) + " with " + std::to_string(c.arguments.size()) + " arguments");
        EXPECT_EQ(helper.Choose(c.member, c.arguments), c.overload);
    }
}

TEST(LuaHelperTest, ScriptsCopyParentAndFindSceneObjects) {
    Engine::Scene scene;
    Engine::GameObject* parent = Engine::GameObject::Create("Parent");
    Engine::GameObject* source = Engine::GameObject::Create("Source");
    source->SetLocalPosition({1, 2, 3});
    Engine::LuaState state;
    BindLuaHelper(state);
    state.DoString(R"(
        local parent, source = LuaHelper.Find('Parent'), LuaHelper.Find('Source')
        kept = LuaHelper.InstantiateLocal(source, parent)
        moved = LuaHelper.InstantiateLocal(source, parent, {x = 5, y = 0, z = 0})
        children = #LuaHelper.GetAllChild(parent)
        missing = LuaHelper.GetComponent(source, 'NoSuchComponent') == nil
    )");
    const auto globals = state.GetTable("_G");
    EXPECT_EQ(globals->Get("children"), Engine::LuaValue(2.0));
    EXPECT_EQ(globals->Get("missing"), Engine::LuaValue(true));
    ASSERT_EQ(parent->Children().size(), 2u);
    EXPECT_EQ(parent->Children()[0]->LocalPosition().y, 2.0f) << "the zero position keeps the source's";
    EXPECT_EQ(parent->Children()[1]->LocalPosition().x, 5.0f);
    EXPECT_THROW(state.DoString("LuaHelper.InstantiateLocal(1)"), Engine::LuaError);
}

} // namespace
} // namespace Vek::Module
