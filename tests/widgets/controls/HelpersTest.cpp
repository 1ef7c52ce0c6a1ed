/*
 * Exercises small helper components one at a time: a switcher, event parameters read from a
 * template, a tween reset, an input clearer, aligners, a logo material, an animator start and a
 * text panel. Most tests build a few objects, set the helper's fields, run a frame and read the
 * result from a neighbouring component. Some helpers are called directly instead and need no
 * frame. Log listeners and a static text provider outlive a single test, so the tests that set
 * them also take them away.
 */
#include "ListTestScene.h"

#include "engine/log/EngineLog.h"
#include "engine/ui/Animation.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "engine/ui/UIWidget.h"
#include "ui/template/WindowTemplateBuilder.h"
#include "widgets/controls/AlignHelpers.h"
#include "widgets/controls/SmallActions.h"
#include "widgets/controls/TemplateHelpers.h"

#include <string>
#include <vector>

namespace Vek::Module::Widgets {
namespace {

using Engine::GameObject;
using Engine::Vector3;

// Adds nothing to the scene fixture but a name under which these tests are grouped, and a base for
// the alignment tests.
class HelpersTest : public Testing::SceneTest {};

// An index inside the list enables that component and disables the others. Index 3 of three
// components selects nothing: the result is null and even the component enabled before is switched
// off.
TEST_F(HelpersTest, SwitcherEnablesExactlyTheSelectedComponent) {
    GameObject* object = GameObject::Create("Switch", root);
    auto* switcher = object->AddComponent<InfoSwitcher>();
    for (int i = 0; i < 3; ++i)
        switcher->components.push_back(GameObject::Create("Info", object)->AddComponent<EventParam>());
    EXPECT_EQ(switcher->Select(1), switcher->components[1]);
    EXPECT_FALSE(switcher->components[0]->Enabled());
    EXPECT_TRUE(switcher->components[1]->Enabled());
    EXPECT_EQ(switcher->Select(3), nullptr);
    for (Engine::Component* component : switcher->components) EXPECT_FALSE(component->Enabled());
}

// A template's event parameters, each by its name; one that does not read is logged and
// keeps its default.
TEST_F(HelpersTest, ATemplateGivesTheEventParametersByName) {
    // The type has to be registered before the JSON is built, as the template refers to it by
    // name.
    RegisterEventParamTemplates();
    std::vector<std::string> warnings;
    const int listener = Engine::EngineLog::AddListener(
        [&warnings](Engine::LogType, std::string_view message, std::string_view, bool) {
            warnings.emplace_back(message);
        });
    std::string error;
    // The values are strings and are converted by field: "4" fits an integer, while "many" does
    // not and leaves iparam1 at 0. One bad value does not stop the other fields or the build.
    GameObject* made = UI::BuildWindowTemplateFromJson(
        R"({"prefab": "UI/Test/Params", "root": {"name": "Button", "components": [
              {"type": "Vek.Module.Widgets.EventParam", "iparam0": "4", "iparam1": "many",
               "fparam1": "0.5", "sparam0": "gold", "colour": "red"}]}})",
        &error);
    // Removed before the assertions, because a failed ASSERT returns at once and would leave a
    // listener that writes to a destroyed vector.
    Engine::EngineLog::RemoveListener(listener);
    ASSERT_NE(made, nullptr) << error;
    const auto* param = made->GetComponent<EventParam>();
    ASSERT_NE(param, nullptr);
    EXPECT_EQ(param->iparam0, 4);
    EXPECT_EQ(param->iparam1, 0);
    EXPECT_FLOAT_EQ(param->fparam1, 0.5f);
    EXPECT_EQ(param->sparam0, "gold");
    int logged = 0;
    // Each warning adds 1 if it holds either text, so unrelated log lines do not disturb the count
    // of two.
    for (const std::string& line : warnings)
        logged += line.find("(EventParam): \"many\" is no value of iparam1") != std::string::npos ||
                  line.find("(EventParam): \"red\" is no value of colour") != std::string::npos;
    EXPECT_EQ(logged, 2);
}

