/*
 * Draws a list of tasks beside a fan of hero cards, and opens recruiting once the tasks are
 * claimed. setData builds rows and cards on creation and then fills both from the activity record;
 * a refresh only refills them. A card click goes out through the ActiveRewardCardClick signal with
 * the card's index, comes back to the view's listener and ends in PlayEffect, which takes the
 * places from FanLayout and moves the cards. Widget depths must be raised, then recorded, then
 * shifted, because each layout starts from the recorded depths.
 */
#include "activities/timed/views/ActiveRewardView.h"

#include "activities/quests/RowViewKit.h"
#include "activities/timed/OpenActConfigManager.h"
#include "activities/timed/OpenActModel.h"
#include "activities/timed/OpenActSignal.h"
#include "activities/timed/views/ActScroll.h"
#include "activities/timed/views/OpenActItem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITweener.h"
#include "engine/ui/UIWidget.h"
#include "ui/sysmsg/SysmsgManager.h"
#include "ui/text/ColorPalette.h"
#include "ui/text/Localized.h"

#include <algorithm>
#include <iterator>

namespace Vek::Module::Activity {
namespace {

// The wide step leaves 100 instead of 90 on both sides of the chosen card; side cards turn 18
// degrees, negative on the left and positive on the right.
constexpr float kFanStart = -195.f, kFanStep = 90.f, kFanWideStep = 100.f, kFanTurn = 18.f;
constexpr float kSideScale = 0.95f, kSelectedScale = 1.05f;
// The recruit button's label colours (colour ids): normal and greyed.
constexpr int kNormalLabelColour = 3, kGreyLabelColour = 8;
constexpr Engine::Color kNormal{1.f, 1.f, 1.f, 1.f}, kGrey{0.43f, 0.43f, 0.43f, 1.f};

} // namespace

// Walks from left to right with a running x. Five cards with card 2 chosen stand at x -105, -15,
// 85, 185 and 275 with depth shifts 0, 10, 50, -30 and -40, so the cards on both sides sink as
// they get further from the chosen one. If `selected` matches no card, none is enlarged.
std::vector<FanPlace> FanLayout(int cards, int selected) {
    std::vector<FanPlace> places;
    float posPadding = kFanStart;
    for (int i = 0; i < cards; ++i) {
        float rotPadding = 0.f;
        if (i < selected) {
            posPadding += kFanStep;
            rotPadding = -kFanTurn;
            places.push_back({posPadding, rotPadding, kSideScale, 10 * i});
        } else if (i > selected) {
            posPadding += i == selected + 1 ? kFanWideStep : kFanStep;
            rotPadding = kFanTurn;
            places.push_back({posPadding, rotPadding, kSideScale, -10 * i});
        } else {
            posPadding += kFanWideStep;
            places.push_back({posPadding, rotPadding, kSelectedScale, ActiveRewardView::kCardDepthRaise});
        }
    }
    return places;
}

// ---- card ----

void ActHeroCardCell::Awake() {
    Engine::GameObject* self = GetGameObject();
    RowView::OnClick(
        self, "card", [this] { OnClick(); }, this, "OnClick");
    RowView::OnClick(
        self, "recruitBtn", [this] { OnRecuitClick(); }, this, "OnRecuitClick");
}

// The index is what OnClick later sends to identify the card. Without a model the ids are still
// stored, but the name and picture stay as they were.
void ActHeroCardCell::setData(int cardIndex, int id) {
    index = cardIndex;
    heroId = id;
    const OpenActModel* model = OpenActModel::instance;
    if (!model) return;
    const OpenActPorts::PollHero hero = model->ports.pollHero(id);
    heroName_ = hero.name;
    RowView::SetText(GetGameObject(), "nameLabel", hero.name);
    RowView::SetSprite(GetGameObject(), "card", hero.cardAsset);
}

void ActHeroCardCell::btnState(int state) {
    // Stored before drawing because setSelectVisible and OnRecuitClick decide by it later.
    state_ = state;
    Engine::GameObject* self = GetGameObject();
    RowView::SetShown(self, "recruitBtn", state != kRecruited);
    const bool locked = state == kLocked;
    if (Engine::GameObject* card = RowView::Find(self, "card"))
        if (auto* sprite = card->GetComponent<Engine::UIWidget>()) sprite->color = locked ? kGrey : kNormal;
    if (Engine::GameObject* button = RowView::Find(self, "recruitBtn")) {
        if (auto* label = button->GetComponentAt<Engine::UILabel>("Label"))
            label->color = Engine::Color::ParseHex(Utils::ColorPalette::ColorTextById(
                                                       locked ? kGreyLabelColour : kNormalLabelColour))
                               .value_or(kNormal);
        // A greyed button takes no clicks at all; OnRecuitClick tests the state again on its own.
        if (auto* collider = button->GetComponent<Engine::UICollider>()) collider->SetEnabled(!locked);
    }
}

void ActHeroCardCell::setSelectVisible(bool on) {
    // Once a hero is recruited the button stays hidden, so choosing another card must not bring it
    // back.
    if (state_ != kRecruited) RowView::SetShown(GetGameObject(), "recruitBtn", on);
    RowView::SetShown(GetGameObject(), "select", on);
}

void ActHeroCardCell::OnClick() { OpenActSignal::ActiveRewardCardClick.Dispatch(index); }

void ActHeroCardCell::OnRecuitClick() {
    if (!OpenActModel::instance || heroId == 0 || state_ != kMayRecruit) return;
    // The id is copied and the model looked up again in the callback, since the player may confirm
    // after this card has been destroyed.
    const int id = heroId;
    Sysmsg::SysmsgManager::Execute(
        kConfirmMessage,
        [id](int) {
            if (OpenActModel* model = OpenActModel::instance) model->wonderActivityGetHero(id);
        },
        Sysmsg::SysmsgManager::Args{heroName_});
}

// Call this after the creation-time raise and before the first ShiftDepths. The list holds plain
// pointers, so the recorded widgets have to live as long as the card.
void ActHeroCardCell::RecordBaseDepths() {
    baseDepths_.clear();
    for (Engine::UIWidget* widget : GetGameObject()->GetComponentsInChildren<Engine::UIWidget>(true))
        baseDepths_.emplace_back(widget, widget->depth());
}

// Adds to the recorded depth, not the current one, so repeated clicks do not pile up. A widget
// recorded at 53 goes to 103 when its card is chosen and back to 63 when the card is second from
// the left.
void ActHeroCardCell::ShiftDepths(int shift) {
    for (const auto& [widget, depth] : baseDepths_) widget->depth(depth + shift);
}

// ---- view ----

void ActiveRewardView::Start() {
    if (!listener_)
        listener_ = OpenActSignal::ActiveRewardCardClick.AddListener(
            [this](int index) { activeRewardCardClick(index); });
}

void ActiveRewardView::OnDestroy() {
    // The listener captures this view, so it has to go before the view does.
    if (listener_) OpenActSignal::ActiveRewardCardClick.RemoveListener(*listener_);
    listener_.reset();
}

void ActiveRewardView::setData(OpenActPtr act, bool isCreate) {
    if (!act) return;
    actVO = std::move(act);
    if (isCreate) {
        CreateRows();
        CreateCards();
    }
    FillRows();
    FillCards();
    // Only a new list is scrolled back; a refresh leaves the player's scroll position alone.
    if (isCreate) ResetScrollOf(RowView::Find(GetGameObject(), "scrollView"));
}

void ActiveRewardView::CreateRows() {
    Engine::GameObject* list = RowView::Find(GetGameObject(), "scrollView");
    Engine::GameObject* row = RowView::Find(GetGameObject(), "rowTemplate");
    if (!list || !row) return;
    for (Engine::GameObject* child : list->Children()) Engine::Object::DestroyImmediate(child);
    // The old items were just destroyed, so their pointers must go too.
    rows_.clear();
    for (std::size_t i = 0; i < actVO->cellList.size(); ++i) {
        Engine::GameObject* copy = Engine::Object::Instantiate(*row, list);
        copy->SetName(std::to_string(i));
        copy->SetActive(true);
        // Rows run downwards: row 0 at y -11, row 1 at -144, row 2 at -277.
        copy->SetLocalPosition({kRowX, kRowTop - kRowStep * static_cast<float>(i), 0.f});
        auto* item = copy->GetComponent<OpenActItem>();
        // An item already on the template is used as it is; otherwise the copy gets an
        // ActiveRewardCellItem.
        rows_.push_back(item ? item : copy->AddComponent<ActiveRewardCellItem>());
    }
}

void ActiveRewardView::CreateCards() {
    Engine::GameObject* parent = RowView::Find(GetGameObject(), "cardParent");
    Engine::GameObject* card = RowView::Find(GetGameObject(), "cardTemplate");
    if (!parent || !card) return;
    for (Engine::GameObject* child : parent->Children()) Engine::Object::DestroyImmediate(child);
    cards_.clear();
    const OpenActConfigManager* configs = OpenActConfigManager::instance;
    const std::vector<int> heroes = configs ? configs->recruitHeroIds() : std::vector<int>{};
    for (std::size_t i = 0; i < heroes.size(); ++i) {
        Engine::GameObject* copy = Engine::Object::Instantiate(*card, parent);
        copy->SetName(std::to_string(i));
        copy->SetActive(true);
        auto* cell = copy->GetComponent<ActHeroCardCell>();
        if (!cell) cell = copy->AddComponent<ActHeroCardCell>();
        // Lifts every widget of the copy, hidden ones included, by 50 before the depths are
        // recorded, so the lift becomes part of the base.
        for (Engine::UIWidget* widget : copy->GetComponentsInChildren<Engine::UIWidget>(true))
            widget->depth(widget->depth() + kCardDepthRaise);
        cell->RecordBaseDepths();
        cell->setData(static_cast<int>(i), heroes[i]);
        cards_.push_back(cell);
    }
    // The first layout is set at once, without tweens. With fewer than three heroes no card is
    // chosen yet.
    PlayEffect(kFirstSelected, false);
}

void ActiveRewardView::FillRows() {
    // The shorter of the two lists sets the limit, since a refreshed record may hold a different
    // number of tasks than the rows built earlier.
    const std::size_t count = std::min(rows_.size(), actVO->cellList.size());
    for (std::size_t i = 0; i < count; ++i) {
        const OpenActCellPtr& cell = actVO->cellList[i];
        rows_[i]->cellVO = cell;
        rows_[i]->setData(cell->configVO, cell->state);
    }
}

void ActiveRewardView::FillCards() {
    stateList.clear();
    std::copy_if(actVO->cellList.begin(), actVO->cellList.end(), std::back_inserter(stateList),
                 [](const OpenActCellPtr& cell) { return cell->state == kClaimed; });
    const std::size_t claimed = stateList.size();
    const std::size_t total = actVO->cellList.size();
    // With 3 of 5 tasks claimed this appends "3/5)"; the opening bracket has to come from the
    // localised text.
    RowView::SetText(GetGameObject(), "progressLabel",
                     Utils::Localized::Instance().Replace(kProgressText) + std::to_string(claimed) + "/" +
                         std::to_string(total) + ")");
    // A nonzero day outranks the task count, so a used recruitment stays used even with all tasks
    // claimed. With day 0, 5 of 5 allows recruiting and 4 of 5 locks; all cards share the one
    // result.
    const int state = actVO->day != 0    ? ActHeroCardCell::kRecruited
                      : claimed == total ? ActHeroCardCell::kMayRecruit
                                         : ActHeroCardCell::kLocked;
    for (ActHeroCardCell* card : cards_) card->btnState(state);
}

void ActiveRewardView::activeRewardCardClick(int index) { PlayEffect(index, true); }

void ActiveRewardView::PlayEffect(int selected, bool tween) {
    const std::vector<FanPlace> places = FanLayout(static_cast<int>(cards_.size()), selected);
    for (std::size_t i = 0; i < cards_.size(); ++i) {
        ActHeroCardCell* card = cards_[i];
        const FanPlace& place = places[i];
        card->setSelectVisible(static_cast<int>(i) == selected);
        // The depth changes at once even when the move is tweened, so the chosen card is already
        // raised while it travels.
        card->ShiftDepths(place.depthShift);
        Engine::GameObject* object = card->GetGameObject();
        const Engine::Vector3 position{place.x, kCardY, kCardZ}, euler{0.f, place.rotation, 0.f},
            scale{place.scale, place.scale, place.scale};
        if (!tween) {
            object->SetLocalPosition(position);
            object->SetLocalEulerAngles(euler);
            object->SetLocalScale(scale);
            continue;
        }
        Engine::TweenRotation::Begin(object, kFanSeconds, euler);
        Engine::TweenScale::Begin(object, kFanSeconds, scale);
        Engine::TweenPosition::Begin(object, kFanSeconds, position);
    }
}

} // namespace Vek::Module::Activity
