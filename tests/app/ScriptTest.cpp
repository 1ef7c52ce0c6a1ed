// The scripted player: reading script files, waiting for flow states, touching and
// typing into widgets through their own events, and touching the screen where an
// object stands.

#include "FlowWatch.h"
#include "Script.h"
#include "WidgetActions.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "flow/FlowStates.h"

#include <gtest/gtest.h>

namespace Vek::App {
namespace {

using Kind = ScriptStep::Kind;

// Reads player scripts into steps and runs them against real scene objects, flow states and
// widgets. ParseScript gives the steps or an error naming the line. ScriptPlayer.Step takes the
// current time in seconds and runs on through the steps until one has to wait, one fails or the
// script is done, so several can finish in one call. Tests change the scene or the flow between
// calls to let a waiting step go on. The last tests cover the widget helpers and the flow watch by
// themselves. Screen size and pointer are shared by all tests, so those that change them put them
// back.
TEST(ScriptTest, ReadsEveryCommandAndSkipsBlankAndCommentLines) {
    std::string error;
    const auto steps = ParseScript(
        "# log in\r\n\n  click LoginView/LoginButton  \ntype NameInput Liu  Bei\n"
        "wait-state 17\nwait 1.5\nscreenshot out.png",
        error);
    ASSERT_TRUE(steps) << error;
    ASSERT_EQ(steps->size(), 5u);
    EXPECT_EQ((*steps)[0].kind, Kind::Click);
    EXPECT_EQ((*steps)[0].path, "LoginView/LoginButton");
    EXPECT_EQ((*steps)[0].line, 3);
    EXPECT_EQ((*steps)[1].kind, Kind::Type);
    EXPECT_EQ((*steps)[1].text, "Liu  Bei") << "the typed text is the rest of the line, inner blanks kept";
    EXPECT_EQ((*steps)[2].state, 17);
    EXPECT_DOUBLE_EQ((*steps)[3].seconds, 1.5);
    EXPECT_EQ((*steps)[4].path, "out.png");
    EXPECT_EQ((*steps)[4].line, 7) << "a last line without a newline counts";
}

TEST(ScriptTest, ALineThatCannotBeReadIsNamedByItsNumber) {
    // Each error is a piece to be found in the message, which is why some are cut short.
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"wait 1\nfly away\n", "line 2: unknown command \"fly\""},
        {"click a b\n", "line 1: expected \"click <object path>\""},
        {"key enter\n", "line 1: expected \"key escape\""},
        {"\n\nwait-state 37\n", "line 3: expected \"wait-state <state id 0 to 36>\""},
        {"wait-state 1x\n", "line 1: expected \"wait-state"},
        {"wait nan\n", "line 1: expected \"wait <seconds>\""},
        {"wait\n", "line 1: expected \"wait <seconds>\""},
        {"screenshot\n", "line 1: expected \"screenshot <file>\""},
        {"expect-text Level\n", "line 1: expected \"expect-text <object path> <text>\""},
        {"expect-gone a b\n", "line 1: expected \"expect-gone <object path>\""},
        {"act\n", "line 1: expected \"act <action> <number>...\""},
        {"act precious-put 1 x\n", "line 1: expected \"act <action>"},
        {"ride 3\n", "line 1: expected \"ride <hero uid> <horse uid>\""},
        {"bond 1 2 3 4\n", "line 1: expected \"bond <main hero uid>"},
        {"drag Map 10 x\n", "line 1: expected \"drag <object path> <dx> <dy>"},
        {"drag Map 10 20 30\n", "line 1: expected \"drag <object path> <dx> <dy>"},
        {"drag Map\n", "line 1: expected \"drag <object path> <dx> <dy>"},
        {"resize 1280\n", "line 1: expected \"resize <width> <height>"},
        {"move 10\n", "line 1: expected \"move <dx> <dy>"},
        {"move 10 y\n", "line 1: expected \"move <dx> <dy>"},
        {"resize 0 720\n", "line 1: expected \"resize <width> <height>"},
    };
    // The rows cover too few and too many arguments, numbers with letters behind them, and values
    // out of range: state 37 is one past the last, a width of 0 is no size, and "nan" is refused
    // although number parsers commonly accept it.
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(ParseScript(c.text, error)) << c.text;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.text << " gave: " << error;
    }
}

