#pragma once
// The list cell of a strategy card: its picture ("image", grayed once the card is used
// up), its name ("nameLabel"), the free uses left ("freeLabel", empty when none are left,
// 0 without a card), the captions' colours and the title and count-background sprites of
// an enabled or a used-up card ("titleSprite", "countBgSprite"); every frame the count
// background fills as the cool-down passes and a shade ("cdFill") covers the card while it
// cools. Larger cards extend both refreshes. A cell in a card window is picked with its
// toggle: a click flips it while the toggle is enabled, and every change is sent up the
// object tree as "OnToggleCard" with the cell as its argument. In the fan of a card list
// the picked card is lifted above the others and enlarged; the others keep their place in
// the fan's drawing order. The cell follows its card: every change the model raises on the
// card redraws it.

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

    static constexpr int kPickedDepth = 100, kDepthPerCard = 6;
    // Caption colours by id: the count and the name of a usable card, and of a used-up one.
    static constexpr int kCountColour = 9, kNameColour = 0, kNameGradient = 2, kDisabledColour = 8,
                         kDisabledGradient = 0;
    static constexpr float kPickedScale = 0.45f, kFanScale = 0.42f, kScaleSeconds = 0.25f;
    int originDepth = 0;
    int index = 0;
    // The card's place in its fan, applied at once.
    void SetDepthIndex(int depth, int cardIndex);
    // Depths of the card's parts from its base depth, and its scale: the picked card on
    // top and larger, reached by a short tween when animated.
    void UpdateDepth(bool animated);

protected:
    void Awake() override;
    void Update() override { RefreshFrame(); }
    void OnDestroy() override;

private:
    void StopFollowing();
    std::shared_ptr<NationWarCardVO> source_;
    std::weak_ptr<const bool> sourceLife_;
    int changeListener_ = 0;
    bool toggleOn_ = false;
};

} // namespace Vek::Module::NationWar
