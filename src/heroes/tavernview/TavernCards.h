#pragma once
// The tavern's card effects. A recruit result darkens the screen and deals its cards from
// the deck clip; ten gold recruits turn over one after another, and a card of colour 4 or
// more flies to the centre enlarged and waits for a touch before it drops back with a
// shake and the next card turns. Once all ten have turned any card can be touched to be
// looked at. While a looked-at card flies in (`isCanClickCard`) or stays enlarged
// (`isCanClickBtn`) the tavern model's busy flags hold the other touches back.
// Card parts: "cardTurn" (its Animation holds the turn clips) with "cardTurn/cardBack"
// (a panel with the "cardBackImage" sprite) and "cardTurn/cardFront" (a panel with the
// hero card front); on the card itself the Animation of the size clips and the position
// tween that carries it to the centre; "bigCardEffect", "screenButton" and the glows
// "JIEMIAN_SHENGXING_HUXI", "JIEMIAN_SHENGXING_lizi", "JIEMIAN_xuanzhuanguang".

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Vector.h"
#include "heroes/window/ClickGate.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vek::Engine {
class Animation;
class TweenAlpha;
class TweenPosition;
} // namespace Vek::Engine

namespace Vek::Module::Hero {

class HeroInfo;
class HeroGrogshopModel;

enum class CardState { Back = 0, FrontSmall = 1, FrontBig = 2 };

class HeroGroshopCardTurn : public Engine::CloneableComponent<HeroGroshopCardTurn> {
public:
    static constexpr int kRestBack = 3550, kRestFront = 3551, kMovingBack = 3600, kMovingFront = 3601;
    static constexpr int kFirstGlowColour = 4;
    static constexpr float kCardScale = 0.35008f;
    // The resting card stands 0.3 s into its turn clip, the back facing the player.
    static constexpr float kRestTurnTime = 0.3f;

    HeroGroshopCardTurn() = default;
    HeroGroshopCardTurn(const HeroGroshopCardTurn& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "HeroGroshopCardTurn"; }

    void SetCardData(int colour);
    void ResetState();
    void PlayTurn();
    void PlayTurnFly();
    void PlayTurnFlyForward();
    void PlayTurnFlyReverse();
    void Look();
    void OnClick();
    void SetJIEMIAN_SHENGXING_lizi(bool on);
    void SetJIEMIAN_xuanzhuanguang(bool on);

    CardState cardState() const { return state_; }
    bool EnableClick() const { return enableClick_; }
    void EnableClick(bool on) { enableClick_ = on; }
    bool isTurn = false;
    bool isPlayIng() const { return playing_; }
    int color() const { return color_; }
    // The starting render queues of the back and the front panel.
    std::pair<int, int> Queues() const { return queues_; }
    // Runs once per finished turn (a dropped-back first-turn flight included).
    std::vector<std::function<void()>> finishSignal;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    // The position tween that carries the card to the centre and the player of the size
    // clips, both on the card itself, found on first use.
    Engine::TweenPosition* TweenPositon1();
    Engine::Animation* TurnAnimation();
    void SetQueues(int back, int front);
    void onTurnEnd();
    void onFlyForwardEnd();
    void onFlyReverseEnd();
    void onFlyEnd();
    void onFlyEndState();
    void Finish();

    CardState state_ = CardState::Back;
    int color_ = 0;
    bool enableClick_ = false;
    bool playing_ = false;
    std::pair<int, int> queues_{kRestBack, kRestFront};
    Engine::Vector3 posBegin_{};
    Engine::Ref<Engine::GameObject> parent_, root_;
    Engine::Ref<Engine::TweenPosition> tweenPositon1;
    Engine::Ref<Engine::Animation> turnAnimation;
    ClickGate gate_{0.5f};
};

class HeroGroshopCardTen : public Engine::CloneableComponent<HeroGroshopCardTen> {
public:
    static constexpr int kCards = 10;
    int beginFlyColor = 4;
    int index = 0;

    HeroGroshopCardTen() = default;
    HeroGroshopCardTen(const HeroGroshopCardTen& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "HeroGroshopCardTen"; }

    void SetCardData(const std::array<int, kCards>& colours);
    void PlayTurn();
    void playTurnAnimation();
    void OnClick();
    HeroGroshopCardTurn* Card(int i) const;

protected:
    void Awake() override;

private:
    // The card shown turning finished: the next one turns.
    void onCardTurnFinish();
    void onAllTurnFinish();

    std::array<int, kCards> colors_{};
    // Found once: a card flying to the centre leaves this object for the effect's.
    mutable std::array<Engine::Ref<HeroGroshopCardTurn>, kCards> cardTurns_{};
    mutable bool found_ = false;
    ClickGate gate_{0.5f};
};

// The darkening layer: "blackPanel" with its alpha tween.
class BlackScreen : public Engine::CloneableComponent<BlackScreen> {
public:
    BlackScreen() = default;
    // A copy finds its own tween.
    BlackScreen(const BlackScreen& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "BlackScreen"; }
    void ShowBackScreen();
    void HideBackScreen();

private:
    Engine::TweenAlpha* TweenAlpha();
    Engine::Ref<Engine::TweenAlpha> tweenAlpha;
};

// One recruit's effect. Parts: "rightSourceBook", "leftSourceBook", "outcard" (the deal
// clips), "effectPanel" with the black screen and the card fronts, "effectPanel/cardTen",
// and the buttons "effectPanel/closeBtn" and "effectPanel/againBtn".
class HeroGroshopEffect : public Engine::CloneableComponent<HeroGroshopEffect> {
public:
    using HeroPtr = std::shared_ptr<HeroInfo>;
    static constexpr float kTenTurnDelay = 3.f;

    HeroGroshopEffect() = default;
    HeroGroshopEffect(const HeroGroshopEffect& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "HeroGroshopEffect"; }

    void PlayCardOnceLeft(const HeroPtr& hero);
    void PlayCardOnceRight(const HeroPtr& hero);
    void PlayCardTenRight(const std::vector<HeroPtr>& heroes);
    void PlayCardAgain();
    void Close();
    // The clip the deal played last ("" before any).
    const std::string& DealtClip() const { return dealt_; }

protected:
    void Awake() override;

private:
    void playCard();
    void ShowFront(std::size_t i, const HeroPtr& hero);
    void PlayDeal(const std::string& clip);
    void StartTenTurn();

    std::string dealt_;
};

HeroGrogshopModel* TavernModel();

} // namespace Vek::Module::Hero
