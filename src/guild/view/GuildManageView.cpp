/*
 * Turns button presses in two guild windows into request packets. SetView of the first window
 * stores the player's own record and the shown member's, and lets the access row for their two
 * jobs decide which of five buttons appear and where. The handlers then act on that stored member
 * and close the window, so SetView has to run before a press can do anything but hide. The second
 * window fills its two inputs from the model's guild and, on publishing, sends those that differ
 * from it.
 */
#include "guild/view/GuildManageView.h"

#include "core/Debugger.h"
#include "data/config/ConfigManager.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UIWidget.h"
#include "guild/model/GuildModel.h"
#include "guild/model/GuildTables.h"
#include "guild/model/GuildTexts.h"
#include "guild/view/GuildViewKit.h"
#include "guild/view/GuildViewServices.h"
#include "net/PacketManager.h"
#include "proto/C_Guild_ChangeAnnounce_0x497.h"
#include "proto/C_Guild_ChangeClaim_0x496.h"
#include "proto/C_Guild_ChangeJob_0x494.h"
#include "proto/C_Guild_Kick_0x492.h"
#include "proto/C_Guild_Transfer_0x493.h"
#include "ui/text/CompositeFormat.h"
#include "ui/text/Localized.h"
#include "widgets/icons/CommonPlayer.h"

