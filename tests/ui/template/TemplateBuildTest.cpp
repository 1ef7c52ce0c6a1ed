// Templates from source to built tree: the compiled form builds the same tree as the
// source, every property lands on its widget, copies keep every setting, and game
// components are made by their registered factories.

#include "TemplateTestSupport.h"

#include "engine/ui/Animation.h"
#include "engine/ui/AnimationMoves.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/Texture2D.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "tests/core/LogCapture.h"
#include "tests/ui/UiScreen.h"
#include "ui/framework/MUIRootModel.h"
#include "ui/framework/MenuTween.h"
#include "ui/framework/Window.h"
#include "ui/template/TemplateComponents.h"
#include "ui/template/UiWiring.h"
#include "ui/template/WindowTemplateBuilder.h"

#include <nlohmann/json.hpp>

#include <map>

namespace Vek::Module::UI::Testing {
namespace {

using Engine::GameObject;

// Builds window templates from JSON text in a test scene and inspects the objects, component
// settings and references that come out. The larger fixture also goes through the compiled form,
// while most tests write a small template inline and build it directly. Component types are
// registered before the build that names them, and log captures are opened before the call whose
// messages they check. A refused template shows as a null result with an error text, while an
// unknown component or an unreadable game setting leaves the tree standing and a line in the log.
class TemplateBuildTest : public SceneTest {
protected:
    std::string source = ReadFixture("EveryWidget.json");

    // Compiles the fixture text to bytes and builds from those bytes, so a setting lost in either
    // step shows in the result. The checks in here do not stop the test, and the result may be
    // null, so callers assert on it before use.
    GameObject* FromBytes() {
        std::string asset, error;
        std::string bytes = CompileWindowTemplate(source, "EveryWidget.json", &asset, &error);
        EXPECT_EQ(asset, "EveryWidget");
        EXPECT_FALSE(bytes.empty()) << error;
        GameObject* built = BuildWindowTemplate(bytes, &error);
        EXPECT_NE(built, nullptr) << error;
        return built;
    }
};

TEST_F(TemplateBuildTest, CompiledFormBuildsTheAuthoredTreeWithEveryProperty) {
    GameObject* built = FromBytes();
    ASSERT_NE(built, nullptr);
    std::string error;
    GameObject* direct = BuildWindowTemplateFromJson(source, &error);
    ASSERT_NE(direct, nullptr) << error;
    // Comparing the two descriptions shows that both routes agree, but not that they are right: a
    // property dropped by both would still match. The value checks below cover that.
    EXPECT_EQ(DescribeTree(*built), DescribeTree(*direct));

    // The template is inactive; authored flags and places below it are kept.
    EXPECT_FALSE(built->ActiveSelf());
    EXPECT_FALSE(built->FindChild("Plain")->ActiveSelf());
    EXPECT_TRUE(built->FindChild("Title")->ActiveSelf());
    GameObject* back = built->FindChild("Back");
    EXPECT_EQ(back->LocalPosition(), (Engine::Vector3{-12.5f, 40.f, 0.f}));
    EXPECT_EQ(back->LocalScale(), (Engine::Vector3{2.f, 0.5f, 1.f}));
    EXPECT_EQ(built->FindChild("Title")->LocalPosition(), (Engine::Vector3{0.f, 120.f, 1.f}));

    auto* panel = built->GetComponent<Engine::UIPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->depth(), 3);
    EXPECT_FLOAT_EQ(panel->alpha, 0.9f);
    EXPECT_EQ(panel->clipping, Engine::UIPanel::Clipping::SoftClip);
    EXPECT_EQ(panel->baseClipRegion, (Engine::Vector4{10.f, 20.f, 300.f, 200.f}));
    EXPECT_EQ(panel->renderQueue, Engine::UIPanel::RenderQueue::StartAt);
    EXPECT_EQ(panel->startingRenderQueue, 3100);

