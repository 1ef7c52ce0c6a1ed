// The component templates carry for script code: click functions by object name, and
// the bundle it owns until it goes.

#include "engine/bundle/Bundle.h"
#include "engine/lua/LuaRef.h"
#include "engine/lua/LuaState.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UIEvents.h"
#include "lua/LuaComponent.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace Vek::Module {
namespace {

// Both tests start from a started Lua state, a holder with the component and a separate button
// object. The script functions append their names to the global table heard, so C++ can tell which
// one a click reached.
class LuaComponentTest : public ::testing::Test {
protected:
    LuaComponentTest() {
        lua.Start();
        lua.DoString(
            "heard = {}\n"
            "function first(go) heard[#heard + 1] = 'first' end\n"
            "function second(go) heard[#heard + 1] = 'second' end");
        holder = Engine::GameObject::Create("Holder")->AddComponent<LuaComponent>();
        button = Engine::GameObject::Create("Buy");
    }
    // Calls the listener's delegate directly, with no input or frame involved. The tests also
    // click after removal and after the component is destroyed, so onClick must stay callable with
    // no handler left.
    void Click() { Engine::UIEventListener::Get(button)->onClick(button); }
    // Lua arrays start at 1, hence the loop bounds. An entry that is not a string makes std::get
    // throw, which fails the test.
    std::vector<std::string> Heard() {
        std::vector<std::string> out;
        const auto heard = lua.GetTable("heard");
        for (int i = 1; i <= heard->Length(); ++i) out.push_back(std::get<std::string>(heard->Get(i)));
        return out;
    }

    Engine::Scene scene;
    Engine::LuaState lua;
    LuaComponent* holder = nullptr;
    Engine::GameObject* button = nullptr;
};

TEST_F(LuaComponentTest, AClickCallsItsFunctionUntilRemovedAndASecondRouteOfTheNameIsRefused) {
    const auto first = lua.GetFunction("first");
    holder->AddClick(button, first);
    // The refused call must leave the first route in place: the two clicks below are heard as
    // first, first.
    EXPECT_THROW(holder->AddClick(button, lua.GetFunction("second")), std::invalid_argument);
    holder->AddClick(nullptr, lua.GetFunction("second")); // nothing without an object
    Click();
    Click();
    EXPECT_EQ(Heard(), (std::vector<std::string>{"first", "first"}));
    holder->RemoveClick(button);
    Click();
    EXPECT_EQ(Heard().size(), 2u) << "a removed click calls nothing";
    // The test still holds its own reference, so this shows that removal disposes the function
    // itself rather than just dropping a pointer.
    EXPECT_TRUE(first->Disposed());
    // Once its entry is removed, the same button takes a different function without throwing.
    holder->AddClick(button, lua.GetFunction("second"));
    holder->ClearClick();
    Click();
    EXPECT_EQ(Heard().size(), 2u) << "cleared clicks call nothing";
    EXPECT_TRUE(holder->buttons.empty());
}

TEST_F(LuaComponentTest, ItsBundleGoesWithItAndACopyKeepsOnlyTheText) {
    auto bundle = Engine::Bundle::FromBytes(Engine::WriteBundle({{"notes.txt", "words"}}, "notes.txt"));
    ASSERT_NE(bundle, nullptr);
    const Engine::AssetPtr notes = bundle->MainAsset();
    ASSERT_NE(notes, nullptr);
    holder->OnInit(bundle, "event 7");
    holder->AddClick(button, lua.GetFunction("first"));
    // The copy is made after the bundle, text and click are set, so each could have been carried
    // over.
    Engine::GameObject* copy = Engine::Object::Instantiate(*holder->GetGameObject());
    const auto* copied = copy->GetComponent<LuaComponent>();
    EXPECT_EQ(copied->data, "event 7");
    EXPECT_EQ(copied->bundle, nullptr);
    EXPECT_TRUE(copied->buttons.empty());
    Engine::Object::DestroyImmediate(holder->GetGameObject());
    // The local pointers keep bundle and asset alive, so their closed and unloaded states can
    // still be read after the owner is gone.
    EXPECT_TRUE(bundle->IsClosed());
    EXPECT_TRUE(notes->IsUnloaded());
    Click();
    EXPECT_TRUE(Heard().empty()) << "the component's clicks went with it";
    EXPECT_FALSE(copied->bundle);
}

} // namespace
} // namespace Vek::Module
