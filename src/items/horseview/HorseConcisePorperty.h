#pragma once
// One horse panel of the refine window: the armed horse or the candidate with its name,
// stars, model, attributes and skills in the information block ("Info", whose widget's
// alpha fades it), the empty-panel picture without a horse, and the candidate's reveal
// (the block fading in once the model is up).

#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"
#include "ui/framework/MView.h"

#include <memory>

namespace Vek::Engine {
class UIPanel;
class UITweener;
} // namespace Vek::Engine

namespace Vek::Module::Horse {

class HorseItem;

class HorseConcisePorperty : public Engine::CloneableComponent<HorseConcisePorperty, UI::MView> {
public:
    static constexpr int kAttributeLines = 8;
    static constexpr float kRevealSeconds = 1.5f, kFadeSeconds = 0.5f;

    HorseConcisePorperty() = default;
    // A copy takes its own parts and shows no horse yet.
    HorseConcisePorperty(const HorseConcisePorperty& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "HorseConcisePorperty"; }

    // The horse shown, or none.
    std::shared_ptr<HorseItem> horseItem;

    void UpdateView();
    void ShowNameAvatarStar(const HorseItem& hi);
    void ShowProp(const HorseItem& hi);
    // With showLeft the second skill is looked up in the second-skill table by the horse's
    // second-skill id (a candidate's), else the horse's own row is taken.
    void SetProp(const HorseItem& hi, bool showLeft);
    void ShowUpAnime();

private:
    // A panel may be filled before it first shows: its parts are taken on the first fill.
    void Bind();
    Engine::Routine Anime();
    void SetAlpha(float alpha);

    bool bound_ = false;
    Engine::Ref<Engine::GameObject> defaultImage;
    // The fade of the information block on the candidate's reveal.
    Engine::Ref<Engine::UITweener> tweenAlpha;
    // The panel the model's drawing order follows: the nearest one above the panel.
    Engine::Ref<Engine::UIPanel> avatarPanel;
};

} // namespace Vek::Module::Horse