    auto* sprite = back->GetComponent<Engine::UISprite>();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->width(), 640);
    EXPECT_EQ(sprite->pivot(), Engine::Pivot::TopLeft);
    // "alpha" refines the colour whatever the order of the keys.
    EXPECT_EQ(sprite->color, (Engine::Color{0x33 / 255.f, 0x66 / 255.f, 0x99 / 255.f, 0.5f}));
    // This test sets no atlas source, yet the sprite is expected to hold an atlas object that
    // carries the authored name.
    ASSERT_NE(sprite->atlas, nullptr);
    EXPECT_EQ(sprite->atlas->name, "common");
    EXPECT_EQ(sprite->spriteName, "frame_3");
    EXPECT_EQ(sprite->type, Engine::UISprite::Type::Sliced);
    auto* gauge = built->FindChild("Gauge")->GetComponent<Engine::UISprite>();
    ASSERT_NE(gauge, nullptr);
    EXPECT_EQ(gauge->type, Engine::UISprite::Type::Filled);
    EXPECT_EQ(gauge->fillDirection, Engine::UISprite::FillDirection::Radial180);
    EXPECT_TRUE(gauge->invert);
    EXPECT_FLOAT_EQ(gauge->fillAmount, 0.75f);

    auto* title = built->FindChild("Title")->GetComponent<Engine::UILabel>();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), "[b]Hello[/b]");
    EXPECT_EQ(title->fontSize, 28);
    EXPECT_EQ(title->overflowMethod, Engine::UILabel::Overflow::ClampContent);
    EXPECT_EQ(title->effectStyle, Engine::UILabel::Effect::Outline);
    EXPECT_FALSE(title->supportEncoding);
    EXPECT_EQ(title->width(), 400);

    auto* grid = built->FindChild("List/Grid")->GetComponent<Engine::UIGrid>();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->arrangement, Engine::UIGrid::Arrangement::Vertical);
    EXPECT_EQ(grid->pivot, Engine::Pivot::Center);
    EXPECT_FLOAT_EQ(grid->cellHeight, 64.5f);
    EXPECT_EQ(grid->maxPerLine, 2);
    EXPECT_NE(built->FindChild("List/Grid/Cell")->GetComponent<Engine::UIDragScrollView>(), nullptr);
    auto* scroll = built->FindChild("List")->GetComponent<Engine::UIScrollView>();
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->dragEffect, Engine::UIScrollView::DragEffect::Momentum);
    EXPECT_FLOAT_EQ(scroll->momentumAmount, 120.f);

    auto* input = built->FindChild("Name")->GetComponent<Engine::UIInput>();
    ASSERT_NE(input, nullptr);
    // The template can name the label only as text, so this compares pointers to show that the
    // name was resolved to the component on the child object.
    EXPECT_EQ(input->label.Get(), built->FindChild("Name/Text")->GetComponent<Engine::UILabel>());
    EXPECT_EQ(input->value(), "Vek");
    EXPECT_EQ(input->characterLimit, 12);

    auto* play = built->FindChild("Ok")->GetComponent<Engine::UIPlayTween>();
    ASSERT_NE(play, nullptr);
    // Here the reference resolves to the object itself, not to one of its components as with the
    // input's label.
    EXPECT_EQ(play->tweenTarget.Get(), built->FindChild("Ok/Face"));
    EXPECT_EQ(play->playDirection, Engine::UITweener::Direction::Reverse);
    EXPECT_EQ(play->trigger, Engine::UIPlayTween::Trigger::None);
    auto* move = built->FindChild("Ok/Face")->GetComponent<Engine::TweenPosition>();
    ASSERT_NE(move, nullptr);
    EXPECT_EQ(move->from, (Engine::Vector3{0.f, -20.f, 0.f}));
    EXPECT_EQ(move->to, (Engine::Vector3{0.f, 0.f, 2.f}));
    EXPECT_EQ(move->method, Engine::Ease::EaseOut);
    EXPECT_EQ(move->style, Engine::UITweener::Style::PingPong);
    EXPECT_FLOAT_EQ(move->duration, 0.3f);
}

TEST_F(TemplateBuildTest, CopiesOfTheTemplateKeepEverySettingAndPointIntoThemselves) {
    GameObject* built = FromBytes();
    ASSERT_NE(built, nullptr);
    GameObject* copy = Engine::Object::Instantiate(*built);
    ASSERT_NE(copy, nullptr);
    std::string described = DescribeTree(*copy);
    EXPECT_EQ(described, DescribeTree(*built));
    // References were re-pointed at the copy's own objects, not left on the template.
    EXPECT_EQ(described.find("!outside"), std::string::npos) << described;
    // Pointer checks within the copy back up the description: a label still belonging to the
    // template would have the same settings but a different address.
    EXPECT_EQ(copy->FindChild("Name")->GetComponent<Engine::UIInput>()->label.Get(),
              copy->FindChild("Name/Text")->GetComponent<Engine::UILabel>());
    EXPECT_EQ(copy->FindChild("Ok")->GetComponent<Engine::UIButton>()->tweenTarget.Get(),
              copy->FindChild("Ok/Face"));
}