TEST(ScriptTest, AnUnknownCommandListsTheKnownOnes) {
    std::string error;
    EXPECT_FALSE(ParseScript("fly away\n", error));
    // Two stretches of the list are checked, one of the script's own commands and one of action
    // names, since both may start a line.
    EXPECT_NE(error.find("(known: click, press, release, type, wait-state,"), std::string::npos) << error;
    EXPECT_NE(error.find(", act, tech-up, ride,"), std::string::npos) << error;
}

TEST(ScriptTest, AnActionsOwnCommandReadsAsThatActionWithItsNumbers) {
    std::string error;
    // "ride 3 7" and "act ride 3 7" come to the same step: kind Act, the action's name in text and
    // the numbers in uids, in the order written.
    const auto steps = ParseScript("ride 3 7\nupstep 12\nact precious-put 1 2 3\n", error);
    ASSERT_TRUE(steps) << error;
    ASSERT_EQ(steps->size(), 3u);
    EXPECT_EQ((*steps)[0].kind, Kind::Act);
    EXPECT_EQ((*steps)[0].text, "ride");
    EXPECT_EQ((*steps)[0].uids, (std::vector<std::uint32_t>{3, 7}));
    EXPECT_EQ((*steps)[1].text, "upstep");
    EXPECT_EQ((*steps)[1].uids, std::vector<std::uint32_t>{12});
    EXPECT_EQ((*steps)[2].text, "precious-put");
}

// Gives each test its own flow watch and scene, so states entered and objects created by one test
// are not found by the next.
class ScriptPlayerTest : public ::testing::Test {
protected:
    // Scripts name states by number and the log names them by class. The registered states join
    // the two, so they must be there before any log line is read.
    static void SetUpTestSuite() { Core::RegisterFlowStates(); }

    ScriptPlayer Play(const std::string& text) {
        std::string error;
        auto steps = ParseScript(text, error);
        EXPECT_TRUE(steps) << error;
        // EXPECT does not stop the test, so a script that failed to parse becomes an empty one
        // here and the empty optional is never dereferenced.
        return ScriptPlayer(steps ? std::move(*steps) : std::vector<ScriptStep>{}, flow);
    }
    // States are entered by the log line the flow writes, so the tests go through the same reading
    // of names as a real run.
    void Enter(const char* from, const char* to) {
        flow.OnLogLine(std::string("================>Vek.Core.") + from + " -> Vek.Core." + to);
    }

    FlowWatch flow{nullptr};
    Engine::Scene scene;
};

TEST_F(ScriptPlayerTest, WaitStateCatchesAStateLeftInTheSameFrameAndThenWaitsForANewEntry) {
    // The order is the point: 17 is entered before 18, so the second line may not be content with
    // that earlier entry.
    ScriptPlayer script = Play("wait-state 18\nwait-state 17\n");
    Enter("GameLoginState", "GamePlayState");
    EXPECT_EQ(script.Step(0), ScriptPlayer::Result::Running)
        << "17 before 18 does not count for the second line";
    Enter("GamePlayState", "NetErrorState");
    Enter("NetErrorState", "PlayReconnState");
    EXPECT_EQ(script.Step(0), ScriptPlayer::Result::Running);
    // The count stands just behind the entry last matched: 17 and 18 are used up, while the state
    // entered after them has not met the second line.
    EXPECT_EQ(script.FlowSeen(), 2u) << "18 matched although the flow left it at once";
    Enter("PlayReconnState", "GamePlayState");
    EXPECT_EQ(script.Step(0), ScriptPlayer::Result::Done);
}

