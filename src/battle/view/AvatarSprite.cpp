/*
 * Turns a battle unit's state into a moving picture, one Step per displayed frame. A step takes
 * over the model's action and fades, works out the facing, picks a new clip when action or angle
 * has changed, then advances the pulse, flash and fade, whose progress is kept in fields. When a
 * clip ends, the frame player's signal goes through ActionComplete to the figure's listeners and
 * then to the model. Flash and fade rates are worked out once at their start from ViewClock's
 * step, so they count on steps of even length.
 */
#include "battle/view/AvatarSprite.h"

#include "battle/core/units/Avatar.h"
#include "battle/view/SpriteAnimation.h"
#include "battle/view/ViewClock.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Material.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/UITweener.h"
#include "widgets/effects/ObjectEffects.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Vek::Module::Battle {

namespace {
constexpr float kDegreesPerRadian = 57.29578f;
// The material value the flash drives; 1 is the normal look that StopDamage restores.
constexpr const char* kBrightness = "_Double";
// A fade the battle asks for without a length still shows as a short one.
constexpr float kModelFade = 0.3f;
// The enlarge emphasis grows and shrinks the body this fast.
constexpr float kEnlargeTime = 0.1f;
} // namespace

// The sprite child is complete before the figure component is added, so Awake finds the frame
// player whenever it runs.
AvatarSprite* AvatarSprite::MakeFigure(Engine::GameObject& object, int sortingOrder) {
    Engine::GameObject* sprite = Engine::GameObject::Create("sprite", &object);
    auto* renderer = sprite->AddComponent<Engine::SpriteRenderer>();
    renderer->sortingOrder = sortingOrder;
    renderer->material(std::make_shared<Engine::Material>(kShader));
    sprite->AddComponent<SpriteAnimation>();
    sprite->AddComponent<Effects::Isometric>()->isometric = false;
    auto* figure = object.AddComponent<AvatarSprite>();
    figure->body = sprite;
    return figure;
}

void AvatarSprite::RemapReferences(const Engine::CloneMap& map) {
    body = map.Map(body);
    spriteAnimation = map.Map(spriteAnimation);
    renderer = map.Map(renderer);
    spriteIsometric = map.Map(spriteIsometric);
    // A copy listens to its own frame player once it wakes; the original's listeners stay.
    OnActionComplete = {};
    completeListener_ = 0;
    listenedAnimation_ = {};
}

SpriteAnimation* AvatarSprite::OwnFramePlayer() const {
    // Its own sprite child comes before the figures standing below it (a lord's soldiers).
    const Engine::GameObject& self = *GetGameObject();
    if (auto* own = self.GetComponent<SpriteAnimation>()) return own;
    for (std::size_t i = 0; i < self.ChildCount(); ++i)
        if (auto* child = self.Child(i)->GetComponent<SpriteAnimation>()) return child;
    return self.GetComponentInChildren<SpriteAnimation>(true);
}

// A frame player that is already set, as in a remapped copy, is kept; only a figure without one
// searches its children.
void AvatarSprite::Awake() {
    if (spriteAnimation == nullptr) spriteAnimation = OwnFramePlayer();
    if (spriteAnimation != nullptr) {
        renderer = spriteAnimation->renderer != nullptr
                       ? spriteAnimation->renderer
                       : spriteAnimation->GetGameObject()->GetComponent<Engine::SpriteRenderer>();
        if (spriteIsometric == nullptr)
            spriteIsometric = spriteAnimation->GetGameObject()->GetComponent<Effects::Isometric>();
        completeListener_ = spriteAnimation->OnActionComplete.AddListener(
            [this](const std::string& name) { ActionComplete(name); });
        listenedAnimation_ = spriteAnimation;
        // Looks given while the figure still slept (a figure made under a hidden parent)
        // draw from their sheet once it wakes.
        if (avatarData) spriteAnimation->sheet = avatarData->sheet;
    }
    // The return from a hit is the figure's own, subscribed once.
    OnActionComplete.AddListener([this](const std::string& name) {
        // Both names are checked: if the unit has moved on to another action before "hurt" reports
        // its end, that action must not be replaced by idle. The next Step sees the changed action
        // and picks its clip.
        if (name == "hurt" && action_ == "hurt") action_ = AvatarActionName::IDEL;
    });
}

