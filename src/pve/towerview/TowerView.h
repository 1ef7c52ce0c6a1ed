#pragma once
// The tower window (menu 385): a small scene of the tower's two stages, where the
// player's figure runs in, runs to the boss to fight and climbs to the upper stage after
// a floor pass, and a panel with the floor, its rewards, the time left and the buttons
// for the fight, the skill cards, the rank list, the rules and the card in use.
//
// The scene lives in the window's template under "towerScene": the figures, the boss and
// its soldiers, the camera, the effects and the 13 path points "pathTrans/0" to "/12".
// Its fixed positions are in the scene's own units; runs go at 15 of them a second.

#include "engine/bundle/Asset.h"
#include "engine/inject/Signal.h"
#include "engine/scene/Vector.h"
#include "ui/framework/Window.h"

#include <string>
#include <vector>

namespace Vek::Engine {
class Animator;
class GameObject;
} // namespace Vek::Engine

namespace Vek::Module::Effects {
class SpriteRendererAnimation;
}

namespace Vek::Module::Widgets {
class LongPressedHandler;
}

namespace Vek::Module {

class TowerView : public Engine::CloneableComponent<TowerView, UI::Window> {
public:
    static constexpr int kMenuId = 385, kSelectMenu = 386, kCardMenu = 387, kRulePage = 15;
    static constexpr std::size_t kPathPoints = 13;
    static constexpr float kRunSpeed = 15.f;
    static constexpr float kCameraTurn = 60.f, kCameraSwing = 61.f, kCameraSwingSpeed = -25.f;
    static constexpr float kRequestBattleDelay = 0.9f, kShowBossDelay = 0.3f, kHideCircleDelay = 0.6f;
    // Of the camera's resting rotation only its turn about the vertical axis is used.
    static constexpr Engine::Vector3 towerCameraPos1{43.1f, 54.5f, -17.4f},
        towerCameraPos2{44.4f, 66.9f, -16.8f}, towerCameraRot1{23.f, 14.56f, 2.3f},
        bossAvatarPos1{5.41f, 16.5f, -9.33f}, bossAvatarPos2{5.41f, 28.5f, -9.33f},
        soldierAvatar1Pos1{7.76f, 16.9f, -7.09f}, soldierAvatar1Pos2{7.76f, 28.9f, -7.09f},
        soldierAvatar2Pos1{7.99f, 16.9f, -8.05f}, soldierAvatar2Pos2{7.99f, 28.9f, -8.05f};

    TowerView() = default;
    TowerView(const TowerView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "TowerView"; }

    void UpdateView();
    void OnAttackBtnClick();
    void OnCardBtnClick();
    void OnRankBtnClick();
    void OnRuleBtnClick();
    void OnDifficultySelect(int difficulty);
    void OnCardUseClose(int card);
    void OnTowerRewardClose();
    void Hide() override;

    int TowerLevel() const { return towerlevel_; }
    Engine::GameObject* Figure() const;
    // The world position of path point i (the scene's template point).
    Engine::Vector3 PathPoint(std::size_t i) const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::GameObject* Find(std::string_view path) const;
    void Run(std::size_t from, std::size_t to, const char* completion);
    void FaceBoss();
    void PlayFigure(const char* state);
    void RefreshScene();
    void RefreshPanel();
    void UpdateTime();
    void LoadAvatar(const std::string& asset, std::string& remembered,
                    std::vector<Effects::SpriteRendererAnimation*> targets);
    void OnAvatarLoaded(const std::string& name, const Engine::AssetPtr& asset, const std::string& remembered,
                        const std::vector<Effects::SpriteRendererAnimation*>& targets);
    void ArriveAtBoss(Engine::Vector3 circleAt);
    void ShowAttackIfOpen();
    void OnTowerShowBoss();
    void ShowCardTip(bool shown);
    void PlaceRewards();
    bool IsTopFloor();
    bool Busy() const;

    // The scene's players, taken from the template once on waking.
    Engine::Animator* femaleAnimator = nullptr;
    Engine::Animator* maleAnimator = nullptr;
    Engine::Animator* towerCameraAnim = nullptr;
    Effects::SpriteRendererAnimation* bossAnim = nullptr;
    Effects::SpriteRendererAnimation* soldierAnim1 = nullptr;
    Effects::SpriteRendererAnimation* soldierAnim2 = nullptr;
    Widgets::LongPressedHandler* longPressHandler = nullptr;

    int towerlevel_ = 1;
    bool isFirstIn_ = true;
    std::string bossAssetId_, soldierAssetId_;
    std::vector<Engine::GameObject*> itemIconList_, itemWordList_;
    std::vector<Engine::Subscription> listeners_;
};

} // namespace Vek::Module
