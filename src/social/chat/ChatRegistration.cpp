#include "social/chat/ChatRegistration.h"

#include "engine/scene/GameObject.h"
#include "social/chat/ChatContentCell.h"
#include "social/chat/ChatPanelView.h"
#include "social/chat/ChatSetVoicePanelView.h"
#include "social/chat/RecordPermissionNotice.h"
#include "ui/template/TemplateComponents.h"

namespace Vek::Module::Chat {

void RegisterChatTemplateComponents() {
    UI::RegisterTemplateComponent("Vek.Module.Chat.ChatPanelView", [](Engine::GameObject& node) {
        return node.AddComponent<ChatPanelView>();
    });
    UI::RegisterTemplateComponent("Vek.Module.Chat.ChatSetVoicePanelView", [](Engine::GameObject& node) {
        return node.AddComponent<ChatSetVoicePanelView>();
    });
    UI::RegisterTemplateComponent("Vek.Module.Chat.ChatContentCell", [](Engine::GameObject& node) {
        return node.AddComponent<ChatContentCell>();
    });
    UI::RegisterTemplateComponent("Vek.Module.Chat.RecordPermissionNotice", [](Engine::GameObject& node) {
        return node.AddComponent<RecordPermissionNotice>();
    });
}

} // namespace Vek::Module::Chat
