/*
 * Runs the arena window: it wires the buttons, shows one of two opponent stages and keeps the
 * labels and the countdown in step with the arena service. Awake collects the slot components and
 * adds a handler that, on a showing, sets the state and the red point and schedules resetData,
 * which fills the slots and then subscribes to the service's signals. From there new lists go to
 * RestPlayer and state changes to resetState. Both write _type, which picks the slot list, the
 * title and the rank menu. Clean drops timers and subscriptions when the window is disabled.
 */
#include "pvp/arena/ContestView.h"

#include "core/CallUtil.h"
#include "core/TimeManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "platform/ScreenManager.h"
#include "pvp/arena/ContestPlayerContent.h"
#include "pvp/arena/ContestPlayerTip.h"
#include "pvp/arena/LadderViewKit.h"
#include "ui/framework/MUIRootModel.h"
#include "ui/text/StringUtils.h"
#include "widgets/icons/CommonPlayer.h"

namespace Vek::Module::NationWar {

namespace LV = LadderView;

namespace {

constexpr int kNoGold = 1, kConfirmOpenBuy = 456;
constexpr int kClosedText = 112, kCoolDownText = 113, kContestScoreText = 114, kCountText = 115,
              kRankText = 109;

ContestService* Service() { return ContestService::instance; }

std::string SlotPath(std::size_t slot) { return "slot" + std::to_string(slot); }
// The standing's labels stack in the grid of the left frame.
constexpr const char* kLeftFrame = "leftFrame";
std::string Label(const char* name) { return std::string(kLeftFrame) + "/labels/grid/" + name; }
// The two stages stand in the figure group over its stage picture.
constexpr const char* kContainer = "playerContainer";
std::string StagePath(int type) {
    return std::string(kContainer) +
           (type == ContestModel::kFinal ? "/finaleContent" : "/preliminaryContent");
}

// Each stage is switched by its own comparison, so a type that is neither final nor preliminary
// hides both.
void ShowStage(Engine::GameObject* root, int type) {
    LV::SetShown(root, StagePath(ContestModel::kFinal), type == ContestModel::kFinal);
    LV::SetShown(root, StagePath(ContestModel::kPreliminary), type == ContestModel::kPreliminary);
}

} // namespace

void ContestView::Awake() {
    Engine::GameObject* root = GetGameObject();
    LV::OnClick(
        root, "closeBtn", [this] { Hide(); }, this, "Hide");
    LV::OnClick(
        root, "rankBtn",
        [this] {
            // The type is read at the click, not when the button is wired, so the menu follows the
            // stage shown at that moment: 123 for the preliminary, 119 otherwise.
            if (openMenu) openMenu(_type != 0 ? kRankMenu : kPreRankMenu);
        },
        this, "OpenRank");
    LV::OnClick(
        root, "replayBtn",
        [] {
            if (openMenu) openMenu(kReplayMenu);
        },
        this, "OpenReplayView");
    LV::OnClick(
        root, "historyBtn",
        [] {
            if (openMenu) openMenu(kHistoryMenu);
        },
        this, "OpenHistory");
    LV::OnClick(
        root, "buyBtn", [this] { OpenBuy(); }, this, "OpenBuy");
    LV::OnClick(
        root, "changeBtn",
        [] {
            if (ContestService* service = Service()) service->RequestChangeOpponent();
        },
        this, "RequestChangeOpponent");
    if (notched()) ApplyNotchMargin();
    Engine::GameObject* avatar = root->FindChild(std::string(kContainer) + "/contestGameObj");
    // The one avatar object is hidden here and handed to the contents of both stages below, so it
    // must be looked up before the loop.
    if (avatar) avatar->SetActive(false);
    for (const int type : {ContestModel::kFinal, ContestModel::kPreliminary}) {
        std::vector<Engine::Ref<ContestPlayerContent>>& slots = SlotsOf(type);
        // Clearing first keeps the list at five entries if Awake runs again on the same object.
        slots.clear();
        for (std::size_t slot = 0; slot < kSlots; ++slot) {
            auto* content =
                Stage(type) ? Stage(type)->GetComponentAt<ContestPlayerContent>(SlotPath(slot)) : nullptr;
            if (content) content->contestGameObj = avatar;
            // A missing content is stored as an empty entry rather than skipped, so that an index
            // in this list stays equal to the slot number.
            slots.emplace_back(content);
        }
    }
    OnDeferShow.Add([this] {
        ContestService* service = Service();
        if (!service) return;
        LV::SetShown(GetGameObject(), "playerTip", false);
        resetState(service->model().type());
        resetRedPoint();
        // The id is kept with those of the staggered fills, so hiding the window within the first
        // 0.1 s also cancels this call, which captures this.
        callIndexs.push_back(Core::CallUtil::Instance().SetTimeOut([this] { resetData(); }, kFirstFill));
    });
    Window::Awake();
}

Engine::UIGrid* ContestView::Grid() const {
    return GetGameObject()->GetComponentAt<Engine::UIGrid>(std::string(kLeftFrame) + "/labels/grid");
}

// The frame that holds the standing's grid keeps clear of the notch on both sides.
void ContestView::ApplyNotchMargin() {
    Engine::UIGrid* grid = Grid();
    // The grid's path is leftFrame/labels/grid, so its parent is the labels object and the parent
    // of that is the frame to inset.
    Engine::GameObject* holder = grid ? grid->GetGameObject()->Parent() : nullptr;
    Engine::GameObject* frame = holder ? holder->Parent() : nullptr;
    auto* widget = frame ? frame->GetComponent<Engine::UIWidget>() : nullptr;
    if (widget) Core::ScreenManager::InsetFromNotch(*widget);
}

void ContestView::OnDisable() {
    Clean();
    Window::OnDisable();
}

Engine::GameObject* ContestView::Stage(int type) const { return GetGameObject()->FindChild(StagePath(type)); }

// The stage picture keeps its own pixels and the whole group is scaled so that it spans
// the screen's width, figures included.
void ContestView::layoutPlayerContainer() {
    Engine::GameObject* container = GetGameObject()->FindChild(kContainer);
    if (!container) return;
    auto* image = container->GetComponentAt<Engine::UITexture>("uiImage");
    if (!image) return;
    // The picture must get its own size back before its width is read, because the factor is
    // derived from that width. A view 1200 wide and a picture 1600 wide give 1200 / 1600 = 0.75,
    // used on all axes to keep the proportions.
    image->MakePixelPerfect();
    // Guards the division below against a picture that has no width.
    if (image->width() <= 0) return;
    const float viewWidth = UI::MUIRootModel::ActualViewSize().x;
    const float factor = viewWidth / static_cast<float>(image->width());
    container->SetLocalScale({factor, factor, factor});
    if (auto* widget = container->GetComponent<Engine::UIWidget>())
        widget->width(static_cast<int>(viewWidth));
}

void ContestView::resetData() {
    ContestService* service = Service();
    if (!service) return;
    layoutPlayerContainer();
    RestPlayer(service->playerInfos(), service->model().type(), true);
    // Old subscriptions go before new ones are added; otherwise a second call would make every
    // signal run its handler twice.
    for (Engine::Subscription& listener : listeners_) listener.Remove();
    listeners_.clear();
    listeners_.emplace_back(&service->ListChange, service->ListChange.AddListener(
                                                      [this](PlayerList players, int type, bool action) {
                                                          RestPlayer(players, type, action);
                                                      }));
    listeners_.emplace_back(&service->model().StateChange,
                            service->model().StateChange.AddListener([this](int type) { resetState(type); }));
    listeners_.emplace_back(&service->NewReplayChange,
                            service->NewReplayChange.AddListener([this] { resetRedPoint(); }));
}

void ContestView::Clean() {
    // The countdown is held apart from the listeners because resetState replaces it by itself on a
    // state change, while the others stay subscribed.
    countdown_.Remove();
    for (Engine::Subscription& listener : listeners_) listener.Remove();
    listeners_.clear();
    CancelFills();
}

void ContestView::CancelFills() {
    // The list also holds ids of calls that have already run, since nothing removes an id when its
    // call fires. It is emptied only here.
    for (const int id : callIndexs) Core::CallUtil::Instance().ClearTimeOut(id);
    callIndexs.clear();
}

void ContestView::resetState(int type) {
    ContestService* service = Service();
    if (!service) return;
    // Has to be set before resetLable, which chooses the title from it.
    _type = type;
    resetLable();
    // The old tick is dropped in either state. Left in place it would write over the closed text,
    // or count down twice a second once a new one is added.
    countdown_.Remove();
    Engine::GameObject* root = GetGameObject();
    if (service->model().state() == ContestModel::kChallengesClosed) {
        LV::SetLabel(root, Label("timeLable"), LV::Text(kClosedText));
        LV::SetShown(root, Label("timeLable"), true);
    } else {
        if (Core::TimeManager* time = Core::TimeManager::Instance())
            countdown_ = Engine::Subscription(&time->OnSecond,
                                              time->OnSecond.AddListener([this] { onTimeCountDown(); }));
        // Called directly so that the label is right at once instead of after the first tick.
        onTimeCountDown();
    }
    ShowStage(root, type);
}

void ContestView::onTimeCountDown() {
    ContestService* service = Service();
    if (!service) return;
    // A reference into the model, so the countdown is kept there and not in the window. At 1 a
    // call leaves 0 and still shows the label; the next call leaves -1 and hides it.
    int& cd = service->model().battleCD;
    --cd;
    Engine::GameObject* root = GetGameObject();
    LV::SetShown(root, Label("timeLable"), cd >= 0);
    if (cd >= 0)
        LV::SetLabel(root, Label("timeLable"),
                     LV::Text(kCoolDownText) + Utils::StringUtils::SecondsToString(cd));
}

void ContestView::resetLable() {
    ContestService* service = Service();
    if (!service) return;
    const ContestModel& m = service->model();
    Engine::GameObject* root = GetGameObject();
    // Only visibility depends on the type. The score text is written below in both cases.
    LV::SetShown(root, Label("scoreLable"), m.type() == ContestModel::kPreliminary);
    LV::SetLabel(root, Label("scoreLable"), LV::Text(kContestScoreText) + std::to_string(m.myScore));
    LV::SetLabel(root, Label("numLable"),
                 LV::Text(kCountText) + std::to_string(m.count) + "/" + std::to_string(m.freeBattleNum()));
    LV::SetLabel(root, Label("rankLable"), LV::Text(kRankText) + std::to_string(m.myRank));
    LV::SetLabel(root, "copperNum", std::to_string(m.refreshCopper));
    LV::SetLabel(root, Label("teamNameLable"), ContestModel::TeamName(m.myTeam));
    // The grid is laid out after its labels have their texts and visibility.
    if (Engine::UIGrid* grid = Grid()) grid->Reposition();
    // Follows _type, the stage on show, and not the model's type. In the final the own team
    // decides: any team but 0 gets FinaleTitle1, and 0 gets FinaleTitle2.
    LV::SetSprite(root, "title",
                  _type == ContestModel::kPreliminary ? "PreliminaryTitle"
                  : m.myTeam != 0                     ? "FinaleTitle1"
                                                      : "FinaleTitle2");
    // The title is one pixel larger than its picture each way.
    auto* title = root->GetComponentAt<Engine::UISprite>("title");
    // Read after the sprite was set, so the size comes from the new title: a picture of 200 by 40
    // gives 201 by 41.
    if (const Engine::UISpriteData* picture = title ? title->GetAtlasSprite() : nullptr)
        title->SetDimensions(picture->width + 1, picture->height + 1);
}

void ContestView::RestPlayer(const PlayerList& players, int type, bool hasAction) {
    _type = type;
    Engine::GameObject* root = GetGameObject();
    ShowStage(root, type);
    // Another type leaves here with both stages hidden and with the slot records and pending fills
    // untouched.
    if (type != ContestModel::kFinal && type != ContestModel::kPreliminary) return;
    // Fills still waiting from the previous list must go before the records are reset, or they
    // would put old opponents into the new slots.
    CancelFills();
    // Slots() keeps five entries even for a shorter list. With three players, entries 3 and 4 stay
    // null and their contents stay hidden; players past the fifth are ignored.
    slots_.assign(kSlots, nullptr);
    for (const Engine::Ref<ContestPlayerContent>& slot : SlotsOf(type))
        if (slot) slot->GetGameObject()->SetActive(false);
    for (std::size_t slot = 0; slot < kSlots && slot < players.size(); ++slot) {
        // A copy of the shared pointer, since a delayed fill runs after this call has returned and
        // must keep its player alive without the list.
        std::shared_ptr<CommonUI::CommonPlayer> player = players[slot];
        // With action the slots fill one after another at 0.25 s steps: slot 0 after 0 s, slot 4
        // after 1 s. Without it they are all filled before this returns.
        if (hasAction)
            callIndexs.push_back(Core::CallUtil::Instance().SetTimeOut(
                [this, slot, player] { SetSlot(slot, player); }, kStagger * static_cast<float>(slot)));
        else
            SetSlot(slot, player);
    }
    resetLable();
}

std::vector<Engine::Ref<ContestPlayerContent>>& ContestView::SlotsOf(int type) {
    // Every type other than the final falls to the preliminary list, so a reference can be
    // returned in all cases.
    return type == ContestModel::kFinal ? finalePlayers : preliminaryPlayers;
}

ContestPlayerContent* ContestView::Slot(std::size_t slot) {
    std::vector<Engine::Ref<ContestPlayerContent>>& slots = SlotsOf(_type);
    // Null stands for both an index out of range and a slot whose content was not found in Awake.
    return slot < slots.size() ? slots[slot].Get() : nullptr;
}

void ContestView::SetSlot(std::size_t slot, std::shared_ptr<CommonUI::CommonPlayer> player) {
    // The records are empty until RestPlayer has first sized them, so a call before that does
    // nothing.
    if (slot >= slots_.size()) return;
    // Recorded even if the stage has no content for the slot, and copied here because the pointer
    // is moved away at the end.
    slots_[slot] = player;
    ContestPlayerContent* content = Slot(slot);
    if (!content) return;
    content->playerTip(GetGameObject()->GetComponentAt<ContestPlayerTip>("playerTip"));
    content->source(std::move(player));
}

void ContestView::OnPlayerClick(std::size_t slot) {
    if (ContestPlayerContent* content = Slot(slot)) content->OnPlayerClick();
}

void ContestView::OpenBuy() {
    ContestService* service = Service();
    if (!service) return;
    const int price = service->model().BuyGold();
    // Without a gold hook the player counts as having 0, so any price above 0 ends in the message.
    // Gold equal to the price is enough.
    if ((gold ? gold() : 0) < price) {
        if (service->ports.showSysmsg) service->ports.showSysmsg(kNoGold);
        return;
    }
    if (!confirm) return;
    // The reply may come after the window is gone, so the callbacks hold a checked reference to
    // its object instead of this.
    const Engine::Ref<Engine::GameObject> window = GetGameObject();
    confirm(kConfirmOpenBuy, std::to_string(price), [service, window] {
        service->RequestBuyCount([service, window] {
            if (!window) return;
            const ContestModel& m = service->model();
            // The count is read from the model when the reply arrives, not when the purchase was
            // confirmed.
            LV::SetLabel(
                window.Get(), Label("numLable"),
                LV::Text(kCountText) + std::to_string(m.count) + "/" + std::to_string(m.freeBattleNum()));
        });
    });
}

void ContestView::resetRedPoint() {
    ContestService* service = Service();
    // Without a service the point is hidden.
    LV::SetShown(GetGameObject(), "redPoint", service && service->model().hasNewReport);
}

} // namespace Vek::Module::NationWar