void AvatarSprite::OnDestroy() {
    // The clip player sits on a child, which may go first when the figure is torn down.
    if (SpriteAnimation* animation = listenedAnimation_.Get(); animation != nullptr && completeListener_ != 0)
        animation->OnActionComplete.RemoveListener(completeListener_);
    avatarData.reset();
}

// The model's present action and alpha become the baseline, so following a unit starts no fade by
// itself. The pointer is not owned and is read on each step; call Follow with null before the
// model goes away.
void AvatarSprite::Follow(Avatar* model) {
    model_ = model;
    if (model_ == nullptr) return;
    seenAction_ = model_->action;
    // A unit that was told nothing yet stands.
    action_ = model_->action.empty() ? AvatarActionName::IDEL : model_->action;
    seenAlpha_ = model_->alpha;
}

void AvatarSprite::Update() { Step(ViewClock::StepTime()); }

void AvatarSprite::FollowModel() {
    if (model_ == nullptr) return;
    // Compared with the last action seen on the model, not with action_, so a change made here,
    // such as "hurt" from Hit, stands until the model gets a different action.
    if (model_->action != seenAction_) {
        seenAction_ = model_->action;
        action_ = seenAction_;
    }
    if (model_->alpha != seenAlpha_) {
        seenAlpha_ = model_->alpha;
        const float time = model_->fadeTime > 0.0f ? model_->fadeTime : kModelFade;
        // The target is all or nothing: zero or less fades out, and a value above zero fades in to
        // full. The renderer is switched off after a fade-out only if the model has its renderer
        // off.
        if (seenAlpha_ <= 0.0f)
            FadeOut(time, !model_->rendererOn);
        else
            FadeIn(time);
    }
}

void AvatarSprite::Facing() {
    if (facing) {
        angle = *facing;
        return;
    }
    const Engine::GameObject& object = *GetGameObject();
    // Differences of world points include the turns of the parents, which a local rotation would
    // miss.
    const Engine::Vector3 forward = object.TransformPoint({0.0f, 0.0f, 1.0f}) - object.Position();
    const Engine::Vector3 up = object.TransformPoint({0.0f, 1.0f, 0.0f}) - object.Position();
    float degrees = isY ? std::atan2(forward.x, forward.z) * kDegreesPerRadian
                        : std::atan2(-up.x, up.y) * kDegreesPerRadian;
    // atan2 gives -180 to 180; angles are kept from 0 up to but not including 360. A forward of
    // (-1, 0, 0) gives -90 and so 270. A tiny negative value can round to exactly 360 when 360 is
    // added, and the next line brings that back to 0.
    if (degrees < 0.0f) degrees += 360.0f;
    if (degrees >= 360.0f) degrees -= 360.0f;
    if (isY) {
        angle = degrees;
    } else {
        // Takes 30 degrees off and stays within the circle: 45 becomes 15, and 10 becomes 340.
        angle = degrees >= 30.0f ? degrees - 30.0f : degrees + 330.0f;
    }
}

void AvatarSprite::Step(float deltaTime) {
    FollowModel();
    Facing();
    // lastAngle starts as NaN, which differs from every number, so the first step asks for a clip
    // even at angle 0. Model and facing are read before this so that one clip change serves both.
    if (angle != lastAngle || action_ != lastAction) {
        isActionComplete = false;
        UpdateClip(true);
    }
    // A negative factor means no pulse is running. With a base scale of 1, a factor of 0.5 gives 1
    // + 0.4 * 0.5 = 1.2.
    if (enlargeFactor >= 0.0f) {
        const float t = std::clamp(enlargeFactor * scaleFactor_, 0.0f, 1.0f);
        const float s = scaleFactor_ + (ENLARGE_SCALE - scaleFactor_) * t;
        GetGameObject()->SetLocalScale({s, s, s});
        enlargeFactor += 10.0f * BattleTime::GetDefaultTime();
        if (enlargeFactor > 1.0f) enlargeFactor = -1.0f;
    }
    if (isPlayDamage) StepFlash(deltaTime);
    if (fadeCd > 0.0f && fadeState != FadeState::None && deltaTime != 0.0f) StepFade(deltaTime);
}

