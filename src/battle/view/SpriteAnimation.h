#pragma once
// The frame player on a figure's sprite object: plays the frames of one clip on the
// world sprite renderer beside it, at most one frame per displayed frame, and tells
// when a one-shot clip has played out. Paused, it holds its frame but still shows the
// frame of a newly given clip once.

#include "battle/core/data/AvatarData.h"
#include "engine/inject/Signal.h"
#include "engine/scene/Component.h"
#include "engine/ui/UIAtlas.h"

#include <string>

namespace Vek::Engine {
class SpriteRenderer;
class UISprite;
} // namespace Vek::Engine

namespace Vek::Module::Battle {

class SpriteAnimation : public Engine::CloneableComponent<SpriteAnimation> {
public:
    std::string_view TypeName() const override { return "SpriteAnimation"; }
    void RemapReferences(const Engine::CloneMap& map) override;

    bool clipChanged = false;
    Engine::Signal<std::string> OnActionComplete;
    bool paused = false;
    bool isComplete = false;
    float frameTime = 0.083333f;
    bool playOnAwake = true;
    int currentFrame = -1;
    float currentTime = 0.0f;
    Engine::SpriteRenderer* renderer = nullptr;
    // The interface sprite widget beside it: map and window figures draw through it.
    Engine::UISprite* quxoRenderer = nullptr;
    // Where the clip's frames are cut from.
    Engine::AtlasPtr sheet;

    const SpriteAnimationClip* Clip() const { return clip_; }
    // Also scales the object by the clip's scale (1 without a clip).
    void Clip(const SpriteAnimationClip* clip);
    bool IsPlaying() const { return isPlaying_; }
    void Play();
    // A turn: the next step advances to the next frame index in the new clip.
    void ChangeAngle();
    // Shows a sprite of the sheet (none: nothing).
    void SetFrame(const std::string* sprite);
    // One displayed frame of dt seconds.
    void Step(float dt);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ShowFrameOrEnd();
    const SpriteAnimationClip* clip_ = nullptr;
    bool isPlaying_ = false;
};

} // namespace Vek::Module::Battle
