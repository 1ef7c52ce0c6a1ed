/*
 * Binds a task to one row of the list and keeps its text, buttons and countdown current.
 * UpdataCell subscribes to the task's Change signal and fills the icons; refreshState then redraws
 * the parts that depend on state, and starts the clock subscription when time is left. UpdataTimer
 * counts down a local number between refreshes. Clicks go out through the task model or the view
 * ports, and the slide animations share one remembered tween.
 */
#include "nationwar/taskview/NWTaskCell.h"

#include "activities/quests/ItemIconNum.h"
#include "core/TimeManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITweener.h"
#include "nationwar/tasks/NWTaskModel.h"
#include "nationwar/taskview/TaskViewPorts.h"
#include "ui/text/DateTimeUtils.h"
#include "ui/text/Localized.h"
#include "widgets/controls/ListSupport.h"
#include "widgets/icons/UIImage.h"

namespace Vek::Module::NationWar {
namespace {

using State = NWTaskVO::NationWarState;
using Utils::Text;

Engine::GameObject* Child(Engine::GameObject* root, std::string_view path) {
    return root ? root->FindChild(path) : nullptr;
}

void ShowCellPart(Engine::GameObject* root, std::string_view path, bool shown) {
    if (Engine::GameObject* target = Child(root, path)) target->SetActive(shown);
}

void SetCellLabel(Engine::GameObject* root, std::string_view path, std::string text) {
    Engine::GameObject* target = Child(root, path);
    if (auto* label = target ? target->GetComponent<Engine::UILabel>() : nullptr)
        label->text(std::move(text));
}

std::string Bracketed(const std::string& name, const std::string& inside) {
    return name + "  (" + inside + ")";
}

} // namespace

void NWTaskCell::Awake() {
    Engine::UIEventListener::BindClicks(
        GetGameObject(), this,
        {{"blueBtn", [this] { OnClickBlueBtn(); }}, {"redBtn", [this] { OnClickRedBtn(); }}});
}

void NWTaskCell::OnEnable() { StopTween(); }

void NWTaskCell::OnDisable() { StopTween(); }

void NWTaskCell::StopTween() {
    if (Engine::TweenPosition* tween = tweenPosition_.Get()) tween->SetEnabled(false);
}

// The tween is remembered so that StopTween can halt it when the cell is enabled or disabled in
// the middle of a slide.
void NWTaskCell::Slide(Engine::Vector3 to, float delay) {
    Engine::GameObject* self = GetGameObject();
    Engine::TweenPosition* tween = Engine::TweenPosition::Begin(self, kSlideSeconds, to);
    tween->delay = delay;
    tween->Play(true);
    tweenPosition_ = tween;
}

void NWTaskCell::PlayHideAnimation() {
    Engine::Vector3 to = GetGameObject()->LocalPosition();
    to.x = kHiddenX;
    Slide(to, 0.f);
}

// The wait of 0.25 s is a little shorter than the 0.3 s slide, so when both start together the row
// begins to rise just before the hidden cell has arrived.
void NWTaskCell::PlayMoveUpAnimation() {
    Engine::Vector3 to = GetGameObject()->LocalPosition();
    to.y += kRowStep;
    Slide(to, kMoveUpDelay);
}

// A cell that did wake passes through OnDestroy first and then comes here, so Remove must bear a
// second call.
NWTaskCell::~NWTaskCell() {
    change_.Remove();
    second_.Remove();
}

void NWTaskCell::OnDestroy() {
    change_.Remove();
    second_.Remove();
}

void NWTaskCell::SetName(const std::string& text) { SetCellLabel(GetGameObject(), "nameLabel", text); }

// Drops the old subscription before adding one, so repeated calls never leave the cell counting
// two steps per second. Without a time manager it stays unsubscribed.
void NWTaskCell::FollowSeconds(bool follow) {
    second_.Remove();
    Core::TimeManager* time = follow ? Core::TimeManager::Instance() : nullptr;
    if (time)
        second_ =
            Engine::Subscription(&time->OnSecond, time->OnSecond.AddListener([this] { UpdataTimer(); }));
}

void NWTaskCell::UpdataCell(const TaskPtr& task) {
    Engine::GameObject* self = GetGameObject();
    for (const char* button : {"redBtn", "blueBtn", "failBtn"}) ShowCellPart(self, button, false);
    if (!task) return;
    // The subscription points at a signal inside the old task, so it goes before vo_ is replaced,
    // which may release the last reference to that task.
    change_.Remove();
    vo_ = task;
    change_ = Engine::Subscription(&task->Change, task->Change.AddListener([this] { refreshState(); }));
    if (Engine::GameObject* image = Child(self, "themeimage"))
        if (auto* picture = image->GetComponent<CommonUI::UIImage>()) picture->AssetName(task->iconAssets());
    SetCellLabel(self, "describeLabel", task->describes());
    const TaskItems* items = task->items();
    if (!items) return;
    for (const auto& [index, icon] : Widgets::NumberedChildren(self, kIconPrefix)) {
        // Icons beyond the reward count are hidden: with two rewards, icon0 and icon1 stay and
        // icon2 goes.
        const bool shown = index < items->size();
        icon->SetActive(shown);
        if (auto* cell = shown ? icon->GetComponent<Activity::ItemIconNum>() : nullptr)
            cell->SetData((*items)[index].Clone());
    }
    refreshState();
}

void NWTaskCell::refreshState() {
    // Stops the clock first; only the countdown branch below starts it again, so a task that is no
    // longer timed does not keep ticking.
    FollowSeconds(false);
    if (!vo_) return;
    Engine::GameObject* self = GetGameObject();
    const NWTaskVO& task = *vo_;
    const auto& row = task.config();
    std::string describe = task.describes();
    // Takes the remaining seconds afresh from the task, which corrects any drift of the local
    // count. At zero the clock stays off, and overText decides whether the name carries the
    // time-over text.
    const auto countdown = [&](bool overText) {
        timeNum_ = task.tiredCD();
        if (timeNum_ < 1) {
            timeNum_ = 0;
            SetName(overText ? Bracketed(task.name(), Text(kTimeOverText)) : task.name());
            return;
        }
        SetName(Bracketed(task.name(), Utils::DateTimeUtils::ToHHMMSS(timeNum_)));
        FollowSeconds(true);
    };
    switch (task.type()) {
        case NWTaskVO::kPersonal: {
            // Progress 3 of target 10 shows as the name followed by "(3/10)".
            if (!row.nationId.empty())
                SetName(Bracketed(task.name(),
                                  std::to_string(task.progress()) + "/" + std::to_string(task.stepTarget())));
            const TaskViewPorts& ports = TaskViewPorts::Current();
            // The alternative description needs this one task id and a port that reports a union
            // war; an unset port keeps the usual text.
            if (task.id() == kUnionDescribedTask && ports.unionWarOnMap && ports.unionWarOnMap())
                describe = task.unionDescribes();
            break;
        }
        case NWTaskVO::kNational:
            // A national task counts as timed only when its row has at least two condition
            // entries; otherwise the name stands alone.
            if (row.condition.size() < 2)
                SetName(task.name());
            else
                countdown(true);
            break;
        default:
            countdown(false);
            break;
    }
    SetCellLabel(self, "describeLabel", describe);
    // Returns with the three buttons untouched; UpdataCell hid them when the task was bound.
    if (isHideAllBtn && task.state == State::unfinished) return;
    // The state running means claimable here, so blue is the claim button. A taken task, state
    // receive, matches none of the three lines and shows no button.
    ShowCellPart(self, "blueBtn", task.state == State::running);
    ShowCellPart(self, "redBtn", task.state == State::unfinished && task.type() == NWTaskVO::kNational);
    ShowCellPart(self, "failBtn", task.state == State::fail);
}

// Runs once per clock signal. From 2 it shows 1; the next call reaches 0, leaves the bare name and
// unsubscribes.
void NWTaskCell::UpdataTimer() {
    if (!vo_) return;
    --timeNum_;
    if (timeNum_ > 0) {
        SetName(Bracketed(vo_->name(), Utils::DateTimeUtils::ToHHMMSS(timeNum_)));
        return;
    }
    timeNum_ = 0;
    SetName(vo_->name());
    FollowSeconds(false);
}

void NWTaskCell::OnClickBlueBtn() {
    if (nationService) nationService->SendNationWarQuestTask(static_cast<std::uint32_t>(questId()));
}

void NWTaskCell::OnClickRedBtn() {
    const TaskViewPorts& ports = TaskViewPorts::Current();
    // The menu closes only after the map has accepted the city; if pointToCity is unset or returns
    // false, the window stays open.
    if (!vo_ || !ports.pointToCity || !ports.pointToCity(vo_->cityid())) return;
    if (ports.closeMenu) ports.closeMenu(kTaskMenu);
}

void NWTaskCell::Clean() {
    // Unsubscribes while vo_ still holds the task, since the signal lives inside it.
    change_.Remove();
    StopTween();
    vo_.reset();
}

} // namespace Vek::Module::NationWar