namespace Vek::Module::Guild {
namespace {

std::string ButtonPath(int index) { return "buttons/Button" + std::to_string(index); }

// Fractions are cut off, since widget dimensions are whole numbers: 310.8 becomes 310. A missing
// child or widget is skipped.
void Size(Engine::GameObject* root, std::string_view path, Vec2 size) {
    if (Engine::GameObject* child = ChildAt(root, path))
        if (auto* widget = child->GetComponent<Engine::UIWidget>())
            widget->SetDimensions(static_cast<int>(size.x), static_cast<int>(size.y));
}

Engine::UIInput* Input(Engine::GameObject* root, std::string_view path) {
    Engine::GameObject* child = ChildAt(root, path);
    return child ? child->GetComponent<Engine::UIInput>() : nullptr;
}

// Without a harmonyReplace hook the text goes out exactly as typed.
std::string Masked(const GuildViewServices& services, const std::string& text) {
    return services.harmonyReplace ? services.harmonyReplace(text) : text;
}

} // namespace

void GuildManageView::Awake() {
    if (!services) services = GuildViewServices::current;
    // A table given before the window wakes is kept; otherwise it comes from the config manager,
    // and without one SetView stops before arranging buttons.
    if (!access) {
        Core::ConfigManager* cm = services ? services->cm() : nullptr;
        access = cm ? cm->GetConfig<std::int32_t, GuildAccessConfig>() : nullptr;
        if (!access) Core::Debugger::LogWarning("GuildManageView: no access table, no action is offered");
    }
    struct Action {
        void (GuildManageView::*method)();
        const char* name;
    };
    // The position in this table is the button's number in the window, and the same numbers come
    // back in layout.buttons. Reordering the entries would put a handler behind another action's
    // button.
    static constexpr Action kActions[kButtons] = {{&GuildManageView::OnClickKick, "OnClickKick"},
                                                  {&GuildManageView::OnClickNorm, "OnClickNorm"},
                                                  {&GuildManageView::OnClickElder, "OnClickElder"},
                                                  {&GuildManageView::OnClickVice, "OnClickVice"},
                                                  {&GuildManageView::OnClickLeader, "OnClickLeader"}};
    for (int i = 0; i < kButtons; ++i)
        BindClick(
            GetGameObject(), ButtonPath(i), [this, m = kActions[i].method] { (this->*m)(); }, this,
            kActions[i].name);
    BindClick(
        GetGameObject(), "CloseButton", [this] { Hide(); }, this, "Hide");
    Window::Awake();
}

void GuildManageView::SetView(std::shared_ptr<CommonUI::CommonPlayer> own,
                              std::shared_ptr<CommonUI::CommonPlayer> member) {
    selfplayer = std::move(own);
    targetplayer = std::move(member);
    // The records are stored even when one is null, so a call with a null member also makes the
    // later button handlers send nothing.
    if (!selfplayer || !targetplayer) return;
    Engine::GameObject* root = GetGameObject();
    const Utils::FormatArg name[] = {Utils::FormatArg(targetplayer->name)};
    // When the localized text can't be formatted, the bare name is shown instead.
    SetLabel(root, "nameLabel",
             Utils::FormatStandard(Utils::Localized::Instance().Replace(kNameText), name)
                 .value_or(targetplayer->name));
    // The job is the low four bits of params1, so 0x23 means job 3. The key takes the player's own
    // job first and the member's second; swapping them would look up the rights of the member over
    // the player.
    const GuildAccessConfig* row = access ? (*access)[MakeKey(static_cast<int>(selfplayer->params1 & 0xF),
                                                              static_cast<int>(targetplayer->params1 & 0xF))]
                                          : nullptr;
    if (!row) return;
    const ManageLayout layout = ArrangeManage(*row, kButtons);
    if (layout.buttons.empty()) return;
    Size(root, "uiw", layout.window);
    Size(root, "dark", layout.dark);
    if (Engine::GameObject* label = ChildAt(root, "nameLabel"))
        label->SetLocalPosition({layout.desc.x, layout.desc.y, 0});
    // Buttons left from the member shown before are hidden first, because the loop below only
    // switches buttons on.
    for (int i = 0; i < kButtons; ++i) SetShown(root, ButtonPath(i), false);
    // Positions go by place in the layout, not by button number: with buttons {0, 2}, Button2
    // takes positions[1].
    for (std::size_t j = 0; j < layout.buttons.size(); ++j) {
        Engine::GameObject* button = ChildAt(root, ButtonPath(layout.buttons[j]));
        if (!button) continue;
        button->SetLocalPosition({layout.positions[j].x, layout.positions[j].y, 0});
        button->SetActive(true);
    }
}

void GuildManageView::OnClickKick() {
    if (targetplayer && services && services->pm()) {
        Core::PB::C_Guild_Kick_0x492 request;
        request.playerId = targetplayer->playerId;
        services->pm()->Session().Proto(request).Wait({0x492}).Exec();
    }
    Hide();
}

// Takes jobs 0 to 2 from the three appointing buttons. Job 3 isn't given this way: handing over
// the leadership has its own packet and asks first.
void GuildManageView::ChangeJob(unsigned job) {
    if (targetplayer && services && services->pm()) {
        Core::PB::C_Guild_ChangeJob_0x494 request;
        request.playerId = targetplayer->playerId;
        request.newJob = job;
        services->pm()->Session().Proto(request).Wait({0x494}).Exec();
    }
    Hide();
}

void GuildManageView::OnClickLeader() {
    // The window hides without waiting for the answer, so the callback holds its own copies of the
    // packet manager and the member's id and doesn't touch the window.
    if (targetplayer && services && services->confirm) {
        // The member shown when the button was pressed, whatever the window shows later.
        services->confirm(kTransferConfirmMessage, [pm = services->pm(), id = targetplayer->playerId] {
            if (!pm) return;
            Core::PB::C_Guild_Transfer_0x493 request;
            request.playerId = id;
            pm->Session().Proto(request).Wait({0x493}).Exec();
        });
    }
    Hide();
}

void GuildAnnounceView::Awake() {
    if (!services) services = GuildViewServices::current;
    BindClick(
        GetGameObject(), "PublishButton", [this] { OnClickPublish(); }, this, "OnClickPublish");
    BindClick(
        GetGameObject(), "CloseButton", [this] { Hide(); }, this, "Hide");
    // Each opening shows the guild's current texts.
    OnDeferShow.Add([this] { Refill(); });
    Window::Awake();
    Refill();
}

// Overwrites both inputs, so text typed but not published is lost at the next refill. Without a
// guild the inputs stay as they are.
void GuildAnnounceView::Refill() {
    const GuildModel* model = services ? services->model.get() : nullptr;
    if (!model || !model->selfGuild) return;
    if (Engine::UIInput* input = Input(GetGameObject(), "inputAnnounce"))
        input->value(model->selfGuild->announce());
    if (Engine::UIInput* input = Input(GetGameObject(), "inputClaim"))
        input->value(model->selfGuild->claim());
}

void GuildAnnounceView::OnClickPublish() {
    const GuildModel* model = services ? services->model.get() : nullptr;
    if (model && model->selfGuild && services->pm()) {
        Engine::UIInput* announce = Input(GetGameObject(), "inputAnnounce");
        Engine::UIInput* claim = Input(GetGameObject(), "inputClaim");
        // The typed text is compared before masking, and the mask only changes what is sent. The
        // two texts are independent: if just the announcement was edited, 0x497 goes out and 0x496
        // doesn't.
        if (announce && announce->value() != model->selfGuild->announce()) {
            Core::PB::C_Guild_ChangeAnnounce_0x497 request;
            request.newAnnounce = Masked(*services, announce->value());
            services->pm()->Session().Proto(request).Wait({0x497}).Exec();
        }
        if (claim && claim->value() != model->selfGuild->claim()) {
            Core::PB::C_Guild_ChangeClaim_0x496 request;
            request.newClaim = Masked(*services, claim->value());
            services->pm()->Session().Proto(request).Wait({0x496}).Exec();
        }
    }
    Hide();
}

} // namespace Vek::Module::Guild