void AvatarSprite::StepFlash(float deltaTime) {
    // Tested ahead of the pause check, so a flash whose time is used up is cleared even on a
    // paused step.
    if (Duration <= 0.0f) {
        StopDamage();
        return;
    }
    if (deltaTime == 0.0f) return;
    // The hold is counted in steps, not seconds: X stays near the peak of the sine while each step
    // takes one off holdTime.
    if (std::fabs(X - std::numbers::pi_v<float> / 2.0f) < 0.1f && holdTime > 0.0f) {
        holdTime -= 1.0f;
    } else {
        X += deltaX;
        if (X > std::numbers::pi_v<float>) X = 0.0f;
    }
    // The brightness runs from 1 up to Max + 1 and back as X goes from 0 to pi.
    if (renderer != nullptr && renderer->material())
        renderer->material()->SetFloat(kBrightness, Max * std::sin(X) + 1.0f);
    Duration -= deltaTime;
}

void AvatarSprite::StepFade(float deltaTime) {
    const bool in = fadeState == FadeState::FadeIn;
    float v = in ? renderColorValue + deltaValue : renderColorValue - deltaValue;
    if (in && v > 1.05f) v = 1.0f;
    if (!in && v < 0.05f) v = 0.0f;
    // The per-step rate can fall short of the target by rounding: when the time has run
    // out the fade ends at its target instead of staying unfinished.
    if (fadeCd - deltaTime <= 0.0f) v = in ? 1.0f : 0.0f;
    renderColorValue = v;
    // The exact comparison works because the snaps and the time limit above assign the target
    // itself rather than a sum close to it.
    if (v == (in ? 1.0f : 0.0f)) {
        fadeCd = 0.0f;
        fadeState = FadeState::None;
        if (!in) {
            // The renderer goes off only once the alpha has reached 0, and the request is used up,
            // so it does not carry over to a later fade.
            if (disableRender && renderer != nullptr) renderer->enabledRendering = false;
            disableRender = false;
        }
    }
    ApplyAlpha();
    fadeCd -= deltaTime;
}

void AvatarSprite::ApplyAlpha() {
    if (renderer == nullptr) return;
    renderer->color.a = renderColorValue;
    currentRenderEnable = renderer->enabledRendering;
}

void AvatarSprite::NoClip() {
    if (spriteAnimation != nullptr) spriteAnimation->Clip(nullptr);
    Mirror(false);
}

void AvatarSprite::Mirror(bool mirrored) {
    if (spriteIsometric != nullptr) spriteIsometric->flip = mirrored;
}

void AvatarSprite::ChangeAvatar(std::shared_ptr<AvatarData> data) {
    // The shown action points into the looks it came from, which may go with them.
    avatarAction = nullptr;
    avatarData = std::move(data);
    if (spriteAnimation != nullptr && avatarData) spriteAnimation->sheet = avatarData->sheet;
    isDirty = true;
    UpdateClip(true);
}

