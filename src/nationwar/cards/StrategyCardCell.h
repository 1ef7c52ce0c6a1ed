#pragma once
// The list cell of a strategy card: its name ("nameLabel"), the free uses left
// ("freeLabel", empty when none are left), the title and count-background sprites of an
// enabled or a used-up card ("titleSprite", "countBgSprite"), and the cool-down share of
// its count background ("cdFill"), refreshed every frame. Larger cards extend both
// refreshes. A cell in a card window is picked with its toggle: a click flips it while
// the toggle is enabled, and every change is sent up the object tree as "OnToggleCard"
// with the cell as its argument.

#include "engine/scene/Component.h"
#include "nationwar/cards/NationWarCardVO.h"

#include <memory>

namespace Vek::Module::NationWar {

class StrategyCardCell : public Engine::CloneableComponent<StrategyCardCell> {
public:
    StrategyCardCell() = default;
    StrategyCardCell(const StrategyCardCell& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "StrategyCardCell"; }

    const std::shared_ptr<NationWarCardVO>& source() const { return source_; }
    void source(std::shared_ptr<NationWarCardVO> card);
    virtual void UpdateView();
    // Every frame.
    virtual void RefreshFrame();

    static constexpr const char* kToggleMessage = "OnToggleCard";
    bool toggleOn() const { return toggleOn_; }
    // Sets the toggle; a change is reported upwards.
    void SetToggle(bool on);
    bool toggleEnabled = true;
    void OnClick();

protected:
    void Awake() override;
    void Update() override { RefreshFrame(); }

private:
    std::shared_ptr<NationWarCardVO> source_;
    bool toggleOn_ = false;
};

} // namespace Vek::Module::NationWar