// Carries no data. Finding one on an object is the evidence that the registered factory ran for
// that node.
struct Marker : Engine::Component {
    std::string_view TypeName() const override { return "Marker"; }
};

TEST_F(TemplateBuildTest, GameComponentsComeFromTheirFactoriesAndUnknownOnesAreSkippedWithALogLine) {
    // The name given here is what a template's "type" is matched against. It is independent of
    // TypeName, which returns just "Marker".
    RegisterTemplateComponent("Vek.Test.Marker",
                              [](GameObject& node) { return node.AddComponent<Marker>(); });
    // The unknown type stands between known ones on purpose of the check: the marker before it and
    // the widget after it must both appear. The marker is listed on the root and on the child, so
    // one registration has to serve several nodes.
    const std::string withComponents = R"({"prefab": "UI/Test/Games", "root": {"name": "Games",
        "components": [{"type": "UIPanel"}, {"type": "Vek.Test.Marker"}, {"type": "Vek.Test.Missing"}, {"type": "UIWidget"}],
        "children": [{"name": "Inner", "components": [{"type": "Vek.Test.Marker"}]}]}})";
    LogLines log;
    std::string error;
    GameObject* built = BuildWindowTemplateFromJson(withComponents, &error);
    ASSERT_NE(built, nullptr) << error;
    EXPECT_NE(built->GetComponent<Marker>(), nullptr);
    EXPECT_NE(built->FindChild("Inner")->GetComponent<Marker>(), nullptr);
    // The components after the unknown one are still added.
    EXPECT_NE(built->GetComponent<Engine::UIWidget>(), nullptr);
    EXPECT_TRUE(log.Has(Engine::LogType::Warning, "Vek.Test.Missing")) << "the skipped class is named";
}

// A factory may look up widgets below its node while it runs, so the child nodes and their
// built-in components must exist before game components are made. Creating each node's components
// on the way down would leave this lookup with null.
TEST_F(TemplateBuildTest, AGameComponentsFactoryFindsTheWidgetsOfTheNodesBelowIt) {
    Engine::UILabel* found = nullptr;
    // The lookup happens inside the factory and its result is kept outside, because a search made
    // after the build would succeed whatever the order of creation.
    RegisterTemplateComponent("Vek.Test.Marker", [&found](GameObject& node) {
        found = node.GetComponentAt<Engine::UILabel>("Body/Text");
        return node.AddComponent<Marker>();
    });
    std::string error;
    GameObject* built = BuildWindowTemplateFromJson(R"({"prefab": "UI/Test/Tip", "root": {"name": "Tip",
        "components": [{"type": "Vek.Test.Marker"}], "children": [{"name": "Body", "children": [
            {"name": "Text", "components": [{"type": "UILabel"}]}]}]}})",
                                                    &error);
    ASSERT_NE(built, nullptr) << error;
    // Two null pointers would also be equal, so the next check is needed to show that the label
    // was really found.
    EXPECT_EQ(found, built->GetComponentAt<Engine::UILabel>("Body/Text"));
    EXPECT_NE(found, nullptr);
}

