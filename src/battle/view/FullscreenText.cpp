/*
 * Shows one timed text and reports its end. PlayFullscreenText sets the countdown left_, Step runs
 * it down, and PlayerEffectCompelet clears the screen and raises the callback.
 */
#include "battle/view/FullscreenText.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace Vek::Module::Battle {

namespace {
constexpr float kTextScale = 320.0f;
} // namespace

void FullscreenText::PlayFullscreenText(int style) {
    if (darkMask != nullptr) darkMask->SetActive(true);
    // An unknown style gets an empty entry of duration 0, so it completes in the next Step and not
    // inside this call.
    const bool known = style >= 0 && static_cast<std::size_t>(style) < entries.size();
    const TextFxEntry entry = known ? entries[static_cast<std::size_t>(style)] : TextFxEntry{};
    if (playText != nullptr) Engine::Object::Destroy(playText);
    playText = nullptr;
    if (entry.prefab != nullptr) {
        playText = Engine::Object::Instantiate(*entry.prefab, GetGameObject());
        playText->SetActive(true);
        playText->SetLocalPosition({0.0f, 0.0f, 0.0f});
        playText->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
        playText->SetLocalScale({kTextScale, kTextScale, kTextScale});
    }
    // A negative duration becomes 0, because a negative left_ means that nothing is playing and
    // Step would never complete.
    left_ = entry.duration > 0.0f ? entry.duration : 0.0f;
}

void FullscreenText::Update() { Step(Engine::Time::DeltaTime()); }

void FullscreenText::Step(float dt) {
    if (left_ < 0.0f) return;
    left_ -= dt;
    if (left_ <= 0.0f) PlayerEffectCompelet();
}

void FullscreenText::RemapReferences(const Engine::CloneMap& map) {
    for (TextFxEntry& entry : entries) entry.prefab = map.Map(entry.prefab);
    darkMask = map.Map(darkMask);
    playText = map.Map(playText);
}

void FullscreenText::PlayerEffectCompelet() {
    left_ = -1.0f;
    if (darkMask != nullptr) darkMask->SetActive(false);
    if (playText != nullptr) Engine::Object::Destroy(playText);
    playText = nullptr;
    // Moved out and cleared before the call, so a callback that starts another text can set a new
    // compelet without losing it.
    auto done = std::move(compelet);
    compelet = nullptr;
    if (done) done();
}

} // namespace Vek::Module::Battle