TEST_F(HelpersTest, TweenStartsWhereTheObjectStands) {
    GameObject* object = GameObject::Create("Moving", root);
    object->SetLocalPosition({10.f, 20.f, 0.f});
    // The tween is disabled so that it cannot move the object while the reset reads its position.
    object->AddComponent<Engine::TweenPosition>()->SetEnabled(false);
    object->AddComponent<ResetTweenPosition>()->offset = {0.f, 30.f, 0.f};
    Frames(1);
    auto* tween = object->GetComponent<Engine::TweenPosition>();
    // The start is the object's own position and the end adds the offset to it: y 20 + 30 = 50,
    // with x unchanged.
    EXPECT_EQ(tween->from, (Vector3{10.f, 20.f, 0.f}));
    EXPECT_EQ(tween->to, (Vector3{10.f, 50.f, 0.f}));
}

TEST_F(HelpersTest, InputClearsOnlyItsPlaceholderText) {
    GameObject* object = GameObject::Create("Input", root);
    auto* input = object->AddComponent<Engine::UIInput>();
    input->defaultText = "Type a name";
    auto* clearer = object->AddComponent<AutoClearInput>();
    clearer->input = input;
    input->value("Type a name");
    // The click arrives as a message, as from the UI. The text equals the placeholder and is
    // cleared, while the typed text in the second half differs and has to survive.
    object->SendMessage("OnClick");
    EXPECT_EQ(input->value(), "");
    input->value("Liu");
    clearer->OnClick();
    EXPECT_EQ(input->value(), "Liu");
}

// A reference 200 × 100 centred at (0, 0); the aligned widget is 40 × 20.
class AlignTest : public HelpersTest {
protected:
    // Places a widget with the given pivot and returns its position relative to the parent it
    // shares with the reference. Each call builds a fresh parent, so earlier cases cannot affect
    // later ones.
    Vector3 Aligned(Engine::Pivot pivot, HorAnchor h, float horBase, VerAnchor v, float verBase) {
        GameObject* parent = GameObject::Create("Parent", root);
        GameObject* reference = GameObject::Create("Reference", parent);
        reference->AddComponent<Engine::UIWidget>()->SetDimensions(200, 100);
        GameObject* object = GameObject::Create("Aligned", parent);
        auto* widget = object->AddComponent<Engine::UIWidget>();
        widget->SetDimensions(40, 20);
        widget->pivot(pivot);
        auto* align = object->AddComponent<SimpleAlign>();
        align->rely = reference;
        align->horAnchor = h;
        align->horBase = horBase;
        align->verAnchor = v;
        align->verBase = verBase;
        // Without an offset, the anchors, bases and pivot alone decide the result.
        align->horOffset = 0;
        align->Align();
        return object->LocalPosition();
    }
};

