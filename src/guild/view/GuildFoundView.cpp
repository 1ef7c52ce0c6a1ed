/*
 * Runs the founding form, from reading the cost to sending the request. Awake loads the cost and
 * remembers the field's initial text, ValidateText cleans the input on each change, and Confirm
 * checks the result and stops at the first failure with its message.
 */
#include "guild/view/GuildFoundView.h"

#include "data/config/ConfigManager.h"
#include "data/config/ConstVars.h"
#include "engine/ui/UIInput.h"
#include "guild/model/GuildTexts.h"
#include "guild/view/GuildViewKit.h"
#include "guild/view/GuildViewServices.h"
#include "net/PacketManager.h"
#include "player/account/UserData.h"
#include "proto/C_Guild_Found_0x490.h"

namespace Vek::Module::Guild {
namespace {

constexpr int kRealNameFound = 1;

Engine::UIInput* InputOf(Engine::GameObject* root) {
    Engine::GameObject* input = ChildAt(root, "uiInput");
    return input ? input->GetComponent<Engine::UIInput>() : nullptr;
}

} // namespace

void GuildFoundView::Awake() {
    if (!services) services = GuildViewServices::current;
    Engine::GameObject* self = GetGameObject();
    if (services && services->cm()) {
        const auto constants = services->cm()->GetConfig<std::int32_t, Core::PB::ConstVarsConfig>();
        const auto values = Core::ConstVars(constants.get()).GetIntValues(kCostConst);
        // A missing or empty constant leaves the cost at 0.
        foundCost = values.empty() ? 0 : values.front();
    }
    SetLabel(self, "costLabel", std::to_string(foundCost));
    if (Engine::UIInput* input = InputOf(self)) {
        // The text the field starts with is kept, so that Confirm can tell an untouched field from
        // a typed name.
        start = input->value();
        input->onChange.push_back({[this] { ValidateText(); }, this, "ValidateText"});
    }
    BindClick(
        self, "ConfirmButton", [this] { Confirm(); }, this, "Confirm");
    BindClick(
        self, "CloseButton", [this] { Hide(); }, this, "Hide");
    Window::Awake();
}

void GuildFoundView::ValidateText() {
    Engine::UIInput* input = InputOf(GetGameObject());
    if (!input) return;
    const std::string cleaned = CleanGuildName(input->value());
    // The field is written only when cleaning altered the text, so a name that is already clean is
    // not set again from within its own change handler.
    if (cleaned != input->value()) input->value(cleaned);
    SetLabel(GetGameObject(), "nameLabel", cleaned);
}

void GuildFoundView::Confirm() {
    if (!services) return;
    // A true result from the gate ends the attempt before any other check, without a message from
    // here.
    if (services->realNameGate && services->realNameGate(kRealNameFound)) return;
    Engine::UIInput* input = InputOf(GetGameObject());
    const std::string name = input ? input->value() : std::string();
    auto show = [this](int id) {
        if (services->showSysmsg) services->showSysmsg(id);
    };
    if (name.empty() || name == start) return show(kNoNameMessage);
    if (services->harmonyCheck && services->harmonyCheck(name)) return show(kBadWordMessage);
    // Missing account data is answered like too little gold; gold equal to the cost passes.
    if (!services->userData || services->userData->Account.gold < foundCost) return show(kNoGoldMessage);
    Core::PB::C_Guild_Found_0x490 request;
    // The cleaned name, as the name label shows it.
    request.name = CleanGuildName(name);
    if (services->pm()) services->pm()->Session().Proto(request).Exec();
}

} // namespace Vek::Module::Guild
