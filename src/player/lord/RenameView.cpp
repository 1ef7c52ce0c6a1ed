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

#include <utility>

namespace Vek::Module::LordInfo {
namespace {

// Blocks of code points above 127 that hold no letters or digits: punctuation, symbols,
// spaces, marks of emphasis and pictures. A name keeps letters and digits of any script.
struct Block {
    char32_t first, last;
};
constexpr Block kNoLetters[] = {
    {0x80, 0xBF},       // Latin-1 controls, punctuation and signs
    {0xD7, 0xD7},       // multiplication sign
    {0xF7, 0xF7},       // division sign
    {0x2000, 0x2BFF},   // general punctuation, symbols, arrows, shapes
    {0x3000, 0x3004},   // ideographic space and punctuation
    {0x3008, 0x3020},   // brackets and marks
    {0x3030, 0x3030},   // wavy dash
    {0xE000, 0xF8FF},   // private use
    {0xFE00, 0xFE6F},   // variation selectors, small and vertical forms
    {0xFEFF, 0xFEFF},   // zero width no-break space
    {0xFF00, 0xFF0F},   // full-width punctuation
    {0xFF1A, 0xFF20},   // full-width punctuation
    {0xFF3B, 0xFF40},   // full-width punctuation
    {0xFF5B, 0xFF65},   // full-width punctuation
    {0xFFE0, 0xFFFF},   // full-width signs and specials
    {0x1F000, 0x1FFFF}, // pictures and emoji
};

bool LetterOrDigit(char32_t code) {
    if (code < 0x80)
        return (code >= '0' && code <= '9') || (code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'Z');
    for (const Block& block : kNoLetters)
        if (code >= block.first && code <= block.last) return false;
    return true;
}

// The next character of UTF-8 text and its length in bytes; a broken sequence is one
// byte long and answers 0xFFFD, which no name keeps.
std::pair<char32_t, std::size_t> NextCharacter(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) return {lead, 1};
    const std::size_t length = lead >= 0xF0 && lead < 0xF8 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || length > text.size()) return {0xFFFD, 1};
    char32_t code = lead & (0x3F >> (length - 1));
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80) return {0xFFFD, 1};
        code = code << 6 | (next & 0x3F);
    }
    return {code, length};
}

using Utils::Text;

} // namespace

RenameView::RenameView() = default;
RenameView::RenameView(const RenameView& other)
    : CloneableComponent(other), packets(other.packets), harmony(other.harmony) {}
RenameView::~RenameView() = default;

std::string RenameView::Filter(std::string_view text, int limit) {
    std::string kept;
    while (!text.empty()) {
        const auto [code, length] = NextCharacter(text);
        if (LetterOrDigit(code)) kept += text.substr(0, length);
        text.remove_prefix(length);
    }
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