TEST_F(TemplateBuildTest, AWindowsMenuTweenTakesItsContainersAndPlayFlagsFromTheTemplate) {
    // Must come before the build: a type with no registration is skipped with a warning, and the
    // component lookups below would then return null.
    UiWiring::RegisterTemplateComponents();
    Core::Testing::LogCapture log;
    std::string error;
    // The container list is split at commas into paths that start from the component's own node,
    // with "." for that node itself. "Frame,.,Missing" therefore names the child, the root and a
    // path that leads nowhere.
    GameObject* built = BuildWindowTemplateFromJson(R"({"prefab": "UI/Test/Box", "root": {"name": "Box",
        "components": [{"type": "UIWidget"}, {"type": "Vek.Module.UI.MenuTween", "tweenType": "TweenPosition1",
            "panelContainerList": "Frame,.,Missing", "isPlayOpenTween": "false", "isPlayCloseTween": "no"}],
        "children": [{"name": "Frame", "components": [{"type": "UISprite"}]},
            {"name": "Replay", "components": [{"type": "UISprite"},
                {"type": "Vek.Module.UI.UI_PlayTweenForMenu", "widget": "."}]}]}})",
                                                    &error);
    ASSERT_NE(built, nullptr) << error;
    const auto* tween = built->GetComponent<MenuTween>();
    ASSERT_NE(tween, nullptr);
    EXPECT_EQ(tween->tweenType, MenuTweenType::TweenPosition1);
    // The size is asserted first because the next lines index the list. Two entries from three
    // names also shows that the missing one leaves no null gap.
    ASSERT_EQ(tween->panelContainerList.size(), 2u) << "the missing container is left out";
    EXPECT_EQ(tween->panelContainerList[0].Get(), built->GetComponentAt<Engine::UIWidget>("Frame"));
    EXPECT_EQ(tween->panelContainerList[1].Get(), built->GetComponent<Engine::UIWidget>());
    EXPECT_FALSE(tween->isPlayOpenTween);
    // "false" was read and turned the open flag off, while "no" is not a recognised word. The
    // close flag thus stays true and the text is reported in the log.
    EXPECT_TRUE(tween->isPlayCloseTween) << "a flag that is neither true nor false keeps its default";
    EXPECT_TRUE(log.Contains("container \"Missing\" has no widget"));
    EXPECT_TRUE(log.Contains("isPlayCloseTween \"no\" is neither true nor false"));
    const auto* replay = built->GetComponentAt<UI_PlayTweenForMenu>("Replay");
    ASSERT_NE(replay, nullptr);
    // The "." is resolved from the node that carries the component, so it means the sprite on
    // "Replay" and not the widget on the root.
    EXPECT_EQ(replay->widget.Get(), built->GetComponentAt<Engine::UIWidget>("Replay"));
}

// A window of any class names its background and whether its open tween plays by itself;
// an instance on a screen wider than the background is made for covers it edge to edge.
TEST_F(TemplateBuildTest, AWindowTakesItsBackgroundAndTweenFlagFromTheTemplateAndCoversAWideScreen) {
    UiWiring::RegisterTemplateComponents();
    Core::Testing::LogCapture log;
    std::string error;
    // The root holds readable settings and "Odd" holds unreadable ones, so one build covers both.
    // A bad setting on the inner window must not disturb the outer one or stop the build.
    GameObject* built = BuildWindowTemplateFromJson(R"({"prefab": "UI/Test/Wide", "root": {"name": "Wide",
        "components": [{"type": "UIPanel"}, {"type": "Vek.Module.UI.Window", "windowBG": "BG",
            "isPlayTweenAuto": "false"}],
        "children": [{"name": "BG", "components": [{"type": "UITexture", "width": 1280, "height": 720}]},
            {"name": "Odd", "components": [{"type": "UIPanel"}, {"type": "Vek.Module.UI.Window",
                "windowBG": "Missing", "isPlayTweenAuto": "maybe"}]}]}})",
                                                    &error);
    ASSERT_NE(built, nullptr) << error;
    const auto* authored = built->GetComponent<Window>();
    ASSERT_NE(authored, nullptr);
    EXPECT_EQ(authored->windowBG.Get(), built->GetComponentAt<Engine::UIWidget>("BG"));
    EXPECT_FALSE(authored->isPlayTweenAuto);
    const auto* odd = built->GetComponentAt<Window>("Odd");
    ASSERT_NE(odd, nullptr);
    EXPECT_EQ(odd->windowBG.Get(), nullptr);
    // "maybe" leaves the default of true in place. The outer window's "false" shows that the
    // setting is otherwise obeyed.
    EXPECT_TRUE(odd->isPlayTweenAuto);
    EXPECT_TRUE(log.Contains("windowBG \"Missing\" has no widget"));
    EXPECT_TRUE(log.Contains("isPlayTweenAuto \"maybe\" is neither true nor false"));

    // The screen is 1600 by 720 and the background 1280 by 720. Height already fits at a scale of
    // 1, but width needs 1600 / 1280 = 1.25.
    GameObject* screen = Vek::Testing::CreateUiScreen({1600.f, 720.f}, 720);
    GameObject* copy = Engine::Object::Instantiate(*built, screen);
    auto* window = copy->GetComponent<Window>();
    ASSERT_NE(window, nullptr);
    Engine::UIWidget* background = copy->GetComponentAt<Engine::UIWidget>("BG");
    // Asserted before Init, because a reference still aimed at the template's background would
    // make the fitting act on the wrong object.
    ASSERT_EQ(window->windowBG.Get(), background) << "the copy fits its own background";
    window->Init();
    EXPECT_FLOAT_EQ(background->GetGameObject()->LocalScale().x, 1600.f / 1280.f);
    // The larger ratio goes to both axes, so the picture keeps its shape. At 1.25 it measures 1600
    // by 900, reaching 90 units past the screen at top and bottom.
    EXPECT_FLOAT_EQ(background->GetGameObject()->LocalScale().y, 1600.f / 1280.f);
    // Fitting the copy must leave the template at its authored scale, or the next copy would start
    // from an already enlarged background.
    EXPECT_FLOAT_EQ(built->GetComponentAt<Engine::UIWidget>("BG")->GetGameObject()->LocalScale().x, 1.f);
    MUIRootModel::Forget();
}

