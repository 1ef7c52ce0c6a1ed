/*
 * Checks the LuaHelper functions that scripts call, from the choice of overload to their effect on
 * scene objects. The choice is asked of the bound class directly. The other tests build a scene in
 * C++, bind LuaHelper into a fresh Lua state, run a script, and then read results from the
 * script's globals and from the C++ objects. Objects reach the scripts either through
 * LuaHelper.Find by name or as host objects passed to a script function. Layer names outlive a
 * single scene, so the test that sets them clears them again.
 */
#include "lua/LuaHelper.h"

#include "engine/lua/LuaClass.h"
#include "engine/lua/LuaError.h"
#include "engine/lua/LuaState.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Animation.h"
#include "engine/ui/Physics.h"
#include "engine/ui/UILabel.h"
#include "ui/template/TemplateComponents.h"

#include <gtest/gtest.h>

namespace Vek::Module {
namespace LuaHelperTesting {
// Named apart from the anonymous namespace, whose name a dotted class name cannot give.
class LuaHelperProbe : public Engine::CloneableComponent<LuaHelperProbe> {
public:
    // This is the short name. The script below finds the component by it as well as by the dotted
    // name it is registered under.
    std::string_view TypeName() const override { return "LuaHelperProbe"; }
};
} // namespace LuaHelperTesting

namespace {
using LuaHelperTesting::LuaHelperProbe;

using K = Engine::LuaArgKind;

TEST(LuaHelperTest, CallsPickTheirOverloadByCountAndKinds) {
    Engine::LuaState state;
    BindLuaHelper(state);
    Engine::LuaClass& helper = state.Class("LuaHelper");
    // Each overload is the index Choose must answer among those of the same member, and -1 means
    // that none fits. Count alone cannot decide: an object with a table picks 3, while an object
    // with a nil picks 1.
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
        // The trace names the member and argument count, because the comparison in the loop reads
        // the same for each row.
        SCOPED_TRACE(std::string(c.member) + " with " + std::to_string(c.arguments.size()) + " arguments");
        EXPECT_EQ(helper.Choose(c.member, c.arguments), c.overload);
    }
}

TEST(LuaHelperTest, ScriptsCopyParentAndFindSceneObjects) {
    Engine::Scene scene;
    Engine::GameObject* parent = Engine::GameObject::Create("Parent");
    Engine::GameObject* source = Engine::GameObject::Create("Source");
    // Three different coordinates that are not zero, so a copy that lost its place would show.
    source->SetLocalPosition({1, 2, 3});
    Engine::LuaState state;
    BindLuaHelper(state);
    // The copies are made in a fixed order, which the checks below rely on: child 0 is the one
    // without a position, child 1 the one moved to x = 5. The lookup of an unknown component must
    // answer nil rather than raise an error.
    state.DoString(R"(
        local parent, source = LuaHelper.Find('Parent'), LuaHelper.Find('Source')
        kept = LuaHelper.InstantiateLocal(source, parent)
        moved = LuaHelper.InstantiateLocal(source, parent, {x = 5, y = 0, z = 0})
        children = #LuaHelper.GetAllChild(parent)
        missing = LuaHelper.GetComponent(source, 'NoSuchComponent') == nil
    )");
    // The scripts assign without local, so their results are entries of the global table _G. Lua
    // numbers come back as doubles, hence 2.0 for a count.
    const auto globals = state.GetTable("_G");
    EXPECT_EQ(globals->Get("children"), Engine::LuaValue(2.0));
    EXPECT_EQ(globals->Get("missing"), Engine::LuaValue(true));
    ASSERT_EQ(parent->Children().size(), 2u);
    EXPECT_EQ(parent->Children()[0]->LocalPosition().y, 2.0f) << "the zero position keeps the source's";
    EXPECT_EQ(parent->Children()[1]->LocalPosition().x, 5.0f);
    // A number where the object belongs fits no overload, and the script sees that as a Lua error
    // instead of a silent nil.
    EXPECT_THROW(state.DoString("LuaHelper.InstantiateLocal(1)"), Engine::LuaError);
}

// A global copy keeps the source's world place, turn and local scale under a parent that is
// moved and turned.
TEST(LuaHelperTest, AGlobalCopyKeepsTheSourcesWorldPlaceAndTurnUnderATurnedParent) {
    Engine::Scene scene;
    Engine::GameObject* parent = Engine::GameObject::Create("Parent");
    // The parent is both moved and turned, so neither a copied local position nor a copied local
    // angle would give the right world values.
    parent->SetLocalPosition({10, 0, 0});
    parent->SetLocalEulerAngles({0, 0, 90});
    Engine::GameObject* source = Engine::GameObject::Create("Source");
    source->SetLocalPosition({1, 2, 0});
    source->SetLocalEulerAngles({0, 0, 30});
    source->SetLocalScale({2, 2, 2});
    Engine::LuaState state;
    BindLuaHelper(state);
    state.DoString("LuaHelper.InstantiateGlobal(LuaHelper.Find('Source'), LuaHelper.Find('Parent'))");
    ASSERT_EQ(parent->Children().size(), 1u);
    const Engine::GameObject* copy = parent->Children()[0];
    // Turning goes through float trigonometry, so the parts are compared within a tolerance.
    // EXPECT rather than ASSERT lets one run report all three axes.
    const auto near = [](Engine::Vector3 actual, Engine::Vector3 expected) {
        EXPECT_NEAR(actual.x, expected.x, 1e-4f);
        EXPECT_NEAR(actual.y, expected.y, 1e-4f);
        EXPECT_NEAR(actual.z, expected.z, 1e-4f);
    };
    // Seen from the parent the source is offset by (-9, 2), which turned back by 90 degrees is a
    // local place of (2, 9). Turning that by 90 and adding 10 to x gives (1, 2) again.
    near(copy->Position(), {1, 2, 0});
    near(copy->EulerAngles(), {0, 0, 30});
    // The local turn is the source's 30 less the parent's 90, which is -60. The check wants the
    // signed angle; 300 would fail it although it is the same turn.
    near(copy->LocalEulerAngles(), {0, 0, -60});
    near(copy->LocalScale(), {2, 2, 2});
}

TEST(LuaHelperTest, AddComponentAnswersTheOneThereOrAddsTheTemplatesClass) {
    Engine::Scene scene;
    Engine::GameObject* holder = Engine::GameObject::Create("Holder");
    Engine::Animation* animation = holder->AddComponent<Engine::Animation>();
    // The dotted name used here must match the script's text exactly.
    UI::RegisterTemplateComponent<LuaHelperProbe>("Vek.Module.LuaHelperTesting.LuaHelperProbe");
    Engine::LuaState state;
    BindLuaHelper(state);
    // The test for nil before comparing again matters: if both calls failed, nil == nil would pass
    // as the same component. In types, lookups that should fail are compared with nil inside the
    // script, so the returned table holds true there and has no holes.
    state.DoString(R"(
        function add(holder, animation)
            existing = LuaHelper.AddComponent(holder, 'Animation') == animation
            local added = LuaHelper.AddComponent(holder, 'Vek.Module.LuaHelperTesting.LuaHelperProbe')
            again = added ~= nil and LuaHelper.AddComponent(holder, 'LuaHelperProbe') == added
            unknown = LuaHelper.AddComponent(holder, 'NoSuchComponent') == nil
            dotted = LuaHelper.AddComponent(holder, 'Vek.Module.LuaHelperTesting.LuaHelperProbe') == added
            label = LuaHelper.AddComponent(holder, 'UILabel') ~= nil
        end
        function types(holder, animation)
            return {LuaHelper.GetType('UILabel'), LuaHelper.GetType('Vek.Module.LuaHelperTesting.LuaHelperProbe'),
                    LuaHelper.GetType('NoSuchComponent') == nil, LuaHelper.GetType('') == nil,
                    LuaHelper.GetType(nil) == nil, LuaHelper.GetType(animation), LuaHelper.GetType(holder)}
        end
    )");
    // The animation is handed over as a host object so that the script can compare AddComponent's
    // answer with the very component made above.
    state.GetFunction("add")->Call({Engine::LuaValue(Engine::LuaHostObject{holder}),
                                    Engine::LuaValue(Engine::LuaHostObject{animation})});
    const auto globals = state.GetTable("_G");
    EXPECT_EQ(globals->Get("existing"), Engine::LuaValue(true));
    EXPECT_NE(holder->GetComponent<LuaHelperProbe>(), nullptr);
    EXPECT_EQ(globals->Get("again"), Engine::LuaValue(true));
    EXPECT_EQ(globals->Get("unknown"), Engine::LuaValue(true));
    EXPECT_EQ(globals->Get("dotted"), Engine::LuaValue(true)) << "the dotted full name finds the one added";
    EXPECT_EQ(globals->Get("label"), Engine::LuaValue(true));
    ASSERT_NE(holder->GetComponent<Engine::UILabel>(), nullptr) << "a built-in class of the templates";
    // Six AddComponent calls leave three components: the Animation from the start, the probe and
    // the label. The repeated names and the unknown one add nothing.
    EXPECT_EQ(holder->ComponentCount(), 3u) << "nothing added twice";

    const auto types = state.GetFunction("types")->Call({Engine::LuaValue(Engine::LuaHostObject{holder}),
                                                         Engine::LuaValue(Engine::LuaHostObject{animation})});
    ASSERT_TRUE(types);
    // GetType answers a name for a name it knows, the dotted one included, and the class name for
    // a live object. Unknown, empty and nil arguments give nil, seen here as true.
    const std::vector<Engine::LuaValue> expected = {
        Engine::LuaValue(std::string("UILabel")),
        Engine::LuaValue(std::string("Vek.Module.LuaHelperTesting.LuaHelperProbe")),
        Engine::LuaValue(true),
        Engine::LuaValue(true),
        Engine::LuaValue(true),
        Engine::LuaValue(std::string("Animation")),
        Engine::LuaValue(std::string("GameObject"))};
    // Entry i of the vector is entry i + 1 of the Lua table.
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(types->Get(int(i) + 1), expected[i]) << i;
}

TEST(LuaHelperTest, LayerMasksAndRaysFindTheNearestColliderOnTheLayers) {
    Engine::Scene scene;
    scene.MakeActive();
    // Layer names are shared by the whole process, not kept in the scene, so they are cleared
    // again after the script has run.
    Engine::LayerMask::SetLayerName(8, "Ground");
    Engine::LayerMask::SetLayerName(9, "Water");
    Engine::GameObject* near = Engine::GameObject::Create("near");
    near->SetPosition({0, 0, 5});
    // A radius of 1 around z = 5 puts the near surface at z = 4, and the far sphere's at z = 19.
    // Both lie on the same ray, so the answer depends on picking the nearest.
    near->AddComponent<Engine::SphereCollider>()->radius = 1;
    Engine::GameObject* far = Engine::GameObject::Create("far");
    far->SetPosition({0, 0, 20});
    far->AddComponent<Engine::SphereCollider>()->radius = 1;
    Engine::LuaState state;
    BindLuaHelper(state);
    // The second ray runs along x from the origin and passes both spheres, so it must answer nil.
    state.DoString(R"(
        mask = LuaHelper.GetLayerMask('Ground,Water')
        unnamed = LuaHelper.GetLayerMask('Sky')
        local hit = LuaHelper.Raycast({origin = {x = 0, y = 0, z = 0}, direction = {x = 0, y = 0, z = 1}})
        hitNear, distance, z = hit.object == LuaHelper.Find('near'), hit.distance, hit.point.z
        missed = LuaHelper.Raycast({origin = {x = 0, y = 0, z = 0}, direction = {x = 1, y = 0, z = 0}}) == nil
    )");
    Engine::LayerMask::ClearNames();
    const auto globals = state.GetTable("_G");
    // Bits 8 and 9 make 256 + 512 = 768. A name that no layer has adds no bit, which leaves 0 for
    // Sky.
    EXPECT_EQ(globals->Get("mask"), Engine::LuaValue(double((1 << 8) | (1 << 9))));
    EXPECT_EQ(globals->Get("unnamed"), Engine::LuaValue(0.0));
    EXPECT_EQ(globals->Get("hitNear"), Engine::LuaValue(true));
    // The distance is measured to the sphere's surface and not its centre, so it is 4 and not 5.
    // The direction has length 1, so the hit point's z is the same number.
    EXPECT_EQ(globals->Get("distance"), Engine::LuaValue(4.0));
    EXPECT_EQ(globals->Get("z"), Engine::LuaValue(4.0));
    EXPECT_EQ(globals->Get("missed"), Engine::LuaValue(true));
}

TEST(LuaHelperTest, PlayAnimationRunsTheClipEitherWayFromWhereItStands) {
    // Times are in a clip of length 2. Only a clip already at the end it would run towards is
    // moved to the other end: forward at 2 restarts at 0, backward at 0 restarts at 2. From the
    // middle the time is kept, and direction 0 keeps it with speed 0.
    const struct {
        const char* name;
        float timeBefore;
        int direction;
        double time, speed;
        bool reversed;
    } cases[] = {
        {"forward from the end starts again", 2.f, 1, 0.0, 1.0, false},
        {"forward from the middle goes on", 0.5f, 1, 0.5, 1.0, false},
        {"backward from 0 starts at the end", 0.f, -1, 2.0, -1.0, true},
        {"backward from the middle goes back", 1.5f, -1, 1.5, -1.0, true},
        {"held stops the clock", 1.f, 0, 1.0, 0.0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Scene scene;
        Engine::GameObject* holder = Engine::GameObject::Create("Holder");
        auto* animation = holder->AddComponent<Engine::Animation>();
        animation->clips["open"] = 2.f;
        // The clip has to be playing before its time is set, so that each case begins from a known
        // place.
        animation->Play("open");
        animation->SetTime(c.timeBefore);
        Engine::LuaState state;
        BindLuaHelper(state);
        // The unknown clip is asked for first. The cases that keep their time therefore also show
        // that a failed call does not disturb the clip that is running.
        state.DoString(R"(
            function play(animation, direction)
                missing = LuaHelper.PlayAnimation(animation, 'close', 1) == nil
                local s = LuaHelper.PlayAnimation(animation, 'open', direction)
                name, time, length, speed = s.name, s.time, s.length, s.speed
            end
        )");
        state.GetFunction("play")->Call(
            {Engine::LuaValue(Engine::LuaHostObject{animation}), Engine::LuaValue(double(c.direction))});
        const auto globals = state.GetTable("_G");
        EXPECT_EQ(globals->Get("name"), Engine::LuaValue(std::string("open")));
        EXPECT_EQ(globals->Get("time"), Engine::LuaValue(c.time));
        EXPECT_EQ(globals->Get("length"), Engine::LuaValue(2.0));
        EXPECT_EQ(globals->Get("speed"), Engine::LuaValue(c.speed));
        EXPECT_EQ(globals->Get("missing"), Engine::LuaValue(true));
        // The same clock is read again from C++, so the values the script saw are those of the
        // real component and not of a detached copy.
        EXPECT_FLOAT_EQ(animation->time(), float(c.time));
        EXPECT_EQ(animation->isReversed(), c.reversed);
        // This holds for direction 0 too: a held clip has speed 0 but still counts as playing.
        EXPECT_TRUE(animation->isPlaying());
    }
}

} // namespace
} // namespace Vek::Module
