// The voice settings window: the six chat preferences shown as switches and stored
// as soon as one is flipped.

#include "data/Preferences.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "social/ChatModel.h"
#include "social/chat/ChatPanelView.h"
#include "social/chat/ChatSetVoicePanelView.h"
#include "tests/social/ChatFixture.h"

#include <gtest/gtest.h>

namespace Vek::Module::Chat {
namespace {

using Engine::GameObject;

// Builds a bare settings window with one object and check mark per toggle, and backs it with
// in-memory preferences shared by the view and the chat service. Tests flip switches by index and
// compare the check marks, the stored numbers and the service's auto-play answer.
class ChatSetVoicePanelViewTest : public Testing::ChatFixture, public ::testing::Test {
protected:
    ChatSetVoicePanelViewTest() {
        scene = std::make_unique<Engine::Scene>();
        scene->MakeActive();
        chat.prefs = &prefs;
        services.chatService = &chat;
        services.prefs = &prefs;
        ChatViewServices::current = &services;
    }
    ~ChatSetVoicePanelViewTest() override {
        // The scene goes first, so views destroyed with it still find the services.
        scene.reset();
        ChatViewServices::current = nullptr;
    }
    ChatSetVoicePanelView* Open() {
        GameObject* window = GameObject::Create("ChatSetVoicePanel");
        for (const auto& toggle : ChatSetVoicePanelView::Toggles())
            GameObject::Create(ChatSetVoicePanelView::kCheckPath, GameObject::Create(toggle.path, window));
        auto* view = window->AddComponent<ChatSetVoicePanelView>();
        // Called by hand, since no menu manager shows this window; it loads the stored settings
        // into the switches.
        view->OnDeferShow();
        return view;
    }

    std::unique_ptr<Engine::Scene> scene;
    Core::MemoryPreferences prefs;
    ChatViewServices services;
};

TEST_F(ChatSetVoicePanelViewTest, WithoutStoredSettingsEverySwitchIsOnAndFlippingOneStoresItAtOnce) {
    ChatSetVoicePanelView* view = Open();
    for (int i = 0; i < ChatSetVoicePanelView::kToggleCount; ++i) EXPECT_TRUE(view->Checked(i)) << i;
    view->OnToggleChange(0);
    // The stored value is inverted: 1 means off and 0 means on. The fallback of -1 tells a stored
    // 0 from nothing stored.
    EXPECT_EQ(prefs.GetInt(ChatModel::SETTING_WORLD, -1), 1);
    EXPECT_FALSE(chat.AutoPlay(ChatModel::WORLD)) << "the world channel stops playing by itself at once";
    EXPECT_FALSE(view->GetGameObject()->FindChild("uitoggle_world/Checkmark")->ActiveSelf());
    view->OnToggleChange(0);
    EXPECT_EQ(prefs.GetInt(ChatModel::SETTING_WORLD, -1), 0);
}

TEST_F(ChatSetVoicePanelViewTest, EachShowReadsTheStoredSettings) {
    prefs.SetInt(ChatModel::SETTING_WIFIAUTORECOGNITION, 1);
    ChatSetVoicePanelView* view = Open();
    // Index 5 is the switch for the setting stored above; index 4 has no stored value and stays
    // on.
    EXPECT_FALSE(view->Checked(5));
    EXPECT_TRUE(view->Checked(4));
    prefs.SetInt(ChatModel::SETTING_WIFIAUTORECOGNITION, 0);
    // The same view is shown again, so values kept from the first show would fail here.
    view->OnDeferShow();
    EXPECT_TRUE(view->Checked(5));
}

} // namespace
} // namespace Vek::Module::Chat
