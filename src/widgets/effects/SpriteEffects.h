#pragma once
// Sprite effects: SpriteRendererAnimation flips a sprite through the frames of a clip at a
// fixed rate; RandomSpriteAnimation starts a frame animation at a random or given frame;
// AnimationTexUV scrolls a renderer's texture for a while after it is enabled;
// ScrollTexture shows a window of a wide texture strip, moved by pixels.

#include "engine/scene/Component.h"
#include "engine/ui/SpriteFrameAnimation.h"

#include <memory>
#include <string>
#include <vector>

namespace Vek::Engine {
class UISprite;
class UITexture;
} // namespace Vek::Engine

namespace Vek::Module::Effects {

// The frames of a sprite-sheet clip, by sprite name in the renderer's atlas.
struct SpriteClipData {
    std::vector<std::string> frameClips;
};

class SpriteRendererAnimation : public Engine::CloneableComponent<SpriteRendererAnimation> {
public:
    std::string_view TypeName() const override { return "SpriteRendererAnimation"; }
    Engine::UISprite* sr = nullptr;
    std::shared_ptr<const SpriteClipData> data;
    int fps = 10;
    float delta = 0.f;
    int idx = 0;

    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Update() override;
};

class RandomSpriteAnimation
    : public Engine::CloneableComponent<RandomSpriteAnimation, Engine::SpriteFrameAnimation> {
public:
    std::string_view TypeName() const override { return "RandomSpriteAnimation"; }
    void RandIndex();
    void SetIndex(int id);

private:
    void RebuildWhenUnbound();
};

// Texture offset (t × speed, wrapped into -1..1) during [start, end] seconds after enabling.
class AnimationTexUV : public Engine::Component {
public:
    float speed_x = 0.f;
    float speed_y = 0.f;
    float start = 0.f;
    float end = 0.f;
    float realStartTime = 0.f;
    float realEndTime = 0.f;

protected:
    void OnEnable() override;
    void Update() override;
};

class ScrollTexture : public Engine::Component {
public:
    static constexpr const char* kShader = "Unlit/Transparent ScrollTexture";

    Engine::UITexture* uitex = nullptr;
    float texwidth = 0.f; // pixels of the whole strip
    float diswidth = 0.f; // pixels shown
    float start = 0.f;    // useful range of the strip, in pixels
    float end = 0.f;
    float wRect = 0.f;
    float position = -1.f;

    // Shows the strip from `n` pixels in.
    void ScrollTo(float n);

protected:
    void Start() override;
};

} // namespace Vek::Module::Effects
