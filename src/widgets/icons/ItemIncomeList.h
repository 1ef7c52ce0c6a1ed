/*
 * Holds the settings and running state of a staged reveal. Income fills the list and starts a run,
 * Update carries it through the phases, and OnComplete marks its end. Many settings are read while
 * a run is going on, so set them before calling Income. Icons, names and drag components are kept
 * and reused between runs, while the items are replaced by each call.
 */
#pragma once
// Gained items as a grid of icons with names that appear one after another (with
// optional flight, scale, rotation and fade), then a single scroll to the end of the
// grid and a completion callback.

#include "engine/scene/Component.h"
#include "engine/scene/Vector.h"
#include "engine/ui/UILabel.h"
#include "ui/framework/Hook.h"
#include "widgets/icons/IncomeGrid.h"
#include "widgets/icons/ItemModel.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vek::Engine {
class UIDragScrollView;
class UIScrollView;
} // namespace Vek::Engine

namespace Vek::Module::CommonUI {

class ItemIcon;
class UIColorLabel;

class ItemIncomeList : public Engine::CloneableComponent<ItemIncomeList> {
public:
    using Curve = std::function<float(float)>; // progress 0..1 -> value; empty: linear

    std::string_view TypeName() const override { return "ItemIncomeList"; }

    ItemFactory* itemFactory = nullptr; // injected
    int columns = 1, rows = 1, paddingX = 0, paddingY = 0, centerY = 0;
    ItemIcon* iconTemplate = nullptr; // unset: the child "IconTemplate"
    // Seconds between the starts of neighbouring icons, and seconds each one takes to arrive. With
    // these defaults the icon at index 3 starts 0.3 after the delay and lands at 0.5.
    float timespan = 0.1f, appeartime = 0.2f;
    bool scaleAnim = false;
    float fromScale = 1.f, toScale = 1.f;
    Curve scaleCurve;
    bool positionAnim = false;
    Engine::Vector3 fromPosition{};
    Curve positionCurve;
    bool degreeAnim = false;
    float degreeZ = 0.f;
    Curve degreeCurve;
    bool alphaAnim = false;
    float alphaFrom = 0.f, alphaTo = 1.f;
    Curve alphaCurve;
    // An icon is resized only when it is made; a later change does not resize reused ones.
    int iconWidth = 90, iconHeight = 90;
    // Seconds to wait between the end of the scroll and OnComplete.
    float backswing = 0.f;
    int namePadding = 0;
    Engine::UILabel::FontStyle nameStyle = Engine::UILabel::FontStyle::Normal;
    std::string nameFont;
    float delay = 0.f;
    UI::Multicast<> OnComplete;
    int depth = 0;
    Engine::UIScrollView* scroll = nullptr;
    float scrollSpeed = 300.f;

    // Packed words: id in bits 0..15, count from bit 16.
    void Income(const std::vector<std::uint64_t>& words);
    void Income(const std::vector<std::uint64_t>& first, const std::vector<std::uint64_t>& second);
    void Income(std::vector<std::shared_ptr<Item>> list);

    const std::vector<ItemIcon*>& Icons() const { return icons; }
    const std::vector<UIColorLabel*>& Names() const { return names; }
    const std::vector<std::shared_ptr<Item>>& Items() const { return items; }
    bool Appearing() const { return phase_ != Phase::Idle; }

    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void OnEnable() override;
    void Update() override;

private:
    // Income enters Showing from whatever phase is current; Update then moves on in the order
    // written and returns to Idle.
    enum class Phase { Idle, Showing, Scrolling, Backswing };

    IncomeGridLayout Grid() const;
    void PlaceName(std::size_t i, Engine::Vector3 place);
    void FinalState(std::size_t i);
    void SetDrags(bool enabled);
    void StepShowing();
    Engine::Vector3 Place(std::size_t i) const;

    // These three grow together, one entry per slot, and must stay the same length.
    std::vector<Engine::UIDragScrollView*> drag;
    std::vector<ItemIcon*> icons;
    std::vector<UIColorLabel*> names;
    std::vector<std::shared_ptr<Item>> items;
    // Filled only when positionAnim is set; otherwise the positions come from places_.
    std::vector<Engine::Vector3> toPos;
    std::vector<Engine::Vector3> places_;
    Phase phase_ = Phase::Idle;
    float t_ = 0.f;
    int shown_ = 0;
    int limit_ = 0;
    // Fraction of the scroll already done, from 0 to 1.
    float scrollAmount_ = 0.f;
    float waited_ = 0.f;
};

} // namespace Vek::Module::CommonUI
