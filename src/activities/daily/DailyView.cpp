/*
 * Shows the daily board as a strip of cards: a base card handles subscriptions, red dot and
 * highlight, and the card kinds choose the text. A showing runs Initialization, which decides
 * which cards are visible, attaches missing effects and red dots, hands shown cards their board
 * entries, then sorts and places them. While the window is open, model signals refresh the entries
 * and entry signals redraw single cards. Sorting reads rankID and isRank, which are set while
 * cards are filled, so filling has to come before ordering. Hiding drops the subscriptions and the
 * next showing makes them again.
 */
#include "activities/daily/DailyView.h"

#include "activities/daily/DailyModel.h"
#include "activities/daily/DailyPorts.h"
#include "activities/quests/RowViewKit.h"
#include "activities/shop/race/HorseRacingService.h"
#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UIWidget.h"
#include "ui/text/Localized.h"

#include <algorithm>

namespace Vek::Module::Activity {
namespace {

constexpr const char* kNoRow = "Config = null !!!!!!!!";
constexpr const char* kNoEntry = "IDaily vo = null !!!!!!!!!!";
constexpr int kNationWarOpenedState = 2;
const Engine::Vector3 kEffectsAt{0.f, 182.f, 0.f}, kRedDotAt{103.f, 161.f, 0.f};

// Returns null when the template or the parent is missing, so callers must test the result.
// Position and scale are set after parenting and are therefore relative to the card. The names
// given are the ones DailyCard::Awake looks up.
Engine::GameObject* CloneUnder(Engine::GameObject* templ, Engine::GameObject* parent, const char* name,
                               const Engine::Vector3& at) {
    if (!templ || !parent) return nullptr;
    Engine::GameObject* copy = Engine::Object::Instantiate(*templ, parent);
    copy->SetName(name);
    copy->SetLocalPosition(at);
    copy->SetLocalScale({1.f, 1.f, 1.f});
    copy->SetActive(true);
    return copy;
}

} // namespace

// ---- effects ----

void DailyEffects::Set(bool rayEdge, bool occasion) {
    RowView::SetShown(GetGameObject(), "RayEdge", rayEdge);
    RowView::SetShown(GetGameObject(), "Occasion", occasion);
}

// Reads the state back from the scene object instead of a stored flag; a missing child counts as
// off.
bool DailyEffects::RayEdgeOn() const {
    const Engine::GameObject* edge = RowView::Find(GetGameObject(), "RayEdge");
    return edge && edge->ActiveSelf();
}

bool DailyEffects::OccasionOn() const {
    const Engine::GameObject* occasion = RowView::Find(GetGameObject(), "Occasion");
    return occasion && occasion->ActiveSelf();
}

// ---- base card ----

DailyCard::~DailyCard() { ClearEvent(); }

// References that are already set are kept, and what the template lacks stays null until
// DailyView::Initialization clones it. The click handler calls the virtual OnCLick, so a card kind
// changes the click by overriding that method alone.
void DailyCard::Awake() {
    Engine::GameObject* self = GetGameObject();
    if (!redDot) redDot = RowView::Find(self, "RedDot");
    if (!effects) effects = self->GetComponentAt<DailyEffects>("Effects");
    RowView::OnClick(
        self, "", [this] { OnCLick(); }, this, "OnCLick");
}

int DailyCard::Width() const {
    const auto* widget = GetGameObject()->GetComponent<Engine::UIWidget>();
    return widget ? widget->width() : 0;
}

void DailyCard::SetLabel(const std::string& text) { RowView::SetText(GetGameObject(), "Label", text); }

void DailyCard::ShowRedDot(bool shown) {
    if (redDot) redDot->SetActive(shown);
}

// Both layers go dark first, which is all that happens when on is false. isRank records the
// running state that ChangeRank sorts by. Without effects the method returns early and leaves
// isRank as it was.
void DailyCard::Highlight(bool edgeOnly, bool on) {
    if (!effects) return;
    effects->ColseAllEffect();
    isRank = on;
    if (!on) return;
    if (edgeOnly)
        effects->OnlyPlayRayEdeg();
    else
        effects->PlayAllEffect();
}

// Runs before a card takes a new entry, when the window hides or reopens, and on destruction, so
// it may come several times in a row. vo itself is kept; only the listeners go.
void DailyCard::ClearEvent() {
    viewListener_.Remove();
    changeListener_.Remove();
}

// Binds the card to an entry and draws it. The window calls this again on every board refresh, so
// the listeners of the previous entry are dropped before vo changes; otherwise the pointer to the
// old signals would be lost. A null entry leaves the card unbound with its last text.
void DailyCard::UpdateCard(DailyVO* entry) {
    if (vo) ClearEvent();
    vo = entry;
    if (!vo) return;
    viewListener_ =
        Engine::Subscription(&vo->updataAction, vo->updataAction.AddListener([this] { UpdateView(); }));
    changeListener_ = Engine::Subscription(&vo->dailyActChange,
                                           vo->dailyActChange.AddListener([this] { DailyActChange(); }));
    // The listeners are already in place, so a signal raised inside UpDate reaches this card. The
    // direct calls below draw it even if none is raised.
    vo->UpDate();
    rankID = vo->config ? Rank(*vo->config) : 0;
    UpdateView();
    DailyActChange();
}

// Running takes both an open activity and an unlocked menu. When TipsEffectShow holds, both layers
// light up, otherwise only the edge. A row for which EffectIsShow is false leaves the highlight
// untouched.
void DailyCard::DailyActChange() {
    if (!vo || !effects || !vo->config || !EffectIsShow(*vo->config)) return;
    const bool running = vo->actstate == ActivityState::openAct && vo->isMenuOpen();
    Highlight(!TipsEffectShow(*vo->config), running);
}

// Card kinds call this first and stop on false, which also spares them their own null checks on vo
// and config. It resets the red dot to the entry's isMark, so a kind that wants the dot on must
// set it afterwards.
bool DailyCard::BaseView() {
    if (!vo || !vo->config) {
        SetLabel(kNoRow);
        return false;
    }
    ShowRedDot(false);
    UpdateRedDot();
    return true;
}

void DailyCard::UpdateView() { BaseView(); }

void DailyCard::UpdateRedDot() { ShowRedDot(vo && vo->isMark); }

void DailyCard::OnCLick() {
    if (vo && vo->config) DailyPorts::Current().openMenu(OpenMenuId(*vo->config));
}

// ---- card kinds ----

template <class Derived, DailyState S>
void DailyCountCard<Derived, S>::UpdateView() {
    // The base class depends on the template parameters, so inherited members are found only
    // through this->.
    if (!this->BaseView()) return;
    DailyVO& entry = *this->vo;
    if (!this->Unlocked()) {
        this->SetLabel(entry.GetUnOpenedDiscribe());
    } else if (entry.value1 < 1) {
        // With value1 at 0 the finished text shows and the dot stays as isMark left it; with
        // value1 at 2 the progress text shows and the dot is forced on.
        this->SetLabel(entry.GetFinishDescribe());
    } else {
        this->SetLabel(entry.GetDescribe());
        this->ShowRedDot(true);
    }
}

// The body of UpdateView lives in this source file, so each count card needs its instantiation
// here. A new kind without such a line would fail to link.
template class DailyCountCard<DailyGemDup, DailyState::gem>;
template class DailyCountCard<DailyEquipBoss, DailyState::equipBoss>;
template class DailyCountCard<DailyHSDup, DailyState::heroSoulDup>;

void DailyFieldText::UpdateView() {
    if (!BaseView()) return;
    if (!Unlocked()) {
        SetLabel(vo->GetUnOpenedDiscribe());
        return;
    }
    // Dot and text follow different numbers: value1 at 0 with value1Total at 3 still shows the
    // progress text but adds no dot.
    if (vo->value1 > 0) ShowRedDot(true);
    SetLabel(vo->value1Total < 1 ? vo->GetFinishDescribe() : vo->GetDescribe());
}

void DailyCarry::UpdateView() {
    if (!BaseView()) return;
    if (!Unlocked()) {
        // The finished text needs both counters used up; one of them above 0 is enough for the
        // progress text and the dot.
        SetLabel(vo->GetUnOpenedDiscribe());
    } else if (vo->value2 > 0 || vo->value1 > 0) {
        SetLabel(vo->GetDescribe());
        ShowRedDot(true);
    } else {
        SetLabel(vo->GetFinishDescribe());
    }
}

void DailyFellows::UpdateView() {
    if (!BaseView()) return;
    // No value and 0 days are treated alike: both go on to the status text. For 3 days the label
    // is "3" followed by localized text 122.
    const auto days = DailyPorts::Current().actToOpenDay(kNationWarAct);
    if (days && *days != 0) {
        SetLabel(std::to_string(*days) + Utils::Localized::Instance().Replace(kDaysText));
        return;
    }
    OnStatusChange();
}

// The base step sets the highlight from the entry's state, then OnStatusChange sets it again from
// the nation war state. The order matters, because the last call decides isRank and so the
// sorting.
void DailyFellows::DailyActChange() {
    DailyCard::DailyActChange();
    OnStatusChange();
}

void DailyFellows::OnStatusChange() {
    if (!vo) return;
    DailyPorts& ports = DailyPorts::Current();
    // Enterable is tested ahead of the lock, so its text wins even while the menu is locked. The
    // red dot is assigned from it too, which replaces the isMark value set by BaseView.
    const bool enterable = ports.unionCanNWEnter() && ports.nationWarState() == kNationWarOpenedState;
    if (enterable)
        SetLabel(vo->GetFinishDescribe());
    else if (!Unlocked())
        SetLabel(vo->GetUnOpenedDiscribe());
    else if (ports.unionIsShow() || (vo->dailyModel && vo->dailyModel->BFildIsTurn()))
        SetLabel(vo->GetUnOpenDesc3());
    else
        SetLabel(vo->GetDescribe());
    ShowRedDot(enterable);
    Highlight(true, enterable);
}

void DailyDefendCity::UpdateView() {
    if (!vo || !vo->config) {
        Core::Debugger::LogWarning("DyDefendCityVO.Config = null !!!!!!!!");
        return;
    }
    SetLabel(DescribeDaily(*vo->config));
}

// Replaces the base binding without subscribing to the entry, so signals from the entry do not
// redraw this card; it changes when the window hands out entries again.
void DailyArena::UpdateCard(DailyVO* entry) {
    vo = entry;
    if (!vo) return;
    rankID = vo->config ? Rank(*vo->config) : 0;
    UpdateView();
}

void DailyArena::UpdateView() {
    if (!vo || !vo->config) {
        Core::Debugger::LogWarning("DyArenaVO.Config = null !!!!!!!!");
        return;
    }
    SetLabel(DescribeDaily(*vo->config));
}

// Skips BaseView, so isMark has no say in the dot here. An unlocked card with value1 at 5 shows
// progress and the dot; at 6, which is kLastLevel, it shows the finished text without one.
void DailyDeposer::UpdateView() {
    if (!vo || !vo->config) {
        SetLabel(kNoRow);
        return;
    }
    ShowRedDot(false);
    if (!Unlocked()) {
        SetLabel(vo->GetUnOpenedDiscribe());
    } else if (vo->value1 < kLastLevel) {
        SetLabel(vo->GetDescribe());
        ShowRedDot(true);
    } else {
        SetLabel(vo->GetFinishDescribe());
    }
}

void DailySiege::UpdateView() {
    if (!BaseView()) return;
    if (!Unlocked()) {
        SetLabel(vo->GetFinishDescribe());
        return;
    }
    SetLabel(vo->GetDescribe());
    if (vo->value1 > 0) ShowRedDot(true);
}

// Goes through a port of its own and needs neither an entry nor a menu id from the row.
void DailySiege::OnCLick() { DailyPorts::Current().siegeOpenMenu(); }

void DailyBattlefield::UpdateCard(DailyVO* entry) {
    DailyCard::UpdateCard(entry);
    statusChange();
}

void DailyBattlefield::UpdateView() {
    if (BaseView()) statusChange();
}

// Reached from both UpdateView and DailyActChange, so this kind's highlight follows valueList and
// not actstate. It does nothing without effects, which is why Initialization attaches them before
// entries are handed out.
void DailyBattlefield::statusChange() {
    if (!vo || !effects || !vo->config || !EffectIsShow(*vo->config)) return;
    if (!Unlocked()) {
        SetLabel(vo->GetUnOpenedDiscribe());
        return;
    }
    // Calling front on an empty vector is undefined, so an empty list is read as -1.
    const int first = vo->valueList.empty() ? -1 : vo->valueList.front();
    Highlight(true, first == DailyModel::kBattlefieldCanEnter);
    if (first == DailyModel::kBattlefieldClosed)
        SetLabel(vo->GetUnOpenDesc3());
    else if (first == DailyModel::kBattlefieldCanEnter)
        SetLabel(vo->GetFinishDescribe());
    else
        SetLabel(vo->GetDescribe());
}

void DailyHorseRise::UpdateView() {
    if (!BaseView()) return;
    if (!Unlocked()) {
        SetLabel(vo->GetUnOpenedDiscribe());
        return;
    }
    SetLabel(vo->GetDescribe());
    // Assigns the dot instead of only switching it on: with both values at 0 it goes off even for
    // a marked entry.
    ShowRedDot(vo->value2 > 0 || vo->value1 > 0);
}

// The race's windows follow its phase: the service asks for the race and opens the one
// that fits, never a menu by id.
void DailyHorseRise::OnCLick() {
    if (vo && vo->dailyModel && vo->dailyModel->horseService)
        vo->dailyModel->horseService->OpenHorseRaceView();
}

void DailyUnionNW::UpdateView() {
    if (BaseView()) OnStatusChange();
}

void DailyUnionNW::OnStatusChange() {
    if (!vo) return;
    if (!Unlocked()) {
        SetLabel(vo->GetUnOpenedDiscribe());
        return;
    }
    DailyPorts& ports = DailyPorts::Current();
    // The highlight and the first text share this one reading. Whether the war has ended matters
    // only once entry is ruled out.
    const bool open = ports.unionCanEnter();
    Highlight(true, open);
    if (open)
        SetLabel(vo->GetFinishDescribe());
    else
        SetLabel(ports.unionIsEnd() ? vo->GetUnOpenDesc3() : vo->GetDescribe());
}

void DailyAnswer::UpdateView() {
    if (!BaseView()) return;
    SetLabel(vo->GetTargetDescribe(vo->value1));
    // Comes after BaseView on purpose of order: it clears a dot that isMark may have switched on,
    // so this card shows none after a redraw.
    ShowRedDot(false);
}

void DailyNanban::UpdateView() {
    if (!BaseView()) return;
    SetLabel(vo->GetTargetDescribe(0));
    // The second value is the one used, so two are required before index 1 is read. A second value
    // of 3 picks the sprite T_NanbanWar_buff3; with fewer values the icon is hidden.
    const bool buff = vo->valueList.size() >= 2;
    Engine::GameObject* icon = RowView::Find(GetGameObject(), "nanbanIcon");
    RowView::SetShown(icon, buff);
    if (buff)
        RowView::SetSprite(GetGameObject(), "nanbanIcon",
                           "T_NanbanWar_buff" + std::to_string(vo->valueList[1]));
}

// ---- window ----

void DailyView::Awake() {
    // Cards are collected in template order. A child without a card component leaves a null slot,
    // which is why the loops over cards_ test each pointer.
    if (Engine::GameObject* strip = RowView::Find(GetGameObject(), "CardsPanel/Cards"))
        for (Engine::GameObject* child : strip->Children())
            cards_.push_back(child->GetComponent<DailyCard>());
    RowView::OnClick(
        GetGameObject(), "closeBtn", [this] { Hide(); }, this, "Hide");
    OnDeferShow.Add([this] { Initialization(); });
    OnDeferHide.Add([this] { OnHideDestroyImge(); });
    Window::Awake();
}

void DailyView::Start() {
    Window::Start();
    if (!model) model = DailyModel::instance;
    if (model) model->UpDateMenuRedDot();
}

// Works as a one-shot switch: the flag is cleared before the call, so TextRank runs once for each
// time it is set. Without a model the flag is still used up.
void DailyView::Update() {
    if (!isRank) return;
    isRank = false;
    if (model) model->TextRank();
}

void DailyView::OnDestroy() {
    // The cards are children, gone already: each dropped its own subscriptions.
    cards_.clear();
    // Must run before destroyed_ is set, since ClearEvent returns at once afterwards. With cards_
    // already empty it touches only the board subscriptions, and a later hide finds nothing to do.
    ClearEvent();
    destroyed_ = true;
    Window::OnDestroy();
}

// The vector is emptied as well as unsubscribed, because Initialization appends to it on every
// showing.
void DailyView::ClearEvent() {
    if (destroyed_) return;
    for (DailyCard* card : cards_)
        if (card) card->ClearEvent();
    for (Engine::Subscription& subscription : board_) subscription.Remove();
    board_.clear();
}

void DailyView::Initialization() {
    if (!model) model = DailyModel::instance;
    // The board is followed from every showing: a hide drops the subscriptions.
    ClearEvent();
    if (model) {
        board_.emplace_back(&model->DailyActOpen,
                            model->DailyActOpen.AddListener([this] { DailyActOpen(); }));
        board_.emplace_back(&model->DailyActUpdate,
                            model->DailyActUpdate.AddListener([this] { UpDateDailyVO(); }));
    }
    // Sets isShow, which both the layout and the loop below read.
    SetInitializationCards();
    // Places the cards in their present order; ChangeRankCards places them again once ranks and
    // running flags are known.
    LayOutCards(cards_);
    for (DailyCard* card : cards_) {
        if (!card || !card->isShow) continue;
        Engine::GameObject* holder = card->GetGameObject();
        // Only missing parts are cloned, so the copies from an earlier showing are reused and do
        // not pile up.
        if (!card->effects) {
            Engine::GameObject* copy =
                CloneUnder(RowView::Find(GetGameObject(), "EffectsTemplate"), holder, "Effects", kEffectsAt);
            card->effects = copy ? copy->GetComponent<DailyEffects>() : nullptr;
        }
        if (!card->redDot)
            card->redDot =
                CloneUnder(RowView::Find(GetGameObject(), "RedDotTemplate"), holder, "RedDot", kRedDotAt);
        // Forgets the running state of the last showing. UpdateCard raises it again for kinds that
        // highlight; the others stay false.
        card->isRank = false;
        card->UpDateState();
    }
    UpDateDailyVO();
    OnSetCardsPanelPos();
    ChangeRankCards();
}

void DailyView::OnSetCardsPanelPos() {
    if (Engine::GameObject* cardsPanel = RowView::Find(GetGameObject(), "CardsPanel"))
        if (auto* scroll = cardsPanel->GetComponent<Engine::UIScrollView>()) scroll->ResetPosition();
}

void DailyView::SetInitializationCards() {
    for (DailyCard* card : cards_) {
        if (!card) continue;
        // The state is the lookup key for the entry, so it has to be set first. A card without an
        // entry keeps its previous isShow, which starts out true.
        card->UpDateState();
        const DailyVO* entry = model ? model->GetDailyVO(card->state) : nullptr;
        if (!entry) {
            Core::Debugger::Log(kNoEntry);
            continue;
        }
        card->isShow = entry->isShow();
    }
}

// Hidden cards take up no place. With cards 200 wide the first stands at x = 164, the second at
// 164 + 213 = 377 and the third at 590. The step uses the card's own width, so even spacing relies
// on equal widths.
void DailyView::LayOutCards(const std::vector<DailyCard*>& cards) {
    int shown = 0;
    for (DailyCard* card : cards) {
        if (!card) continue;
        Engine::GameObject* object = card->GetGameObject();
        object->SetActive(card->isShow);
        if (!card->isShow) continue;
        const float x =
            kStripLeft + static_cast<float>(shown) * (static_cast<float>(card->Width()) + kCardGap);
        object->SetLocalPosition({x, kStripY, 0.f});
        ++shown;
    }
}

void DailyView::UpDateDailyVO() {
    if (!model) {
        Core::Debugger::Log("model = null !!!!!!");
        return;
    }
    for (DailyCard* card : cards_) {
        if (!card || !card->isShow) continue;
        DailyVO* entry = model->GetDailyVO(card->state);
        if (!entry) {
            Core::Debugger::Log(kNoEntry);
            continue;
        }
        // Set on each refresh because hiding the window clears the picture names.
        if (entry->config) RowView::SetSprite(card->GetGameObject(), "Image", entry->config->imageName());
        card->UpdateCard(entry);
    }
}

// An activity opening can change which cards run, so this path also sorts and places them; a plain
// update only refills the cards.
void DailyView::DailyActOpen() {
    UpDateDailyVO();
    ChangeRankCards();
}

void DailyView::ChangeRank(std::vector<DailyCard*>& cards, bool scenarioIdle) {
    // The comparison reads through both pointers, so a single null slot cancels the sort and keeps
    // the order.
    if (std::find(cards.begin(), cards.end(), nullptr) != cards.end()) return;
    // Stable, so cards of equal standing keep their order. Take a running card of rank 5 and an
    // idle one of rank 1: the running card leads when scenarioIdle is true, the idle one when it
    // is false.
    std::stable_sort(cards.begin(), cards.end(), [scenarioIdle](const DailyCard* a, const DailyCard* b) {
        if (a->isRank != b->isRank && scenarioIdle) return a->isRank;
        return a->rankID < b->rankID;
    });
}

// Sorts cards_ itself, so the new order carries over to the next showing and settles ties there.
void DailyView::ChangeRankCards() {
    ChangeRank(cards_, DailyPorts::Current().scenarioIdle());
    LayOutCards(cards_);
}

void DailyView::OnHideDestroyImge() {
    ClearEvent();
    for (DailyCard* card : cards_)
        if (card) RowView::SetSprite(card->GetGameObject(), "Image", "");
}

} // namespace Vek::Module::Activity