// The player resizes the window: the screen takes the new size at once.
TEST_F(ScriptPlayerTest, AResizeGivesTheScreenItsNewSize) {
    // The screen size belongs to the whole process. It is kept here and set again at the end, or
    // later tests would place their objects on a 1024 by 768 screen.
    const Engine::Vector2 before = Engine::UIRoot::ScreenSize();
    ScriptPlayer script = Play("resize 1024 768\n");
    EXPECT_EQ(script.Step(0), ScriptPlayer::Result::Done);
    EXPECT_EQ(Engine::UIRoot::ScreenSize(), (Engine::Vector2{1024.0f, 768.0f}));
    Engine::UIRoot::SetScreenSize(before);
}

// A hold begun by press sees the pointer wherever the player's finger goes next.
TEST_F(ScriptPlayerTest, AMoveTakesThePointerThatFarFromWhereItIs) {
    Engine::PointerInput::Move({100.f, 200.f});
    ScriptPlayer script = Play("move 30 -50\nmove -10 0\n");
    EXPECT_EQ(script.Step(0), ScriptPlayer::Result::Done);
    // Both moves run in one Step and add up: 100 + 30 - 10 = 120 across and 200 - 50 + 0 = 150
    // down.
    EXPECT_EQ(Engine::PointerInput::position(), (Engine::Vector2{120.f, 150.f}));
    Engine::PointerInput::Reset();
}

TEST_F(ScriptPlayerTest, ClicksAndTypesThroughTheWidgetsOwnEventsOnceTheyAppear) {
    Engine::GameObject* window = Engine::GameObject::Create("LoginView");
    // Hiding the window hides the button and the field inside it, so the click has nothing to find
    // until the window is shown.
    window->SetActive(false);
    Engine::GameObject* button = Engine::GameObject::Create("LoginButton", window);
    int clicks = 0;
    Engine::UIEventListener::Get(button)->onClick = {[&clicks](Engine::GameObject*) { ++clicks; }};
    Engine::GameObject* field = Engine::GameObject::Create("NameInput", window);
    auto* input = field->AddComponent<Engine::UIInput>();
    input->characterLimit = 5;
    input->value("random");

    ScriptPlayer script = Play("click LoginView/LoginButton\ntype NameInput Zhang Fei\nwait 1\n");
    EXPECT_EQ(script.Step(0), ScriptPlayer::Result::Running) << "the window is not shown yet";
    window->SetActive(true);
    // Click and type finish in this call, and the wait begins at its time, 1. It is over at 2, one
    // second later.
    EXPECT_EQ(script.Step(1), ScriptPlayer::Result::Running) << "the wait has just begun";
    EXPECT_EQ(clicks, 1);
    // "Zhang Fei" is cut to the five characters the field allows.
    EXPECT_EQ(input->value(), "Zhang") << "typed like a player: the old text replaced, the limit kept";
    EXPECT_EQ(script.Step(2), ScriptPlayer::Result::Done);
}

TEST_F(ScriptPlayerTest, ATapTouchesTheScreenWhereTheObjectStandsAndTheTopMostTargetTakesIt) {
    Engine::UICamera::ResetPointer();
    Engine::GameObject* root = Engine::GameObject::Create("UIRoot");
    root->AddComponent<Engine::UIRoot>();
    root->AddComponent<Engine::UIPanel>();
    std::vector<std::string> clicked;
    // Makes a 100 by 100 target that records its own name when clicked. The name passed on is that
    // of the object hit, which need not be the one the script named.
    const auto target = [&](const char* name, Engine::Vector3 at, int depth) {
        Engine::GameObject* object = Engine::GameObject::Create(name, root);
        object->SetLocalPosition(at);
        auto* sprite = object->AddComponent<Engine::UISprite>();
        sprite->SetDimensions(100, 100);
        sprite->depth(depth);
        object->AddComponent<Engine::UICollider>();
        Engine::UIEventListener::Get(object)->onClick = {
            [&clicked](Engine::GameObject* hit) { clicked.push_back(hit->Name()); }};
        return object;
    };
    target("Pointer", {200.f, 0.f, 0.f}, 1);
    // Same place as Pointer but at a greater depth, so it covers it completely. Elsewhere is 400
    // units away and overlaps neither.
    target("Mask", {200.f, 0.f, 0.f}, 9);
    target("Elsewhere", {-200.f, 0.f, 0.f}, 1);
    ScriptPlayer script = Play("tap UIRoot/Pointer\ntap Elsewhere\n");
    EXPECT_EQ(script.Step(0), ScriptPlayer::Result::Done) << script.Error();
    // The tap takes only its position from the named object. Pointer lies under Mask, so Mask gets
    // the click, where the click command would have gone to Pointer itself.
    EXPECT_EQ(clicked, (std::vector<std::string>{"Mask", "Elsewhere"}));
    Engine::UICamera::ResetPointer();
}

