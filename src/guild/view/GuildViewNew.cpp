/*
 * Runs the main guild window and the chest cells on its treasure page. When the window shows, it
 * attaches listeners to the model's signals, asks for the treasure list and draws what the model
 * already holds; later signals redraw only the parts they concern. The deferred show step then
 * picks the page, and the deferred hide step detaches the listeners and sends the check box's
 * setting if it differs from the account's. Chest cells are made on demand from a hidden template
 * and reused by later lists. Model, account data and ports to other features are reached through
 * the services pointer, which is tested before use.
 */
#include "guild/view/GuildViewNew.h"

#include "data/config/ConfigManager.h"
#include "data/config/ConstVars.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "guild/model/GuildModel.h"
#include "guild/model/TreasureData.h"
#include "guild/view/GuildActionItem.h"
#include "guild/view/GuildEntryItems.h"
#include "guild/view/GuildPlayerWidgets.h"
#include "guild/view/GuildViewKit.h"
#include "guild/view/GuildViewServices.h"
#include "items/core/Item.h"
#include "items/core/ItemFactory.h"
#include "net/PacketManager.h"
#include "player/account/UserData.h"
#include "player/account/UserSignals.h"
#include "proto/C_Player_ConfigChange_0x21.h"
#include "ui/framework/MenuManager.h"
#include "ui/text/CompositeFormat.h"
#include "ui/text/Localized.h"
#include "ui/text/StringUtils.h"
#include "ui/text/TextBuilder.h"
#include "widgets/controls/CheckBox.h"
#include "widgets/icons/CommonPlayer.h"
#include "widgets/icons/PlayerWidgets.h"

#include <algorithm>

