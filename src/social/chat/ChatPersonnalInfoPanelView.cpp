/*
 * Shows one player's head, name and battle points, with buttons to chat with that player, open
 * their panel or close. Awake wires the buttons and the deferred show; UpdateView then takes the
 * player from the first window parameter into cp, which the buttons use later. The player also
 * becomes the chat model's private target as soon as the panel is shown, before any button is
 * clicked.
 */
#include "social/chat/ChatPersonnalInfoPanelView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "social/ChatModel.h"
#include "social/ChatService.h"
#include "social/chat/ChatPanelView.h"
#include "ui/framework/MenuManager.h"
#include "ui/text/Localized.h"
#include "widgets/icons/CommonPlayer.h"
#include "widgets/icons/PlayerWidgets.h"

#include <any>
#include <string>
#include <vector>

namespace Vek::Module::Chat {

ChatPersonnalInfoPanelView::ChatPersonnalInfoPanelView() = default;
ChatPersonnalInfoPanelView::ChatPersonnalInfoPanelView(const ChatPersonnalInfoPanelView& other)
    : CloneableComponent(other) {}
ChatPersonnalInfoPanelView::~ChatPersonnalInfoPanelView() = default;

void ChatPersonnalInfoPanelView::Awake() {
    // Services set beforehand are kept; only a null pointer falls back to the shared set.
    if (!services) services = ChatViewServices::current;
    struct Click {
        const char* path;
        void (ChatPersonnalInfoPanelView::*action)();
        const char* name;
    };
    static constexpr Click kClicks[] = {
        {kChatButtonPath, &ChatPersonnalInfoPanelView::OpenChatPersonnal, "OpenChatPersonnal"},
        {kPlayerButtonPath, &ChatPersonnalInfoPanelView::RequestPlayer, "RequestPlayer"},
        {kClosePath, &ChatPersonnalInfoPanelView::Hide, "Hide"},
    };
    for (const Click& click : kClicks)
        if (Engine::GameObject* button = GetGameObject()->FindChild(click.path))
            Engine::UIEventListener::Get(button)->onClick = {
                [this, action = click.action](Engine::GameObject*) { (this->*action)(); }, this, click.name};
    OnDeferShow.Add([this] { UpdateView(); });
    Window::Awake();
}

void ChatPersonnalInfoPanelView::UpdateView() {
    if (!parameters || parameters->empty()) return;
    // The pointer form of any_cast gives null on another type instead of throwing, so the
    // parameter must hold exactly this shared_ptr type.
    const auto* player = std::any_cast<std::shared_ptr<CommonUI::CommonPlayer>>(&(*parameters)[0]);
    if (!player || !*player) {
        // Drops the previous player so that RequestPlayer cannot open the wrong panel; the chat
        // target stays as it was.
        cp.reset();
        return;
    }
    cp = *player;
    // Chosen as the target at once: the chat window opened later talks to this player.
    if (ChatService* chat = services ? services->chatService.get() : nullptr)
        chat->Model().currentSelectPlayer = cp;
    Engine::GameObject* self = GetGameObject();
    if (auto* head = self->GetComponentAt<CommonUI::PlayerIcon>(kHeadPath)) head->source(cp);
    if (auto* name = self->GetComponentAt<Engine::UILabel>(kNamePath)) name->text(cp->StepAndName());
    if (auto* battle = self->GetComponentAt<Engine::UILabel>(kBattlePath))
        battle->text(Utils::Localized::Instance().Replace(kBattleText) + std::to_string(cp->battlePoint));
}

void ChatPersonnalInfoPanelView::OpenChatPersonnal() {
    Hide();
    if (!menuManager) return;
    // std::any remembers the exact type, so the tab is passed explicitly as uint32_t and a reader
    // has to ask for that type.
    menuManager->OpenMenu(ChatPanelView::kMenuId, std::make_shared<std::vector<std::any>>(
                                                      std::vector<std::any>{std::uint32_t{kPrivateTab}, cp}));
}

// Without a player or the hook this only closes the panel.
void ChatPersonnalInfoPanelView::RequestPlayer() {
    if (cp && services && services->openOtherPlayer)
        services->openOtherPlayer(cp->playerId, kOtherPlayerSource);
    Hide();
}

} // namespace Vek::Module::Chat