// Stands for a game class derived from a built-in widget. Passing the class itself to
// CloneableComponent lets a copy of the window hold a TintedLabel again, which the test's last
// lines look up by that type.
struct TintedLabel : Engine::CloneableComponent<TintedLabel, Engine::UILabel> {
    std::string_view TypeName() const override { return "TintedLabel"; }
    // Receives the properties that are not the label's. The comparator is part of the map's type,
    // so the expected map in the test has to spell it out too for the two to compare.
    std::map<std::string, std::string, std::less<>> own;
};

TEST_F(TemplateBuildTest, AComponentExtendingALabelReadsTheLabelsPropertiesFromTextsAndKeepsTheRest) {
    // "UIControl" is not involved here: the second argument names the built-in type whose
    // properties are read first, and the callback then gets the texts that remain.
    RegisterTemplateComponentExtending<TintedLabel>("Vek.Test.TintedLabel", "UILabel",
                                                    [](TintedLabel& label, const TemplateTexts& rest) {
                                                        label.own = {rest.begin(), rest.end()};
                                                    });
    // Values are written as text even where the property is a number, so each one is converted by
    // the property it lands on. "width" is a label property with an unreadable value, and "shade"
    // is no label property at all.
    const std::string withLabel = R"({"prefab": "UI/Test/Tinted", "root": {"name": "Tinted", "components": [
        {"type": "Vek.Test.TintedLabel", "fontSize": "22", "color": "ff0000", "pivot": "Left", "depth": "7",
         "overflowMethod": "ResizeFreely", "text": "Attack", "width": "wide", "shade": "3"}]}})";
    LogLines log;
    std::string error;
    GameObject* built = BuildWindowTemplateFromJson(withLabel, &error);
    ASSERT_NE(built, nullptr) << error;
    auto* label = built->GetComponent<TintedLabel>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->fontSize, 22);
    // Six hex digits give red, green and blue: ff is 255 / 255 = 1 and 00 is 0. With no alpha
    // digits the colour is opaque.
    EXPECT_EQ(label->color, (Engine::Color{1.f, 0.f, 0.f, 1.f}));
    EXPECT_EQ(label->pivot(), Engine::Pivot::Left);
    EXPECT_EQ(label->depth(), 7);
    EXPECT_EQ(label->overflowMethod, Engine::UILabel::Overflow::ResizeFreely);
    EXPECT_EQ(label->text(), "Attack");
    // A text that does not read as its property is named in the log and left out.
    EXPECT_TRUE(log.Has(Engine::LogType::Warning, "\"width\" \"wide\""));
    // The whole map is compared, so nothing the label consumed may be handed on. That includes
    // "width": its text failed to read, but it is still the label's property and does not count as
    // a remainder.
    EXPECT_EQ(label->own, (std::map<std::string, std::string, std::less<>>{{"shade", "3"}}));

    // A copy of the built window keeps what the texts set.
    GameObject* copy = Engine::Object::Instantiate(*built);
    EXPECT_EQ(copy->GetComponent<TintedLabel>()->fontSize, 22);
}

TEST_F(TemplateBuildTest, ExtendingATypeThatIsNotBuiltInRegistersNothing) {
    LogLines log;
    // The base type has to be one the builder knows, since its property reader is what gets
    // reused. With an unknown base the call logs an error naming it and leaves the new name
    // without an entry.
    RegisterTemplateComponentExtending<TintedLabel>("Vek.Test.Nowhere", "UIGlow");
    EXPECT_EQ(FindTemplateTextComponent("Vek.Test.Nowhere"), nullptr);
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "UIGlow"));
}

