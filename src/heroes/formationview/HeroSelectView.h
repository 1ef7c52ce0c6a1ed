#pragma once
// The hero select window (menu 791): the player picks one hero out of a caller's list
// (a hero choice box) and confirms; the chosen hero goes to the caller's callback.
// Opened with [HeroSelectVO, count]; a count of 2 or more is a batch of boxes and shows
// the batch label.

#include "ui/framework/Window.h"

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vek::Module::Hero {
class HeroInfo;
}

namespace Vek::Module::UIFormation {

class FormationHeadIcon;

struct HeroSelectVO {
    std::vector<std::shared_ptr<Hero::HeroInfo>> infos;
    std::function<void(const std::shared_ptr<Hero::HeroInfo>&)> onSelect;
    std::function<void()> onCancel;
    std::string title; // not shown
};

class HeroSelectView : public Engine::CloneableComponent<HeroSelectView, UI::Window> {
public:
    using HeroPtr = std::shared_ptr<Hero::HeroInfo>;
    static constexpr int kMenuId = 791;
    static constexpr int kNoChoiceMessage = 2101;
    // More candidates than this scroll.
    static constexpr std::size_t kShownWithoutScroll = 3;
    static constexpr const char* kWidgetPath = "scroll/widget";
    static constexpr const char* kHeadTemplatePath = "scroll/headTemplate";

    HeroSelectView() = default;
    HeroSelectView(const HeroSelectView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "HeroSelectView"; }

    // The batch count of the second parameter's text form; what is no number reads as 1.
    static int CountOf(const std::any& parameter);

    void Init() override;
    void OnClickHero(FormationHeadIcon* icon);
    void OnConfirm();
    void OnCancel();

    int count() const { return count_; }
    const std::vector<FormationHeadIcon*>& icons() const { return icons_; }
    const HeroPtr& heroInfoSelected() const { return heroInfoSelected_; }
    bool scrolls() const { return herolist_.size() > kShownWithoutScroll; }

protected:
    void Awake() override;

private:
    void OnShown();
    void Refresh();

    int count_ = 1;
    std::vector<HeroPtr> herolist_;
    std::vector<FormationHeadIcon*> icons_;
    std::function<void(const HeroPtr&)> onSelect_;
    std::function<void()> onCancel_;
    HeroPtr heroInfoSelected_, heroInfoSelectedBefore_;
};

} // namespace Vek::Module::UIFormation
