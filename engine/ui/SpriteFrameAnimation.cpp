/*
 * Steps a sprite through a list of names by accumulated game time. The methods share the list, the
 * frame index and the elapsed time; Play only sets a flag, so playback goes on from the current
 * frame unless ResetToBeginning rewinds it.
 */
#include "engine/ui/SpriteFrameAnimation.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/UISprite.h"

#include <algorithm>

namespace Vek::Engine {

void SpriteFrameAnimation::RebuildSpriteList() {
    if (!sprite) sprite = GetComponent<UISprite>();
    if (!sprite || !sprite->atlas) return;
    frames.clear();
    for (const UISpriteData& data : sprite->atlas->spriteList)
        if (data.name.starts_with(namePrefix)) frames.push_back(data.name);
    // Names compare as text, so "run10" sorts before "run2" unless the numbers are zero-padded.
    std::sort(frames.begin(), frames.end());
}

void SpriteFrameAnimation::ResetToBeginning() {
    frame_ = 0;
    elapsed_ = 0.f;
    if (sprite && !frames.empty()) sprite->spriteName = frames.front();
}

void SpriteFrameAnimation::Clear() {
    frames.clear();
    playing_ = false;
    frame_ = 0;
    elapsed_ = 0.f;
}

void SpriteFrameAnimation::SetFrame(int index) {
    if (frames.empty()) {
        frame_ = index;
        return;
    }
    const int count = static_cast<int>(frames.size());
    // The second modulo handles negative indices: with 4 frames, -1 gives (-1 + 4) % 4 = 3.
    frame_ = ((index % count) + count) % count;
    if (sprite) sprite->spriteName = frames[static_cast<std::size_t>(frame_)];
}

void SpriteFrameAnimation::Update() {
    if (!playing_ || frames.empty() || framesPerSecond <= 0.f || sprite == nullptr) return;
    elapsed_ += Time::DeltaTime();
    const float step = 1.f / framesPerSecond;
    // One long update can pass several frames: at 10 frames per second, 0.25 s advances two and
    // keeps about 0.05 s for the next update.
    while (elapsed_ >= step) {
        elapsed_ -= step;
        if (frame_ + 1 < static_cast<int>(frames.size())) {
            ++frame_;
        } else if (loop) {
            frame_ = 0;
        } else {
            playing_ = false;
            break;
        }
    }
    // The clamp covers an index left over from a longer list or set while the list was empty.
    sprite->spriteName =
        frames[static_cast<std::size_t>(std::clamp(frame_, 0, static_cast<int>(frames.size()) - 1))];
}

} // namespace Vek::Engine
