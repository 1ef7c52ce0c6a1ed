/*
 * Shows the guild's members as a scrolling stack of rows that unfold, next to pages for happenings
 * and applications. Model signals reach the window through its mediator; the window passes the
 * member list to the panel, which makes rows only when they come into view and stacks them by
 * their measured heights. A row's click changes its status, starts its animation and calls back to
 * the panel, whose Layout routine then repeats Validate once a frame until no row moves. The panel
 * reads the model's own member list, so it must be told through UpdateView when that list changes.
 */
#include "guild/view/GuildMemberView.h"

#include "engine/log/EngineLog.h"
#include "engine/ui/Animation.h"
#include "engine/ui/AnimationMoves.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "guild/model/GuildMemberLayout.h"
#include "guild/model/GuildModel.h"
#include "guild/model/GuildTexts.h"
#include "guild/view/GuildApplyView.h"
#include "guild/view/GuildManageView.h"
#include "guild/view/GuildMemberMediator.h"
#include "guild/view/GuildPlayerWidgets.h"
#include "guild/view/GuildRecentPanel.h"
#include "guild/view/GuildViewKit.h"
#include "guild/view/GuildViewServices.h"
#include "proto/S_Guild_Happenings_0x489.h"
#include "ui/framework/MenuManager.h"
#include "ui/text/ColorPalette.h"
#include "ui/text/Localized.h"
#include "ui/util/ColorUtil.h"
#include "widgets/icons/CommonPlayer.h"
#include "widgets/icons/PlayerWidgets.h"

#include <algorithm>
#include <cmath>

