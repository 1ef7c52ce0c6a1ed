#pragma once
// Animation clips as the content stores them: JSON {"length": seconds, "events":
// [{"time", "function"}...]}. Files ending ".anim" hold one and decode to an
// AnimationClipAsset, which an Animation takes under a name of its choosing. A clip
// without a positive length gives nothing; events outside the clip are dropped with a
// warning.

#include "engine/bundle/Asset.h"
#include "engine/ui/Animation.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vek::Engine {

class AnimationClipAsset final : public Asset {
public:
    AnimationClipAsset(std::string name, float length, std::vector<Animation::Event> events)
        : Asset(std::move(name)), length_(length), events_(std::move(events)) {}
    std::string_view TypeName() const override { return "AnimationClip"; }
    float length() const { return length_; }
    const std::vector<Animation::Event>& events() const { return events_; }
    // Makes the clip one of `animation`'s clips under `clipName`, replacing one of that name.
    void AddTo(Animation& animation, const std::string& clipName) const;

private:
    float length_;
    std::vector<Animation::Event> events_;
};

class AnimationClipFile {
public:
    // The clip in `json` (its text), named `name`; null when unreadable.
    static std::shared_ptr<AnimationClipAsset> Read(const std::string& name, const std::string& json);
    static void RegisterDecoder();
};

} // namespace Vek::Engine