// The first node gives no settings and so shows the defaults used in a window template. The second
// gives its own, which must replace those defaults rather than scale or add to them.
TEST_F(TemplateBuildTest, AWindowsParticlesAreSizedInItsPixelsUnlessTheTemplateSizesThem) {
    std::string error;
    GameObject* built = BuildWindowTemplateFromJson(
        R"({"prefab": "UI/Test/Sparks", "root": {"name": "Sparks", "children": [
            {"name": "Plain", "components": [{"type": "ParticleSystem"}]},
            {"name": "Given", "components": [{"type": "ParticleSystem", "startSize": 30, "startSpeed": 5,
              "shapeAngle": 90, "maxParticles": 8, "startColor": "ffcc00"}]}]}})",
        &error);
    ASSERT_NE(built, nullptr) << error;
    const auto* plain = built->FindChild("Plain")->GetComponent<Engine::ParticleSystem>();
    EXPECT_FLOAT_EQ(plain->startSize, 12.f) << "a dot a player sees, not one unit of the world";
    EXPECT_FLOAT_EQ(plain->startSpeed, 60.f);
    EXPECT_FLOAT_EQ(plain->shapeAngle, 90.f) << "a burst fans out rather than stacking on one dot";
    const auto* given = built->FindChild("Given")->GetComponent<Engine::ParticleSystem>();
    EXPECT_FLOAT_EQ(given->startSize, 30.f);
    EXPECT_FLOAT_EQ(given->startSpeed, 5.f);
    EXPECT_FLOAT_EQ(given->shapeAngle, 90.f);
    EXPECT_EQ(given->maxParticles, 8);
    // In "ffcc00" the green part is cc, which is 204, and 204 / 255 = 0.8.
    EXPECT_FLOAT_EQ(given->startColor.g, 0.8f);
    Engine::Object::DestroyImmediate(built);
}

TEST_F(TemplateBuildTest, ProgressBarsParticlesAndAnimationsCarryTheirSettingsAndABrokenClipListIsAnError) {
    // Puts a clip list into an otherwise valid template, so a refusal can come only from that
    // list. Inside this test the name hides the fixture's own source text.
    const auto source = [](const std::string& clips) {
        return R"({"prefab": "UI/Test/Effects", "root": {"name": "Effects", "components": [
            {"type": "UIProgressBar", "foregroundWidget": "Fill", "value": 0.25},
            {"type": "ParticleSystem", "playOnAwake": false, "burstCount": 6},
            {"type": "Animation", "clip": "Down", "length": 0.2, "playAutomatically": false, "clips": ")" +
               clips + R"("}],
            "children": [{"name": "Fill", "components": [{"type": "UISprite", "width": 100, "height": 10}]}]}})";
    };
    std::string error;
    // Clips are listed as name and length in seconds, parted by commas: "Up" lasts 0.3 and "Shake"
    // lasts 1.
    GameObject* built = BuildWindowTemplateFromJson(source("Up:0.3,Shake:1"), &error);
    ASSERT_NE(built, nullptr) << error;
    auto* bar = built->GetComponent<Engine::UIProgressBar>();
    // The bar on the root names a widget on a child that comes later in the text, so the reference
    // can be resolved only once that child exists.
    EXPECT_EQ(bar->foregroundWidget, built->FindChild("Fill")->GetComponent<Engine::UISprite>());
    EXPECT_FLOAT_EQ(bar->value(), 0.25f);
    EXPECT_EQ(built->GetComponent<Engine::ParticleSystem>()->burstCount, 6);
    auto* animation = built->GetComponent<Engine::Animation>();
    EXPECT_EQ(animation->clipName, "Down");
    EXPECT_FALSE(animation->isPlaying());
    // "Down" comes from the separate clip and length settings and is not counted in this list,
    // hence two and not three.
    EXPECT_EQ(animation->clips.size(), 2u);
    // Playing another clip makes its length the current one, so clipLength goes from the 0.2 of
    // "Down" to the 0.3 of "Up".
    EXPECT_TRUE(animation->Play("Up"));
    EXPECT_FLOAT_EQ(animation->clipLength, 0.3f);
    // In order: no length, a length that is not a number, no name, and a negative length.
    for (const char* broken : {"Up", "Up:x", ":1", "Up:-1"}) {
        // Cleared on each round, since a message left from the round before would satisfy the
        // check below even if this build gave none.
        error.clear();
        EXPECT_EQ(BuildWindowTemplateFromJson(source(broken), &error), nullptr) << broken;
        EXPECT_FALSE(error.empty()) << broken;
    }
}

