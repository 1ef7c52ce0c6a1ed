/*
 * Keeps the clash's main bar in step with the open panel and the clash status. ChangeStatus,
 * called through an operation, stores the panel, restarts the count-down and dresses the bar from
 * a table row; the signals then refresh the two figures, and Update rewrites the clock texts each
 * frame. The count-down isn't ticked down: it is worked out from the model's clock and the moment
 * it was set. In the transport rounds the time box shows the battle cool-down instead, and the
 * phase count-down moves to the round's own label.
 */
#include "guild/clash/view/GuildPldMainUI.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "guild/clash/model/GuildPldService.h"
#include "guild/clash/model/GuildPldSignal.h"
#include "guild/clash/view/GuildPldViews.h"
#include "guild/view/GuildViewKit.h"
#include "platform/ScreenManager.h"
#include "player/account/UserData.h"
#include "ui/text/Localized.h"
#include "ui/text/StringUtils.h"
#include "ui/text/TimeToString.h"
#include "widgets/icons/UIColorLabel.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace Vek::Module::GuildPlunder {
namespace {

using Guild::SetLabel;
using Guild::SetShown;

constexpr int kSelfDamageText = 808, kGuildDamageText = 809, kDeployText = 807, kRoundText = 804,
              kRoundPartText = 116, kRoundEndText = 805, kRobsLeftText = 806, kTimeOutText = 813;
constexpr int kRounds = 5;

using Utils::Text;

// The %g format drops trailing zeros: 12.5 becomes "12.5%" and 30 becomes "30%".
std::string Percent(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(value));
    return std::string(buffer) + "%";
}

// How each panel dresses the bar.
struct PanelLook {
    int panel;
    int bannerHeight;
    const char* bannerSprite;
    // Local y of the time box, which sits lower under the taller banners.
    float timeBgY;
    // Colour id for label1, and for label2 as well when colourBoth is set.
    int labelColour;
    bool colourBoth;
    // Text id of the words beside the clock.
    int caption;
};
constexpr PanelLook kLooks[] = {
    {GuildPldModel::kDeployPanel, 114, "T_GuildPld3", -75.f, 6, false, 811},
    {GuildPldModel::kBossPanel, 142, "T_GuildPld1", -101.f, 6, true, 810},
    {GuildPldModel::kCartPanel, 142, "T_GuildPld2", -101.f, 3, true, 812},
};

// Tells whether the panel's own phase is the running one. Status 3 belongs to no panel, and
// neither does the -1 that stands for a missing service.
bool PhaseOfPanel(int panel, int status) {
    switch (panel) {
        case GuildPldModel::kBossPanel:
            return status == 1;
        case GuildPldModel::kDeployPanel:
            return status == 2;
        case GuildPldModel::kCartPanel:
            return status >= 4 && status <= 8;
        default:
            return false;
    }
}

void ColourId(Engine::GameObject* root, const char* path, int colour) {
    Engine::GameObject* child = Guild::ChildAt(root, path);
    if (auto* label = child ? child->GetComponent<CommonUI::UIColorLabel>() : nullptr)
        label->MColorId(colour);
}

double Now(const GuildPldViews* views) {
    return views && views->service ? views->service->model().clock() : 0.0;
}

} // namespace

void GuildPldMainUI::Awake() {
    if (!views) views = GuildPldViews::current;
    Guild::BindClick(
        GetGameObject(), "Info/ClearBtn", [this] { OnClearBtn(); }, this, "OnClearBtn");
    RegisterOperation(GuildPldModel::kChangeStatus, [this](const UI::Parameters& args) {
        if (!args || args->empty()) return;
        if (const int* panel = std::any_cast<int>(&(*args)[0])) ChangeStatus(*panel);
    });
    Window::Awake();
}

