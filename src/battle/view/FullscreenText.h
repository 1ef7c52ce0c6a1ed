#pragma once
// A full-screen text over a dark mask, one at a time: a copy of the style's template
// shows for the style's time on the engine clock (the battle may stand still meanwhile),
// then it goes and `compelet` is raised once. A style without an entry shows nothing
// and still completes, because whoever waits for the text waits for that.

#include "engine/scene/Component.h"

#include <functional>
#include <string_view>
#include <vector>

namespace Vek::Engine {
class GameObject;
}

namespace Vek::Module::Battle {

class FullscreenText : public Engine::CloneableComponent<FullscreenText> {
public:
    std::string_view TypeName() const override { return "FullscreenText"; }

    struct TextFxEntry {
        Engine::GameObject* prefab = nullptr;
        float duration = 0.0f; // seconds the text stays
    };
    std::vector<TextFxEntry> entries; // by style
    Engine::GameObject* darkMask = nullptr;
    std::function<void()> compelet;
    Engine::GameObject* playText = nullptr;

    void PlayFullscreenText(int style);
    void PlayerEffectCompelet();
    bool IsPlaying() const { return left_ >= 0.0f; }
    // One frame of `dt` engine seconds.
    void Step(float dt);
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Update() override;

private:
    float left_ = -1.0f; // engine seconds until the text ends; below 0 when none shows
};

} // namespace Vek::Module::Battle