// The home city's structure under the HUD's button keeps the step waiting; moved into the
// open it takes its tap and the step is done. One that stays covered fails naming both.
TEST_F(ScriptPlayerTest, ExpectLayoutWaitsUntilWhatTheWindowShowsTakesItsTapsAndNamesWhatDoesNot) {
    Engine::GameObject* root = Engine::GameObject::Create("UIRoot");
    root->AddComponent<Engine::UIRoot>();
    root->AddComponent<Engine::UIPanel>();
    // Each window is a panel with its own depth, so Hud at 100 lies above everything in City at
    // 10, whatever the depth of the sprites inside.
    const auto window = [root](const char* name, int depth) {
        Engine::GameObject* object = Engine::GameObject::Create(name, root);
        object->AddComponent<Engine::UIPanel>()->depth(depth);
        return object;
    };
    const auto button = [](const char* name, Engine::GameObject* parent) {
        Engine::GameObject* object = Engine::GameObject::Create(name, parent);
        object->AddComponent<Engine::UISprite>()->SetDimensions(100, 100);
        object->AddComponent<Engine::UICollider>();
        return object;
    };
    // Neither button is given a position, so both stand in the middle, with Daily covering Arena.
    Engine::GameObject* arena = button("Arena", window("City", 10));
    button("Daily", window("Hud", 100));
    ScriptPlayer script = Play("expect-layout City\n");
    EXPECT_EQ(script.Step(0), ScriptPlayer::Result::Running);
    // Each button reaches 50 units from its centre, so 300 to the left is well clear of the other.
    arena->SetLocalPosition({-300.f, 0.f, 0.f});
    EXPECT_EQ(script.Step(1), ScriptPlayer::Result::Done) << script.Error();

    // Covered again for a new player, whose wait starts from its own first Step.
    arena->SetLocalPosition({});
    ScriptPlayer failing = Play("expect-layout City\n");
    EXPECT_EQ(failing.Step(0), ScriptPlayer::Result::Running);
    // One second past the limit, counted from the Step at 0 that began the wait. The object is
    // there all along: being covered is what runs out the time.
    EXPECT_EQ(failing.Step(ScriptPlayer::kObjectWaitSeconds + 1), ScriptPlayer::Result::Failed);
    EXPECT_NE(failing.Error().find("Arena is not taken"), std::string::npos) << failing.Error();
    EXPECT_NE(failing.Error().find("Hud/Daily takes it"), std::string::npos) << failing.Error();
}

