/*
 * Plays the hunt's board on top of the service's card list. InitPanel puts model entries into
 * slots and starts the signal listeners; a touch then runs from the slot through
 * DHCardOnClickSignal to the panel, which asks the service to open the card. The flip waits for
 * DHOpenCardSignal: an ordinary card pops its reward in place, a dragon moves to the front until
 * DHCardPanelCloseSigan. The box child is raised around these animations, and CloseBox, besides
 * lowering it, runs the callbacks queued in animatorComplete, which is how a delayed re-deal gets
 * its turn.
 */
#include "pve/dragonhuntview/DragonCardPanel.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "pve/campaignview/DungeonViewKit.h"
#include "pve/dragonhunt/DragonHuntService.h"
#include "pve/dragonhuntview/DragonShowCardPanel.h"

namespace Vek::Module::DragonHunt {
namespace {

using Dungeon::SetShown;

// The callback is taken by value so that the coroutine frame owns it through the wait; a reference
// could dangle by the time it is called.
Engine::Routine After(float seconds, std::function<void()> call) {
    co_await Engine::WaitSeconds{seconds};
    call();
}

} // namespace

// ---- slot ----

void DragonUICard::Awake() {
    SetShown(GetGameObject(), "popItem", false);
    Dungeon::OnClick(
        GetGameObject(), "", [this] { OnClick(); }, this, "OnClick");
    MView::Awake();
}

void DragonUICard::OnDestroy() {
    if (Engine::GameObject* pop = popText.Get()) Engine::Object::Destroy(pop);
    MView::OnDestroy();
}

Engine::GameObject* DragonUICard::cardObject() const { return GetGameObject()->FindChild("card"); }

DragonHuntCard* DragonUICard::card() const {
    Engine::GameObject* object = cardObject();
    return object ? object->GetComponent<DragonHuntCard>() : nullptr;
}

Engine::Vector3 DragonUICard::uiPopUpPoint() const {
    const Engine::GameObject* point = GetGameObject()->FindChild("uiPopUpPoint");
    const Engine::Vector3 at = point ? point->LocalPosition() : Engine::Vector3{};
    return {at.x, at.y, 0.f};
}

// Call this while the card object is at rest: its current local position becomes originPoint, the
// place a dragon later leaves from and returns to. A null card empties the slot but leaves the old
// face showing.
void DragonUICard::SetCard(DragonHuntCardVO* card, const std::vector<FaceMaterial>& materials) {
    vo = card;
    if (Engine::GameObject* object = cardObject()) {
        originPoint = object->LocalPosition();
        originRotation = object->LocalEulerAngles();
    }
    if (card) SetFace(*card, materials);
}

void DragonUICard::SetFace(const DragonHuntCardVO& card, const std::vector<FaceMaterial>& materials) {
    // A card without a kind has no face and keeps what it showed.
    if (DragonHuntCard* shown = card.config ? this->card() : nullptr)
        shown->SetMaterial(FacesOf(materials, card.config->materialName()));
    SetShown(GetGameObject(), "card/face", card.isOpen);
    SetShown(GetGameObject(), "card/back", !card.isOpen);
}

void DragonUICard::OnClick() {
    // The gate is asked before the card is looked at, so a touch on an open card also uses up the
    // interval.
    if (!lastClickTime.Accept(Dungeon::Now())) return;
    if (vo && !vo->isOpen) DragonHuntSignal::DHCardOnClickSignal.Dispatch(this, uiPopUpPoint());
}

// Restarting drops a pop that is still waiting; one already on screen loses the routine that would
// remove it, and the new routine destroys it instead.
void DragonUICard::ShowPop() {
    StopRoutine(pop_);
    pop_ = StartRoutine(PopRoutine());
}

Engine::Routine DragonUICard::PopRoutine() {
    co_await Engine::WaitSeconds{kPopDelay};
    if (Engine::GameObject* previous = popText.Get()) Engine::Object::Destroy(previous);
    Engine::GameObject* prefab = GetGameObject()->FindChild("popItem");
    // The card is read after the wait, so a slot that was re-dealt face down in the meantime pops
    // nothing.
    if (!vo || !vo->isOpen || vo->itemlist.empty() || !prefab) co_return;
    Engine::GameObject* pop = Engine::Object::Instantiate(*prefab, GetGameObject());
    pop->SetName("pop");
    const Engine::Vector3 at = uiPopUpPoint();
    pop->SetLocalPosition({at.x, at.y, 0.f});
    pop->SetLocalScale(Engine::Vector3::One());
    pop->SetActive(true);
    if (auto* line = pop->GetComponent<DragonPopText>()) line->ShowItem(vo->itemlist.front(), true);
    popText = Engine::Ref<Engine::GameObject>(pop);
    co_await Engine::WaitSeconds{kPopStay};
    if (Engine::GameObject* shown = popText.Get()) Engine::Object::Destroy(shown);
}

// ---- board ----

void DragonCardPanel::Awake() {
    Engine::GameObject* self = GetGameObject();
    // Child order is slot order: InitPanel puts board[k] into cards_[k], so reordering the
    // children of "cards" changes which card each one gets.
    if (Engine::GameObject* slots = self->FindChild("cards"))
        for (Engine::GameObject* slot : slots->Children())
            if (auto* card = slot->GetComponent<DragonUICard>()) cards_.push_back(card);
    // The face materials come with the artwork, one per card kind, by name, each with the
    // picture of its entry.
    if (Engine::GameObject* faces = self->FindChild("materialList"))
        for (Engine::GameObject* face : faces->Children()) {
            auto material = std::make_shared<Engine::Material>();
            if (const auto* picture = face->GetComponent<Engine::UITexture>())
                material->mainTexture(picture->mainTexture);
            materialList_.push_back({face->Name(), std::move(material)});
        }
    for (const char* part : {"box", "dragonFlyObj", "dragonIcon"}) SetShown(self, part, false);
    MView::Awake();
}

void DragonCardPanel::OnDestroy() {
    // The panel's parts may be gone before it: only the listeners are let go.
    RemoveListeners();
    MView::OnDestroy();
}

void DragonCardPanel::Listen() {
    StopListening();
    const auto follow = [this](auto& signal, auto listener) {
        listeners_.emplace_back(&signal, signal.AddListener(std::move(listener)));
    };
    follow(DragonHuntSignal::DHCardOnClickSignal,
           [this](DragonUICard* slot, Engine::Vector3) { OnCardClick(slot); });
    follow(DragonHuntSignal::DHOpenCardSignal,
           [this](DragonHuntCardVO* card, bool dragon) { OnOpenCard(card, dragon); });
    follow(DragonHuntSignal::DHPopTipsSignal,
           [this](DragonHuntCardVO* card, Engine::Vector3) { OnPopTips(card); });
    follow(DragonHuntSignal::DHCardPanelCloseSigan,
           [this](DragonHuntCardVO* card) { OnShowCardClose(card); });
    follow(DragonHuntSignal::DHSignUsingOpenIconSignal, [this] { OnSignOpenIcon(); });
    follow(DragonHuntSignal::DHSignUsingCloseSignal, [this] { OnSignClose(); });
}

void DragonCardPanel::RemoveListeners() {
    for (Engine::Subscription& listener : listeners_) listener.Remove();
    listeners_.clear();
}

void DragonCardPanel::StopListening() {
    RemoveListeners();
    SetShown(GetGameObject(), "dragonIcon", false);
}

void DragonCardPanel::Later(float seconds, std::function<void()> call) {
    StartRoutine(After(seconds, std::move(call)));
}

void DragonCardPanel::InitPanel(bool animate) {
    refreshIndex = 0;
    isrefresh = animate;
    SetShown(GetGameObject(), "box", false);
    Listen();
    DragonHuntService* service = DragonHuntService::instance;
    if (!service) return;
    if (animate) {
        ShowBox();
        // The random waits lie between 0.1 and 0.5 s and the box comes down at 0.5 s, so touches
        // are held off until about the time the last card starts its re-deal clip.
        Later(kDealBlock, [this] { CloseBox(); });
    }
    auto& board = service->model().cardList;
    std::uniform_real_distribution<float> wait(kDealWaitMin, kDealWaitMax);
    // The shorter of the two lists ends the deal: 10 cards on 8 slots leave two undealt, while
    // surplus slots keep what they had.
    for (std::size_t k = 0; k < board.size() && k < cards_.size(); ++k) {
        DragonUICard* slot = cards_[k];
        if (!slot) continue;
        // The slot keeps the address of the model's own entry, so a later change of isOpen is seen
        // through vo, but a rebuilt cardList needs a new InitPanel before the slots are used
        // again.
        slot->SetCard(&board[k], materialList_);
        DragonHuntCard* card = slot->card();
        if (!animate) {
            if (card)
                card->PlayAnimation(board[k].isOpen ? DragonHuntCard::FaceUp : DragonHuntCard::FaceDown);
            slot->GetGameObject()->SetActive(true);
            continue;
        }
        ++refreshIndex;
        // The new card is in the slot already; the wait delays just its activation and clip. The
        // Ref covers a slot destroyed before the wait ends.
        Later(wait(random_), [ref = Engine::Ref<DragonUICard>(slot)] {
            DragonUICard* dealt = ref.Get();
            if (!dealt) return;
            dealt->GetGameObject()->SetActive(true);
            if (DragonHuntCard* shown = dealt->card()) shown->Refresh();
        });
    }
}

// Queued during an ordinary flip that began at 0 s, the entry runs when the box closes at 0.4 s
// and raises it again; the deal starts at 1.4 s and the box comes down at 1.9 s.
void DragonCardPanel::RedealAfterAnimation(std::function<void()> counters) {
    const int id = ++completeIds_;
    animatorComplete.push_back({id, [this, id, counters] {
                                    ShowBox();
                                    Later(kRedealWait, [this, id, counters] {
                                        // The entry has to go before InitPanel(true), whose own
                                        // CloseBox half a second later would otherwise run it
                                        // again and re-deal without end. It is found by id because
                                        // std::function objects cannot be compared with each
                                        // other.
                                        std::erase_if(animatorComplete,
                                                      [id](const Complete& entry) { return entry.id == id; });
                                        InitPanel(true);
                                        if (counters) counters();
                                    });
                                }});
}

void DragonCardPanel::ShowBox() { SetShown(GetGameObject(), "box", true); }

bool DragonCardPanel::BoxShown() const {
    const Engine::GameObject* box = GetGameObject()->FindChild("box");
    return box && box->ActiveSelf();
}

void DragonCardPanel::CloseBox() {
    SetShown(GetGameObject(), "box", false);
    // The box is lowered before the calls, so a callback that raises it wins; the copy keeps the
    // loop valid if a callback changes animatorComplete.
    const std::vector<Complete> pending = animatorComplete;
    for (const Complete& entry : pending) entry.call();
}

DragonUICard* DragonCardPanel::SlotOf(int index) const {
    for (DragonUICard* slot : cards_)
        if (slot && slot->vo && slot->vo->index == index) return slot;
    return nullptr;
}

void DragonCardPanel::OnCardClick(DragonUICard* slot) {
    DragonHuntService* service = DragonHuntService::instance;
    if (!slot || !slot->vo || !service) {
        Core::Debugger::LogError("VO = null || service = null");
        return;
    }
    if (service->model().leftCount < 1) return Dungeon::ShowSysmsg(kNoFlipsMessage);
    if (slot->vo->isOpen) return;
    service->SendOpenCard(slot->vo->index);
}

void DragonCardPanel::MoveCard(DragonUICard& slot, Engine::Vector3 from, Engine::Vector3 to, float seconds,
                               std::function<void()> done) {
    Engine::GameObject* object = slot.cardObject();
    if (!object) return done();
    object->SetLocalPosition(from);
    Engine::TweenPosition* tween = Engine::TweenPosition::Begin(object, seconds, to);
    tween->from = from;
    tween->onFinished.clear();
    tween->onFinished.push_back({[ref = Engine::Ref<Engine::TweenPosition>(tween), done = std::move(done)] {
                                     if (Engine::TweenPosition* ended = ref.Get()) ended->onFinished.clear();
                                     done();
                                 },
                                 this, "MoveCard"});
}

Engine::Vector3 DragonCardPanel::Front(const DragonUICard& slot) const {
    // The front is one place of the panel, whichever slot the card comes from.
    return slot.GetGameObject()->InverseTransformPoint(GetGameObject()->TransformPoint(moveVec));
}

void DragonCardPanel::OnOpenCard(DragonHuntCardVO* card, bool dragon) {
    DragonUICard* slot = card ? SlotOf(card->index) : nullptr;
    if (!slot) return;
    openCard = slot;
    slot->SetFace(*card, materialList_);
    isAnimator = true;
    ShowBox();
    DragonHuntCard* shown = slot->card();
    if (!dragon) {
        if (shown) shown->PlayXiao();
        DragonHuntSignal::DHPopTipsSignal.Dispatch(card, slot->uiPopUpPoint());
        Later(kFlipBlock, [this] { CloseBox(); });
        return;
    }
    if (shown) shown->PlayBig();
    // The dragon path leaves the box up through the showcase; OnShowCardClose lowers it at its
    // end. The card object is hidden after the move because the showcase takes its place.
    MoveCard(*slot, slot->originPoint, Front(*slot), delTimer, [ref = Engine::Ref<DragonUICard>(slot), card] {
        DragonUICard* moved = ref.Get();
        if (!moved) return;
        if (Engine::GameObject* object = moved->cardObject()) object->SetActive(false);
        DragonHuntSignal::DHOpenUIShowCardSignal.Dispatch(card);
    });
}

void DragonCardPanel::OnPopTips(DragonHuntCardVO* card) {
    DragonUICard* slot = card ? SlotOf(card->index) : nullptr;
    if (!slot) return;
    slot->SetCard(card, materialList_);
    slot->ShowPop();
}

void DragonCardPanel::OnShowCardClose(DragonHuntCardVO* card) {
    if (!card || !openCard || !openCard->vo || openCard->vo->index != card->index) return;
    DragonUICard& slot = *openCard;
    if (Engine::GameObject* object = slot.cardObject()) object->SetActive(true);
    ShowBox();
    slot.SetFace(*card, materialList_);
    if (DragonHuntCard* shown = slot.card()) shown->PlayBacke();
    // The move takes 0.2 s and the box stays another 0.5 s, so touches return about 0.7 s after
    // the close signal.
    MoveCard(slot, Front(slot), slot.originPoint, delDownTimer,
             [this] { Later(kBackBlock, [this] { CloseBox(); }); });
}

void DragonCardPanel::OnSignOpenIcon() { SetShown(GetGameObject(), "dragonIcon", true); }

void DragonCardPanel::OnSignClose() {
    Engine::GameObject* fly = GetGameObject()->FindChild("dragonFlyObj");
    if (!fly) return;
    ShowBox();
    SetShown(GetGameObject(), "dragonIcon", false);
    fly->SetActive(true);
    // Alpha is forced to 0 at once, since an earlier use left it at 1 and the object would flash
    // before fading in.
    if (auto* fade = Engine::TweenAlpha::Begin(fly, kSignFade, 1.f)) {
        fade->from = 0.f;
        fade->value(0.f);
    }
    // The flying object outlasts the box: cards can be touched again from 2 s on, while it is
    // hidden at 2.42 s.
    Later(kSignFly, [ref = Engine::Ref<Engine::GameObject>(fly)] {
        if (Engine::GameObject* shown = ref.Get()) shown->SetActive(false);
    });
    Later(kSignBlock, [this] { CloseBox(); });
}

} // namespace Vek::Module::DragonHunt