void GuildPldMainUI::Start() {
    if (Core::ScreenManager::IsIPhoneX())
        if (Engine::GameObject* info = Guild::ChildAt(GetGameObject(), "Info")) {
            Engine::Vector3 at = info->LocalPosition();
            // Adds to the template's position, so it belongs in Start, which runs once; repeating
            // it would push the panel further each time.
            at.x += kIPhoneXShift;
            info->SetLocalPosition(at);
        }
    listeners_.emplace_back(&GuildPldSignal::bossInfoSignal,
                            GuildPldSignal::bossInfoSignal.AddListener([this] { OnUpdateBossInfo(); }));
    listeners_.emplace_back(&GuildPldSignal::readyUpdate,
                            GuildPldSignal::readyUpdate.AddListener([this] { OnDeployUpdate(); }));
    // Status changes go to the cart update whatever panel is open, because that method also ends
    // the count-down of a boss or deployment panel whose phase is over.
    listeners_.emplace_back(&GuildPldSignal::statusSignal,
                            GuildPldSignal::statusSignal.AddListener([this] { OnUpdateCartInfo(); }));
    listeners_.emplace_back(&GuildPldSignal::BossAttackEndSignal,
                            GuildPldSignal::BossAttackEndSignal.AddListener([this] { OnUpdateCartInfo(); }));
    Window::Start();
}

void GuildPldMainUI::OnDestroy() {
    for (Engine::Subscription& listener : listeners_) listener.Remove();
    listeners_.clear();
    Window::OnDestroy();
}

int GuildPldMainUI::Status() const { return views && views->service ? views->service->model().status : -1; }

int GuildPldMainUI::UITime() const {
    // Set to 90 at clock 1000, it gives 59.5 at 1030.5, returned as 59; at 1100 the result would
    // be -10 and is held at 0.
    const double left = uiTime_ - (Now(views) - timeStarup);
    return static_cast<int>(std::max(left, 0.0));
}

void GuildPldMainUI::UITime(int seconds) {
    // The length and the start belong together: changing one without the other would shift the
    // time left.
    uiTime_ = seconds;
    timeStarup = Now(views);
}

void GuildPldMainUI::ChangeStatus(int panel) {
    Engine::GameObject* self = GetGameObject();
    SetShown(self, "Info/ClearBtn", panel == GuildPldModel::kCartPanel);
    SetShown(self, "Info/CartBatch", panel == GuildPldModel::kCartPanel);
    // Stored before the refresh below, since OnUpdateCartInfo and Update both read it.
    panelId = panel;
    const PanelLook* look = nullptr;
    for (const PanelLook& row : kLooks)
        if (row.panel == panel) look = &row;
    // An unknown panel has switched the round controls off and is remembered by now, but the look
    // and the count-down stay as they were.
    if (!look) return;
    const int status = Status();
    // A panel opened outside its phase gets 0, so the bar shows the time-out text; the deployment
    // panel at status 3 is such a case.
    UITime(PhaseOfPanel(panel, status) && views && views->service ? views->service->model().StageTime() : 0);
    if (Engine::GameObject* banner = Guild::ChildAt(self, "Info/stageBg"))
        if (auto* widget = banner->GetComponent<Engine::UIWidget>()) widget->height(look->bannerHeight);
    if (Engine::GameObject* name = Guild::ChildAt(self, "Info/stageName"))
        if (auto* sprite = name->GetComponent<Engine::UISprite>()) {
            sprite->spriteName = look->bannerSprite;
            sprite->MakePixelPerfect();
        }
    if (Engine::GameObject* timeBg = Guild::ChildAt(self, "Info/timeBg"))
        timeBg->SetLocalPosition({-3.f, look->timeBgY, 0.f});
    ColourId(self, "Info/label1", look->labelColour);
    if (look->colourBoth) ColourId(self, "Info/label2", look->labelColour);
    SetLabel(self, "Info/timeBg/timeConst", Text(look->caption));
    if (panel == GuildPldModel::kDeployPanel)
        OnDeployUpdate();
    else if (panel == GuildPldModel::kBossPanel)
        OnUpdateBossInfo();
    else
        OnUpdateCartInfo();
}