TEST_F(ScriptPlayerTest, AFingerDragPressesWhereTheObjectStandsAndMovesOverSeveralFramesWithoutAClick) {
    Engine::UICamera::ResetPointer();
    Engine::GameObject* root = Engine::GameObject::Create("UIRoot");
    root->AddComponent<Engine::UIRoot>();
    root->AddComponent<Engine::UIPanel>();
    Engine::GameObject* handle = Engine::GameObject::Create("Handle", root);
    // Away from the middle, so a press that ignored the object's position would miss it.
    handle->SetLocalPosition({-150.f, 40.f, 0.f});
    handle->AddComponent<Engine::UISprite>()->SetDimensions(100, 100);
    handle->AddComponent<Engine::UICollider>();
    std::vector<Engine::Vector2> drags;
    int clicks = 0;
    Engine::UIEventListener* events = Engine::UIEventListener::Get(handle);
    events->onDrag = {[&drags](Engine::GameObject*, Engine::Vector2 delta) { drags.push_back(delta); }};
    events->onClick = {[&clicks](Engine::GameObject*) { ++clicks; }};

    ScriptPlayer script = Play("drag UIRoot/Handle 60 -30\n");
    // The frame number doubles as the time given to Step. The loop gives up at 20, so a drag that
    // never ends fails the count below and does not hang the test.
    int frames = 1;
    while (script.Step(frames) == ScriptPlayer::Result::Running && frames < 20) ++frames;
    EXPECT_TRUE(script.Error().empty()) << script.Error();
    EXPECT_EQ(frames, 1 + ScriptPlayer::kFingerDragFrames) << "a frame to press, then one per step";
    // Every step after the drag threshold reaches the object, up being the screen's minus.
    Engine::Vector2 moved{};
    for (Engine::Vector2 delta : drags) moved = {moved.x + delta.x, moved.y + delta.y};
    // More than one movement has to arrive: a single jump would give the same sum.
    EXPECT_GT(drags.size(), 1u);
    EXPECT_FLOAT_EQ(moved.x, 60.f);
    // The script counts down the screen and the drag event counts up, so -30 in the script arrives
    // as +30.
    EXPECT_FLOAT_EQ(moved.y, 30.f);
    // The finger is let go on a widget that does listen for clicks, so this shows that the drag
    // itself kept the click from coming.
    EXPECT_EQ(clicks, 0);
    Engine::UICamera::ResetPointer();
}

TEST_F(ScriptPlayerTest, AnActionWaitsUntilItCanRunAndAnUnknownOneFails) {
    std::vector<std::uint32_t> ran;
    bool ready = false;
    ScriptPlayer script = Play("act step 7 2\nact nothing\n");
    // Three answers are told apart: nullopt for a name nobody knows, which fails the step at once,
    // false for not yet, which has it asked again, and true for done.
    script.act = [&](const std::string& name,
                     const std::vector<std::uint32_t>& numbers) -> std::optional<bool> {
        if (name != "step") return std::nullopt;
        if (ready) ran = numbers;
        return ready;
    };
    EXPECT_EQ(script.Step(0), ScriptPlayer::Result::Running) << "the action's service is not up yet";
    ready = true;
    EXPECT_EQ(script.Step(1), ScriptPlayer::Result::Failed);
    EXPECT_EQ(ran, (std::vector<std::uint32_t>{7, 2}));
    EXPECT_NE(script.Error().find("line 2: no action \"nothing\""), std::string::npos) << script.Error();
}

TEST_F(ScriptPlayerTest, AStepOnAnObjectThatNeverAppearsOrTakesNoClickFailsWithItsLine) {
    ScriptPlayer missing = Play("wait 0\nclick Nowhere/Button\n");
    // "wait 0" is over in the call that begins it, so the click is already looking for its object
    // at time 0. That is when its waiting time starts.
    EXPECT_EQ(missing.Step(0), ScriptPlayer::Result::Running);
    EXPECT_EQ(missing.Step(ScriptPlayer::kObjectWaitSeconds + 1), ScriptPlayer::Result::Failed);
    EXPECT_NE(missing.Error().find("line 2: no active object \"Nowhere/Button\""), std::string::npos)
        << missing.Error();

    Engine::GameObject::Create("Label");
    ScriptPlayer deaf = Play("click Label\n");
    // No waiting here: the object is there but nothing on it takes a click, so the first Step
    // already fails.
    EXPECT_EQ(deaf.Step(0), ScriptPlayer::Result::Failed);
    EXPECT_NE(deaf.Error().find("line 1: nothing on \"Label\" takes a click"), std::string::npos)
        << deaf.Error();

    // The same holds for typing: an object without an input field is refused at once.
    ScriptPlayer notInput = Play("type Label text\n");
    EXPECT_EQ(notInput.Step(0), ScriptPlayer::Result::Failed);
    EXPECT_NE(notInput.Error().find("is no input field"), std::string::npos) << notInput.Error();
}

