/*
 * Builds the raid window from prices, teams and the account's raid bit. Awake reads the prices,
 * makes the mediator and hooks the request for teams to the showing of the window; the mediator
 * then hands arriving teams to UpdateView, which makes rows from the template and gives each its
 * team and status. UpdateTimes handles a change of the account alone. Clicks test the raid bit
 * again before they call the model, as the buttons show only the state of the last redraw.
 */
#include "guild/view/GuildRaidView.h"

#include "data/config/ConfigManager.h"
#include "data/config/ConstVars.h"
#include "engine/ui/UISprite.h"
#include "guild/model/GuildModel.h"
#include "guild/model/RaidGroupData.h"
#include "guild/view/GuildPlayerWidgets.h"
#include "guild/view/GuildRaidMediator.h"
#include "guild/view/GuildViewKit.h"
#include "guild/view/GuildViewServices.h"
#include "player/account/UserData.h"
#include "player/account/UserSignals.h"
#include "ui/text/Localized.h"
#include "ui/util/RuleManager.h"
#include "ui/util/TransformUtils.h"
#include "widgets/icons/CommonPlayer.h"
#include "widgets/icons/PlayerWidgets.h"

namespace Vek::Module::Guild {
namespace {

constexpr const char* kRowTemplate = "itemContain/rowPre";
constexpr const char* kOpening[] = {"btnFire", "btnWine", "fireGroup", "wineGroup"};

std::string Slot(int i) { return "Slot" + std::to_string(i) + "/"; }

// A missing child or sprite is passed over, so a template without that part still works.
void SetSprite(Engine::GameObject* root, std::string_view path, std::string name) {
    if (Engine::GameObject* child = ChildAt(root, path))
        if (auto* sprite = child->GetComponent<Engine::UISprite>()) sprite->spriteName = std::move(name);
}

std::string Multiplied(int value) {
    return Utils::Localized::Instance().Replace(GuildRaidGroup::kMultiplySign) + std::to_string(value);
}

void Refuse(GuildViewServices& services) {
    if (services.showSysmsg) services.showSysmsg(GuildRaidView::kUsedMessage);
}

} // namespace

// Only the lowest bit counts: a status of 5 means used, 4 does not. Without account data the
// answer is false.
bool RaidUsed(const GuildViewServices& services) {
    return services.userData && (services.userData->Account.guildStatus & 1) != 0;
}

void GuildRaidGroup::Awake() {
    if (!services) services = GuildViewServices::current;
    BindClick(
        GetGameObject(), "btnJoin", [this] { OnClickJoin(); }, this, "OnClickJoin");
    BindClick(
        GetGameObject(), "btnAttack", [this] { OnClickAttack(); }, this, "OnClickAttack");
    MView::Awake();
}

// Must run before UpdateView, which copies one of these two texts into the price label; a later
// change shows only at the next UpdateView.
void GuildRaidGroup::SetJoinCost(int gold, int silver) {
    gold_text = Multiplied(gold);
    silv_text = Multiplied(silver);
}

// A null team leaves the old drawing in place but clears the held team, so a click on join then
// does nothing.
void GuildRaidGroup::UpdateView(std::shared_ptr<RaidGroupData> team) {
    rdata_ = std::move(team);
    if (!rdata_) return;
    Engine::GameObject* self = GetGameObject();
    for (int i = 0; i < kSlots; ++i) {
        const auto& player = rdata_->players[static_cast<std::size_t>(i)];
        SetShown(self, Slot(i) + "icon", player != nullptr);
        SetShown(self, Slot(i) + "idleIcon", player == nullptr);
        SetShown(self, Slot(i) + "nameLabel", player != nullptr);
        // An empty slot has just had its name and icon hidden, so their old contents may stay
        // until a player fills it.
        if (!player) continue;
        SetLabel(self, Slot(i) + "nameLabel", player->name);
        if (auto* portrait = PlayerIconAt(ChildAt(self, Slot(i) + "icon"))) portrait->source(player);
    }
    SetSprite(self, "bannerSprite", rdata_->isGold ? "T_GuildRaid_Icon0" : "T_GuildRaid_Icon1");
    SetSprite(self, "costGroup/costSprite",
              rdata_->isGold ? "T_CommonUI_MoneyIcon0" : "T_CommonUI_MoneyIcon1");
    SetLabel(self, "costGroup/costLabel", rdata_->isGold ? gold_text : silv_text);
    // Collects the widgets among the direct children in child order, since the alignment takes the
    // first three of them. It runs after the sprite and label are set, so that the new price is
    // what gets centred.
    std::vector<Engine::UIWidget*> costitems;
    if (Engine::GameObject* cost = ChildAt(self, "costGroup"))
        for (Engine::GameObject* child : cost->Children())
            if (auto* widget = child->GetComponent<Engine::UIWidget>()) costitems.push_back(widget);
    Utils::TransformUtils::HorizonQueueAlignCenter(costitems, 0, kCostItems, kCostGap, 0);
}

// Join button and price go together, and join and attack are never shown at once; Idle hides all
// three.
void GuildRaidGroup::UpdateStatus(int status) {
    Engine::GameObject* self = GetGameObject();
    SetShown(self, "btnJoin", status == Joinable);
    SetShown(self, "costGroup", status == Joinable);
    SetShown(self, "btnAttack", status == Own);
}

void GuildRaidGroup::OnClickJoin() {
    if (!services || !rdata_) return;
    if (RaidUsed(*services)) return Refuse(*services);
    if (services->model) services->model->RaidEnter(rdata_->id, rdata_->isGold);
}

void GuildRaidGroup::OnClickAttack() {
    if (!services) return;
    if (RaidUsed(*services)) return Refuse(*services);
    if (services->model) services->model->RaidAttack();
}

void GuildRaidView::Awake() {
    if (!services) services = GuildViewServices::current;
    Engine::GameObject* self = GetGameObject();
    BindClick(
        self, "CloseButton", [this] { Hide(); }, this, "Hide");
    BindClick(
        self, "btnFire", [this] { OnClickFire(); }, this, "OnClickFire");
    BindClick(
        self, "btnWine", [this] { OnClickWine(); }, this, "OnClickWine");
    BindClick(
        self, "btnRule", [this] { OnClickRule(); }, this, "OnClickRule");
    SetShown(self, kRowTemplate, false);
    Core::ConfigManager* cm = services ? services->cm() : nullptr;
    const auto constants = cm ? cm->GetConfig<std::int32_t, Core::PB::ConstVarsConfig>() : nullptr;
    // The first number of each list is the price to open a team, the second the price to join one.
    // A silver list of 10, 5 shows 10 in the window and passes 5 to the rows; a list with one
    // number leaves the joining price at 0.
    const auto silver = Core::ConstVars(constants.get()).GetIntValues(kSilverPrices);
    const auto gold = Core::ConstVars(constants.get()).GetIntValues(kGoldPrices);
    SetLabel(self, "txtCopperCost", Multiplied(silver.empty() ? 0 : silver[0]));
    SetLabel(self, "txtGoldCost", Multiplied(gold.empty() ? 0 : gold[0]));
    silvcost = silver.size() > 1 ? silver[1] : 0;
    goldcost = gold.size() > 1 ? gold[1] : 0;
    if (GuildModel* model = services ? services->model.get() : nullptr)
        mediator_ = std::make_unique<GuildRaidMediator>(*this, *model);
    OnDeferShow.Add([this] { RequestRaid(); });
    Window::Awake();
    // Sets the opening controls from the account before any team has arrived; until then the
    // player counts as having no team.
    UpdateTimes();
}

void GuildRaidView::OnDestroy() {
    // The mediator goes first, so no signal redraws the window while its base is being taken down.
    mediator_.reset();
    Window::OnDestroy();
}

bool GuildRaidView::Used() const { return services && RaidUsed(*services); }

void GuildRaidView::RequestRaid() {
    if (GuildModel* model = services ? services->model.get() : nullptr) {
        model->RequestRaid();
        model->RaidViewShow();
    }
}

void GuildRaidView::ShowOpening(bool shown) {
    for (const char* path : kOpening) SetShown(GetGameObject(), path, shown);
}

void GuildRaidView::UpdateView(const std::vector<std::shared_ptr<RaidGroupData>>& teams) {
    const bool used = Used();
    // The player's team is looked for before any row is drawn, because it decides the status of
    // the rows above it too. The value -1 stands for no team.
    selfTeam_ = -1;
    const std::uint32_t own = services && services->userData ? services->userData->Account.playerId : 0;
    for (const auto& team : teams) {
        if (!team) continue;
        const bool mine = std::any_of(team->players.begin(), team->players.end(), [own](const auto& player) {
            return player && player->playerId == own;
        });
        if (mine) {
            selfTeam_ = team->id;
            break;
        }
    }
    Engine::GameObject* container = ChildAt(GetGameObject(), "itemContain");
    Engine::GameObject* pre = ChildAt(GetGameObject(), kRowTemplate);
    // Rows are only added and then reused, never removed. The count before the push is the new
    // row's index, which gives its name and place: Group0 at -75, Group1 at -225, Group2 at -375.
    // The loop ends early when the container or template is missing or a copy has no row
    // component.
    while (groups_.size() < teams.size() && container && pre) {
        Engine::GameObject* copy = Engine::Object::Instantiate(*pre, container);
        auto* row = copy ? copy->GetComponent<GuildRaidGroup>() : nullptr;
        if (!row) break;
        row->services = services;
        copy->SetName("Group" + std::to_string(groups_.size()));
        copy->SetLocalPosition({0, kFirstRowY - kRowStep * static_cast<float>(groups_.size()), 0});
        row->SetJoinCost(goldcost, silvcost);
        groups_.push_back(row);
    }
    for (std::size_t i = 0; i < groups_.size(); ++i) {
        GuildRaidGroup* row = groups_[i];
        // Rows beyond the list, or with a null team, are hidden: after five teams, a list of three
        // leaves rows 3 and 4 inactive.
        const bool shown = i < teams.size() && teams[i];
        row->GetGameObject()->SetActive(shown);
        if (!shown) continue;
        row->UpdateView(teams[i]);
        // With teams 4 and 7 and the player in 7, row 7 is Own and row 4 Idle; with the player in
        // neither, both are Joinable. Once the raid is used, both are Idle.
        int status = GuildRaidGroup::Idle;
        if (!used && teams[i]->id == selfTeam_)
            status = GuildRaidGroup::Own;
        else if (!used && selfTeam_ == -1)
            status = GuildRaidGroup::Joinable;
        row->UpdateStatus(status);
    }
    ShowOpening(selfTeam_ == -1 && !used);
}

void GuildRaidView::UpdateTimes() {
    const bool used = Used();
    ShowOpening(selfTeam_ == -1 && !used);
    SetShown(GetGameObject(), "joined", used);
    if (used)
        for (GuildRaidGroup* row : groups_) row->UpdateStatus(GuildRaidGroup::Idle);
}

void GuildRaidView::OnClickRule() { Rule::RuleManager::OpenRule(kRulePage); }

void GuildRaidView::OnClickFire() {
    if (!services) return;
    if (Used()) return Refuse(*services);
    if (services->model) services->model->RaidCreate(false);
}

void GuildRaidView::OnClickWine() {
    if (!services) return;
    if (Used()) return Refuse(*services);
    if (services->model) services->model->RaidCreate(true);
}

// These are defined here because the mediator's type is complete only in this file, and the
// unique_ptr needs that to destroy it.
GuildRaidView::GuildRaidView() = default;
// Only the base is copied: a clone starts without rows, prices or mediator and gets its own in
// Awake.
GuildRaidView::GuildRaidView(const GuildRaidView& other) : CloneableComponent(other) {}
GuildRaidView::~GuildRaidView() = default;

} // namespace Vek::Module::Guild