void AvatarSprite::UpdateClip(bool force) {
    // Without looks or a frame player the last angle and action stay unrecorded, so Step keeps
    // trying until both are there.
    if (!avatarData || spriteAnimation == nullptr) return;
    // The action is looked up again only when its name changed or isDirty is set; new looks may
    // hold a different entry under the same name.
    if (lastAction != action_ || avatarAction == nullptr || avatarAction->action != action_ || isDirty) {
        isDirty = false;
        avatarAction = avatarData->GetAvatarAction(action_);
    }
    const SpriteAnimationClip* clip = nullptr;
    if (avatarAction != nullptr) {
        if (!force && lastAngle == angle) {
            lastAction = action_;
            lastAngle = angle;
            return;
        }
        clip = avatarAction->GetSpriteAnimationClip(angle);
    }
    if (clip == nullptr) {
        NoClip();
    } else {
        spriteAnimation->Clip(clip);
        avatarAnagle = clip->angle;
        spriteAnimation->frameTime = avatarAction->frameTime;
        Mirror(clip->flip);
        // Tells the unit how long one pass of the clip lasts: 8 frames at 0.1 make 0.8.
        if (model_ != nullptr)
            model_->actionDuration = avatarAction->frameTime * static_cast<float>(clip->frames.size());
        // A new action or a stopped player starts with Play; a mere turn during a running action
        // goes through ChangeAngle instead.
        if (!spriteAnimation->IsPlaying() || lastAction != action_)
            spriteAnimation->Play();
        else if (lastAngle != angle)
            spriteAnimation->ChangeAngle();
    }
    // Recorded last, because the choices above compare against the previous values.
    lastAction = action_;
    lastAngle = angle;
}

// Step sees no change when the same action is given again; force restarts the player for that
// case. The clip of a new action is still picked by the next clip update.
void AvatarSprite::SetAction(const std::string& value, bool force) {
    action_ = value;
    if (force && spriteAnimation != nullptr) spriteAnimation->Play();
}

void AvatarSprite::ChangeScale(float s) {
    scaleFactor_ = s;
    GetGameObject()->SetLocalScale({s, s, s});
}

// scaleFactor_ takes the final size at once, so scaleFactor() reports the target while the tween
// is still waiting or running.
void AvatarSprite::TweenScale(float s, float tweenTime, float delay) {
    scaleFactor_ = s;
    Engine::TweenScale* tween = Engine::TweenScale::Begin(GetGameObject(), tweenTime, {s, s, s});
    tween->delay = delay;
    tween->ResetToBeginning();
}

void AvatarSprite::Enlarge() {
    if (body == nullptr) return;
    SetSortingOrder(2); // TOP
    Engine::TweenScale::Begin(body, kEnlargeTime, {ENLARGE_SCALE, ENLARGE_SCALE, ENLARGE_SCALE});
}

void AvatarSprite::EnlargeComplete() {
    if (body == nullptr) return;
    SetSortingOrder(1); // PLAYER
    Engine::TweenScale::Begin(body, kEnlargeTime, {1.0f, 1.0f, 1.0f});
}

void AvatarSprite::SetSortingOrder(int layer) {
    if (renderer != nullptr) renderer->sortingOrder = layer;
}

void AvatarSprite::PlayDamage(float duration, float max, float cycles, float holdtime) {
    // A hit during a running flash does not restart it.
    if (isPlayDamage || renderer == nullptr) return;
    Duration = duration;
    Cycles = cycles;
    holdTime = holdtime;
    // Max is the rise above normal brightness, so a wanted peak of 2.5 is stored as 1.5. A peak of
    // 1 or less would give no rise and is replaced by a rise of 1.
    Max = max - 1.0f > 0.0f ? max - 1.0f : 1.0f;
    X = 0.0f;
    const float d = ViewClock::StepTime();
    // The hold steps are taken out of the time before the half sine is spread over the rest. With
    // steps of 0.04, a duration of 0.2 and 3 hold steps, 0.08 is left and deltaX is half of pi:
    // one step up, three held, one down.
    const float span = Duration - holdTime * d;
    // A flash not longer than its hold steps peaks at once instead of dividing by nothing.
    deltaX = span > 0.0f ? d * std::numbers::pi_v<float> / span : std::numbers::pi_v<float> / 2.0f;
    if (!renderer->material()) renderer->material(std::make_shared<Engine::Material>(kShader));
    isPlayDamage = true;
}

