// The shipped chat templates: a device that refuses voice recording gets the notice,
// which its button closes, while the switch to voice input still happens; and the chat
// window carries the widgets that name the private target and shade the mode switch.

#include "engine/bundle/Asset.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "social/chat/ChatPanelView.h"
#include "social/chat/ChatRegistration.h"
#include "social/chat/RecordPermissionNotice.h"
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

#include <gtest/gtest.h>

namespace Vek::Module::Chat {
namespace {

using Engine::GameObject;
using Testing::OpenProgress;

// Runs chat windows on a stage whose menu manager knows two rows, the notice and the chat window.
// The constructor publishes a services object through a static pointer, with recording permission
// refused and a player of level 30 who has a lord, so it is in place before a test makes a window.
// The first test puts the chat view on a hand-made object and takes the notice from the stage; the
// second opens the chat window itself by its menu id. Both run a few frames after a request before
// they look the window up in the manager.
class RecordPermissionNoticeTest : public Testing::ChatFixture,
                                   public Vek::Testing::BuiltWindowStage,
                                   public ::testing::Test {
protected:
    RecordPermissionNoticeTest() {
        OpenStage(
            "1081,Recording permission notice,0,5,0,1081,UI/Chat/RecordPermissionNotice,,,,1,0,0,0,0,\n"
            "32,Chat,0,1,0,32,UI/Chat/ChatPanel,,,,1,0,0,0,0,\n",
            progress, RegisterChatTemplateComponents);

        user->Account.level = 30;
        user->Account.lord(1);
        services.chatService = &chat;
        services.hasRecordPermission = [] { return false; };
        ChatViewServices::current = &services;
    }
    ~RecordPermissionNoticeTest() override {
        // The static pointer would otherwise outlive the services member it points at. The stage
        // is closed here, in the body, because progress and services are destroyed right after it,
        // and the stage was opened with progress.
        ChatViewServices::current = nullptr;
        CloseStage();
    }

    OpenProgress progress;
    ChatViewServices services;
};

TEST_F(RecordPermissionNoticeTest, ARefusedRecordingOpensTheNoticeWhichItsButtonCloses) {
    GameObject* window = GameObject::Create("ChatPanel");
    // Voice mode starts inactive, so finding it active later proves that the switch happened
    // despite the refusal.
    GameObject::Create(ChatPanelView::kVoiceModePath, window)->SetActive(false);
    GameObject::Create(ChatPanelView::kTextModePath, window);
    auto* view = window->AddComponent<ChatPanelView>();
    // The view is given the stage's manager by hand, since it was not opened through a menu; the
    // notice is then looked up in that same manager.
    view->menuManager = menus;

    view->OnChangeInputUI();
    Frames(3);
    EXPECT_TRUE(window->FindChild(ChatPanelView::kVoiceModePath)->ActiveSelf()) << "the switch goes on";
    auto* notice = dynamic_cast<RecordPermissionNotice*>(menus->GetWindow(ChatPanelView::kPermissionMenu));
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->GetGameObject()->ActiveInHierarchy());
    EXPECT_FALSE(
        notice->GetGameObject()->FindChild("Message")->GetComponent<Engine::UILabel>()->text().empty());

    GameObject* close = notice->GetGameObject()->FindChild(RecordPermissionNotice::kClosePath);
    ASSERT_NE(close, nullptr);
    Frames(30); // past the window's close debounce
    // The handler is called directly, so the test depends on the button's wiring and not on where
    // the button lies on the screen.
    Engine::UIEventListener::Get(close)->onClick(close);
    Frames(30);
    UI::Window* after = menus->GetWindow(ChatPanelView::kPermissionMenu);
    // Closing may drop the window from the manager or keep it there inactive; either counts as
    // closed.
    EXPECT_TRUE(!after || !after->GetGameObject()->ActiveInHierarchy());
}

TEST_F(RecordPermissionNoticeTest, TheShippedChatWindowCaptionsItsTargetLabelsAndShadesALockedSwitch) {
    // Undoes the lord set by the constructor. It comes before the menu opens, so the window is
    // built for a player who may not talk.
    user->Account.lord(0);
    menus->OpenMenu(ChatPanelView::kMenuId);
    Frames(3);
    auto* chatWindow = dynamic_cast<ChatPanelView*>(menus->GetWindow(ChatPanelView::kMenuId));
    ASSERT_NE(chatWindow, nullptr);
    GameObject* window = chatWindow->GetGameObject();
    // Each path is checked under its own name first, so a widget that is absent from the template
    // is reported by its path before the lines below read through three of them.
    for (const char* path : {ChatPanelView::kTargetPath, ChatPanelView::kVoiceTargetPath,
                             ChatPanelView::kPleaseTalkPath, ChatPanelView::kVoiceShadePath})
        EXPECT_NE(window->FindChild(path), nullptr) << path;
    EXPECT_EQ(window->GetComponentAt<Engine::UILabel>(ChatPanelView::kTargetPath)->text(), "pick a target");
    EXPECT_EQ(window->GetComponentAt<Engine::UILabel>(ChatPanelView::kVoiceTargetPath)->text(), "no target");
    EXPECT_EQ(window->GetComponentAt<Engine::UIWidget>(ChatPanelView::kVoiceShadePath)->color,
              ChatPanelView::kVoiceLockedTint)
        << "a player without a lord cannot talk";
}

} // namespace
} // namespace Vek::Module::Chat