namespace Vek::Module::Guild {
namespace {

constexpr const char* kTablePath = "pages/Page0/table";
constexpr const char* kCellTemplate = "treasureCellPre";
// Relative to the table, so Awake joins the two into "pages/Page0/table/treasureCellPre" to hide
// it, while ResetTreasureCells looks it up from the table itself.
constexpr const char* kActionsPath = "pages/Page1/actions";
constexpr int kClaimColour = 3, kClaimTextColour = 6;

// Does nothing when the child or its sprite component is absent, like the helpers in
// GuildViewKit.h.
void SetGuildSprite(Engine::GameObject* root, std::string_view path, std::string name) {
    if (Engine::GameObject* child = ChildAt(root, path))
        if (auto* sprite = child->GetComponent<Engine::UISprite>()) sprite->spriteName = std::move(name);
}

using Utils::Text;

} // namespace

void TreasureCell::Awake() {
    // Services set beforehand are kept; the shared hook is only the fallback for a cell that woke
    // without them.
    if (!services) services = GuildViewServices::current;
    Engine::UIEventListener::Get(GetGameObject())->onClick = {[this](Engine::GameObject*) { OnClick(); },
                                                              this, "OnClick"};
    MView::Awake();
}

void TreasureCell::OnDestroy() {
    // The callback holds a raw pointer to this cell, while the chest is shared and can outlive it.
    // Clearing it keeps a later status change from calling into a destroyed cell.
    if (_vo) _vo->statusChange = nullptr;
    MView::OnDestroy();
}

// Moves the cell to another chest, since ResetTreasureCells reuses cells for whatever chest now
// stands at their position. The chest held before loses its callback first. A null chest leaves
// the cell following nothing, with its old texts and sprites still in place.
void TreasureCell::InitVO(std::shared_ptr<TreasureData> chest) {
    if (_vo) _vo->statusChange = nullptr;
    _vo = std::move(chest);
    if (!_vo) return;
    _vo->statusChange = [this] { onStatusChange(); };
    const GuildModel* model = services ? services->model.get() : nullptr;
    // A chest whose type names no item keeps the texts it had.
    if (model && _vo->type >= 0 && static_cast<std::size_t>(_vo->type) < model->treasureItems.size()) {
        // The user name fills the format's argument; if formatting fails, the raw format text is
        // shown instead.
        const Utils::FormatArg name[] = {Utils::FormatArg(_vo->userName)};
        const std::string format = Text("GuildTreasure1");
        SetLabel(GetGameObject(), "playerNameLabel", Utils::FormatStandard(format, name).value_or(format));
        if (Inventory::ItemFactory* factory = Inventory::ItemFactory::instance)
            if (const auto item =
                    factory->MakeItem(model->treasureItems[static_cast<std::size_t>(_vo->type)], 1))
                SetLabel(GetGameObject(), "boxNameLabel", item->Name());
    }
    // Setting the callback draws nothing by itself, so the present status is drawn here once.
    onStatusChange();
}

void TreasureCell::onStatusChange() {
    if (!_vo) return;
    Engine::GameObject* self = GetGameObject();
    const bool opened = _vo->status() == 1;
    // The sprite number is the type plus 2: a closed chest of type 0 shows "T_OpenAct_Open2", and
    // once opened "T_OpenAct_Close2".
    SetGuildSprite(self, "boxSprite",
                   (opened ? kOpenedSprite : kClosedSprite) + std::to_string(_vo->type + 2));
    SetLabel(self, "statusLabel", Text(opened ? "GuildTreasure2" : "GuildTreasure3"));
    SetShown(self, "effectObj", !opened);
    // Only closed chests pulse. The scale is set to 0.6 before the tween is switched on and played
    // forward; a box without a TweenScale keeps its scale and the method ends.
    Engine::GameObject* box = ChildAt(self, "boxSprite");
    auto* tween = box ? box->GetComponent<Engine::TweenScale>() : nullptr;
    if (!tween) return;
    if (opened) {
        tween->SetEnabled(false);
    } else {
        box->SetLocalScale({0.6f, 0.6f, 1});
        tween->SetEnabled(true);
        tween->PlayForward();
    }
}

// The status is not tested here, so a click on an opened chest reaches the model too. The cell's
// look is left alone; only onStatusChange alters it.
void TreasureCell::OnClick() {
    if (_vo && services && services->model) services->model->RequestTreasureTake(_vo->uid);
}

// Binds the buttons and adds the show and hide handlers before handing over to Window::Awake.
// BindClick skips a child the template lacks, so a missing button costs only its own action.
void GuildViewNew::Awake() {
    if (!services) services = GuildViewServices::current;
    Engine::GameObject* self = GetGameObject();
    // The page number is captured by value, as the loop variable has moved on by the time a tab is
    // clicked.
    for (int page = 0; page < kPages; ++page)
        BindClick(
            self, "tabList/Tab" + std::to_string(page), [this, page] { restTab(page); }, this, "restTab");
    BindClick(
        self, "CloseButton", [this] { Hide(); }, this, "Hide");
    BindClick(
        self, "btnMail", [this] { OnClickMail(); }, this, "OnClickMail");
    BindClick(
        self, "btnAnnounce", [this] { OnAnnounce(); }, this, "OnAnnounce");
    BindClick(
        self, "renameObj", [this] { OnClickRename(); }, this, "OnClickRename");
    if (Engine::GameObject* box = ChildAt(self, "checkBox")) {
        // A check box already on the node is kept, and so is a mark it already has; only what is
        // absent gets filled in.
        checkBox_ = box->GetComponent<Widgets::CheckBox>();
        if (!checkBox_) checkBox_ = box->AddComponent<Widgets::CheckBox>();
        if (!checkBox_->checkItem) checkBox_->checkItem = ChildAt(box, "mark");
    }
    // The button path is looked up below the entry itself, not the window. The menu id is copied
    // now, so a later change of actionId would not reach the click, whereas services is read at
    // click time.
    if (Engine::GameObject* actions = ChildAt(self, kActionsPath))
        for (Engine::GameObject* child : actions->Children())
            if (auto* entry = child ? child->GetComponent<GuildActionItem>() : nullptr)
                BindClick(
                    child, entry->button,
                    [this, menu = entry->actionId] {
                        if (services && services->mm) services->mm->OpenMenu(menu);
                    },
                    this, "OnAction");
    SetShown(self, std::string(kTablePath) + "/" + kCellTemplate, false);
    // Subscribing comes before the request, so the listener is in place when the list changes. The
    // calls after it draw the data at hand without waiting for that.
    OnShow.Add([this] {
        Subscribe();
        if (services && services->model) services->model->RequestTreasureList();
        UpdateView();
        ResetTreasureCells();
        ResetRedFlg();
    });
    OnDeferShow.Add([this] {
        Core::ConfigManager* cm = services ? services->cm() : nullptr;
        const auto constants = cm ? cm->GetConfig<std::int32_t, Core::PB::ConstVarsConfig>() : nullptr;
        // An empty value list leaves the treasure tab shown; only a first value of 9999 hides it.
        const auto treasureSwitch = Core::ConstVars(constants.get()).GetIntValues(kTreasureSwitchConst);
        SetShown(GetGameObject(), "tabList/Tab" + std::to_string(kTreasurePage),
                 treasureSwitch.empty() || treasureSwitch.front() != kTreasureOff);
        // The window reopens on the page last chosen. restTab refreshes the actions for page 1
        // alone, so the call after it covers page 0 as well.
        restTab(_selectPage);
        UpdateActions();
    });
    // The first argument is the camp; campRefresh turns it into the callback that Closing runs.
    // Without arguments or without that port, cityEffect stays as it was.
    RegisterOperation("setData", [this](const UI::Parameters& args) {
        if (args && !args->empty() && services && services->campRefresh)
            cityEffect = services->campRefresh(args->front());
    });
    OnDeferHide.Add([this] { Closing(); });
    Window::Awake();
}

void GuildViewNew::OnDestroy() {
    // The cells let go of their chests themselves: they may be gone before the window.
    Unsubscribe();
    Window::OnDestroy();
}

void GuildViewNew::Subscribe() {
    GuildModel* model = services ? services->model.get() : nullptr;
    // A held infoChange doubles as the mark that the window is already subscribed, so a second
    // show without a hide between does not add the listeners twice.
    if (!model || infoChange) return;
    infoChange = model->infoChange;
    treasureListChange = model->treasureChange;
    userChange = model->userChange;
    if (infoChange) infoListener_ = {infoChange.get(), infoChange->AddListener([this] { UpdateView(); })};
    if (treasureListChange)
        treasureListener_ = {treasureListChange.get(),
                             treasureListChange->AddListener([this] { ResetTreasureCells(); })};
    // Both the red mark and the action entries are drawn from account data, so one signal
    // refreshes the two.
    if (userChange)
        userListener_ = {userChange.get(), userChange->AddListener([this] {
                             ResetRedFlg();
                             UpdateActions();
                         })};
}

// The listeners go before the signals are released: each subscription keeps a raw pointer to its
// signal, and this window may hold the last reference.
void GuildViewNew::Unsubscribe() {
    infoListener_.Remove();
    treasureListener_.Remove();
    userListener_.Remove();
    infoChange.reset();
    treasureListChange.reset();
    userChange.reset();
}

void GuildViewNew::Closing() {
    Unsubscribe();
    // Runs ahead of the guild test below, so the camp is refreshed even when the player has just
    // left the guild.
    if (cityEffect) cityEffect();
    GuildModel* model = services ? services->model.get() : nullptr;
    // Without a guild (just left it) there is no announcement to mark seen nor a setting to send.
    if (!model || !model->selfGuild) return;
    model->announceChange = false;
    if (services->saveAnnounce) services->saveAnnounce(model->selfGuild->announce());
    sendGuildStatus();
}

void GuildViewNew::sendGuildStatus() {
    const Core::UserData* user = services ? services->userData.get() : nullptr;
    if (!user || !services->pm()) return;
    // The bit has the opposite sense to the box. With guildStatus 2048, bit 11 is set and the box
    // was drawn unticked; if it is still unticked, false equals !true and nothing is sent. If the
    // player ticked it, the values differ and the request goes out with on = false.
    const bool cleared = ((user->Account.guildStatus >> kCheckBit) & 1) != 0;
    if (checked() == !cleared) return;
    Core::PB::C_Player_ConfigChange_0x21 request;
    request.index = 0;
    request.on = !checked();
    services->pm()->Session().Proto(request).Exec();
}

// Shows one page and hides the other, and remembers the choice for the next show. An id outside 0
// and 1 would hide both.
void GuildViewNew::restTab(int id) {
    for (int i = 0; i < kPages; ++i) SetShown(GetGameObject(), "pages/Page" + std::to_string(i), i == id);
    _selectPage = id;
    if (id == 1) UpdateActions();
}

void GuildViewNew::UpdateView() {
    const GuildModel* model = services ? services->model.get() : nullptr;
    if (!model || !model->selfGuild) return;
    Engine::GameObject* self = GetGameObject();
    const auto& guild = *model->selfGuild;
    const std::uint32_t faction = services->userData ? services->userData->Account.faction : 0;
    // Sprite names count from 1, so faction 0 takes "faction1", as does a window without user
    // data.
    SetGuildSprite(self, "banner", "faction" + std::to_string(faction + 1));
    SetLabel(self, "labelName",
             Utils::StringUtils::GetOriginalName(guild.name()) + "  Lv " + std::to_string(guild.level()));
    int limit = 0;
    if (const GuildConfig* levels = model->guildConfig(); levels && levels->Count() > 0) {
        const int last = static_cast<int>(levels->Count()) - 1;
        // The level is used as the row index, with 0 read as 1. The cap at 0x7FFFFFFF keeps the
        // cast to int from turning negative, and the min below keeps the index inside the table:
        // with 11 rows, level 12 reads row 10. Without a table the limit shows as 0.
        const int level =
            guild.level() == 0 ? 1 : static_cast<int>(std::min<std::uint32_t>(guild.level(), 0x7FFFFFFF));
        limit = levels->Item(std::min(level, last)).members;
    }
    SetLabel(self, "labelCount", std::to_string(guild.players.size()) + "/" + std::to_string(limit));
    Utils::TextBuilder claim;
    claim.Start()
        .F0(kClaimColour)
        .Str(Utils::Localized::Instance().Replace(kClaimCaption))
        .Str(Utils::Localized::Instance().Replace(kColon))
        .FE()
        .F0(kClaimTextColour)
        .Str(guild.claim())
        .FE();
    SetLabel(self, "labelClaim", claim.Get());
    SetLabel(self, "labelAnnounce", guild.announce());
    // Job 3 sees both buttons, job 2 only the announcement one, and jobs 0 and 1 neither.
    const int job = model->SelfJob();
    SetShown(self, "btnMail", job == 3);
    SetShown(self, "btnAnnounce", job > 1);
    SetShown(self, "renameObj", model->RenameFlg());
    if (model->selfplayer) {
        SetLabel(self, "playerNameLabel", model->selfplayer->name());
        if (auto* portrait = PlayerIconAt(ChildAt(self, "playerIcon")))
            portrait->source(CommonUI::CommonPlayer::ParsePlayerInfo(*model->selfplayer, nullptr, false));
    }
    const Core::UserData* user = services->userData;
    // A set bit unticks the box, and without user data it is ticked. sendGuildStatus compares
    // against the same bit, so the two must keep the same sense.
    if (checkBox_) checkBox_->Checked(!user || ((user->Account.guildStatus >> kCheckBit) & 1) == 0);
}

bool GuildViewNew::checked() const { return checkBox_ && checkBox_->Checked(); }

// Lays the model's chests over the pooled cells. All cells are hidden first and only the needed
// ones shown again, so after a list of five shrinks to three, the last two stay hidden for reuse.
// The sort works on the model's own vector and so changes its order for other readers too.
void GuildViewNew::ResetTreasureCells() {
    GuildModel* model = services ? services->model.get() : nullptr;
    Engine::GameObject* table = ChildAt(GetGameObject(), kTablePath);
    if (!model || !table) return;
    for (TreasureCell* cell : cells)
        if (cell) cell->GetGameObject()->SetActive(false);
    // Closed chests first, then the newer (higher uid) ones.
    std::stable_sort(model->treasures.begin(), model->treasures.end(), [](const auto& a, const auto& b) {
        if (a->status() != b->status()) return a->status() < b->status();
        // The low four bits of the uid are left out: 0x51 and 0x52 both give 5, and the stable
        // sort keeps their order. For 0x50 against 0x30 the difference is 3 - 5 = -2, which puts
        // 0x50 first.
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(b->uid >> 4) -
                                         static_cast<std::uint32_t>(a->uid >> 4)) < 0;
    });
    Engine::GameObject* pre = ChildAt(table, kCellTemplate);
    for (std::size_t i = 0; i < model->treasures.size(); ++i) {
        // The pool grows only when the chests outnumber it. If no cell can be made, the loop stops
        // and the remaining chests go without one.
        if (i >= cells.size()) {
            if (!pre) break;
            Engine::GameObject* copy = Engine::Object::Instantiate(*pre, table);
            auto* cell = copy ? copy->GetComponent<TreasureCell>() : nullptr;
            if (!cell) break;
            // Must precede InitVO, which reads the item list through services to name the chest.
            cell->services = services;
            cells.push_back(cell);
        }
        TreasureCell* cell = cells[i];
        cell->GetGameObject()->SetName("TreasureCell" + std::to_string(i + 1));
        cell->GetGameObject()->SetActive(true);
        cell->InitVO(model->treasures[i]);
    }
    // Comes last, once every cell has its final shown or hidden state.
    if (auto* grid = table->GetComponent<Engine::UIGrid>()) grid->Reposition();
}