void GuildPldMainUI::OnUpdateBossInfo() {
    if (!views || !views->service) return;
    const GuildPldBossModel& boss = views->service->bossModel();
    SetLabel(GetGameObject(), "Info/label1", Text(kSelfDamageText) + Percent(boss.selfPercent));
    SetLabel(GetGameObject(), "Info/label2", Text(kGuildDamageText) + Percent(boss.guildPercent));
}

void GuildPldMainUI::OnDeployUpdate() {
    if (!views || !views->service) return;
    GuildPldService& service = *views->service;
    SetLabel(GetGameObject(), "Info/label1",
             Text(kDeployText) + std::to_string(service.readyModel().GetSelfDeployNum()) + "/" +
                 std::to_string(service.DeployMaxNum()));
    // Deployment has a single figure; without this the second one of an earlier panel would stay
    // on screen.
    SetLabel(GetGameObject(), "Info/label2", "");
}

void GuildPldMainUI::OnUpdateCartInfo() {
    const int status = Status();
    // The open panel's phase has ended, for example the boss panel when the status turns to 2, so
    // its clock is stopped at once.
    if ((panelId == GuildPldModel::kBossPanel && status != 1) ||
        (panelId == GuildPldModel::kDeployPanel && status != 2))
        UITime(0);
    if (status < 4 || status > 8 || !views || !views->service) return;
    // Statuses 4 to 8 are rounds 1 to 5, so status 6 shows "3/5".
    const int round = status - 3;
    Engine::GameObject* self = GetGameObject();
    SetLabel(self, "Info/label1", Text(kRoundText) + std::to_string(round) + "/" + std::to_string(kRounds));
    SetLabel(self, "Info/CartBatch/BatchConst",
             Text(kRoundPartText) + Utils::StringUtils::Number2Text(round) + Text(kRoundEndText));
    SetLabel(self, "Info/label2",
             Text(kRobsLeftText) + std::to_string(views->service->cartModel().laveRobbedCount));
}

void GuildPldMainUI::Update() {
    Engine::GameObject* self = GetGameObject();
    const int left = UITime();
    const std::string countdown =
        left < 1 ? Text(kTimeOutText) : Utils::TimeToString::ToHHMMSS(static_cast<std::uint32_t>(left));
    if (Status() > 3 && panelId == GuildPldModel::kCartPanel && views && views->service) {
        SetLabel(self, "Info/CartBatch/BatchValue", countdown);
        // From here on the time box carries the cool-down, and it hides together with the clear
        // button when none is left.
        const int cd = views->service->cartModel().BattleCD();
        SetShown(self, "Info/ClearBtn", cd > 0);
        SetShown(self, "Info/timeBg", cd > 0);
        // Clamped at 0 because a negative cool-down would turn into a huge number in the unsigned
        // conversion.
        SetLabel(self, "Info/timeBg/timevalue",
                 Utils::TimeToString::ToMMSS(static_cast<std::uint32_t>(std::max(cd, 0))));
    } else {
        SetLabel(self, "Info/timeBg/timevalue", countdown);
    }
}

void GuildPldMainUI::OnClearBtn() {
    if (!views || !views->service) return;
    GuildPldService* service = views->service;
    const int price = service->clearGold();
    // Without user data the gold counts as 0, so any positive price is refused.
    const std::int64_t gold = views->userData ? views->userData->Account.gold : 0;
    // Gold equal to the price is enough: 50 against a price of 50 goes on to the confirmation.
    if (gold < price) {
        views->Sysmsg(kNoGoldMessage);
        return;
    }
    if (views->confirm)
        views->confirm(kClearConfirm, {Utils::FormatArg(price)}, [service] { service->SendResetCD(); });
}

} // namespace Vek::Module::GuildPlunder
