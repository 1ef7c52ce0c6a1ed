#pragma once
// A hero card that stands on a ring of cards (UICircleScrollView): it plays its opening
// clip when it starts, turns by itself a while after its clip reaches the red middle
// unless clicked first, and shows one hero's picture, name, unit type, quality colour
// and stars. The pick-hero PvP screens (which the scripts drive) and the red-hero
// screens use it, each with its own clips and delay. Parts by name: "heroColor_0",
// "heroColor_2", "heroPicture", "heroName", "heroUnitType", "starContainer", "selected",
// "fixObj", "mask", "upEffect1" to "upEffect4".

#include "engine/inject/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "widgets/controls/CircleScrollData.h"
#include "widgets/controls/UICircleScrollView.h"

#include <functional>
#include <memory>
#include <string>

namespace Vek::Engine {
class UISprite;
}

namespace Vek::Module::Hero {

class HeroInfo;

class RingHeroCard : public Engine::Component, public Widgets::ICircleScrollItem {
public:
    // What tells one use of the card from another.
    struct Style {
        const char* openClip;
        const char* turnClip;
        float autoTurnSeconds;
    };
    static constexpr int kLowestColor = 2, kHighestColor = 7;

    explicit RingHeroCard(const Style& style) : style_(style) {}
    RingHeroCard(const RingHeroCard& other)
        : Component(other), dragIndex(other.dragIndex), style_(other.style_) {}
    ~RingHeroCard() override;

    // The card's own place on the ring.
    int dragIndex = 0;
    // The fading mask, hidden with the card when its closing clip ends: its "mask" part
    // unless the card's owner gives another (a window's mask over the card).
    Engine::Ref<Engine::UISprite> mask;
    std::function<void()> clickAction;
    std::function<void()> animationEnd;

    void SetHero(std::shared_ptr<HeroInfo> value, int oldPotential);
    void SetHero(std::shared_ptr<HeroInfo> value, const std::string& assetName);
    void Play();
    // The hero-quality colour index of a display colour.
    static int ColorIndex(int displayColor);

    // Events of the card's clips.
    virtual void PlayRedMiddle();
    virtual void PlayOutEnd();
    void OnClick();
    void PlaySmallEnd();
    void HideCard();

    // The ring.
    void MoveTo(const Widgets::CircleScrollSlot& slot, int off) override;
    void OnUpdate(float multiple) override;
    Widgets::CircleScrollSlot data() const override { return data_; }
    void data(Widgets::CircleScrollSlot slot) override { data_ = std::move(slot); }

    const std::shared_ptr<HeroInfo>& hero() const { return hero_; }
    int timeIndex() const { return _timeIndex; }
    int colorIndex() const { return colorIndex_; }
    // How often the turn clip was started.
    int turns() const { return turns_; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Turns the card once the style's delay has passed, unless a click or the closing
    // clip comes first.
    void TurnLater();
    virtual void refreshProps();
    int _oldPotential = 0;

private:
    void PlaceClipEvents();
    void resetHero(std::shared_ptr<HeroInfo> info);
    void CancelAutoTurn();
    void PlayClip(const char* clip);

    Style style_;
    std::shared_ptr<HeroInfo> hero_;
    Engine::Subscription propListener_;
    std::string assetName_;
    int _timeIndex = -1;
    int colorIndex_ = kLowestColor;
    int turns_ = 0;
    Widgets::CircleScrollSlot data_;
};

} // namespace Vek::Module::Hero
