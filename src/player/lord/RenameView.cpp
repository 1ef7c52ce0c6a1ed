#include "player/lord/RenameView.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "login/HarmonyCheck.h"
#include "net/PacketManager.h"
#include "player/lord/LordServices.h"
#include "proto/C_Player_Rename_0x2E.h"
#include "proto/S_Player_Rename_0x2E.h"
#include "ui/framework/MenuManager.h"
#include "ui/sysmsg/SysmsgManager.h"
#include "ui/text/Localized.h"
#include "ui/text/StringUtils.h"

namespace Vek::Module::LordInfo {
namespace {

bool Kept(unsigned char byte) {
    // Bytes of characters above code 127 belong to letters of other scripts here.
    return byte >= 0x80 || (byte >= '0' && byte <= '9') || (byte >= 'a' && byte <= 'z') ||
           (byte >= 'A' && byte <= 'Z');
}

using Utils::Text;

} // namespace

RenameView::RenameView() = default;
RenameView::RenameView(const RenameView& other)
    : CloneableComponent(other), packets(other.packets), harmony(other.harmony) {}
RenameView::~RenameView() = default;

std::string RenameView::Filter(std::string_view text, int limit) {
    std::string kept;
    for (const char c : text)
        if (Kept(static_cast<unsigned char>(c))) kept += c;
    return Utils::StringUtils::ExtractByte(kept, limit);
}

void RenameView::Awake() {
    if (!packets && LordServices::current) packets = LordServices::current->packets;
    if (!harmony && LordServices::current) harmony = LordServices::current->harmony;
    Engine::GameObject* self = GetGameObject();
    if (Engine::GameObject* field = self->FindChild(kInputPath))
        input_ = field->GetComponent<Engine::UIInput>();
    if (Engine::GameObject* label = self->FindChild(kTipPath)) tip_ = label->GetComponent<Engine::UILabel>();
    if (input_) {
        start = input_->value();
        input_->onChange.push_back({[this] { ValidateText(); }, this, "ValidateText"});
    }
    if (Engine::GameObject* button = self->FindChild(kConfirmPath))
        Engine::UIEventListener::Get(button)->onClick = {[this](Engine::GameObject*) { Confirm(); }, this,
                                                         "Confirm"};
    if (Engine::GameObject* button = self->FindChild(kClosePath))
        Engine::UIEventListener::Get(button)->onClick = {[this](Engine::GameObject*) { Hide(); }, this,
                                                         "Hide"};
    Window::Awake();
}

void RenameView::OnDestroy() {
    StopWaiting();
    Window::OnDestroy();
}

void RenameView::SetLimitAndTip() {
    lengLimit = type == 0 ? kLordLimit : kGuildLimit;
    if (tip_) tip_->text(Text(type == 0 ? kLordTip : kGuildTip));
}

void RenameView::SetData(int renameType) {
    type = renameType;
    SetLimitAndTip();
    start = Text(type == 0 ? kLordDefault : kGuildDefault);
    if (!input_) return;
    // The input filters what it is given, the default too; the untouched default is
    // what the input then holds, or confirming it would send it as a name.
    input_->value(start);
    start = input_->value();
}

void RenameView::ValidateText() {
    if (!input_) return;
    input_->value(Filter(input_->value(), lengLimit));
    SetLimitAndTip();
}

void RenameView::Confirm() {
    const std::string name = input_ ? input_->value() : std::string();
    if (name.empty() || name == start) {
        Sysmsg::SysmsgManager::Execute(kUnchangedMessage);
        return;
    }
    if (!harmony) {
        // The server checks names too; the client's filter only spares it the request.
        static const bool told = [] {
            Core::Debugger::LogWarning(
                "RenameView: no word filter in the client; names go to the server unchecked");
            return true;
        }();
        (void)told;
    } else if (harmony->HarmonyCheck(name)) {
        Sysmsg::SysmsgManager::Execute(kListedWordMessage);
        return;
    }
    if (!packets) {
        Core::Debugger::LogError("RenameView: no packet manager, the rename is not sent");
        return;
    }
    if (!waiting_) {
        packets->AddCallback<Core::PB::S_Player_Rename_0x2E>(this,
                                                             [this](const auto& reply) { OnRename(reply); });
        waiting_ = true;
    }
    Core::PB::C_Player_Rename_0x2E request;
    request.type = static_cast<std::uint32_t>(type);
    request.name = name;
    packets->Session()
        .Proto(request)
        .Wait({static_cast<int>(Core::PB::S_Player_Rename_0x2E::kDescriptor.opcode)})
        .Exec();
}

void RenameView::StopWaiting() {
    if (waiting_ && packets) packets->RemoveCallback<Core::PB::S_Player_Rename_0x2E>(this);
    waiting_ = false;
}

void RenameView::OnRename(const Core::PB::S_Player_Rename_0x2E& reply) {
    StopWaiting();
    // Closed at once, not through the close button's guard against double clicks: the
    // answer may come within moments of the window opening.
    if (reply.result == 1)
        if (UI::MenuManager* menus = menuManager ? menuManager : UI::MenuManager::instance)
            menus->CloseMenu(kMenuId);
    if (reply.result == 2 && tip_) tip_->text(Text(kRefusedTip));
    if (reply.result == 3 && tip_) tip_->text(Text(kTakenTip));
}

} // namespace Vek::Module::LordInfo
