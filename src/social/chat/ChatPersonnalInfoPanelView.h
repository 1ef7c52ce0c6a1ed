#pragma once
// The private-chat info panel (menu 1450): another player's head, rank and name and
// battle points, with a button to chat with that player privately and one to open the
// player's panel. Showing it already makes the player the private-chat target.

#include "ui/framework/Window.h"

#include <memory>
#include <string_view>

namespace Vek::Module::CommonUI {
class CommonPlayer;
}

namespace Vek::Module::Chat {

struct ChatViewServices;

class ChatPersonnalInfoPanelView : public Engine::CloneableComponent<ChatPersonnalInfoPanelView, UI::Window> {
public:
    static constexpr int kMenuId = 1450;
    static constexpr int kBattleText = 56;
    static constexpr int kPrivateTab = 3;
    static constexpr int kOtherPlayerSource = 1;
    static constexpr const char* kHeadPath = "mHeadIcon";
    static constexpr const char* kNamePath = "nameLabel";
    static constexpr const char* kBattlePath = "battleLabel";
    static constexpr const char* kChatButtonPath = "ChatButton";
    static constexpr const char* kPlayerButtonPath = "PlayerButton";
    static constexpr const char* kClosePath = "closeButton";

    ChatPersonnalInfoPanelView();
    ChatPersonnalInfoPanelView(const ChatPersonnalInfoPanelView& other);
    ~ChatPersonnalInfoPanelView() override;
    std::string_view TypeName() const override { return "ChatPersonnalInfoPanelView"; }

    ChatViewServices* services = nullptr;

    void UpdateView();
    void OpenChatPersonnal();
    void RequestPlayer();

    const std::shared_ptr<CommonUI::CommonPlayer>& Player() const { return cp; }

protected:
    void Awake() override;

private:
    std::shared_ptr<CommonUI::CommonPlayer> cp;
};

} // namespace Vek::Module::Chat
