// The private-chat info panel: the shown player becomes the private target, and its
// buttons open the private chat with him or his player panel.

#include "engine/bundle/Asset.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "social/ChatModel.h"
#include "social/ChatService.h"
#include "social/chat/ChatPanelView.h"
#include "social/chat/ChatPersonnalInfoPanelView.h"
#include "social/chat/ChatRegistration.h"
#include "tests/social/ChatFixture.h"
#include "tests/ui/BuiltWindowStage.h"
#include "tests/ui/ShippedWindows.h"
#include "tests/ui/UiScreen.h"
#include "ui/framework/MUIRootModel.h"
#include "ui/framework/MenuConfigTable.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/ModuleManager.h"
#include "ui/framework/PlayerProgress.h"
#include "ui/template/AssetWindowTemplateSource.h"
#include "ui/template/UiWiring.h"
#include "ui/text/Localized.h"
#include "widgets/icons/CommonPlayer.h"

#include <gtest/gtest.h>

#include <any>

namespace Vek::Module::Chat {
namespace {

using Engine::GameObject;
using Testing::OpenProgress;

// Runs the info panel and the chat window inside a menu manager built from a small menu table,
// with the view services published through the static `ChatViewServices::current`. Most tests open
// the panel with a player as its parameter, click a button through its UI listener and let frames
// pass. They then read the result from the chat model, from which windows are visible and from
// `requested`, where calls for a player panel are recorded. The notch test builds its own bare
// window instead.
class ChatPersonnalInfoPanelTest : public Testing::ChatFixture,
                                   public Vek::Testing::BuiltWindowStage,
                                   public ::testing::Test {
protected:
    ChatPersonnalInfoPanelTest() {
        // Both windows need a row: the panel's chat button hides the panel and opens the chat
        // window through the same menu manager.
        OpenStage(
            "32,Chat,0,1,0,32,UI/Chat/ChatPanel,,,,1,0,0,0,0,\n"
            "1450,Private chat info,0,5,0,1450,UI/Chat/ChatPersonnalInfoPanel,,,,1,0,0,0,0,\n",
            progress, RegisterChatTemplateComponents);

        user->Account.level = 30;
        services.chatService = &chat;
        // Records the call instead of opening anything, so a test can compare the player id and
        // the source number exactly.
        services.openOtherPlayer = [this](std::uint32_t id, int source) {
            requested.push_back({id, source});
        };
        ChatViewServices::current = &services;
    }
    ~ChatPersonnalInfoPanelTest() override {
        // Cleared in the destructor body because `services` is destroyed right after it, and the
        // static pointer would otherwise dangle into the next test.
        ChatViewServices::current = nullptr;
        // Closed here while `progress` and `services` still exist; the stage is a base class, so
        // its own destructor runs after these members are gone.
        CloseStage();
    }

    OpenProgress progress;
    ChatViewServices services;
    std::vector<std::pair<std::uint32_t, int>> requested;

    // Passes the player the way a menu gets its parameters, as a list of `std::any` whose one
    // entry holds a `shared_ptr<CommonPlayer>`. The result is null when the window is absent or of
    // another type, so callers assert on it before use.
    ChatPersonnalInfoPanelView* OpenPanel(std::shared_ptr<CommonUI::CommonPlayer> player) {
        menus->OpenMenu(ChatPersonnalInfoPanelView::kMenuId,
                        std::make_shared<std::vector<std::any>>(std::vector<std::any>{player}));
        Frames(30); // shown, and past the window's close debounce
        return dynamic_cast<ChatPersonnalInfoPanelView*>(
            menus->GetWindow(ChatPersonnalInfoPanelView::kMenuId));
    }
    // A window the manager does not have counts as hidden, and so does one whose parent is
    // inactive.
    bool Shown(std::int32_t menu) const {
        UI::Window* window = menus->GetWindow(menu);
        return window && window->GetGameObject()->ActiveInHierarchy();
    }
    // Returns void because the fatal assertion inside needs it. A missing button ends this helper,
    // but the calling test goes on with its next line.
    void Click(ChatPersonnalInfoPanelView& panel, const char* path) {
        GameObject* button = panel.GetGameObject()->FindChild(path);
        ASSERT_NE(button, nullptr) << path;
        // Calls the handler directly with no pointer involved, so this proves the button's wiring
        // and not that it can be hit on screen.
        Engine::UIEventListener::Get(button)->onClick(button);
        Frames(30);
    }
    // Makes a new object on every call, so a test that compares pointers must keep the one it
    // passed to `OpenPanel`.
    static std::shared_ptr<CommonUI::CommonPlayer> Player() {
        auto player = std::make_shared<CommonUI::CommonPlayer>();
        player->playerId = 7001;
        player->name = "Aldric";
        player->battlePoint = 48250;
        return player;
    }
};

// Showing the panel is enough to choose the private target, even when the player then
// closes it without chatting.
TEST_F(ChatPersonnalInfoPanelTest, ShowingThePlayerMakesHimThePrivateTargetAndShowsHisBattlePoints) {
    // Has to be loaded before the panel writes its label. The entry's text ends in a space, so
    // "Power " followed by 48250 gives "Power 48250".
    Utils::Localized::Instance().ReadToDic("code_translate2", 0, "56;Power ;;\n");
    auto player = Player();
    ChatPersonnalInfoPanelView* panel = OpenPanel(player);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Player(), player);
    EXPECT_EQ(chat.Model().currentSelectPlayer, player);
    auto* self = panel->GetGameObject();
    EXPECT_EQ(self->GetComponentAt<Engine::UILabel>(ChatPersonnalInfoPanelView::kBattlePath)->text(),
              "Power 48250");
    // Looks for the name inside the label, so other text around it does not fail the test.
    EXPECT_NE(
        self->GetComponentAt<Engine::UILabel>(ChatPersonnalInfoPanelView::kNamePath)->text().find("Aldric"),
        std::string::npos);

