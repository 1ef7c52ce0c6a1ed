/*
 * Steps through a clip's sprite names and writes the current one to the renderer, the widget or
 * both. Play and Clip only set up state; the picture changes in the next Step, which adds the
 * frame time, advances the index when due and lets ShowFrameOrEnd draw, wrap or finish.
 */
#include "battle/view/SpriteAnimation.h"

#include "battle/view/ViewClock.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/UISprite.h"

namespace Vek::Module::Battle {

void SpriteAnimation::RemapReferences(const Engine::CloneMap& map) {
    renderer = map.Map(renderer);
    quxoRenderer = map.Map(quxoRenderer);
    // A copy's listeners are its own.
    OnActionComplete = {};
}

void SpriteAnimation::Awake() {
    if (renderer == nullptr) renderer = GetGameObject()->GetComponent<Engine::SpriteRenderer>();
    if (quxoRenderer == nullptr) quxoRenderer = GetGameObject()->GetComponent<Engine::UISprite>();
}

void SpriteAnimation::Start() {
    if (!playOnAwake) return;
    Play();
    Step(0.0f);
}

void SpriteAnimation::Update() { Step(ViewClock::FrameTime()); }

void SpriteAnimation::OnDestroy() {
    OnActionComplete.RemoveAllListeners();
    clip_ = nullptr;
}

void SpriteAnimation::Clip(const SpriteAnimationClip* clip) {
    clip_ = clip;
    clipChanged = true;
    const float s = clip != nullptr ? clip->scale : 1.0f;
    GetGameObject()->SetLocalScale({s, s, s});
}

void SpriteAnimation::Play() {
    isPlaying_ = true;
    isComplete = false;
    currentFrame = -1;
    // A full frame time is already on the clock, so even Step(0), as Start calls it, moves the
    // index from -1 to 0 and shows the first frame.
    currentTime = frameTime;
}

void SpriteAnimation::ChangeAngle() {
    if (renderer != nullptr || quxoRenderer != nullptr) currentTime = frameTime;
}

void SpriteAnimation::SetFrame(const std::string* sprite) {
    const std::string name = sprite != nullptr ? *sprite : std::string();
    if (renderer != nullptr) {
        renderer->sprite = name;
        if (sheet) renderer->atlas = sheet;
    }
    if (quxoRenderer != nullptr) {
        quxoRenderer->spriteName = name;
        if (sheet) quxoRenderer->atlas = sheet;
    }
}

void SpriteAnimation::ShowFrameOrEnd() {
    const auto count = static_cast<int>(clip_->frames.size());
    // Needs a clip with at least one frame, which Step checks first. With 3 frames, index 3 wraps
    // to 0 in a looping clip and ends a one-shot one.
    if (currentFrame < count) {
        SetFrame(&clip_->frames[static_cast<std::size_t>(currentFrame)]);
    } else if (clip_->loop) {
        currentFrame = 0;
        SetFrame(&clip_->frames.front());
    } else {
        isPlaying_ = false;
        isComplete = true; // the last frame stays
        // Sent after both flags are set, so a listener that calls Play here is not undone.
        OnActionComplete.Dispatch(clip_->actionName);
    }
}

void SpriteAnimation::Step(float dt) {
    if (clip_ == nullptr || clip_->frames.empty()) {
        SetFrame(nullptr);
        return;
    }
    if (!isPlaying_ || paused) {
        if (!clipChanged) return;
        if (currentFrame < 0) currentFrame = 0;
        ShowFrameOrEnd();
        clipChanged = false;
        return;
    }
    currentTime += dt;
    if (currentTime < frameTime) return;
    ++currentFrame;
    // The surplus is dropped, so a long dt advances one frame and skips none.
    currentTime = 0.0f;
    clipChanged = false; // the playing clip is on screen: a stop later shows nothing new
    ShowFrameOrEnd();
}

} // namespace Vek::Module::Battle
