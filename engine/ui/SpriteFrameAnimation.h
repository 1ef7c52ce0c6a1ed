#pragma once
// Sprite-frame animation: steps a sprite widget through a list of sprite names on the
// game clock. The list is given directly, or rebuilt from the sprite's atlas as every
// sprite whose name starts with `namePrefix`, in name order.

#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace Vek::Engine {

class UISprite;

class SpriteFrameAnimation : public CloneableComponent<SpriteFrameAnimation> {
public:
    std::string_view TypeName() const override { return "SpriteFrameAnimation"; }

    UISprite* sprite = nullptr;
    std::vector<std::string> frames;
    std::string namePrefix;
    float framesPerSecond = 10.f;
    bool loop = true;

    // `frames` becomes the atlas sprites named with `namePrefix` (sprite taken from the
    // object when none is set); nothing changes without a sprite or atlas.
    void RebuildSpriteList();
    void ResetToBeginning();
    void Play() { playing_ = true; }
    void Clear();
    bool IsPlaying() const { return playing_; }
    int Frame() const { return frame_; }
    // Shows frame `index` (taken modulo the frame count) at once.
    void SetFrame(int index);
    void RemapReferences(const CloneMap& map) override { sprite = map.Map(sprite); }

protected:
    void Update() override;

private:
    float elapsed_ = 0.f;
    int frame_ = 0;
    bool playing_ = false;
};

} // namespace Vek::Engine
