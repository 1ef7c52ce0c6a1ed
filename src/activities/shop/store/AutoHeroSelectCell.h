#pragma once
// One hero of the auto-buy hero choice: head, coloured name, quality frame and the
// selected mark; a click hands the hero to the window.

#include "activities/shop/store/ShopPorts.h"
#include "ui/framework/MView.h"

#include <functional>
#include <optional>

namespace Vek::Module::Shop {

class AutoHeroSelectCell : public Engine::CloneableComponent<AutoHeroSelectCell, UI::MView> {
public:
    AutoHeroSelectCell() = default;
    AutoHeroSelectCell(const AutoHeroSelectCell& other) : CloneableComponent(other) {}

    std::function<void(int heroId, AutoHeroSelectCell& cell)> OnClick;

    void SetHead(const ShopHero& hero, int index);
    void IsShow(bool selected);
    // A selected cell glows: the colour effect adds a dim light; others draw normally.
    void isSelect(bool selected);
    void OnClik();

    bool status() const { return status_; }
    int heroId() const { return vo_ ? vo_->id : 0; }
    std::string_view TypeName() const override { return "AutoHeroSelectCell"; }

protected:
    void Awake() override;

private:
    std::optional<ShopHero> vo_;
    int index_ = -1;
    bool status_ = false;
};

} // namespace Vek::Module::Shop
