#pragma once
// Tab 2 of the hero window: the hero's bonds as a list of cells, the selected bond's
// text and its member diagram, and the picker that puts a candidate into a free
// member. Taking a member out and putting one in are bond requests of the hero
// service; its reply redraws the bond.

#include "engine/inject/Signal.h"
#include "engine/scene/Object.h"
#include "heroes/window/HeroSetView.h"

namespace Vek::Module::Hero {

class YokeScrollView;
class YokeTypeContainer;
class YokeVO;

class YokePanel : public Engine::CloneableComponent<YokePanel, HeroSetView> {
public:
    static constexpr int kDescriptionText = 226;
    static constexpr const char* kListPath = "scrollView";
    static constexpr const char* kCellPath = "item";
    static constexpr const char* kContainerPath = "yokeContainer";
    static constexpr const char* kPickerPath = "heroSelectPanel";

    YokePanel() = default;
    YokePanel(const YokePanel& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "YokePanel"; }

    void OnSelected(HeroInfoPtr value) override { resetHero(std::move(value)); }
    void resetHero(HeroInfoPtr value) override;
    // Selects the listed bond of that id (the hero window's bond page uses it).
    void SetSelect(int bondId);
    void setSelected(YokeVO* bond);
    YokeVO* selectedVO() const { return selectedVO_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Ref<YokeScrollView> scrollView;
    Engine::Ref<YokeTypeContainer> yokeContainer;
    HeroInfoPtr shown_;
    YokeVO* selectedVO_ = nullptr;
    Engine::Subscription toggled_;
};

} // namespace Vek::Module::Hero
