#include "widgets/effects/SpriteEffects.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/UISprite.h"

namespace Vek::Module::Effects {

// The remainder past a frame's time is dropped, so a frame lasts a whole number of
// engine frames.
void SpriteRendererAnimation::Update() {
    if (!sr || !data || data->frameClips.empty() || fps <= 0) return;
    delta += Engine::Time::DeltaTime();
    if (delta < 1.f / static_cast<float>(fps)) return;
    sr->spriteName = data->frameClips[static_cast<std::size_t>(idx) % data->frameClips.size()];
    delta = 0.f;
    ++idx;
}

void ScrollTexture::Start() {
    uitex = GetComponent<Engine::UITexture>();
    if (texwidth > 0.f) wRect = diswidth / texwidth;
    ScrollTo(0.f);
}

void ScrollTexture::ScrollTo(float n) {
    if (n == position || !uitex || texwidth <= 0.f) return;
    uitex->uvRect = {n / texwidth, 0.f, wRect, 1.f};
    position = n;
}

} // namespace Vek::Module::Effects
