#pragma once
// An avatar view of the formation field: the hero's figure asset ("UIAvatar_" + the
// hero's asset id + a variant suffix) playing an action at a facing, with an optional
// name label (child "name"); a hero new on its cell fades in. The figure is drawn by the avatar player when
// the asset is there; the view keeps what it was asked to show.

#include "widgets/effects/TweenerEx.h"

#include <string>

namespace Vek::Module::Hero {
class HeroInfo;
}

namespace Vek::Module::UIFormation {

class FormationAvatar : public Engine::CloneableComponent<FormationAvatar, TweenEx::AvatarAnimation> {
public:
    std::string_view TypeName() const override { return "FormationAvatar"; }

    void UpdateView(const Hero::HeroInfo& hero, const std::string& action, int angle, bool loop,
                    const std::string& suffix);
    void ChangeAction(const std::string& action, int angle, bool loop) override;
    // The name label's text and colour.
    void Name(const std::string& text, int heroQuality);
    // The figure (child "figure") turns transparent and fades in over `seconds`.
    void FadeIn(float seconds);
    // The figure drawn whole, ending a fade that was cut short (a window hidden mid-way).
    void Opaque();

    const std::string& assetName() const { return assetName_; }
    int angle() const { return angle_; }
    bool loop() const { return loop_; }
    std::uint32_t heroUid() const { return heroUid_; }

private:
    std::string assetName_;
    int angle_ = 0;
    bool loop_ = false;
    std::uint32_t heroUid_ = 0;
};

} // namespace Vek::Module::UIFormation
