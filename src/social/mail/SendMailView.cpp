/*
 * Sends one broadcast mail and shows the server's answer as a system message. Awake finds the
 * child widgets, hooks both buttons and the input's change event, and titles the window from the
 * current target; Open then sets the target through RefreshData. A press on send goes through
 * OnclickSned, which registers the reply callback and sends the request, and OnSendReply drops
 * that callback again and closes the window only on result 0. The waiting_ flag records whether
 * the callback is registered, so destroying the window can remove it.
 */
#include "social/mail/SendMailView.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "net/PacketManager.h"
#include "proto/C_Mail_Send_0x202.h"
#include "proto/S_Mail_Send_0x202.h"
#include "ui/framework/MenuManager.h"
#include "ui/sysmsg/SysmsgManager.h"
#include "ui/text/Localized.h"
#include "ui/text/StringUtils.h"

namespace Vek::Module::Mail {

Core::Hook<SendMailServices*> SendMailServices::current{"SendMailServices.current"};

SendMailServices& SendMailServices::Shared() {
    static SendMailServices shared;
    return shared;
}

SendMailView::SendMailView() = default;
SendMailView::SendMailView(const SendMailView& other) : CloneableComponent(other), services(other.services) {}
SendMailView::~SendMailView() = default;

void SendMailView::Open(UI::MenuManager& menus, SendState target) {
    menus.OpenMenu(kMenuId, [target](UI::Window& window) {
        // If the window under this id is of another type, the cast gives null and no target is
        // set.
        if (auto* view = dynamic_cast<SendMailView*>(&window)) view->RefreshData(target);
    });
}

void SendMailView::Awake() {
    // A set injected before Awake is kept; the shared hook is only the fallback.
    if (!services) services = SendMailServices::current;
    Engine::GameObject* self = GetGameObject();
    if (Engine::GameObject* field = self->FindChild(kInputPath))
        uiInput_ = field->GetComponent<Engine::UIInput>();
    if (Engine::GameObject* label = self->FindChild(kTitlePath))
        nameLable_ = label->GetComponent<Engine::UILabel>();
    if (Engine::GameObject* button = self->FindChild(kSendPath))
        Engine::UIEventListener::Get(button)->onClick = {[this](Engine::GameObject*) { OnclickSned(); }, this,
                                                         "OnclickSned"};
    if (Engine::GameObject* button = self->FindChild(kClosePath))
        Engine::UIEventListener::Get(button)->onClick = {[this](Engine::GameObject*) { OnCloseView(); }, this,
                                                         "OnCloseView"};
    Window::Awake();
    Initialize();
}

void SendMailView::Initialize() {
    // Every call adds one more listener, so this must run once per window.
    if (uiInput_) uiInput_->onChange.push_back({[this] { ValidateText(); }, this, "ValidateText"});
    // A window opened without an opener still names where its mail goes.
    RefreshData(state);
}

void SendMailView::OnDestroy() {
    StopWaiting();
    Window::OnDestroy();
}

void SendMailView::RefreshData(SendState target) {
    // Stored before the label check, because OnclickSned reads the target from here even when the
    // window has no title label.
    state = target;
    if (!nameLable_) return;
    const Utils::Localized& texts = Utils::Localized::Instance();
    const std::string where = texts.Replace(target == SendState::guild ? kGuildText : kCountyText);
    // If the title format cannot be filled, the bare name of the target is shown instead.
    nameLable_->text(Utils::StringUtils::Format(texts.Replace(kTitleKey), {where}).value_or(where));
}

void SendMailView::ValidateText() {
    if (!uiInput_) return;
    const std::string kept = Utils::StringUtils::ExtractByte(uiInput_->value(), lengLimit);
    // Written back only when the cut changed something, so text within the limit is not set again
    // from inside its own change event.
    if (kept != uiInput_->value()) uiInput_->value(kept);
}

void SendMailView::OnclickSned() {
    const std::string text = uiInput_ ? uiInput_->value() : std::string();
    if (text.empty()) {
        Sysmsg::SysmsgManager::Execute(kEmptyMessage);
        return;
    }
    // Missing services also end as a null manager, so past the check below services can be
    // dereferenced without another test.
    Core::PacketManager* packets = services ? services->packetManager.get() : nullptr;
    if (!packets) {
        Core::Debugger::LogError("SendMailView: no packet manager, the broadcast mail is not sent");
        return;
    }
    // A second press before the answer finds the flag set and does not add the callback twice.
    if (!waiting_) {
        packets->AddCallback<Core::PB::S_Mail_Send_0x202>(this,
                                                          [this](const auto& reply) { OnSendReply(reply); });
        waiting_ = true;
    }
    Core::PB::C_Mail_Send_0x202 request;
    // The enum's numbers go out in the request, county as 0 and guild as 1, so renumbering
    // SendState changes what is sent.
    request.type = static_cast<std::uint32_t>(state);
    request.content = services->harmonyReplace ? services->harmonyReplace(text) : text;
    packets->Session().Proto(request).Wait({0x202}).Exec();
}

void SendMailView::StopWaiting() {
    // The callback captures this window, so it has to be removed before the window goes; the
    // window itself is the key for removal.
    if (waiting_ && services && services->packetManager)
        services->packetManager->RemoveCallback<Core::PB::S_Mail_Send_0x202>(this);
    waiting_ = false;
}

void SendMailView::OnSendReply(const Core::PB::S_Mail_Send_0x202& reply) {
    // Waiting ends on any result, including one without a message below, so the next press
    // registers the callback afresh.
    StopWaiting();
    switch (reply.result) {
        case 0:
            Sysmsg::SysmsgManager::Execute(kSentMessage);
            // Closed at once, not through the close guard against double clicks: the answer
            // may come within moments of the window opening.
            OnCloseView();
            break;
        case 1:
            Sysmsg::SysmsgManager::Execute(kRefusedMessage);
            break;
        case 2:
            Sysmsg::SysmsgManager::Execute(kAlreadySentMessage);
            break;
        default:
            break;
    }
}

void SendMailView::OnCloseView() {
    if (UI::MenuManager* menus = menuManager ? menuManager : UI::MenuManager::instance)
        menus->CloseMenu(kMenuId);
}

} // namespace Vek::Module::Mail
