#pragma once
// The worship window's drag area: its scroll view's horizontal offset turns the card
// carousel, and the cards follow with tweens; the mask keeps to the front card's depth.

#include "activities/shop/events/WorshipCarousel.h"
#include "ui/framework/MView.h"

#include <vector>

namespace Vek::Engine {
class UIScrollView;
class UIPanel;
} // namespace Vek::Engine

namespace Vek::Module::Worship {

class WorshipItem;
class WorshipManager;

class WorshipDrag : public Engine::CloneableComponent<WorshipDrag, UI::MView> {
public:
    WorshipDrag() = default;
    WorshipDrag(const WorshipDrag& other) : CloneableComponent(other) {}

    WorshipManager* manager = nullptr;

    // The cards as the window built them, card i for slot i.
    void setData(const std::vector<WorshipItem*>& cards);
    std::string_view TypeName() const override { return "WorshipDrag"; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Place(std::size_t card, const WorshipCarousel::Placement& placement);
    void MaskFollows(std::size_t card);
    void ResetScroll();

    std::vector<WorshipItem*> list_;
    WorshipCarousel carousel_;
    // Weak: at the window's destruction the sibling components may go first.
    Engine::Ref<Engine::UIScrollView> scrollView_;
    Engine::Ref<Engine::UIPanel> panel_;
};

} // namespace Vek::Module::Worship
