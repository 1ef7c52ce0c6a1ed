#pragma once
// The tower's skill-card window (menu 387): the current boss's cards in a centred row.
// A click selects a card (its selection animation first), the window then shows its
// description and either the buy button or why it cannot be bought: bought already, or
// another card in use. A confirmed purchase plays the card's use animation and closes
// the window; the tower window then shows the card in use.

#include "engine/inject/Signal.h"
#include "pve/tower/TowerTables.h"
#include "ui/framework/MView.h"
#include "ui/framework/Window.h"

#include <cstdint>
#include <vector>

namespace Vek::Module {

class TowerCardCell : public Engine::CloneableComponent<TowerCardCell, UI::MView> {
public:
    static constexpr const char* kSelectAnim = "Base Layer.Tower_Card_Select_Anim";
    static constexpr const char* kUseAnim = "Base Layer.Tower_Card_Use_Anim";
    static constexpr float kAnimSeconds = 0.3f;
    // The frame's colour is the hero-quality colour of the card's grade, at least this one.
    static constexpr int kLowestFrameGrade = 2;

    TowerCardCell() = default;
    TowerCardCell(const TowerCardCell& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "TowerCardCell"; }

    const TowerCardConfig* Conf = nullptr;
    std::uint32_t Idx = 0;

    void Refresh();
    void OnClick();
    void OnCardSelectStart(int position);
    void OnCardUse(int position);
    void OnSelectAnimEnd();
    void OnUseAnimEnd();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Play(const char* state);
    std::vector<Engine::Subscription> listeners_;
};

class TowerCardView : public Engine::CloneableComponent<TowerCardView, UI::Window> {
public:
    static constexpr int kMenuId = 387;
    static constexpr float kGap = 40.f;
    static constexpr int kInUseText = 835, kKitText = 836, kBoughtText = 837, kCloseText = 164;
    static constexpr int kNotEnoughKitMessage = 1241;

    TowerCardView() = default;
    TowerCardView(const TowerCardView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "TowerCardView"; }

    void Refresh();
    void OnCardSelectEnd();
    void OnKitChange();
    void OnButtonClick();
    const std::vector<Engine::GameObject*>& Cells() const { return cells_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<Engine::GameObject*> cells_;
    std::vector<Engine::Subscription> listeners_;
};

} // namespace Vek::Module