void GuildViewNew::ResetRedFlg() {
    const Core::UserData* user = services ? services->userData.get() : nullptr;
    SetShown(GetGameObject(), "redFlg", user && user->Account.treasureFlag == 1);
}

void GuildViewNew::UpdateActions() {
    const GuildModel* model = services ? services->model.get() : nullptr;
    Engine::GameObject* actions = ChildAt(GetGameObject(), kActionsPath);
    if (!model || !services->userData || !actions) return;
    // The three components are tested independently, so an entry may carry one, several or none of
    // them.
    for (Engine::GameObject* child : actions->Children()) {
        if (!child) continue;
        if (auto* entry = child->GetComponent<GuildActionItem>())
            entry->UpdateView(*services->userData, *model);
        if (auto* war = child->GetComponent<GuildWarActionItem>()) war->setData(*model);
        if (auto* clash = child->GetComponent<GuildPlunderItem>()) clash->setData(*model);
    }
}

void GuildViewNew::OnClickMail() {
    if (services && services->broadcastMail) services->broadcastMail();
}

void GuildViewNew::OnAnnounce() {
    if (!services) return;
    // Asked before the guild and job tests because the gate may open its own panel; a true answer
    // ends the click here.
    if (services->realNameGate && services->realNameGate(kRealNameAnnounce)) return;
    const GuildModel* model = services->model;
    if (!model || !model->selfGuild || !model->selfplayer) return;
    // Job 0 gets a system message in place of the announcement menu.
    if (model->SelfJob() == 0) {
        if (services->showSysmsg) services->showSysmsg(kNoRightMessage);
        return;
    }
    if (services->mm) services->mm->OpenMenu(static_cast<int>(UI::MenuType::GuildAnnounce));
}

void GuildViewNew::OnClickRename() {
    if (services && services->renameGuild) services->renameGuild();
}

} // namespace Vek::Module::Guild
