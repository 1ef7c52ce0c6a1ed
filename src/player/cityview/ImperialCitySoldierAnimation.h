#pragma once
// The soldier column marching over the home city below the merchant's level: one large
// soldier in the sprites of the player's country and several small ones. Events of the
// column's clip stop the march, let the soldiers play their sequence of animations
// (each a number of passes) and march on when the small soldiers' sequence ends.

#include "engine/inject/Signal.h"
#include "engine/scene/Component.h"
#include "player/cityview/SoldierParadeData.h"

#include <string>
#include <vector>

namespace Vek::Engine {
class Animator;
class SpriteFrameAnimation;
class UISprite;
} // namespace Vek::Engine

namespace Vek::Module::ImperialCity {

class ImperialCitySoldierAnimation : public Engine::CloneableComponent<ImperialCitySoldierAnimation> {
public:
    static constexpr const char* kClipState = "Base Layer.ImperialCitySoldierAnimation";

    std::string_view TypeName() const override { return "ImperialCitySoldierAnimation"; }

    std::int32_t defaultFrameRate = 14;
    std::string defaultBigSoldierNamePrefix;
    std::string defaultSmallSoldierNamePrefix;
    std::vector<ImperialCitySoldierAnimationData> bigSoldierData1;
    std::vector<ImperialCitySoldierAnimationData> smallSoldierData1;

    // The designers' set-up: sequences, prefixes and the column clip with its events.
    void Configure(const SoldierParadeData& data);
    void CountryStr(const std::string& country);
    const std::string& CountryStr() const { return countryStr_; }

    void OnChangeAnimation1();
    void OnChangeAnimation2();
    void ChangeBigSoldierAnimation1(std::size_t index);
    void ChangeSmallSoldierAnimation1(std::size_t index);
    bool Marching() const;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void FindParts();
    void MarchBig();
    void StepBig();
    void StepSmall();

    Engine::Animator* anim_ = nullptr;
    Engine::SpriteFrameAnimation* bigSoldier_ = nullptr;
    Engine::UISprite* bigSoldierSprite_ = nullptr;
    std::vector<Engine::SpriteFrameAnimation*> smallSoldierList_;
    std::vector<Engine::UISprite*> smallSoldierSpriteList_;
    std::string countryStr_;
    Engine::ListenerId event1_ = 0, event2_ = 0;
};

} // namespace Vek::Module::ImperialCity
