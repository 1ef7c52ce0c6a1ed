/*
 * Plays the tavern's card effects: dealing, turning cards over and flying them up to full size.
 * The effect fills the card fronts, shows its panel and plays a deal clip; for ten cards it then
 * starts the set, which turns them one at a time, each card's finish starting the next. The steps
 * follow one another by fixed delays, not by the end of a clip, so clip lengths and delays have to
 * be changed together. Two flags in the tavern model block other cards and the window's buttons
 * around a look at one card.
 */
#include "heroes/tavernview/TavernCards.h"

#include "core/CallUtil.h"
#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Animation.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "heroes/core/HeroInfo.h"
#include "heroes/tavern/HeroGrogshopModel.h"
#include "heroes/tavernview/TavernWindowPorts.h"
#include "heroes/window/HeroViewKit.h"
#include "heroes/window/UIHeroCardFrontCommon.h"
#include "widgets/effects/Shake.h"

namespace Vek::Module::Hero {

// While this hook is unset TavernModel answers null, Now answers 0 and PlaySound stays silent, so
// a card can run without the window's ports.
Core::Hook<TavernWindowPorts*> TavernWindowPorts::current{"TavernWindowPorts.current"};

namespace {
constexpr const char* kGlow = "JIEMIAN_SHENGXING_HUXI";
constexpr const char* kBurst = "JIEMIAN_SHENGXING_lizi";
constexpr const char* kLight = "JIEMIAN_xuanzhuanguang";

float Now() {
    TavernWindowPorts* ports = TavernWindowPorts::current;
    return ports && ports->realTime ? ports->realTime() : 0.f;
}

void PlaySound(const std::string& sound) {
    if (TavernWindowPorts* ports = TavernWindowPorts::current; ports && ports->playSound)
        ports->playSound(sound);
}

// Runs `action` on `owner` after `seconds`, unless the owner is gone by then.
template <class T>
void After(T* owner, float seconds, void (T::*action)()) {
    Engine::Ref<T> self(owner);
    auto run = [self, action] {
        if (T* alive = self.Get()) (alive->*action)();
    };
    // The port's own timer is preferred, with the shared CallUtil timer as the fallback; the
    // return keeps the moved-out action from being scheduled twice.
    if (TavernWindowPorts* ports = TavernWindowPorts::current; ports && ports->delay) {
        ports->delay(seconds, std::move(run));
        return;
    }
    Core::CallUtil::Instance().SetTimeOut(std::move(run), seconds);
}

// Stops `player` with `clip` as its clip, held at `at` seconds (the resting card's pose).
void HoldClip(Engine::Animation* player, const char* clip, float at) {
    if (!player) return;
    const bool known = player->Play(clip);
    player->Stop();
    if (known) player->SetTime(at);
}

void PlayClip(Engine::GameObject* node, const char* clip) {
    if (auto* player = node ? node->GetComponent<Engine::Animation>() : nullptr) {
        player->Stop();
        player->Play(clip);
    }
}
} // namespace

HeroGrogshopModel* TavernModel() {
    TavernWindowPorts* ports = TavernWindowPorts::current;
    return ports ? ports->model.get() : nullptr;
}

// ---- card ----

void HeroGroshopCardTurn::Awake() {
    Engine::GameObject* self = GetGameObject();
    parent_ = self->Parent();
    Engine::GameObject* parent = self->Parent();
    // Both homes are taken at Awake, before any flight moves the card: parent_ is where it rests
    // and root_, three levels up, is where it flies. With fewer levels above it root_ is null and
    // the card flies under its own parent.
    root_ = parent && parent->Parent() ? parent->Parent()->Parent() : nullptr;
    if (!self->GetComponent<Effects::UIShake>()) self->AddComponent<Effects::UIShake>()->trans = {self};
    if (auto* tween = TweenPositon1()) tween->SetEnabled(false);
    Hero::OnClick(
        this, self, "screenButton", [this] { OnClick(); }, "OnClick");
    Hero::OnClick(
        this, self, "", [this] { OnClick(); }, "OnClick");
}

// Each activation starts the card face down with clicks off; color_ is kept, which is why the
// colours can be dealt before the effect panel is shown.
void HeroGroshopCardTurn::OnEnable() { ResetState(); }

void HeroGroshopCardTurn::SetQueues(int back, int front) {
    queues_ = {back, front};
    Engine::GameObject* self = GetGameObject();
    if (auto* panel = self->GetComponentAt<Engine::UIPanel>("cardTurn/cardBack"))
        panel->startingRenderQueue = back;
    if (auto* panel = self->GetComponentAt<Engine::UIPanel>("cardTurn/cardFront"))
        panel->startingRenderQueue = front;
}

void HeroGroshopCardTurn::SetCardData(int colour) {
    SetQueues(kRestBack, kRestFront);
    color_ = colour;
    Engine::GameObject* self = GetGameObject();
    Hero::ShowChild(self, kGlow, false);
    // The colour number picks the back's sprite: 4 gives T_UI_Hero_Card_Back_4.
    if (auto* back = self->GetComponentAt<Engine::UISprite>("cardTurn/cardBack/cardBackImage"))
        back->spriteName = "T_UI_Hero_Card_Back_" + std::to_string(colour);
    ResetState();
}

Engine::TweenPosition* HeroGroshopCardTurn::TweenPositon1() {
    if (!tweenPositon1) tweenPositon1 = GetGameObject()->GetComponent<Engine::TweenPosition>();
    return tweenPositon1.Get();
}

Engine::Animation* HeroGroshopCardTurn::TurnAnimation() {
    if (!turnAnimation) turnAnimation = GetGameObject()->GetComponent<Engine::Animation>();
    return turnAnimation.Get();
}

void HeroGroshopCardTurn::ResetState() {
    Engine::GameObject* self = GetGameObject();
    HoldClip(self->GetComponentAt<Engine::Animation>("cardTurn"), "anim_card_turn", kRestTurnTime);
    HoldClip(TurnAnimation(), "anim_card_small_to_big", 0.f);
    Hero::ShowChild(self, "cardTurn/cardBack", true);
    Hero::ShowChild(self, "cardTurn/cardFront", false);
    if (Engine::GameObject* turn = self->FindChild("cardTurn")) {
        turn->SetLocalEulerAngles({0.f, 180.f, 0.f});
        turn->SetLocalScale(Engine::Vector3::One());
        turn->SetLocalPosition({});
    }
    self->SetLocalScale({kCardScale, kCardScale, 1.f});
    if (Engine::GameObject* back = self->FindChild("cardTurn/cardBack")) {
        back->SetLocalScale(Engine::Vector3::One());
        back->SetLocalPosition({});
        back->SetLocalEulerAngles({});
    }
    // A card stopped in mid-flight still hangs under root_, so it is brought home before the next
    // deal.
    if (Engine::GameObject* parent = parent_.Get(); parent && self->Parent() != parent)
        self->SetParent(parent);
    state_ = CardState::Back;
    enableClick_ = false;
}

void HeroGroshopCardTurn::PlayTurn() {
    SetQueues(kMovingBack, kMovingFront);
    PlayClip(GetGameObject()->FindChild("cardTurn"), "anim_card_turn");
    Hero::ShowChild(GetGameObject(), "cardTurn/cardFront", true);
    // The turn in place needs no click: after 0.4 s onTurnEnd lays the card open. Until then
    // state_ is still Back, which OnClick ignores.
    After(this, 0.4f, &HeroGroshopCardTurn::onTurnEnd);
    SetJIEMIAN_SHENGXING_lizi(true);
}

void HeroGroshopCardTurn::onTurnEnd() {
    SetJIEMIAN_SHENGXING_lizi(false);
    SetQueues(kRestBack, kRestFront);
    // Set before Finish, because Finish may start the next card or, after the last one, open all
    // the cards for clicks.
    state_ = CardState::FrontSmall;
    Finish();
}

void HeroGroshopCardTurn::Finish() {
    const auto listeners = finishSignal; // a listener may subscribe the next card
    // Emptied before the calls, so each listener runs once and one added meanwhile waits for the
    // next finish.
    finishSignal.clear();
    for (const auto& listener : listeners) listener();
}

void HeroGroshopCardTurn::PlayTurnFly() {
    isTurn = true;
    PlayTurnFlyForward();
}

// Flies the card up to full size in two ways. With isTurn set, as in the ten-card deal, it also
// turns over on the way; without it, for a look at an open card, it only grows, with shorter
// times. Either way onFlyForwardEnd completes the flight, and the card then stays big until a
// click sends it back.
void HeroGroshopCardTurn::PlayTurnFlyForward() {
    Engine::GameObject* self = GetGameObject();
    Hero::ShowChild(self, kGlow, false);
    SetQueues(kMovingBack, kMovingFront);
    if (Engine::GameObject* root = root_.Get()) self->SetParent(root, true);
    // Read only after the move to root_, because it is a position in that parent's space; onFlyEnd
    // puts the card back there before it changes the parent again.
    posBegin_ = self->LocalPosition();
    auto* tween = TweenPositon1();
    if (tween) {
        tween->from = posBegin_;
        tween->Sample(0.f, false);
    }
    Hero::ShowChild(self, "cardTurn/cardFront", true);
    if (isTurn) {
        PlayClip(self->FindChild("cardTurn"), "anim_card_turnDrop");
        if (tween) {
            tween->duration = 0.4f;
            tween->delay = 0.32f;
        }
        After(this, 0.6f, &HeroGroshopCardTurn::onFlyForwardEnd);
        SetJIEMIAN_SHENGXING_lizi(true);
    } else {
        if (tween) {
            tween->duration = 0.3f;
            tween->delay = 0.f;
        }
        After(this, 0.4f, &HeroGroshopCardTurn::onFlyForwardEnd);
    }
    PlayClip(self, "anim_card_small_to_big");
    if (tween) {
        tween->SetEnabled(true);
        tween->PlayForward();
    }
}

void HeroGroshopCardTurn::onFlyForwardEnd() {
    Engine::GameObject* self = GetGameObject();
    Hero::ShowChild(self, "screenButton", true);
    Hero::ShowChild(self, "bigCardEffect", true);
    Hero::ShowChild(self, kGlow, false);
    if (color_ > 3) SetJIEMIAN_xuanzhuanguang(true);
    state_ = CardState::FrontBig;
    if (HeroGrogshopModel* model = TavernModel()) model->isCanClickCard = false;
}

// A click means different things by state: a card still face down ignores it, an open small card
// flies up if clicks are enabled, it is not already in a look and no other card is rising, and a
// big card goes back. isCanClickCard blocks when true, against its name.
void HeroGroshopCardTurn::OnClick() {
    if (!gate_.Accept(Now())) return;
    HeroGrogshopModel* model = TavernModel();
    if (state_ == CardState::FrontSmall) {
        if ((model && model->isCanClickCard) || !enableClick_ || playing_) return;
        Look();
    } else if (state_ == CardState::FrontBig) {
        PlaySound("audio_HeroGrogshop_PurpleCardDown");
        PlayTurnFlyReverse();
    }
}

void HeroGroshopCardTurn::Look() {
    if (HeroGrogshopModel* model = TavernModel()) {
        model->isCanClickCard = true;
        model->isCanClickBtn = true;
    }
    // Marks this flight as a look, so the way back neither shakes the card nor calls Finish, which
    // would move the deal on.
    isTurn = false;
    playing_ = true;
    PlayTurnFlyForward();
}

void HeroGroshopCardTurn::PlayTurnFlyReverse() {
    Engine::GameObject* self = GetGameObject();
    Hero::ShowChild(self, "screenButton", false);
    Hero::ShowChild(self, "bigCardEffect", false);
    if (auto* tween = TweenPositon1()) {
        tween->Sample(1.f, false);
        tween->duration = 0.28f;
        tween->delay = 0.f;
        tween->SetEnabled(true);
        tween->PlayReverse();
    }
    PlayClip(self, "anim_card_big_to_small");
    After(this, 0.3f, &HeroGroshopCardTurn::onFlyReverseEnd);
    SetJIEMIAN_xuanzhuanguang(false);
}

void HeroGroshopCardTurn::onFlyReverseEnd() {
    if (isTurn)
        if (auto* shake = GetGameObject()->GetComponent<Effects::UIShake>()) shake->Shake(0.f);
    After(this, 0.1f, &HeroGroshopCardTurn::onFlyEnd);
}

void HeroGroshopCardTurn::onFlyEnd() {
    Engine::GameObject* self = GetGameObject();
    self->SetLocalPosition(posBegin_);
    if (Engine::GameObject* parent = parent_.Get()) self->SetParent(parent, true);
    SetQueues(kRestBack, kRestFront);
    playing_ = false;
    state_ = CardState::FrontSmall;
    Hero::ShowChild(self, kGlow, color_ > 3);
    After(this, 0.1f, &HeroGroshopCardTurn::onFlyEndState);
    if (isTurn) {
        SetJIEMIAN_SHENGXING_lizi(false);
        // This is how the deal waits for the player: the next card turns only after this big one
        // has been clicked back and has landed.
        Finish();
    }
}

void HeroGroshopCardTurn::onFlyEndState() {
    if (HeroGrogshopModel* model = TavernModel()) model->isCanClickBtn = false;
}

void HeroGroshopCardTurn::SetJIEMIAN_SHENGXING_lizi(bool on) {
    Engine::GameObject* self = GetGameObject();
    Engine::GameObject* burst = self->FindChild(kBurst);
    if (!burst) return;
    Engine::GameObject* root = root_.Get();
    if (on && root) burst->SetParent(root, true);
    if (!on) burst->SetParent(self, true);
    burst->SetActive(on);
}

void HeroGroshopCardTurn::SetJIEMIAN_xuanzhuanguang(bool on) { Hero::ShowChild(GetGameObject(), kLight, on); }

// ---- ten cards ----

void HeroGroshopCardTen::Awake() { Hero::ShowChild(GetGameObject(), "uipanel", false); }

HeroGroshopCardTurn* HeroGroshopCardTen::Card(int i) const {
    if (i < 0 || i >= kCards) return nullptr;
    // The cards are looked up once, all together, and kept as refs; one that was missing then
    // stays null, so callers test the result.
    if (!found_) {
        found_ = true;
        for (int c = 0; c < kCards; ++c)
            cardTurns_[static_cast<std::size_t>(c)] =
                GetGameObject()->GetComponentAt<HeroGroshopCardTurn>("card" + std::to_string(c));
    }
    return cardTurns_[static_cast<std::size_t>(i)].Get();
}

void HeroGroshopCardTen::SetCardData(const std::array<int, kCards>& colours) {
    colors_ = colours;
    for (int i = 0; i < kCards; ++i)
        if (HeroGroshopCardTurn* card = Card(i)) card->SetCardData(colors_[static_cast<std::size_t>(i)]);
}

void HeroGroshopCardTen::PlayTurn() {
    index = 0;
    playTurnAnimation();
}

void HeroGroshopCardTen::onCardTurnFinish() { playTurnAnimation(); }

// One step of a chain: each call takes the next card, subscribes to its finish and starts it, and
// that finish calls back here. With index 0, card0 starts and index becomes 1; once index has
// reached kCards the call ends the chain in onAllTurnFinish.
void HeroGroshopCardTen::playTurnAnimation() {
    const int at = index++;
    if (at >= kCards) {
        onAllTurnFinish();
        return;
    }
    HeroGroshopCardTurn* card = Card(at);
    if (!card) return;
    Engine::Ref<HeroGroshopCardTen> self(this);
    // Subscribed before the card moves and dropped by Finish, so each turn has one listener. The
    // Ref covers a set destroyed before its card finishes.
    card->finishSignal.push_back([self] {
        if (HeroGroshopCardTen* alive = self.Get()) alive->onCardTurnFinish();
    });
    if (colors_[static_cast<std::size_t>(at)] < beginFlyColor) {
        PlaySound("audio_HeroGrogshop_turnBlue");
        card->PlayTurn();
    } else {
        PlaySound("audio_HeroGrogshop_turnPurple");
        card->isTurn = true;
        card->PlayTurnFlyForward();
    }
}

void HeroGroshopCardTen::onAllTurnFinish() {
    Hero::ShowChild(GetGameObject(), "uipanel", true);
    // Clicks are allowed only now, so no card can be opened for a look while the deal is still
    // running.
    for (int i = 0; i < kCards; ++i)
        if (HeroGroshopCardTurn* card = Card(i)) card->EnableClick(true);
}

void HeroGroshopCardTen::OnClick() {
    if (!gate_.Accept(Now())) return;
    // Passes a click on the set to a card held up big; it still goes through that card's own gate.
    for (int i = 0; i < kCards; ++i)
        if (HeroGroshopCardTurn* card = Card(i); card && card->cardState() == CardState::FrontBig)
            card->OnClick();
}

// ---- black screen ----

Engine::TweenAlpha* BlackScreen::TweenAlpha() {
    if (!tweenAlpha) tweenAlpha = GetGameObject()->GetComponentAt<Engine::TweenAlpha>("blackPanel");
    return tweenAlpha.Get();
}

void BlackScreen::ShowBackScreen() {
    Core::Debugger::Log("ShowBackScreen");
    Engine::GameObject* panel = GetGameObject()->FindChild("blackPanel");
    if (!panel) return;
    panel->SetActive(true);
    if (Engine::TweenAlpha* tween = TweenAlpha()) {
        tween->SetEnabled(true);
        tween->PlayForward();
    }
}

void BlackScreen::HideBackScreen() {
    Core::Debugger::Log("HideBackScreen");
    Engine::GameObject* panel = GetGameObject()->FindChild("blackPanel");
    if (!panel) return;
    panel->SetActive(false);
    // Rewinds the fade while the panel is hidden, so the next show starts from its first value.
    if (Engine::TweenAlpha* tween = TweenAlpha()) tween->Sample(0.f, false);
}

// ---- effect ----

void HeroGroshopEffect::Awake() {
    Engine::GameObject* self = GetGameObject();
    Hero::ShowChild(self, "effectPanel", false);
    Hero::OnClick(
        this, self, "effectPanel/closeBtn", [this] { Close(); }, "Close");
    Hero::OnClick(
        this, self, "effectPanel/againBtn", [this] { PlayCardAgain(); }, "PlayCardAgain");
    if (auto* ten = self->GetComponentAt<HeroGroshopCardTen>("effectPanel/cardTen"))
        Hero::OnClick(
            this, ten->GetGameObject(), "", [ten] { ten->OnClick(); }, "OnClick");
}

void HeroGroshopEffect::ShowFront(std::size_t i, const HeroPtr& hero) {
    Engine::GameObject* panel = GetGameObject()->FindChild("effectPanel");
    if (!panel) return;
    // The argument true takes in inactive children, needed since the fronts are filled before
    // playCard shows the panel. Hero i goes to the i-th front found, so the order of the children
    // matters.
    const auto fronts = panel->GetComponentsInChildren<UIHeroCardFrontCommon>(true);
    if (i < fronts.size()) fronts[i]->SetHero(hero);
}

void HeroGroshopEffect::playCard() {
    Engine::GameObject* self = GetGameObject();
    if (auto* black = self->GetComponentAt<BlackScreen>("effectPanel/blackScreen")) black->ShowBackScreen();
    Hero::ShowChild(self, "rightSourceBook", false);
    Hero::ShowChild(self, "leftSourceBook", false);
    Hero::ShowChild(self, "effectPanel", true);
}

void HeroGroshopEffect::PlayDeal(const std::string& clip) {
    dealt_ = clip;
    if (auto* outcard = GetGameObject()->GetComponentAt<Engine::Animation>("outcard")) outcard->Play(clip);
}

void HeroGroshopEffect::PlayCardOnceLeft(const HeroPtr& hero) {
    ShowFront(0, hero);
    playCard();
    PlayDeal("anim_outcard_once_left_1");
}

void HeroGroshopEffect::PlayCardOnceRight(const HeroPtr& hero) {
    ShowFront(0, hero);
    playCard();
    PlayDeal("anim_outcard_once_right_1");
}

void HeroGroshopEffect::PlayCardTenRight(const std::vector<HeroPtr>& heroes) {
    std::array<int, HeroGroshopCardTen::kCards> colours{};
    // Heroes past the last card are ignored; a null hero or a short list leaves colour 0 for its
    // card.
    for (std::size_t i = 0; i < heroes.size() && i < colours.size(); ++i) {
        if (!heroes[i]) continue;
        colours[i] = heroes[i]->color();
        ShowFront(i, heroes[i]);
    }
    auto* ten = GetGameObject()->GetComponentAt<HeroGroshopCardTen>("effectPanel/cardTen");
    if (ten) ten->SetCardData(colours);
    playCard();
    PlayDeal("anim_outcard_ten");
    // The cards start turning only after kTenTurnDelay, which leaves the deal clip time to run
    // first.
    After(this, kTenTurnDelay, &HeroGroshopEffect::StartTenTurn);
}

void HeroGroshopEffect::StartTenTurn() {
    if (auto* ten = GetGameObject()->GetComponentAt<HeroGroshopCardTen>("effectPanel/cardTen")) {
        // Starts again at card0 even if an earlier deal stopped halfway.
        ten->index = 0;
        ten->playTurnAnimation();
    }
}

void HeroGroshopEffect::PlayCardAgain() { PlayDeal("anim_outcard_once"); }

void HeroGroshopEffect::Close() {
    // The panel cannot be closed from the start of a look until 0.1 s after the card has landed,
    // when onFlyEndState clears the flag.
    if (HeroGrogshopModel* model = TavernModel(); model && model->isCanClickBtn) return;
    Engine::GameObject* self = GetGameObject();
    if (auto* black = self->GetComponentAt<BlackScreen>("effectPanel/blackScreen")) black->HideBackScreen();
    Hero::ShowChild(self, "effectPanel", false);
    Hero::ShowChild(self, "rightSourceBook", true);
    Hero::ShowChild(self, "leftSourceBook", true);
}

} // namespace Vek::Module::Hero
