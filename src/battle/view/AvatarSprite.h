#pragma once
// The drawn half of a unit's avatar, on the avatar's own object: it follows the action
// and the fades the battle gives the unit's Avatar, picks the clip of the action and of
// the direction the object faces, mirrors and plays it through the frame player on its
// sprite child, and adds what only the picture has: the hit flash, timed fades,
// freezing, the enlarge pulse and the draw order. One-shot clips report back through
// the unit's Avatar. It uses no random numbers and nothing it does reaches the battle.

#include "battle/core/data/AvatarData.h"
#include "engine/inject/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Vector.h"

#include <limits>
#include <memory>
#include <optional>
#include <string>

namespace Vek::Engine {
class GameObject;
class SpriteRenderer;
} // namespace Vek::Engine
namespace Vek::Module::Effects {
class Isometric;
}

namespace Vek::Module::Battle {

class Avatar;
class SpriteAnimation;

enum class FadeState { FadeOut = 0, FadeIn = 1, None = 2 };

class AvatarSprite : public Engine::CloneableComponent<AvatarSprite> {
public:
    static constexpr float ENLARGE_SCALE = 1.4f;
    // The shader figures draw with; a hit brightens the picture through it.
    static constexpr const char* kShader = "Battle/Avatar";
    std::string_view TypeName() const override { return "AvatarSprite"; }
    void RemapReferences(const Engine::CloneMap& map) override;

    Engine::Signal<std::string> OnActionComplete;
    float angle = 0.0f;
    std::shared_ptr<AvatarData> avatarData;
    bool isActionComplete = false;
    float lastAngle = std::numeric_limits<float>::quiet_NaN();
    std::string lastAction;
    bool isDirty = true;
    const AvatarAction* avatarAction = nullptr;
    SpriteAnimation* spriteAnimation = nullptr;
    Engine::GameObject* body = nullptr;
    bool isPlayDamage = false;
    float enlargeFactor = -1.0f;
    float avatarAnagle = 0.0f;
    Engine::SpriteRenderer* renderer = nullptr;
    // The orientation keeper next to the frame player: a mirrored clip turns the frames
    // half round through it.
    Effects::Isometric* spriteIsometric = nullptr;
    float Duration = 0.2f;
    float Cycles = 1.0f;
    float deltaX = 0.0f;
    float X = 0.0f;
    float holdTime = 3.0f;
    float Max = 2.0f;
    float fadeCd = 0.0f;
    bool disableRender = false;
    float renderColorValue = 1.0f;
    float deltaValue = 0.0f;
    FadeState fadeState = FadeState::None;
    bool isPaused = false;
    bool isFrozen = false;
    bool isY = true;
    bool currentRenderEnable = true;
    // A figure its object does not turn (one standing in a window, drawn upright) faces
    // this angle; none: the way its object faces.
    std::optional<float> facing;

    // A figure on `object`: its "sprite" child (`body`) with the world sprite renderer at
    // the sorting order, the frame player and its orientation keeper, which holds the frames
    // upright and unturned (no isometric tilt) unless a clip mirrors them.
    static AvatarSprite* MakeFigure(Engine::GameObject& object, int sortingOrder);

    // The unit's Avatar this picture follows (none: a figure of the view alone).
    void Follow(Avatar* model);
    const std::string& action() const { return action_; }
    void action(const std::string& value) { action_ = value; }
    float scaleFactor() const { return scaleFactor_; }

    void ChangeAvatar(std::shared_ptr<AvatarData> data);
    void UpdateClip(bool force);
    void SetAction(const std::string& value, bool force);
    void ChangeScale(float s);
    // Grows the figure to s over tweenTime seconds after delay seconds (an awakening).
    void TweenScale(float s, float tweenTime, float delay);
    void Enlarge();
    void EnlargeComplete();
    void SetSortingOrder(int layer);
    void PlayDamage(float duration, float max, float cycles, float holdtime);
    void StopDamage();
    void FadeIn(float time);
    void FadeOut(float time, bool disable);
    void Die();
    void Pause();
    void Resume();
    void Freeze();
    void UnFreeze();
    void ResetSpriteAnimationEnable();
    void ActionComplete(const std::string& actionName);
    // A hit: the flash, and "hurt" over a standing figure or over the post action of its
    // basic attack (`basicPost`, empty for none), unless it is an awakened hero in the middle
    // of a cast; "hurt" returns to "idle" when played (one handler per avatar).
    void Hit(std::string_view basicPost, bool castingAwakened);

    // One displayed frame: `deltaTime` is the battle's simulation step (0 paused).
    void Step(float deltaTime);

protected:
    void Awake() override;
    // A figure shown again takes its clip at once, not a frame late.
    void OnEnable() override { Update(); }
    void Update() override;
    void OnDestroy() override;

private:
    SpriteAnimation* OwnFramePlayer() const;
    void FollowModel();
    void Facing();
    void StepFlash(float deltaTime);
    void StepFade(float deltaTime);
    void ApplyAlpha();
    void NoClip();
    // Shows the frames mirrored or not.
    void Mirror(bool mirrored);
    std::string action_;
    float scaleFactor_ = 1.0f;
    Avatar* model_ = nullptr;
    std::string seenAction_;
    float seenAlpha_ = 1.0f;
    int completeListener_ = 0;
    Engine::Ref<SpriteAnimation> listenedAnimation_;
};

} // namespace Vek::Module::Battle
