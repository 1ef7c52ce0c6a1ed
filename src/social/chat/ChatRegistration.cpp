/*
 * Fills the template registry with the chat components, each under the full type name that serves
 * as its key. Every chat entry pairs such a name with a lambda that adds the component to the node
 * it is given and returns it. Components shared with other windows go through the shared
 * registration or behind a lookup, because another module may have entered them already.
 */
#include "social/chat/ChatRegistration.h"

#include "engine/scene/GameObject.h"
#include "social/chat/ChatContentCell.h"
#include "social/chat/ChatPanelView.h"
#include "social/chat/ChatPersonnalInfoPanelView.h"
#include "social/chat/ChatSetVoicePanelView.h"
#include "social/chat/RecordPermissionNotice.h"
#include "social/chat/RefreshChatSysemItemPoint.h"
#include "ui/template/SharedTemplateComponent.h"
#include "ui/template/TemplateComponents.h"
#include "widgets/controls/TabTemplates.h"
#include "widgets/effects/Emoticon.h"
#include "widgets/icons/PlayerWidgets.h"

namespace Vek::Module::Chat {

void RegisterChatTemplateComponents() {
    // The lambda captures nothing, so the registry can keep it for any length of time; the node to
    // build on comes in with each call.
    UI::RegisterTemplateComponent("Vek.Module.Chat.ChatPanelView", [](Engine::GameObject& node) {
        return node.AddComponent<ChatPanelView>();
    });
    UI::RegisterTemplateComponent("Vek.Module.Chat.ChatSetVoicePanelView", [](Engine::GameObject& node) {
        return node.AddComponent<ChatSetVoicePanelView>();
    });
    UI::RegisterTemplateComponent("Vek.Module.Chat.ChatPersonnalInfoPanelView", [](Engine::GameObject& node) {
        return node.AddComponent<ChatPersonnalInfoPanelView>();
    });
    UI::RegisterTemplateComponent("Vek.Module.Chat.ChatContentCell", [](Engine::GameObject& node) {
        return node.AddComponent<ChatContentCell>();
    });
    UI::RegisterTemplateComponent("Vek.Module.Chat.RecordPermissionNotice", [](Engine::GameObject& node) {
        return node.AddComponent<RecordPermissionNotice>();
    });
    // The key repeats the class's own spelling, "Sysem" included. Changing the spelling here alone
    // would register a different name, and a lookup by the old one would no longer find this
    // entry.
    UI::RegisterTemplateComponent("Vek.Module.Chat.RefreshChatSysemItemPoint", [](Engine::GameObject& node) {
        return node.AddComponent<RefreshChatSysemItemPoint>();
    });
    // A line's head is the shared player icon.
    UI::RegisterSharedTemplateComponent<CommonUI::PlayerIcon>("Vek.Module.CommonUI.PlayerIcon");
    // The channel tabs are the shared tab strip, which other windows may register first.
    if (UI::FindTemplateComponent("Vek.Module.Widgets.TabButton") == nullptr)
        Widgets::RegisterTabTemplateComponents();
    // The battle guide's talk bubbles show the same faces and may register them first.
    UI::RegisterSharedTemplateComponent<Effects::Emoticon>("Vek.Module.Effects.Emoticon");
}

} // namespace Vek::Module::Chat