TEST_F(TemplateBuildTest, AnAnimationsMovesCarryTheirChildrenAndABrokenMoveListIsAnError) {
    const auto source = [](const std::string& moves) {
        return R"({"prefab": "UI/Test/Slide", "root": {"name": "Slide", "components": [
            {"type": "Animation", "clip": "slide", "length": 0.5, "playAutomatically": false},
            {"type": "AnimationMoves", "moves": ")" +
               moves + R"("}],
            "children": [{"name": "Old"}, {"name": "New"}]}})";
    };
    std::string error;
    // Each move reads clip@child:from>to, with semicolons between moves. A place has two or three
    // numbers and a missing third is 0, so "400,0,1>0,0" starts at (400, 0, 1) and ends at (0, 0,
    // 0).
    GameObject* built =
        BuildWindowTemplateFromJson(source("slide@Old:0,0>-400,0;slide@New:400,0,1>0,0"), &error);
    ASSERT_NE(built, nullptr) << error;
    // Moves are grouped by clip name, and both entries name "slide", so they share one list in the
    // order written.
    const auto& moves = built->GetComponent<Engine::AnimationMoves>()->moves.at("slide");
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_EQ(moves[0].path, "Old");
    EXPECT_EQ(moves[0].to, (Engine::Vector3{-400.f, 0.f, 0.f}));
    EXPECT_EQ(moves[1].from, (Engine::Vector3{400.f, 0.f, 1.f}));
    // Refused in turn: a clip alone, a start with no end, no clip name, no child name, a start of
    // one number, an end of four, and a number that does not read.
    for (const char* broken : {"slide", "slide@Old:0,0", "@Old:0,0>1,1", "slide@:0,0>1,1", "slide@Old:0>1,1",
                               "slide@Old:0,0>1,1,1,1", "slide@Old:0,x>1,1"}) {
        error.clear();
        EXPECT_EQ(BuildWindowTemplateFromJson(source(broken), &error), nullptr) << broken;
        EXPECT_FALSE(error.empty()) << broken;
    }
}

// Sizes use the same notation as moves and land in the same list for the clip, told apart by the
// scale flag. The move comes first and the size second, so for "grow" entry 1 goes from (1, 1, 1)
// to (2, 2, 1) as a scale.
TEST_F(TemplateBuildTest, AnAnimationsSizesScaleTheirChildren) {
    std::string error;
    GameObject* built = BuildWindowTemplateFromJson(
        R"({"prefab": "UI/Test/Grow", "root": {"name": "Grow", "components": [
            {"type": "Animation", "clip": "grow", "length": 0.5, "playAutomatically": false},
            {"type": "AnimationMoves", "moves": "grow@Face:0,0>0,10", "sizes": "grow@Face:1,1,1>2,2,1"}],
            "children": [{"name": "Face"}]}})",
        &error);
    ASSERT_NE(built, nullptr) << error;
    const auto& moves = built->GetComponent<Engine::AnimationMoves>()->moves.at("grow");
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_FALSE(moves[0].scale);
    EXPECT_TRUE(moves[1].scale);
    EXPECT_EQ(moves[1].to, (Engine::Vector3{2.f, 2.f, 1.f}));
}

TEST_F(TemplateBuildTest, AnAnimatorsStatesRestOrPlayAndHandOverAndABrokenStateListIsAnError) {
    const auto source = [](const std::string& states) {
        return R"({"prefab": "UI/Test/Row", "root": {"name": "Row", "components": [
            {"type": "Animator", "states": ")" +
               states + R"("}]}})";
    };
    std::string error;
    // A state is a name, then an optional ":length", then an optional ">next". "fold" and "expand"
    // have no length and rest, "expanding" plays for 0.2 and hands over to "expand", and "flash"
    // plays for 0.5 with no successor.
    GameObject* built =
        BuildWindowTemplateFromJson(source("fold,expanding:0.2>expand,expand,flash:0.5"), &error);
    ASSERT_NE(built, nullptr) << error;
    const auto* animator = built->GetComponent<Engine::Animator>();
    ASSERT_NE(animator, nullptr);
    // States are stored under the hash of their name, not the name itself. A name missing from the
    // map makes at() throw, which fails the test instead of giving an empty state.
    const auto state = [&](const char* name) {
        return animator->states.at(Engine::Animator::StringToHash(name));
    };
    EXPECT_EQ(animator->defaultState, Engine::Animator::StringToHash("fold"))
        << "the first state is the default";
    EXPECT_TRUE(state("fold").holdAtEnd);
    EXPECT_FLOAT_EQ(state("expanding").length, 0.2f);
    EXPECT_EQ(state("expanding").next, Engine::Animator::StringToHash("expand"));
    EXPECT_FALSE(state("flash").holdAtEnd);
    EXPECT_FALSE(state("flash").next.has_value()) << "back to the default state";
    // Refused in turn: a successor on a state with no length, a length of zero, a length that is
    // not a number, a missing name, a ">" with nothing after it, and a list of empty entries.
    for (const char* broken :
         {"fold>expand", "expanding:0>expand", "expanding:x", ":0.2", "expanding:0.2>", ","}) {
        error.clear();
        EXPECT_EQ(BuildWindowTemplateFromJson(source(broken), &error), nullptr) << broken;
        EXPECT_FALSE(error.empty()) << broken;
    }
}