TEST_F(ScriptPlayerTest, ExpectationsWaitUntilTheyHoldAndFailNamingWhatIsShown) {
    Engine::GameObject* window = Engine::GameObject::Create("MainUI");
    auto* label = Engine::GameObject::Create("Level", window)->AddComponent<Engine::UILabel>();
    label->text("1");
    Engine::GameObject* login = Engine::GameObject::Create("LoginPanelView");
    auto* figure = Engine::GameObject::Create("Figure", window)->AddComponent<Engine::UISprite>();

    ScriptPlayer script =
        Play("expect-text MainUI/Level 12\nexpect-gone LoginPanelView\nexpect-sprite MainUI/Figure f0\n");
    // Each Step from here on meets one more expectation and stops at the next. An expectation
    // already met is not asked again.
    EXPECT_EQ(script.Step(0), ScriptPlayer::Result::Running) << "the label still shows the template's text";
    label->text("12");
    EXPECT_EQ(script.Step(1), ScriptPlayer::Result::Running) << "the login window is still shown";
    login->SetActive(false);
    EXPECT_EQ(script.Step(2), ScriptPlayer::Result::Running) << "the figure has not loaded yet";
    figure->spriteName = "f0";
    EXPECT_EQ(script.Step(3), ScriptPlayer::Result::Done);

    // The rows rely on how the script above left things: the label shows "12", the figure "f0",
    // and MainUI is still open.
    const struct {
        const char* script;
        const char* error;
    } failures[] = {
        {"expect-text MainUI/Level 99\n",
         "line 1: \"MainUI/Level\" shows \"12\", not \"99\" after 20 seconds"},
        {"expect-text MainUI 12\n", "shows no label"},
        {"expect-sprite MainUI/Figure f9\n", "line 1: \"MainUI/Figure\" shows \"f0\", not \"f9\""},
        {"expect-sprite MainUI/Level f0\n", "shows no sprite"},
        {"expect-text Nowhere 12\n", "shows no active object"},
        {"expect-gone MainUI/Level\n", "line 1: \"MainUI/Level\" is still shown after 20 seconds"},
    };
    // Every row has to be waiting at time 0 and fail only past the limit, even those asking for a
    // label or sprite the object does not have, since one could still be added.
    for (const auto& c : failures) {
        ScriptPlayer failing = Play(c.script);
        EXPECT_EQ(failing.Step(0), ScriptPlayer::Result::Running) << c.script;
        EXPECT_EQ(failing.Step(ScriptPlayer::kObjectWaitSeconds + 1), ScriptPlayer::Result::Failed)
            << c.script;
        EXPECT_NE(failing.Error().find(c.error), std::string::npos)
            << c.script << " gave: " << failing.Error();
    }
}

TEST_F(ScriptPlayerTest, ExpectSpriteAlsoWaitsForAPictureWidgetsPicture) {
    Engine::GameObject* window = Engine::GameObject::Create("Map");
    auto* picture = Engine::GameObject::Create("Cell", window)->AddComponent<Engine::UITexture>();
    ScriptPlayer script = Play("expect-sprite Map/Cell NW_Map_0_2\n");
    EXPECT_EQ(script.Step(0), ScriptPlayer::Result::Running) << "no picture yet";
    // The size is of no account, as only the texture's name is compared. Renaming the same texture
    // below is enough, because each Step reads the name again.
    picture->mainTexture = std::make_shared<Engine::Texture2D>(2, 2);
    picture->mainTexture->name = "NW_Map_0_1";
    EXPECT_EQ(script.Step(1), ScriptPlayer::Result::Running) << "another picture";
    picture->mainTexture->name = "NW_Map_0_2";
    EXPECT_EQ(script.Step(2), ScriptPlayer::Result::Done);
}