    Click(*panel, ChatPersonnalInfoPanelView::kClosePath);
    EXPECT_FALSE(Shown(ChatPersonnalInfoPanelView::kMenuId));
    EXPECT_EQ(chat.Model().currentSelectPlayer, player) << "closing keeps the target";
}

TEST_F(ChatPersonnalInfoPanelTest, ThePrivateChatButtonOpensTheChatOnThePrivateTabWithThePlayer) {
    auto player = Player();
    ChatPersonnalInfoPanelView* panel = OpenPanel(player);
    ASSERT_NE(panel, nullptr);
    chat.Model().currentSelectPlayer = nullptr; // the chat window must take him from its parameters
    Click(*panel, ChatPersonnalInfoPanelView::kChatButtonPath);
    EXPECT_FALSE(Shown(ChatPersonnalInfoPanelView::kMenuId));
    EXPECT_TRUE(Shown(ChatPanelView::kMenuId));
    EXPECT_EQ(chat.Model().currentSelectTab, ChatPersonnalInfoPanelView::kPrivateTab);
    EXPECT_EQ(chat.Model().currentSelectPlayer, player);
    EXPECT_TRUE(requested.empty());
}

TEST_F(ChatPersonnalInfoPanelTest, ThePlayerButtonAsksForHisPanelAndHides) {
    ChatPersonnalInfoPanelView* panel = OpenPanel(Player());
    ASSERT_NE(panel, nullptr);
    Click(*panel, ChatPersonnalInfoPanelView::kPlayerButtonPath);
    // Exactly one request is expected, with the id from `Player()` and source 1; a second call
    // would make the lists differ.
    EXPECT_EQ(requested, (std::vector<std::pair<std::uint32_t, int>>{{7001u, 1}}));
    EXPECT_FALSE(Shown(ChatPersonnalInfoPanelView::kMenuId));
    EXPECT_FALSE(Shown(ChatPanelView::kMenuId));
}

// A parameter that is no player forgets the one shown before; it never asks for a panel.
TEST_F(ChatPersonnalInfoPanelTest, AParameterThatIsNoPlayerForgetsTheShownOne) {
    ChatPersonnalInfoPanelView* panel = OpenPanel(Player());
    ASSERT_NE(panel, nullptr);
    // Swaps the parameters on the open panel and refreshes it by hand, so `UpdateView` has to drop
    // a player it already holds.
    panel->parameters = std::make_shared<std::vector<std::any>>(std::vector<std::any>{std::string("x")});
    panel->UpdateView();
    EXPECT_EQ(panel->Player(), nullptr);
    panel->RequestPlayer();
    EXPECT_TRUE(requested.empty());
}

// On a notched screen the main panel is anchored clear of the notch once the open tween
// has finished, and only then; elsewhere it keeps its place.
TEST_F(ChatPersonnalInfoPanelTest, TheChatPanelIsAnchoredClearOfANotchAfterTheOpenTween) {
    for (const bool notched : {true, false}) {
        // Set before the view exists, and the flag is captured by value, so each pass has its own
        // answer.
        services.isNotched = [notched] { return notched; };
        GameObject* window = GameObject::Create("ChatPanel");
        // The window stays inactive until the container and the view are both in place, so the
        // view first becomes active with its container present.
        window->SetActive(false);
        auto* container =
            GameObject::Create(ChatPanelView::kPanelContainerPath, window)->AddComponent<Engine::UIWidget>();
        auto* view = window->AddComponent<ChatPanelView>();
        window->SetActive(true);
        EXPECT_EQ(container->leftAnchor.target.Get(), nullptr) << "not before the open tween";
        view->OnOpenFinish();
        // The target is the window itself on a notched screen and stays null otherwise. The left
        // and right offsets keep clear of the notch, while 0 at top and bottom leaves the full
        // height.
        EXPECT_EQ(container->leftAnchor.target.Get(), notched ? window : nullptr) << notched;
        if (notched) {
            EXPECT_EQ(container->leftAnchor.absolute, ChatPanelView::kNotchLeft);
            EXPECT_EQ(container->rightAnchor.absolute, ChatPanelView::kNotchRight);
            EXPECT_EQ(container->bottomAnchor.absolute, 0);
            EXPECT_EQ(container->topAnchor.absolute, 0);
        }
        // Destroyed at once so that the second pass does not run beside the first pass's window.
        Engine::Object::DestroyImmediate(window);
    }
}

} // namespace
} // namespace Vek::Module::Chat
