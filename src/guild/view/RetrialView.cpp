/*
 * Runs the trial hall: it asks for the trial state on each showing, draws the header and team list
 * when the model reports, and moves the header on after a win. RequestData sends the request and
 * the mediator brings the update back to InitView, whose first successful call builds the header
 * while later ones refresh only the list. ToNext fills a second header under the backup name,
 * Slide moves the two, and EndSlide swaps their names. slideFrom_ tells these steps whether a move
 * has begun.
 */
#include "guild/view/RetrialView.h"

#include "data/config/ConfigManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UITweener.h"
#include "guild/model/GuildModel.h"
#include "guild/model/GuildTables.h"
#include "guild/model/RetrialGroupData.h"
#include "guild/view/GuildViewKit.h"
#include "guild/view/GuildViewServices.h"
#include "guild/view/RetrialHeadView.h"
#include "guild/view/RetrialMediator.h"
#include "guild/view/RetrialTeamItem.h"
#include "guild/view/RetrialTeamList.h"
#include "heroes/core/HeroInfo.h"
#include "player/account/UserSignals.h"
#include "ui/framework/MenuManager.h"
#include "ui/util/RuleManager.h"

#include <algorithm>

namespace Vek::Module::Guild {
namespace {

constexpr const char* kList = "scroll_panel/teamList";
constexpr const char* kHeader = "header_group";
// The two header objects trade names after a slide, so a name marks the current role and not a
// fixed object.
constexpr const char* kBackup = "header_backup";

} // namespace

void RetrialView::Awake() {
    if (!services) services = GuildViewServices::current;
    Engine::GameObject* self = GetGameObject();
    BindClick(
        self, "CloseButton", [this] { Hide(); }, this, "Hide");
    BindClick(
        self, "btnCreate", [this] { OnClickCreate(); }, this, "OnClickCreate");
    BindClick(
        self, "header_group/btnRule", [this] { OnClickRule(); }, this, "OnClickRule");
    // Stays hidden until InitView has a level to show.
    SetShown(self, kHeader, false);
    SetShown(self, "locker", false);
    RegisterOperation("setData", [this](const UI::Parameters& args) {
        // campRefresh turns the opener's argument into the callback that Hide runs; without it,
        // closing refreshes nothing.
        if (!args || args->empty() || !services || !services->campRefresh) return;
        refreshCamp_ = services->campRefresh(args->front());
    });
    // The mediator is in place before the first showing sends its request, so the answer finds a
    // listener.
    if (GuildModel* model = services ? services->model.get() : nullptr)
        mediator_ = std::make_unique<RetrialMediator>(*this, *model);
    OnDeferShow.Add([this] { RequestData(); });
    Window::Awake();
}

void RetrialView::OnDestroy() {
    // Cuts the model's signals off before the base class tears the window down.
    mediator_.reset();
    Window::OnDestroy();
}

void RetrialView::Hide() {
    // A stopped routine does not reach its own EndSlide, so it is called by hand. Otherwise the
    // locker would stay up and the headers would remain wherever the move left them.
    if (slide_.IsRunning()) {
        StopRoutine(slide_);
        slide_ = {};
        EndSlide();
    }
    Window::Hide();
    if (refreshCamp_) refreshCamp_();
}

void RetrialView::RequestData() {
    if (GuildModel* model = services ? services->model.get() : nullptr) {
        model->RequestRetrial();
        model->RetrialAward();
    }
}

const Core::PB::GuildRetrialConfig* RetrialView::Row(int level) const {
    Core::ConfigManager* cm = services ? services->cm() : nullptr;
    const auto table = cm ? cm->GetConfig<std::int32_t, GuildRetrialConfig>() : nullptr;
    return table ? (*table)[level] : nullptr;
}

RetrialHeadView* RetrialView::Header(const char* path) const {
    Engine::GameObject* header = ChildAt(GetGameObject(), path);
    return header ? header->GetComponent<RetrialHeadView>() : nullptr;
}

// Chooses the header state from the player's trial record. With a trialdep of 30 and a record of
// 25 it is 30 + kNeedsTrial, so the number also carries the depth to reach; a record of 30 or more
// gives kTomorrow.
int RetrialView::DoneState(const Core::PB::GuildRetrialConfig& cur) const {
    const int record = services && services->trialRecordLevel ? services->trialRecordLevel() : 0;
    return record < cur.trialdep() ? cur.trialdep() + RetrialHeadView::kNeedsTrial
                                   : RetrialHeadView::kTomorrow;
}

// The state is kept even when the header object is missing, so headerState() still answers.
void RetrialView::ShowHeader(RetrialHeadView* header, const Core::PB::GuildRetrialConfig& row, int state) {
    headerState_ = state;
    if (!header) return;
    const auto boss = Hero::HeroInfo::CreateInstance(row.bossId());
    header->UpdateView(row, boss.get(), state);
}

void RetrialView::InitView(int focus) {
    // Once built, the header is left to ToNext, and a new state touches only the list.
    if (inited_) return UpdateView(focus);
    GuildModel* model = services ? services->model.get() : nullptr;
    if (!model) return;
    // With retrialLevel at 4, the current row is 5 and the next is 6. The next one may be missing
    // at the end of the table, which the choice below shows as kAllPassed.
    const Core::PB::GuildRetrialConfig* cur = Row(model->retrialLevel + 1);
    const Core::PB::GuildRetrialConfig* next = Row(model->retrialLevel + 2);
    // A level the table does not hold leaves the hall empty.
    if (!cur) return;
    SetShown(GetGameObject(), kHeader, true);
    RetrialHeadView* header = Header(kHeader);
    if (model->RetrialFightable())
        ShowHeader(header, *cur, RetrialHeadView::kFightable);
    else if (next)
        ShowHeader(header, *next, DoneState(*cur));
    else
        ShowHeader(header, *cur, RetrialHeadView::kAllPassed);
    inited_ = true;
    // The first build does not scroll; a focus takes effect from the second call on.
    UpdateView(-1);
}

RetrialTeamList* RetrialView::teamList() const {
    return GetGameObject()->GetComponentAt<RetrialTeamList>(kList);
}

void RetrialView::UpdateView(int focus) {
    GuildModel* model = services ? services->model.get() : nullptr;
    RetrialTeamList* list = teamList();
    if (!model || !list) return;
    const auto& teams = model->retrialTeam;
    list->Show(teams);
    if (focus < 0 || !list->mScrollView) return;
    const auto found = std::find_if(teams.begin(), teams.end(), [focus](const auto& team) {
        return team && team->id == static_cast<std::uint32_t>(focus);
    });
    if (found == teams.end()) return;
    // The offset comes from the place in the list, not from the id: a team found at place 3 moves
    // the view by 180 * 3 = 540, counted from where it stands.
    const auto position = static_cast<float>(found - teams.begin());
    list->mScrollView->MoveRelative({0, kRowHeight * position, 0});
}

// Reaches only rows already made; a row made later sets its own buttons when it receives its team.
void RetrialView::UpdateStatus() {
    if (RetrialTeamList* list = teamList())
        for (RetrialTeamItem* row : list->Rows()) row->UpdateState();
}

void RetrialView::OnClickRule() { Rule::RuleManager::OpenRule(kRulePage); }

void RetrialView::OnClickCreate() {
    if (!services) return;
    if (services->model && !services->model->RetrialJoinable()) {
        if (services->showSysmsg) services->showSysmsg(kDailyMessage);
        return;
    }
    // Team -1: the join window makes a new team.
    if (services->mm)
        services->mm->OpenMenu(kJoinMenu, std::make_shared<std::vector<std::any>>(std::vector<std::any>{-1}));
}

void RetrialView::ToNext() {
    GuildModel* model = services ? services->model.get() : nullptr;
    if (!model || !GetGameObject()) return;
    const Core::PB::GuildRetrialConfig* cur = Row(model->retrialLevel + 1);
    const Core::PB::GuildRetrialConfig* next = Row(model->retrialLevel + 2);
    const int current = services->trialCurrentLevel ? services->trialCurrentLevel() : 0;
    // The header moves on only if a next level exists and the trial level has reached the depth
    // the current one asks for. Otherwise just the list is refreshed.
    if (!cur || !next || current < cur->trialdep()) return UpdateView(-1);
    Engine::GameObject* self = GetGameObject();
    Engine::GameObject* backup = ChildAt(self, kBackup);
    // The clone is made once; later calls reuse the header that the previous slide left hidden
    // under this name.
    if (!backup) {
        Engine::GameObject* header = ChildAt(self, kHeader);
        if (!header) return;
        backup = Engine::Object::Instantiate(*header, header->Parent());
        backup->SetName(kBackup);
        backup->SetLocalScale({1, 1, 1});
    }
    backup->SetActive(true);
    if (model->RetrialFightable()) return ShowHeader(Header(kBackup), *cur, RetrialHeadView::kFightable);
    const int state = DoneState(*cur);
    ShowHeader(Header(kBackup), *next, state);
    // Only the kTomorrow state starts a slide. The handle is kept so that Hide can cut it short.
    if (state == RetrialHeadView::kTomorrow) slide_ = StartRoutine(Slide());
}

// The next level's header comes in from the right as the current one leaves to the left,
// the window held still under the locker meanwhile.
Engine::Routine RetrialView::Slide() {
    Engine::GameObject* self = GetGameObject();
    SetShown(self, "locker", true);
    // slideFrom_ is still empty during this pause, which tells EndSlide that nothing has moved
    // yet.
    co_await Engine::WaitSeconds{kSlideDelay};
    Engine::GameObject* header = ChildAt(self, kHeader);
    Engine::GameObject* backup = ChildAt(self, kBackup);
    if (header && backup) {
        // With the header at x = 0, it leaves for -900 while the next one starts at 900 and
        // arrives at 0. The starting position is stored because both headers are put back on it at
        // the end.
        slideFrom_ = header->LocalPosition();
        Engine::TweenPosition::Begin(header, kSlideSeconds,
                                     *slideFrom_ + Engine::Vector3{-kSlideDistance, 0, 0});
        backup->SetLocalPosition(*slideFrom_ + Engine::Vector3{kSlideDistance, 0, 0});
        Engine::TweenPosition::Begin(backup, kSlideSeconds, *slideFrom_);
        // The wait of 0.6 seconds outlasts the moves of 0.4, so both are over before EndSlide
        // fixes the positions.
        co_await Engine::WaitSeconds{kSlideWait};
    }
    EndSlide();
}

// The new header takes the old one's place and name, so later updates find it there; a
// window closed during the slide ends it at once.
void RetrialView::EndSlide() {
    Engine::GameObject* self = GetGameObject();
    SetShown(self, "locker", false);
    if (!slideFrom_) return;
    Engine::GameObject* header = ChildAt(self, kHeader);
    Engine::GameObject* backup = ChildAt(self, kBackup);
    for (Engine::GameObject* moved : {header, backup})
        if (moved) {
            // A tween left enabled could overwrite the position set on the next line.
            if (auto* tween = moved->GetComponent<Engine::TweenPosition>()) tween->SetEnabled(false);
            moved->SetLocalPosition(*slideFrom_);
        }
    // Cleared so that another call does not move or swap the headers again.
    slideFrom_.reset();
    if (!header || !backup) return;
    // Both pointers were looked up before this point because the names change owner here; a lookup
    // between the two renamings would find two backups and no header.
    header->SetActive(false);
    header->SetName(kBackup);
    backup->SetName(kHeader);
}

// Defined here, where RetrialMediator is a complete type, because the unique_ptr member needs that
// to destroy it.
RetrialView::RetrialView() = default;
// A copy takes over only the base: services, the mediator and the header state start from their
// defaults, and Awake fills in the first two.
RetrialView::RetrialView(const RetrialView& other) : CloneableComponent(other) {}
RetrialView::~RetrialView() = default;

} // namespace Vek::Module::Guild
