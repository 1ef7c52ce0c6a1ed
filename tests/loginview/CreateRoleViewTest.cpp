/*
 * Opens the role creation window from its JSON template, types and clicks in it as a player would,
 * and checks both the window and what reached the recording host. OpenWindow comes first, since it
 * sets the window and view pointers used by the later steps. The view's requests, such as
 * registrations, sounds and name draws, then land in host, where they are compared. The name rule
 * is also checked without a window, through RoleName.
 */
#include "LoginViewFixture.h"

#include "engine/inject/Context.h"
#include "engine/inject/MediationBinder.h"
#include "engine/ui/Animation.h"
#include "loginview/CreateRoleMediator.h"
#include "loginview/CreateRoleView.h"
#include "loginview/RoleName.h"

namespace Vek::Core::Testing {
namespace {

TEST(RoleNameTest, KeepsLettersAndDigitsUpToWeightTen) {
    struct Case {
        const char* input;
        const char* expected;
    };
    // The expected texts fit a weight of 2 for a Chinese character and 1 for a letter or digit,
    // with 10 as the limit. 曹操刘备abc keeps 8 + 1 + 1 = 10 and loses the c, while abcdefghi曹 stops
    // at 9 because the last character would make 11. Spaces and punctuation, full-width marks
    // included, are dropped.
    for (Case c :
         {Case{"曹操刘备abc", "曹操刘备ab"}, Case{"!!?,. _-@#", ""}, Case{"ab_c d1", "abcd1"},
          Case{"abcdefghijkl", "abcdefghij"}, Case{"a曹b操c刘de", "a曹b操c刘d"},
          Case{"abcdefghi曹", "abcdefghi"}, Case{"关羽，张飞！", "关羽张飞"}, Case{"Zhao 云 99", "Zhao云99"},
          Case{"五个汉字五", "五个汉字五"}, Case{"六个汉字超长", "六个汉字超"}}) {
        EXPECT_EQ(RoleName::Clean(c.input), c.expected) << c.input;
        EXPECT_LE(RoleName::Weight(RoleName::Clean(c.input)), RoleName::kMaxWeight) << c.input;
    }
}

class CreateRoleViewTest : public LoginViewFixture {
protected:
    GameObject* OpenWindow() {
        window = Open("CreateRoleView.json");
        view = window->GetComponent<CreateRoleView>();
        return window;
    }
    Engine::UIInput* NameInput() { return Input(window, CreateRoleView::kInput); }
    GameObject* window = nullptr;
    CreateRoleView* view = nullptr;
};

TEST_F(CreateRoleViewTest, TypedNameIsCleanedAsItIsTyped) {
    OpenWindow();
    // The result is read back with no Frame call between, so the cleaning has to happen within the
    // value change itself.
    NameInput()->value("曹操刘备abc");
    EXPECT_EQ(NameInput()->value(), "曹操刘备ab");
    EXPECT_EQ(view->inputStr, "曹操刘备ab");
    EXPECT_FALSE(view->isRandomName);
    Click(window, CreateRoleView::kCreateButton);
    EXPECT_EQ(host.registered, (std::vector<std::pair<std::string, int>>{{"曹操刘备ab", 0}}));
    EXPECT_EQ(host.roleName, "曹操刘备ab");
}

TEST_F(CreateRoleViewTest, PunctuationOnlyLeavesNothingToCreate) {
    OpenWindow();
    NameInput()->value("?!,._");
    EXPECT_EQ(NameInput()->value(), "");
    Click(window, CreateRoleView::kCreateButton);
    EXPECT_TRUE(host.registered.empty());
}

TEST_F(CreateRoleViewTest, SexTogglesSwapImagesAndDrawNamesOnlyForGeneratedNames) {
    OpenWindow();
    // No default name: the input starts empty, the man chosen.
    EXPECT_EQ(NameInput()->value(), "");
    EXPECT_TRUE(Shown(window, CreateRoleView::kManModel));
    EXPECT_FALSE(Shown(window, CreateRoleView::kWomanModel));

    Click(window, CreateRoleView::kToggle1);
    EXPECT_EQ(host.sex, 1);
    EXPECT_EQ(host.sounds, (std::vector<std::string>{"audio_zhugong1"}));
    // The host's names carry a letter for the sex and a running draw number. The draws in this
    // test go W1, M2, W3: the toggle clicked after typing Guan took none, or the last name would
    // be W4.
    EXPECT_EQ(NameInput()->value(), "W1");
    EXPECT_TRUE(view->isRandomName);
    struct Shows {
        std::string_view path;
        bool shown;
    };
    // The chosen toggle shows its light picture and the other its dark one, so one sex change
    // moves four pictures and both models.
    for (Shows s : {Shows{CreateRoleView::kLight1, true}, Shows{CreateRoleView::kDark0, true},
                    Shows{CreateRoleView::kLight0, false}, Shows{CreateRoleView::kDark1, false},
                    Shows{CreateRoleView::kWomanModel, true}, Shows{CreateRoleView::kManModel, false}})
        EXPECT_EQ(Shown(window, s.path), s.shown) << s.path;

    // A generated name is replaced on the next sex change; a typed one stays.
    Click(window, CreateRoleView::kToggle0);
    EXPECT_EQ(NameInput()->value(), "M2");
    NameInput()->value("Guan");
    Click(window, CreateRoleView::kToggle1);
    EXPECT_EQ(NameInput()->value(), "Guan");
    EXPECT_EQ(host.sex, 1);

    // The random button overwrites even a typed name and marks the result as generated.
    Click(window, CreateRoleView::kRandomButton);
    EXPECT_EQ(NameInput()->value(), "W3");
    EXPECT_TRUE(view->isRandomName);
}

TEST_F(CreateRoleViewTest, TheChosenSexsModelPlaysItsPose) {
    OpenWindow();
    auto pose = [&](std::string_view model) {
        auto* animation = window->GetComponentAt<Engine::Animation>(model);
        return animation && animation->isPlaying() && animation->clipName == CreateRoleView::kPoseClip;
    };
    // The man's model is already visible here; the pose starts with a sex change, not with
    // opening.
    EXPECT_FALSE(pose(CreateRoleView::kManModel));
    Click(window, CreateRoleView::kToggle1);
    EXPECT_TRUE(pose(CreateRoleView::kWomanModel));
    Click(window, CreateRoleView::kToggle0);
    EXPECT_TRUE(pose(CreateRoleView::kManModel));
}

// Each picture and voice the window asks for by name is an entry of the demo asset list.
TEST_F(CreateRoleViewTest, EveryPictureAndVoiceItNamesShips) {
    OpenWindow();
    Click(window, CreateRoleView::kToggle1);
    Click(window, CreateRoleView::kToggle0);
    std::ifstream list(std::string(VEK_SOURCE_DIR) + "/content/assets/assets.json");
    // The extra parentheses keep this from being parsed as a function declaration.
    const std::string assets((std::istreambuf_iterator<char>(list)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(assets.empty());
    std::vector<std::string> names = host.textures;
    names.insert(names.end(), host.sounds.begin(), host.sounds.end());
    // Duplicates are not removed, so a name asked for twice counts twice. The exact count keeps
    // the loop below from passing on a short list, and it has to change when the window asks for
    // more or fewer entries.
    EXPECT_EQ(names.size(), 9u);
    // This is a plain text search, so the list must keep one space after the colon of a name
    // entry.
    for (const std::string& name : names)
        EXPECT_NE(assets.find("\"name\": \"" + name + "\""), std::string::npos) << name;
}

TEST_F(CreateRoleViewTest, TheWindowHoldsItsMediatorFromWakingUntilItGoes) {
    Engine::Context context;
    ASSERT_EQ(Engine::Context::First(), &context);
    // Bound before the window opens, because the view gets its mediator while it wakes.
    context.mediationBinder().Bind<CreateRoleView, CreateRoleMediator>();
    OpenWindow();
    EXPECT_EQ(context.mediationBinder().MediatorCount(view), 1u);
    Engine::Object::DestroyImmediate(window);
    EXPECT_EQ(context.mediationBinder().MediatorCount(view), 0u) << "a window gone leaves no mediator behind";
}

TEST_F(CreateRoleViewTest, ClickingTheChosenSexAgainChangesNothing) {
    OpenWindow();
    // The man is chosen from the start, so this click is no change: no voice and no name draw.
    Click(window, CreateRoleView::kToggle0);
    EXPECT_TRUE(host.sounds.empty());
    EXPECT_EQ(host.randomDraws, 0);
}

TEST_F(CreateRoleViewTest, PlatformDefaultNameIsOfferedWhenAllowed) {
    struct Case {
        const char* defname;
        bool forbidden;
        const char* shown;
    };
    for (Case c : {Case{"Zhuge", false, "Zhuge"}, Case{"null", false, ""}, Case{"Bad", true, ""}}) {
        // Assigning a new host over the old one clears its records but keeps its address, so
        // pointers to it stay valid.
        host = RecordingHost();
        host.login.Current().defname = c.defname;
        if (c.forbidden) host.forbidden.insert(c.defname);
        OpenWindow();
        EXPECT_EQ(NameInput()->value(), c.shown) << c.defname;
        // A default name survives sex changes like a typed one.
        Click(window, CreateRoleView::kToggle1);
        // Without an accepted default the input was empty, and the click above draws a generated
        // name, so there is no default to compare.
        if (*c.shown) {
            EXPECT_EQ(NameInput()->value(), c.shown) << c.defname;
        }
        Engine::Object::DestroyImmediate(window);
    }
}

TEST_F(CreateRoleViewTest, RegistrationResultsShowTheirWarning) {
    struct Case {
        int result;
        const char* text; // null: no warning
    };
    OpenWindow();
    for (Case c : {Case{0, nullptr}, Case{-1, "<121>"}, Case{400, "<896>"}, Case{3, "<120>"}}) {
        // Hidden by hand before each result, so that a label left from the previous case cannot
        // pass for a new warning.
        Label(window, CreateRoleView::kWarningLabel)->GetGameObject()->SetActive(false);
        host.warnings.Dispatch(c.result);
        EXPECT_EQ(Shown(window, CreateRoleView::kWarningLabel), c.text != nullptr) << c.result;
        if (c.text) {
            EXPECT_EQ(Text(window, CreateRoleView::kWarningLabel), c.text) << c.result;
        }
    }
    // Typing hides the warning again.
    NameInput()->value("Ma");
    EXPECT_FALSE(Shown(window, CreateRoleView::kWarningLabel));
}

TEST_F(CreateRoleViewTest, HiddenWindowStopsFollowingTheService) {
    OpenWindow();
    view->OnDeferHide();
    EXPECT_EQ(host.warnings.ListenerCount(), 0u);
    EXPECT_FALSE(Shown(window, CreateRoleView::kManModel));
    EXPECT_FALSE(Shown(window, CreateRoleView::kWomanModel));
    Click(window, CreateRoleView::kToggle1);
    EXPECT_TRUE(host.sounds.empty());
}

} // namespace
} // namespace Vek::Core::Testing
