/*
 * Changes what a sprite or texture shows, by frame, texture offset or visible rectangle.
 * SpriteRendererAnimation and AnimationTexUV advance in Update by the engine's clock, while
 * RandomSpriteAnimation and ScrollTexture change their picture when a caller asks for a frame or a
 * scroll position.
 */
#include "widgets/effects/SpriteEffects.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Material.h"
#include "engine/ui/Renderer.h"
#include "engine/ui/UISprite.h"

#include <cmath>
#include <random>

namespace Vek::Module::Effects {

void SpriteRendererAnimation::RemapReferences(const Engine::CloneMap& map) { sr = map.Map(sr); }

// The remainder past a frame's time is dropped, so a frame lasts a whole number of
// engine frames.
void SpriteRendererAnimation::Update() {
    if (!sr || !data || data->frameClips.empty() || fps <= 0) return;
    delta += Engine::Time::DeltaTime();
    // At 10 fps and engine frames of 0.03 s the flip comes on the fourth, at 0.12 s.
    if (delta < 1.f / static_cast<float>(fps)) return;
    sr->spriteName = data->frameClips[static_cast<std::size_t>(idx) % data->frameClips.size()];
    delta = 0.f;
    ++idx;
}

namespace {
// One generator for every random animation, made on first use.
std::mt19937& SharedRandom() {
    static std::mt19937 random{std::random_device{}()};
    return random;
}

float GameSeconds() { return static_cast<float>(Engine::Time::GameTime()); }
} // namespace

// Both callers go through this first, so that a frame can be chosen before the sprite is bound.
void RandomSpriteAnimation::RebuildWhenUnbound() {
    if (!sprite) RebuildSpriteList();
}

void RandomSpriteAnimation::RandIndex() {
    RebuildWhenUnbound();
    if (frames.empty()) return;
    // The bounds are inclusive, hence size - 1; an empty list would give the invalid range 0 to -1
    // and has returned above.
    std::uniform_int_distribution<int> pick(0, static_cast<int>(frames.size()) - 1);
    SetFrame(pick(SharedRandom()));
}

void RandomSpriteAnimation::SetIndex(int id) {
    RebuildWhenUnbound();
    SetFrame(id);
}

void AnimationTexUV::OnEnable() {
    realStartTime = GameSeconds() + start;
    realEndTime = GameSeconds() + end;
}

void AnimationTexUV::Update() {
    const float now = GameSeconds();
    if (now < realStartTime || now > realEndTime) return;
    auto* renderer = GetComponent<Engine::Renderer>();
    Engine::MaterialPtr material = renderer ? renderer->material() : nullptr;
    if (!material) return;
    const float t = now - realStartTime;
    // fmod keeps the sign: 2.5 s at speed -0.5 gives -1.25, stored as -0.25.
    material->mainTextureOffset = {std::fmod(t * speed_x, 1.f), std::fmod(t * speed_y, 1.f)};
}

void ScrollTexture::Start() {
    uitex = GetComponent<Engine::UITexture>();
    if (uitex) {
        auto material = std::make_shared<Engine::Material>(kShader);
        material->mainTexture(uitex->mainTexture);
        if (texwidth > 0.f) {
            material->SetFloat("_ScrStart", start / texwidth);
            material->SetFloat("_ScrEnd", end / texwidth);
        }
        uitex->material = std::move(material);
    }
    // Must come before ScrollTo, which uses wRect as the window's width: 256 of 1024 pixels give
    // 0.25. The initial position of -1 keeps the call for 0 from being skipped as unchanged.
    if (texwidth > 0.f) wRect = diswidth / texwidth;
    ScrollTo(0.f);
}

void ScrollTexture::ScrollTo(float n) {
    if (n == position || !uitex || texwidth <= 0.f) return;
    uitex->uvRect = {n / texwidth, 0.f, wRect, 1.f};
    position = n;
}

} // namespace Vek::Module::Effects