// The widget's box stays in the same corner, but its position is that of its pivot. At the top
// left a corner pivot gives (-100, 50), and a centre pivot lies half the size further in: -100 +
// 20 = -80 and 50 - 10 = 40. At the bottom right a top-left pivot gives 100 - 40 = 60 and -50 + 20
// = -30.
TEST_F(AlignTest, WidgetLandsInsideTheAnchoredCornerWhateverItsPivot) {
    using P = Engine::Pivot;
    struct Case {
        P pivot;
        HorAnchor h;
        float hb;
        VerAnchor v;
        float vb;
        Vector3 expected;
    };
    const std::vector<Case> cases{
        {P::TopLeft, HorAnchor::Left, 0.f, VerAnchor::Top, 0.f, {-100.f, 50.f, 0.f}},
        {P::Center, HorAnchor::Left, 0.f, VerAnchor::Top, 0.f, {-80.f, 40.f, 0.f}},
        {P::BottomLeft, HorAnchor::Left, 0.f, VerAnchor::Top, 0.f, {-100.f, 30.f, 0.f}},
        {P::TopLeft, HorAnchor::Right, 1.f, VerAnchor::Bottom, 1.f, {60.f, -30.f, 0.f}},
        {P::BottomRight, HorAnchor::Right, 1.f, VerAnchor::Bottom, 1.f, {100.f, -50.f, 0.f}},
        {P::Center, HorAnchor::Center, 0.5f, VerAnchor::Center, 0.5f, {0.f, 0.f, 0.f}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Aligned(c.pivot, c.h, c.hb, c.v, c.vb), c.expected) << static_cast<int>(c.pivot);
}

// The ends (0, 0) and (30, 40) make a 3-4-5 triangle: the middle is (15, 20) and the length 50.
// The line sits in the middle, with its length as z scale.
TEST_F(HelpersTest, LineStretchesBetweenItsEnds) {
    GameObject* holder = GameObject::Create("Holder", root);
    auto* aligner = holder->AddComponent<UILineAligner>();
    aligner->start = GameObject::Create("A", holder);
    aligner->end = GameObject::Create("B", holder);
    aligner->line = GameObject::Create("Line", holder);
    aligner->end->SetLocalPosition({30.f, 40.f, 0.f});
    // A zero offset keeps the start exactly at the origin, which the expected middle relies on.
    aligner->startOffset = {0.f, 0.f, 0.f};
    aligner->scaleOffset = {2.f, 3.f, 1.f};
    Frames(1);
    EXPECT_EQ(aligner->line->LocalPosition(), (Vector3{15.f, 20.f, 0.f}));
    EXPECT_FLOAT_EQ(aligner->line->LocalScale().z, 50.f);
    // The mesh's far end (z = 0.5 of its length) reaches the end node.
    const Vector3 tip = holder->InverseTransformPoint(aligner->line->TransformPoint({0.f, 0.f, 0.5f}));
    // A tolerance is needed here because the point has gone through a rotation and back.
    EXPECT_NEAR(tip.x, 30.f, 1e-3f);
    EXPECT_NEAR(tip.y, 40.f, 1e-3f);
    EXPECT_NEAR(tip.z, 0.f, 1e-3f);
}

TEST_F(HelpersTest, LogoTakesTheEdgeShaderOnceItsWidgetIsDrawn) {
    GameObject* logo = GameObject::Create("Logo", root);
    auto* texture = logo->AddComponent<Engine::UITexture>();
    texture->mainTexture = std::make_shared<Engine::Texture2D>(4, 4);
    // While the widget is off, a frame passes without the helper setting a material. It has to
    // keep waiting and act on a later frame, once the widget is on.
    texture->SetEnabled(false); // not drawn yet
    auto* action = logo->AddComponent<LogoAction>();
    action->Widget = texture;
    Frames(1);
    EXPECT_EQ(texture->material, nullptr);
    texture->SetEnabled(true);
    Frames(1);
    ASSERT_NE(texture->material, nullptr);
    EXPECT_EQ(texture->material->shader, LogoAction::kShader);
    // The new material must carry the widget's own texture over, or the logo would lose its
    // picture.
    EXPECT_EQ(texture->material->mainTexture(), texture->mainTexture);
    EXPECT_EQ(action->widgetMaterial, texture->material);
}

TEST_F(HelpersTest, LordStartsInItsIdleState) {
    GameObject* lord = GameObject::Create("Lord", root);
    // Kept inactive while the states and the animator reference are set, so that the control
    // starts with both in place.
    lord->SetActive(false);
    auto* animator = lord->AddComponent<Engine::Animator>();
    // The walking state is added first, so a control that merely took the first state would fail.
    animator->AddState("Base Layer.walk", 1.f, true);
    animator->AddState("Base Layer.daiji", 1.f, true);
    lord->AddComponent<LordControl>()->anima = animator;
    lord->SetActive(true);
    Frames(1);
    EXPECT_EQ(animator->currentStateHash(), Engine::Animator::StringToHash("Base Layer.daiji"));
}

// The label is the one its maker set, else the label of the child "Label" (a window built
// from its template).
TEST_F(HelpersTest, PropertyPanelShowsTheAttributeDescriptionsWhenItStarts) {
    // The provider is static and shared by all panels, which is why it is set back to null at the
    // end.
    PropertyPanel::propsDescribe = [] { return std::string("Attack: damage dealt"); };
    for (const bool setByMaker : {true, false}) {
        GameObject* window = GameObject::Create("PropertyPanel", root);
        window->SetActive(false);
        // In the first round the label's name is not the expected path, so the panel can only use
        // the reference it was given. In the second round no reference is set and the panel has to
        // find the label by that path.
        auto* label = GameObject::Create(setByMaker ? "text" : PropertyPanel::kLabelPath, window)
                          ->AddComponent<Engine::UILabel>();
        auto* panel = window->AddComponent<PropertyPanel>();
        if (setByMaker) panel->lable = label;
        // The window wakes up only now, after the label reference is settled, because the panel
        // fills its text when it starts.
        window->SetActive(true);
        Frames(1);
        EXPECT_EQ(panel->lable, label) << setByMaker;
        EXPECT_EQ(label->text(), "Attack: damage dealt") << setByMaker;
    }
    PropertyPanel::propsDescribe = nullptr;
}

} // namespace
} // namespace Vek::Module::Widgets