void AvatarSprite::StopDamage() {
    if (renderer == nullptr || !renderer->material()) {
        isPlayDamage = false;
        return;
    }
    renderer->material()->SetFloat(kBrightness, 1.0f);
    // The flag drops only when the material gives the value back; otherwise the next step tries
    // again.
    if (renderer->material()->GetFloat(kBrightness) == 1.0f) isPlayDamage = false;
}

// Starts from the alpha now shown, so a fade can take over from an unfinished one without a jump.
// The rate spreads the full range over one step less than the time: 0.3 with steps of 0.05 gives
// 0.05 / 0.25 = 0.2 a step.
void AvatarSprite::FadeOut(float time, bool disable) {
    fadeState = FadeState::None;
    if (renderer != nullptr) {
        renderColorValue = renderer->color.a;
        fadeCd = time;
        disableRender = disable;
        const float d = ViewClock::StepTime();
        if (time > 0.0f) {
            // A fade not longer than one step ends at its target at once.
            deltaValue = time > d ? d / (fadeCd - d) : 1.0f;
        } else if (time == 0.0f) {
            // Step runs no fade whose time is 0, so the end state, including the switched-off
            // renderer, is set here.
            renderColorValue = 0.0f;
            renderer->color.a = 0.0f;
            if (disable) renderer->enabledRendering = false;
        }
        currentRenderEnable = renderer->enabledRendering;
    }
    fadeState = FadeState::FadeOut;
}

void AvatarSprite::FadeIn(float time) {
    fadeState = FadeState::None;
    if (renderer != nullptr) {
        // The renderer must be on for the rising alpha to show, and a switch-off still pending
        // from an interrupted fade-out is dropped so that it cannot hide the figure later.
        renderer->enabledRendering = true;
        currentRenderEnable = true;
        disableRender = false;
        renderColorValue = renderer->color.a;
        fadeCd = time;
        const float d = ViewClock::StepTime();
        if (time > 0.0f) {
            deltaValue = time > d ? d / (fadeCd - d) : 1.0f;
        } else if (time == 0.0f) {
            renderColorValue = 1.0f;
            renderer->color.a = 1.0f;
        }
    }
    fadeState = FadeState::FadeIn;
}

// Clearing the state stops a running fade, whose alpha stays where it was. The figure stays hidden
// until something such as FadeIn turns the renderer on again.
void AvatarSprite::Die() {
    fadeState = FadeState::None;
    if (renderer != nullptr) renderer->enabledRendering = false;
}

void AvatarSprite::Pause() {
    isPaused = true;
    ResetSpriteAnimationEnable();
}

void AvatarSprite::Resume() {
    isPaused = false;
    ResetSpriteAnimationEnable();
}

void AvatarSprite::Freeze() {
    isFrozen = true;
    ResetSpriteAnimationEnable();
}

void AvatarSprite::UnFreeze() {
    isFrozen = false;
    ResetSpriteAnimationEnable();
}

// Pause and freeze are separate reasons to stand still: Resume on a frozen figure leaves it still
// until UnFreeze, and the other way round.
void AvatarSprite::ResetSpriteAnimationEnable() {
    if (spriteAnimation != nullptr) spriteAnimation->paused = isFrozen || isPaused;
}

void AvatarSprite::ActionComplete(const std::string& actionName) {
    // Compared before the signal goes out, because the figure's own listener may change action_
    // from "hurt" to idle.
    if (actionName == action_) isActionComplete = true;
    OnActionComplete.Dispatch(actionName);
    if (model_ != nullptr) model_->OnActionComplete.Dispatch(actionName);
}

// The flash plays whatever the unit is doing; only the "hurt" action depends on its state. An
// empty basicPost is ruled out first so that it cannot match an empty action_.
void AvatarSprite::Hit(std::string_view basicPost, bool castingAwakened) {
    PlayDamage(0.2f, 2.5f, 1.0f, 3.0f);
    const bool standing = action_ == AvatarActionName::IDEL || (!basicPost.empty() && action_ == basicPost);
    if (standing && !castingAwakened) action_ = "hurt";
}

} // namespace Vek::Module::Battle
