#pragma once
// The hero card of the pick-hero PvP screens, which the scripts drive: it stands on a
// ring of cards, plays its opening clip when it starts, turns by itself one second after
// its clip reaches the red middle unless clicked first, and shows one hero's picture,
// name, unit type, quality colour and stars. Parts by name: "heroColor_0", "heroColor_2",
// "heroPicture", "heroName", "heroUnitType", "starContainer", "selected", "fixObj",
// "mask", "upEffect1" to "upEffect4".

#include "engine/inject/Signal.h"
#include "engine/scene/Component.h"
#include "widgets/controls/CircleScrollData.h"
#include "widgets/controls/UICircleScrollView.h"

#include <functional>
#include <memory>
#include <string>

namespace Vek::Module::Hero {

class HeroInfo;

class PickHeroPVPAnimation : public Engine::CloneableComponent<PickHeroPVPAnimation>,
                             public Widgets::ICircleScrollItem {
public:
    static constexpr const char* kOpenClip = "RoundAnimation_PickHeroPVP";
    static constexpr const char* kTurnClip = "RoundAnimation_PickHero";
    static constexpr float kAutoTurnSeconds = 1.f;
    static constexpr int kLowestColor = 2, kHighestColor = 7;

    PickHeroPVPAnimation() = default;
    PickHeroPVPAnimation(const PickHeroPVPAnimation& other)
        : CloneableComponent(other), dragIndex(other.dragIndex) {}
    ~PickHeroPVPAnimation() override;
    std::string_view TypeName() const override { return "PickHeroPVPAnimation"; }

    // The card's own place on the ring.
    int dragIndex = 0;
    std::function<void()> clickAction;
    std::function<void()> animationEnd;

    void SetHero(std::shared_ptr<HeroInfo> value, int oldPotential);
    void SetHero(std::shared_ptr<HeroInfo> value, const std::string& assetName);
    void Play();
    // The hero-quality colour index of a display colour.
    static int ColorIndex(int displayColor);

    // Events of the card's clips.
    void PlayRedMiddle();
    void PlayOutEnd();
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

private:
    void resetHero(std::shared_ptr<HeroInfo> info);
    void refreshProps();
    void CancelAutoTurn();
    void PlayClip(const char* clip);

    std::shared_ptr<HeroInfo> hero_;
    Engine::Subscription propListener_;
    int _oldPotential = 0;
    std::string assetName_;
    int _timeIndex = -1;
    int colorIndex_ = kLowestColor;
    int turns_ = 0;
    Widgets::CircleScrollSlot data_;
};

} // namespace Vek::Module::Hero