TEST(WidgetActionsTest, ADragGoesToTheObjectsDragTargetWhenItHasNoScrollView) {
    Engine::Scene scene;
    Engine::GameObject* layer = Engine::GameObject::Create("dragLayer");
    // The return value tells whether anything took the drag. Without a scroll view or a drag
    // handler there is nobody to take it.
    EXPECT_FALSE(DragObject(*layer, 30.f)) << "nothing takes the drag";
    Engine::Vector2 dragged{};
    Engine::UIEventListener::Get(layer)->onDrag = {
        [&dragged](Engine::GameObject*, Engine::Vector2 delta) { dragged = delta; }};
    EXPECT_TRUE(DragObject(*layer, 30.f));
    // The single distance goes along y, with x left at zero.
    EXPECT_EQ(dragged.y, 30.f);
    EXPECT_EQ(dragged.x, 0.f);
}

TEST(WidgetActionsTest, APathMayStartAtAnyObjectByItsName) {
    Engine::Scene scene;
    Engine::GameObject* root = Engine::GameObject::Create("UIRoot");
    // A further object lies between root and window, so the shorter paths below cannot be found by
    // starting at the top alone.
    Engine::GameObject* window =
        Engine::GameObject::Create("CreateRoleView", Engine::GameObject::Create("Layer", root));
    Engine::GameObject* button = Engine::GameObject::Create("CreateButton", window);
    EXPECT_EQ(FindActive("UIRoot/Layer/CreateRoleView/CreateButton"), button);
    EXPECT_EQ(FindActive("CreateRoleView/CreateButton"), button);
    EXPECT_EQ(FindActive("CreateButton"), button);
    // Only the button is hidden, not its parents: the last object on the path has to be active as
    // well.
    button->SetActive(false);
    EXPECT_EQ(FindActive("CreateRoleView/CreateButton"), nullptr) << "hidden parts are not touched";
}

} // namespace
} // namespace Vek::App

namespace Vek::App {
namespace {

TEST(FlowWatchTest, PrintsOneLinePerStateEnteredAndIgnoresOtherLines) {
    // Needed before the first log line, as the watch takes a state's number from the registered
    // states.
    Core::RegisterFlowStates();
    std::FILE* out = std::tmpfile();
    ASSERT_NE(out, nullptr);
    {
        // The watch gets a temporary file in place of the console, and the block ends its life
        // before the file is read back.
        FlowWatch flow(out);
        flow.OnLogLine("================>null -> Vek.Core.GameStartState");
        flow.OnLogLine("PlatformManager GameStart");
        // A transition line to a state that is not registered leaves neither an entry nor a
        // printed line.
        flow.OnLogLine("================>Vek.Core.GameStartState -> Vek.Core.NoSuchState");
        flow.OnLogLine("================>Vek.Core.GameStartState -> Vek.Core.PlatformInitState");
        EXPECT_EQ(flow.Entered(), (std::vector<int>{0, 25}));
        // -1 is no state's number and is described as "none".
        EXPECT_EQ(flow.Describe(-1), "none");
    }
    // The same stream was just written to. C asks for a repositioning like this one before reading
    // from it.
    std::rewind(out);
    char text[256] = {};
    // One byte of the buffer stays free, and the count read sets the length of the string, so the
    // comparison covers exactly what was printed: two lines for four log lines.
    const std::size_t got = std::fread(text, 1, sizeof text - 1, out);
    std::fclose(out);
    EXPECT_EQ(std::string(text, got),
              "vek-client: flow state 0 GameStartState\nvek-client: flow state 25 PlatformInitState\n");
}

} // namespace
} // namespace Vek::App