TEST_F(TemplateBuildTest, AnAnimationsEventsAreSentAsItsClipPassesThemAndABrokenEventListIsAnError) {
    const auto source = [](const std::string& events) {
        return R"({"prefab": "UI/Test/Flash", "root": {"name": "Flash", "components": [
            {"type": "Animation", "clip": "Flash", "length": 1, "clips": "Fade:0.5", "events": ")" +
               events + R"("}]}})";
    };
    std::string error;
    // An event reads clip@time:function, with semicolons between events. The three here are sorted
    // out by clip: two belong to "Flash" and one to "Fade", although the "Fade" entry stands
    // between the others.
    GameObject* built =
        BuildWindowTemplateFromJson(source("Flash@1:Inactive;Fade@0.25:Dim;Flash@0.5:Dim"), &error);
    ASSERT_NE(built, nullptr) << error;
    const auto& events = built->GetComponent<Engine::Animation>()->events;
    ASSERT_EQ(events.at("Flash").size(), 2u);
    // Events keep the order in which they were written: the one at 1 second stays ahead of the one
    // at 0.5. Code that walks this list cannot take it to be sorted by time.
    EXPECT_FLOAT_EQ(events.at("Flash")[0].time, 1.f);
    EXPECT_EQ(events.at("Flash")[0].function, "Inactive");
    EXPECT_EQ(events.at("Fade").front().function, "Dim");
    // Clip, time and function are all required, and the time must be a number that is not
    // negative. Each text here breaks one of these rules or leaves a part out.
    for (const char* broken : {"Flash", "Flash@1", "@1:Inactive", "Flash@:Inactive", "Flash@x:Inactive",
                               "Flash@-1:Inactive", "Flash@1:"}) {
        error.clear();
        EXPECT_EQ(BuildWindowTemplateFromJson(source(broken), &error), nullptr) << broken;
        EXPECT_FALSE(error.empty()) << broken;
    }
}

TEST_F(TemplateBuildTest, AtlasesAndTexturesComeFromTheClientsSourcesByName) {
    auto atlas = std::make_shared<Engine::UIAtlas>();
    atlas->name = "common";
    auto banner = std::make_shared<Engine::Texture2D>(4, 2);
    banner->name = "banner";
    // Sources are asked by name while the tree is being built, so both must be set before
    // FromBytes. Each answers null for a name it does not know.
    SetTemplateAtlasSource([&](const std::string& name) { return name == "common" ? atlas : nullptr; });
    SetTemplateTextureSource([&](const std::string& name) { return name == "banner" ? banner : nullptr; });
    GameObject* built = FromBytes();
    // The sources capture this test's local pointers by reference, so they are taken out before
    // those go out of scope. This stands ahead of the assertion below, which would leave the test
    // early on a failed build and skip the reset.
    SetTemplateAtlasSource(nullptr);
    SetTemplateTextureSource(nullptr);
    ASSERT_NE(built, nullptr);
    // The pointers are compared, not the names: the sprite must share the very atlas the source
    // handed out, and not hold another one that happens to be called "common".
    EXPECT_EQ(built->FindChild("Back")->GetComponent<Engine::UISprite>()->atlas, atlas);
    EXPECT_EQ(built->FindChild("Picture")->GetComponent<Engine::UITexture>()->mainTexture, banner);
}

} // namespace
} // namespace Vek::Module::UI::Testing
