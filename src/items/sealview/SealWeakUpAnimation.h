#pragma once
// The awakening's result: the old seal first, then, when the animation reaches its
// turn, the awakened seal with its stars; a touch closes it and runs the callback.

#include "engine/scene/Component.h"

#include <functional>
#include <memory>

namespace Vek::Module::Seal {

class SealItem;

class SealWeakUpAnimation : public Engine::CloneableComponent<SealWeakUpAnimation> {
public:
    static constexpr int kStars = 5, kLeastStarColour = 5;
    static constexpr float kStarsCentre = -19.f;
    // When the animation turns the old seal into the new one.
    static constexpr float kTurnSeconds = 0.6f;
    static constexpr const char* kStarPrefix = "T_CommonUI_Star";

    SealWeakUpAnimation() = default;
    SealWeakUpAnimation(const SealWeakUpAnimation& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "SealWeakUpAnimation"; }

    void SetData(std::shared_ptr<SealItem> old, std::shared_ptr<SealItem> next, std::function<void()> onHide);
    void Rest();
    void OnClick();
    const std::shared_ptr<SealItem>& shown() const { return shown_; }

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void ShowSeal(const std::shared_ptr<SealItem>& seal);
    void CleanAvatar();

    std::shared_ptr<SealItem> item_;
    std::shared_ptr<SealItem> newItem_;
    std::shared_ptr<SealItem> shown_;
    std::function<void()> onHide_;
};

} // namespace Vek::Module::Seal