namespace Vek::Module::Guild {
namespace {

namespace PB = Core::PB;

// Indexed by job. Entry 0 only fills the place, since a plain member's job label stays hidden.
constexpr int kMemberJobTexts[] = {0, 325, 326, 327};
constexpr int kOnlineText = 511;
constexpr int kJobQualityStep = 2;
constexpr int kLeaderLeaveMessage = 405, kLeaveConfirmMessage = 416, kNoRightMessage = 412;
constexpr long long kOnlineColour = 2, kOfflineColour = 5;
constexpr int kManageMenu = static_cast<int>(UI::MenuType::GuildManage);
// The row animator's states: the part below the body slides out and back in.
constexpr const char* kExpandingState = "expanding";
constexpr const char* kFoldingState = "folding";
// The two resting states, which PanelShow plays to put a row at its end position without the
// slide.
constexpr const char* kExpandState = "expand";
constexpr const char* kFoldState = "fold";

using Utils::Text;

std::string MemberButtonPath(int index) { return "extend/Button" + std::to_string(index); }

// The job sits in the low four bits, the rest is dropped: 0x52 gives job 2.
int JobOf(std::uint64_t params1) { return static_cast<int>(params1 & 0xF); }

bool IsMoving(const GuildMemberItem& row) {
    return row.status == GuildMemberItem::Status::Expanding || row.status == GuildMemberItem::Status::Folding;
}

float HeightOf(Engine::GameObject* object) {
    auto* widget = object ? object->GetComponent<Engine::UIWidget>() : nullptr;
    return widget ? static_cast<float>(widget->height()) : 0;
}

} // namespace

void GuildMemberItem::Awake() {
    if (!services) services = GuildViewServices::current;
    Engine::GameObject* root = GetGameObject();
    BindClick(
        root, "body/foldBtn", [this] { OnClickFold(); }, this, "OnClickFold");
    struct Action {
        void (GuildMemberItem::*method)();
        const char* name;
    };
    // The place in this table is the button's number under "extend". SetData uses the same numbers
    // for what it shows: 0 view, 1 chat, 2 manage, 3 quit, 4 mail.
    static constexpr Action kActions[kButtons] = {{&GuildMemberItem::OnClickView, "OnClickView"},
                                                  {&GuildMemberItem::OnClickChat, "OnClickChat"},
                                                  {&GuildMemberItem::OnClickManage, "OnClickManage"},
                                                  {&GuildMemberItem::OnClickQuit, "OnClickQuit"},
                                                  {&GuildMemberItem::OnClickMail, "OnClickMail"}};
    for (int i = 0; i < kButtons; ++i)
        BindClick(
            root, MemberButtonPath(i), [this, m = kActions[i].method] { (this->*m)(); }, this,
            kActions[i].name);
    SetShown(root, "extend", false);
    MView::Awake();
}

// Can be called again on an existing row to refresh it: it replaces both records and the texts but
// leaves the folding status alone, so an unfolded row stays unfolded.
void GuildMemberItem::SetData(const PB::CommonPlayerInfo& own, const PB::CommonPlayerInfo& member) {
    self = CommonUI::CommonPlayer::ParsePlayerInfo(own, nullptr, false);
    player = CommonUI::CommonPlayer::ParsePlayerInfo(member, nullptr, false);
    Engine::GameObject* root = GetGameObject();
    if (auto* portrait = PlayerIconAt(ChildAt(root, "body/playerIcon"))) portrait->source(player);
    SetLabel(root, "body/nameLabel", player->name);
    const int job = JobOf(player->params1);
    SetShown(root, "body/jobLabel", job >= 1 && job <= 3);
    // The range check also guards the index into kMemberJobTexts. Job 3, for example, takes text
    // 327 and the colour of quality 5.
    if (job >= 1 && job <= 3)
        if (auto* label = root->GetComponentAt<Engine::UILabel>("body/jobLabel")) {
            // The job's name in the hero-quality colour two above the job.
            label->text(Text(kMemberJobTexts[job]));
            label->color = Utils::ColorUtil::GetColorByHeroQuality(job + kJobQualityStep);
        }

    std::array<bool, kButtons> shown{};
    std::array<std::array<float, 2>, kButtons> at{};
    // On the player's own row there is quit, plus mail for job 3. On a row of a lower job there
    // are view, chat and manage; on one of equal or higher job only view and chat. So a player of
    // job 2 can manage a member of job 1 but not another of job 2.
    const int ownJob = JobOf(self->params1);
    if (player->playerId == self->playerId) {
        // Without mail beside it the quit button keeps the zeroed position, the middle of the part
        // that unfolds.
        shown[3] = true;
        if (ownJob == 3) {
            shown[4] = true;
            at[3] = layoutlarge2[0];
            at[4] = layoutlarge2[1];
        }
    } else if (job < ownJob) {
        for (int i = 0; i < 3; ++i) {
            shown[static_cast<std::size_t>(i)] = true;
            at[static_cast<std::size_t>(i)] = layout3[static_cast<std::size_t>(i)];
        }
    } else {
        shown[0] = shown[1] = true;
        at[0] = layout2[0];
        at[1] = layout2[1];
    }
    for (int i = 0; i < kButtons; ++i) {
        Engine::GameObject* button = ChildAt(root, MemberButtonPath(i));
        if (!button) continue;
        button->SetActive(shown[static_cast<std::size_t>(i)]);
        button->SetLocalPosition({at[static_cast<std::size_t>(i)][0], at[static_cast<std::size_t>(i)][1], 0});
    }

    const GuildModel* model = services ? services->model.get() : nullptr;
    // No value means the member is online, which is also what the row shows when there is no
    // model. Otherwise the value is the time last seen.
    const auto seen = model ? model->Online(player->playerId) : std::nullopt;
    std::string login;
    if (!seen) {
        login = std::string(Utils::ColorPalette::ColorTagById(kOnlineColour)) + Text(kOnlineText) + "[-]";
    } else {
        // Without a clock the time last seen stands in for now, giving an elapsed time of 0.
        const std::int64_t now = model->ports.localNow ? model->ports.localNow() : *seen;
        login = std::string(Utils::ColorPalette::ColorTagById(kOfflineColour)) +
                LastSeenText(now - *seen, [](int id) { return Text(id); }) + "[-]";
    }
    SetLabel(root, "body/lastLogin", login);
    if (Engine::GameObject* sprite = ChildAt(root, "body/loginSprite"))
        if (auto* image = sprite->GetComponent<Engine::UISprite>())
            image->spriteName = seen ? "T_Guild_Offline" : "T_Guild_Online";
}

// A click while the row is still unfolding or folding matches neither branch and is ignored.
void GuildMemberItem::OnClickFold() {
    if (status == Status::Expand)
        Fold();
    else if (status == Status::Fold)
        Expand();
}

Engine::Animator* GuildMemberItem::animator() const {
    auto* found = GetGameObject()->GetComponent<Engine::Animator>();
    // Warns once per row, since this runs at every state change and would otherwise fill the log.
    if (!found && !warnedNoAnimator_) {
        warnedNoAnimator_ = true;
        Engine::EngineLog::Write(Engine::LogType::Warning,
                                 GetGameObject()->Path() +
                                     " (GuildMemberItem): the row has no animator; it "
                                     "unfolds and folds without moving");
    }
    return found;
}

void GuildMemberItem::PlayState(const char* state) {
    Engine::Animator* player = animator();
    if (!player) return;
    player->Play(Engine::Animator::StringToHash(state));
    if (auto* moves = GetGameObject()->GetComponent<Engine::AnimationMoves>()) moves->FollowAnimator();
}

void GuildMemberItem::SetFoldSprite(const char* sprite) {
    if (Engine::GameObject* button = ChildAt(GetGameObject(), "body/foldBtn"))
        if (auto* image = button->GetComponent<Engine::UISprite>()) image->spriteName = sprite;
}

void GuildMemberItem::Expand() {
    if (status != Status::Fold) return;
    SetFoldSprite("T_GuildList_CollapseBtn");
    // The status changes before OnFoldExpand is called, so that the panel's pass finds a moving
    // row and goes on following it. The lower part is shown at the start, or its slide couldn't be
    // seen.
    status = Status::Expanding;
    SetShown(GetGameObject(), "extend", true);
    PlayState(kExpandingState);
    if (OnFoldExpand) OnFoldExpand();
    Animate(Status::Expand);
}

void GuildMemberItem::Fold() {
    if (status != Status::Expand) return;
    SetFoldSprite("T_GuildList_FoldBtn");
    // Unlike unfolding, the lower part stays shown here until Rest hides it, so that it is seen
    // sliding back.
    status = Status::Folding;
    PlayState(kFoldingState);
    if (OnFoldExpand) OnFoldExpand();
    Animate(Status::Fold);
}

// A row out of sight has nothing to show: it comes back at rest (PanelShow).
void GuildMemberItem::Animate(Status final) {
    if (GetGameObject()->ActiveInHierarchy())
        StartRoutine(Settle(final));
    else
        PanelShow();
}

// The unfolding or folding ends when the animator has moved on from the state it plays.
Engine::Routine GuildMemberItem::Settle(Status final) {
    // The frame's wait lets the animator enter the state just played; reading the hash at once
    // could still give the old state, and the loop would end too early. Without an animator the
    // row settles after this one frame.
    co_await Engine::NextFrame{};
    const Engine::Animator* player = animator();
    const int playing = player ? player->currentStateHash() : 0;
    while (player && player->currentStateHash() == playing) co_await Engine::NextFrame{};
    Rest(final);
}

void GuildMemberItem::Rest(Status final) {
    status = final;
    SetShown(GetGameObject(), "extend", final == Status::Expand);
}

// Ends an animation cut short by going to the state it was heading for: Expanding becomes Expand
// and Folding becomes Fold.
void GuildMemberItem::PanelShow() {
    if (status == Status::Expanding || status == Status::Expand) {
        PlayState(kExpandState);
        Rest(Status::Expand);
    } else {
        PlayState(kFoldState);
        Rest(Status::Fold);
    }
}

// Measures from the top of the body to the lower of the two bottoms, with a margin of 4 at each
// end. For a body of 100 and a lower part of 60 centred at y -80, the top is 54 and the bottom
// min(-54, -114), so the height is 168. With the lower part slid back to y 0 the bottom is -54 and
// the height 108. It is the position that counts, not whether the part is shown, so the height
// follows the slide.
float GuildMemberItem::Height() const {
    Engine::GameObject* root = GetGameObject();
    Engine::GameObject* extend = ChildAt(root, "extend");
    const int h = static_cast<int>(HeightOf(ChildAt(root, "body")));
    const int e = static_cast<int>(HeightOf(extend));
    const int y = extend ? static_cast<int>(extend->LocalPosition().y) : 0;
    return static_cast<float>((h / 2 + 4) - std::min(-h / 2 - 4, y - e / 2 - 4));
}

void GuildMemberItem::OnClickView() {
    if (player && services && services->viewPlayer) services->viewPlayer(player->playerId);
}

void GuildMemberItem::OnClickManage() {
    if (!services || !services->mm || !self || !player) return;
    // The callback holds the two records themselves, so a refresh of the row before it runs
    // doesn't change whom the window is about.
    services->mm->OpenMenu(kManageMenu, [own = self, member = player](UI::Window& window) {
        if (auto* manage = dynamic_cast<GuildManageView*>(&window)) manage->SetView(own, member);
    });
}

void GuildMemberItem::OnClickChat() {
    if (player && services && services->chatWith) services->chatWith(player);
}

void GuildMemberItem::OnClickQuit() {
    const GuildModel* model = services ? services->model.get() : nullptr;
    if (!model || !model->selfGuild || !model->selfplayer) return;
    // A leader can't leave while others remain and gets a message instead. With one player in the
    // list, the leader goes on to the question below like anyone else.
    if (model->SelfJob() == 3 && model->selfGuild->players.size() > 1) {
        if (services->showSysmsg) services->showSysmsg(kLeaderLeaveMessage);
        return;
    }
    // The answer may come after the row is gone, so the callback keeps its own copy of the model
    // pointer and uses nothing of the row.
    if (services->confirm)
        services->confirm(kLeaveConfirmMessage, [model = services->model] { model->QuitGuild(); });
}

void GuildMemberItem::OnClickMail() {
    if (services && services->broadcastMail) services->broadcastMail();
}

void GuildMemberPanel::Awake() {
    if (!services) services = GuildViewServices::current;
    cachedPosition = GetGameObject()->LocalPosition();
    if (Engine::GameObject* panel = ChildAt(GetGameObject(), "panel"))
        if (auto* scroll = panel->GetComponent<Engine::UIScrollView>()) {
            // The position before any scrolling, from which Validate works out how far the list
            // has moved. Taken later, it would shift the window of visible rows.
            cachedPosition = panel->LocalPosition();
            scroll->onMomentumMove = [this] { OnClipMove(); };
            scroll->onStoppedMoving = [this] { OnClipMove(); };
        }
    MView::Awake();
    // Members that arrived before the panel woke are shown now, without waiting for the next
    // signal.
    if (const GuildModel* model = services ? services->model.get() : nullptr; model && model->selfGuild)
        UpdateView(&model->selfGuild->players);
}

void GuildMemberPanel::UpdateView(const std::vector<PB::CommonPlayerInfo>* list) {
    // Only the pointer is kept, so the vector must outlive its use here. A null list makes later
    // passes stop early.
    data = list;
    if (!data) return;
    // Slots grow but don't shrink: when the list gets shorter, the surplus rows are kept and
    // hidden by Validate, ready for use if it grows again.
    if (memberList.size() < data->size()) memberList.resize(data->size(), nullptr);
    const GuildModel* model = services ? services->model.get() : nullptr;
    if (model && model->selfplayer)
        for (std::size_t i = 0; i < memberList.size() && i < data->size(); ++i)
            if (memberList[i]) {
                memberList[i]->SetData(*model->selfplayer, (*data)[i]);
                unmeasured_.push_back(i);
            }
    Validate();
}

void GuildMemberPanel::OnClipMove() {
    hasClipMove = true;
    // One Layout runs at a time; while it does, the flag alone is enough to get another pass.
    if (!running_) StartRoutine(Layout());
}

void GuildMemberPanel::OnFoldExpand() {
    hasExpand = true;
    if (!running_) StartRoutine(Layout());
}

// Follows a row that unfolds or folds frame by frame until its animation has ended.
Engine::Routine GuildMemberPanel::Layout() {
    running_ = true;
    while (hasExpand || hasClipMove) {
        const bool moving = Validate();
        // Cleared after the pass, so several moves within one frame cost a single pass, while one
        // that comes during the wait below is seen when the loop tests again.
        hasClipMove = false;
        hasExpand = moving;
        co_await Engine::NextFrame{};
    }
    running_ = false;
}

void GuildMemberPanel::OnEnable() {
    MView::OnEnable();
    // Rows may have been hidden in mid-slide. They are put at rest and queued for measuring,
    // because their heights may have changed without a pass.
    for (std::size_t i : shown_)
        if (GuildMemberItem* row = i < memberList.size() ? memberList[i] : nullptr) {
            row->PanelShow();
            unmeasured_.push_back(i);
        }
    Validate();
}

void GuildMemberPanel::OnDisable() {
    // If running_ stayed true after the routine was cut off, neither scrolling nor unfolding could
    // start a new one, and the list would stop following.
    hasClipMove = hasExpand = running_ = false;
    MView::OnDisable();
}

// One layout pass: measures the queued rows, finds those in view, hides the ones that left, then
// makes and places the shown ones. Returns true while a measured row is still moving, which asks
// Layout for another pass. If it stops at the check below, the queue is kept for a later pass.
bool GuildMemberPanel::Validate() {
    Engine::GameObject* panel = ChildAt(GetGameObject(), "panel");
    Engine::GameObject* container = ChildAt(panel, "itemContainer");
    Engine::GameObject* cell = ChildAt(GetGameObject(), "cell");
    const GuildModel* model = services ? services->model.get() : nullptr;
    if (!panel || !container || !cell || !data || !model || !model->selfplayer) return false;
    // The list is the model's own: it may have grown since UpdateView last grew the slots.
    const std::size_t count = std::min(data->size(), memberList.size());

    // Slots that come back into the list may hold rows made before it shrank.
    for (std::size_t i = stack_.Size(); i < count; ++i)
        if (memberList[i]) unmeasured_.push_back(i);
    stack_.Resize(count);
    // Only a row made or refreshed since the last pass, or one unfolding or folding, can
    // have changed its height: the others are counted as the stack holds them. A moving
    // row is read again on every pass until it settles.
    bool moving = false;
    std::vector<std::size_t> measuring;
    // The queue is emptied before the work, so what is added during this pass belongs to the next
    // one.
    measuring.swap(unmeasured_);
    std::sort(measuring.begin(), measuring.end());
    // A row can be queued more than once, by a refresh and a click for instance; it needs
    // measuring only once. unique drops neighbours only, hence the sort before it.
    measuring.erase(std::unique(measuring.begin(), measuring.end()), measuring.end());
    std::vector<std::size_t> moved;
    for (std::size_t i : measuring) {
        // The list may have shrunk since the index was queued, and a slot may have no row yet.
        if (i >= count || !memberList[i]) continue;
        stack_.SetHeight(i, memberList[i]->Height());
        if (IsMoving(*memberList[i])) {
            moving = true;
            moved.push_back(i);
            unmeasured_.push_back(i);
        }
    }

    const float scroll = panel->LocalPosition().y - cachedPosition.y;
    const MemberWindow window = stack_.Locate(scroll);
    // The rows shown after this pass: the five-row window, then the rows still moving
    // outside it, which stay shown so they finish their animation in place.
    std::vector<std::size_t> shown;
    // The window can begin before the list: with first -1 and end 4, rows 0 to 3 are shown.
    for (std::size_t i = window.first < 0 ? 0 : static_cast<std::size_t>(window.first); i < window.end; ++i)
        shown.push_back(i);
    for (std::size_t i : moved)
        if (!window.Contains(i)) shown.push_back(i);
    // shown_ still holds the previous pass's rows here, so it must be compared before the swap
    // below.
    for (std::size_t i : shown_)
        if (!window.Contains(i) && std::find(moved.begin(), moved.end(), i) == moved.end() && memberList[i])
            memberList[i]->GetGameObject()->SetActive(false);
    shown_.swap(shown);

    for (std::size_t i : shown_) {
        // A reference into the slot, so the row made below is stored for later passes. A row stays
        // with its index and is hidden rather than given to another member's place.
        GuildMemberItem*& row = memberList[i];
        const Engine::Vector3 at{kRowX, stack_.Y(i), 0};
        if (!row) {
            Engine::GameObject* copy = Engine::Object::Instantiate(*cell, container);
            copy->SetName("Member" + std::to_string(i));
            copy->SetActive(true);
            row = copy->GetComponent<GuildMemberItem>();
            if (!row) return false;
            // Set before SetData, which asks the model in services for the last login.
            row->services = services;
            row->OnFoldExpand = [this, i] {
                unmeasured_.push_back(i);
                OnFoldExpand();
            };
            row->SetData(*model->selfplayer, (*data)[i]);
            // Counted at deltaHeight in this pass, at its own height from the next on.
            unmeasured_.push_back(i);
        }
        row->GetGameObject()->SetActive(true);
        // Moving a row marks the list's measured bounds stale: only rows whose place
        // changed are moved.
        if (row->GetGameObject()->LocalPosition() != at) row->GetGameObject()->SetLocalPosition(at);
    }

    // The container takes the height of the whole stack, including rows not made yet, so the list
    // can be scrolled to members that have never been shown.
    if (auto* widget = container->GetComponent<Engine::UIWidget>())
        widget->height(static_cast<int>(stack_.Total()));
    return moving;
}

void GuildMemberView::Awake() {
    if (!services) services = GuildViewServices::current;
    Engine::GameObject* self = GetGameObject();
    for (int page = 0; page < kPages; ++page)
        BindClick(
            self, "tabList/Tab" + std::to_string(page), [this, page] { OnToggle(page); }, this, "OnToggle");
    BindClick(
        self, "CloseButton", [this] { Hide(); }, this, "Hide");
    BindClick(
        self, "pages/Page2/ApplyButton", [this] { OnApply(); }, this, "OnApply");
    ApllyButton = ChildAt(self, "tabList/Tab" + std::to_string(kApplyPage));
    if (Engine::GameObject* bg = ChildAt(self, "Bg"))
        dragScrollView = bg->GetComponent<Engine::UIDragScrollView>();
    if (GuildModel* model = services ? services->model.get() : nullptr)
        mediator_ = std::make_unique<GuildMemberMediator>(*this, *model);
    RegisterOperation("setData", [this](const UI::Parameters& args) {
        // The call returned by campRefresh is kept and run whenever the window hides; a later
        // setData replaces it.
        if (args && !args->empty() && services && services->campRefresh)
            cityEffect = services->campRefresh(args->front());
    });
    OnDeferShow.Add([this] { OnToggle(0); });
    OnDeferHide.Add([this] {
        if (cityEffect) cityEffect();
    });
    Window::Awake();
    UpdateView();
}

void GuildMemberView::OnDestroy() {
    // Dropped before the base class tears the window down, so no signal updates it meanwhile.
    mediator_.reset();
    Window::OnDestroy();
}

GuildMemberPanel* GuildMemberView::MemberPanel() const {
    Engine::GameObject* page = ChildAt(GetGameObject(), "pages/Page0");
    return page ? page->GetComponent<GuildMemberPanel>() : nullptr;
}

void GuildMemberView::UpdateView() {
    const GuildModel* model = services ? services->model.get() : nullptr;
    if (!model || !model->selfGuild) return;
    const bool officer = model->SelfJob() >= 1;
    if (ApllyButton) ApllyButton->SetActive(officer);
    // The dot needs an officer and a stated number of applicants above zero: with 3 applicants a
    // member of job 0 sees no dot, one of job 1 does.
    SetShown(GetGameObject(), "dotApply",
             officer && model->selfGuild->appliersSpecified() && model->selfGuild->appliers() != 0);
}

void GuildMemberView::UpdateMember() {
    const GuildModel* model = services ? services->model.get() : nullptr;
    if (!model || !model->selfGuild) return;
    if (GuildMemberPanel* panel = MemberPanel()) panel->UpdateView(&model->selfGuild->players);
}

void GuildMemberView::UpdateApply() {
    // The dot is brought up to date even when the applications page has no panel.
    UpdateView();
    Engine::GameObject* page = ChildAt(GetGameObject(), "pages/Page2");
    auto* panel = page ? page->GetComponent<GuildApplyPanel>() : nullptr;
    const GuildModel* model = services ? services->model.get() : nullptr;
    if (panel && model) panel->UpdateApplies(model->applyList.get());
}

void GuildMemberView::UpdateRecent(const PB::S_Guild_Happenings_0x489& message) {
    Engine::GameObject* page = ChildAt(GetGameObject(), "pages/Page1");
    if (auto* panel = page ? page->GetComponent<GuildRecentPanel>() : nullptr) panel->InitData(message);
}

void GuildMemberView::OnToggle(int page) {
    for (int i = 0; i < kPages; ++i) SetShown(GetGameObject(), "pages/Page" + std::to_string(i), i == page);
    // Drags on the window's background scroll the list of the page shown.
    if (dragScrollView) {
        // The range is tested before kPageScrolls is indexed. A page with an empty path has no
        // scrolling list, and the background then drags nothing.
        const bool scrolls = page >= 0 && page < kPages && *kPageScrolls[page] != '\0';
        Engine::GameObject* scroll =
            scrolls ? ChildAt(GetGameObject(), "pages/Page" + std::to_string(page) + "/" + kPageScrolls[page])
                    : nullptr;
        dragScrollView->scrollView = scroll ? scroll->GetComponent<Engine::UIScrollView>() : nullptr;
    }
    // The rows were out of sight while another page was open, so they come back at rest rather
    // than in mid-slide.
    if (page == 0)
        if (GuildMemberPanel* panel = MemberPanel())
            for (GuildMemberItem* row : panel->Rows())
                if (row) row->PanelShow();
}

void GuildMemberView::OnApply() {
    const GuildModel* model = services ? services->model.get() : nullptr;
    if (!model || !model->selfGuild || !model->selfplayer) return;
    // Plain members get a message here instead of the menu.
    if (model->SelfJob() == 0) {
        if (services->showSysmsg) services->showSysmsg(kNoRightMessage);
        return;
    }
    if (services->mm) services->mm->OpenMenu(kApplyMenu);
}

GuildMemberView::GuildMemberView() = default;
// Takes over none of the other window's members: a copy has no mediator until its own Awake makes
// one, so two windows don't share subscriptions.
GuildMemberView::GuildMemberView(const GuildMemberView& other) : CloneableComponent(other) {}
// Defined here, where GuildMemberMediator is a complete type, as the unique_ptr needs to delete
// it.
GuildMemberView::~GuildMemberView() = default;

} // namespace Vek::Module::Guild
