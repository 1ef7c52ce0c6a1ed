// The host API's avatar, open-tween and view-size helpers as the scripts call them.

#include "LuaBridgeFixture.h"
#include "battle/core/units/Avatar.h"
#include "engine/lua/LuaError.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UICamera.h"

namespace Vek::Module {
namespace {

// Calls the widget helpers from script text and checks their effect on real engine objects. SetUp
// makes one object with an avatar and hands both to the interpreter as the globals A and O, which
// the scripts in the tests then name. Effects are read back from the avatar's fields and its
// object's angles, or from script globals.
class VekHostWidgetAPITest : public Testing::LuaBridgeFixture {
protected:
    void SetUp() override {
        Start();
        Engine::GameObject* object = Engine::GameObject::Create("Walker");
        // The x and y angles start away from zero, so a helper that resets them while turning z is
        // noticed.
        object->SetLocalEulerAngles({10.f, 20.f, 0.f});
        avatar = object->AddComponent<Battle::Avatar>();
        Lua().DoString("function use(a, o) A, O = a, o end");
        Lua().GetFunction("use")->Call({Engine::LuaValue(Engine::LuaHostObject{avatar}),
                                        Engine::LuaValue(Engine::LuaHostObject{object})});
    }
    Engine::LuaState& Lua() { return *manager.luaState(); }
    float Facing() const { return avatar->GetGameObject()->LocalEulerAngles().z; }
    Battle::Avatar* avatar = nullptr;
};

TEST_F(VekHostWidgetAPITest, AvatarsTakeTheirActionAndFaceAboutTheViewingAxisOnly) {
    Lua().DoString("VekHostAPI.AvatarChange(A, 'run')\nVekHostAPI.AvatarChangeRotaition(A, 30)");
    EXPECT_EQ(avatar->action, "run");
    EXPECT_FLOAT_EQ(Facing(), 30.f);
    struct Case {
        const char* direction;
        float degrees;
    };
    // The angle is counted from straight up, counter-clockwise positive: (1, 0) gives -90, (0, 1)
    // gives 0 and (-1, -1) gives 135. The z of 5 must not matter.
    for (const Case& c : {Case{"{x = 1, y = 0, z = 0}", -90.f}, Case{"{x = 0, y = 1, z = 5}", 0.f},
                          Case{"{x = -1, y = -1, z = 0}", 135.f}}) {
        Lua().DoString(std::string("VekHostAPI.AvatarChangeDirection(A, ") + c.direction + ")");
        EXPECT_NEAR(Facing(), c.degrees, 1e-3) << c.direction;
    }
    EXPECT_FLOAT_EQ(avatar->GetGameObject()->LocalEulerAngles().x, 10.f);
    EXPECT_FLOAT_EQ(avatar->GetGameObject()->LocalEulerAngles().y, 20.f);
}

TEST_F(VekHostWidgetAPITest, AMissingAvatarIsAScriptErrorAndAMissingTweenIsNothing) {
    EXPECT_THROW(Lua().DoString("VekHostAPI.AvatarChange(nil, 'run')"), Engine::LuaError);
    EXPECT_THROW(Lua().DoString("VekHostAPI.AvatarChange(O, 'run')"), Engine::LuaError)
        << "an object is no avatar";
    // Both refused calls leave the action as it was.
    EXPECT_EQ(avatar->action, "");
    // Neither an object without a tween nor nil may raise an error here, unlike the avatar calls
    // above.
    Lua().DoString("VekHostAPI.SetOpenTween(O)\nVekHostAPI.SetOpenTween(nil)");
    Lua().DoString("local size = VekHostAPI.ActualViewSize()\nprobe = size.x >= 0 and size.y >= 0");
    EXPECT_TRUE(std::get<bool>(manager.luaState()->GetTable("_G")->Get("probe")));
}

TEST_F(VekHostWidgetAPITest, TheTouchPositionIsThePressedPointInWorldSpace) {
    // The pointer state belongs to the class, not to this fixture, so it is reset before the press
    // and again at the end.
    Engine::UICamera::ResetPointer();
    Engine::UICamera::Press({340.f, 180.f});
    const Engine::Vector3 expected = Engine::UICamera::ScreenToWorld({340.f, 180.f});
    // The parts go into globals because the local ends with this piece of script.
    Lua().DoString("local at = VekHostAPI.GetTouchPos()\ntx, ty, tz = at.x, at.y, at.z");
    const auto globals = Lua().GetTable("_G");
    EXPECT_FLOAT_EQ(float(std::get<double>(globals->Get("tx"))), expected.x);
    EXPECT_FLOAT_EQ(float(std::get<double>(globals->Get("ty"))), expected.y);
    EXPECT_FLOAT_EQ(float(std::get<double>(globals->Get("tz"))), expected.z);
    Engine::UICamera::Release({340.f, 180.f});
    Engine::UICamera::ResetPointer();
}

} // namespace
} // namespace Vek::Module
